/*
 * Holds the discarded cards in _cards, flies them into slots or to the receiving seats, and hands
 * them to the hands at the end. A card's status says where it belongs: zone + 10 while it lies in
 * a slot, a seat number once StartGrab has written the given values. Slot cards enter through
 * ReceiveCard, cards bound for a seat's container through ReceiveOtherCard. StartGrab schedules
 * MoveContainers and GrabToHands for later, so ExtractCards, SetDefaultState and CancelAnimations
 * cancel those calls first.
 */
#include "table/views/DiscardPlace.h"

#include "table/views/CardViews.h"
#include "core/pools/PoolObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/PlayerView.h"

#include <algorithm>

namespace qv {

using namespace platform;

namespace {

constexpr float PlaceScale = 0.52f;
constexpr float LocalGrabWait = 1;
constexpr float ContainersWait = 1.2f;
constexpr float OtherGrabWait = 4;

// A card without a value counts as status 0, which ReceiveCard takes for a card from outside the
// slots.
int StatusOf(const Card& card) {
    return card.Value() ? card.Value()->Status() : 0;
}

// The seat of the player whose view sits at `anchor`; 0 when none does.
int SeatAt(const Quorvane& table, Anchor anchor) {
    for (int seat = 1; seat <= 3; ++seat)
        if (const PlayerView* view = table.GetPlayer(seat); view && view->Anchor == anchor)
            return seat;
    return 0;
}

} // namespace

// Invoke finds its targets by these names, so they must match the strings used in StartGrab.
void DiscardPlace::DeclareMethods(MethodTable& methods) const {
    methods.Add("MoveContainers", &DiscardPlace::MoveContainers);
    methods.Add("GrabToHands", &DiscardPlace::GrabToHands);
}

// A status outside the slots or an empty entry gives a default point instead of a read past the
// end of Positions.
Vector3 DiscardPlace::SlotPoint(int status) const {
    const int index = status - LeftSlot;
    if (index < 0 || index >= static_cast<int>(Positions.size()) || !Positions[index])
        return {};
    return Positions[index]->Position();
}

Vector3 DiscardPlace::LandingPoint(Anchor anchor) const {
    const auto index = static_cast<std::size_t>(anchor);
    if (!Anim || index >= Anim->AnchorPositions1.size() || !Anim->AnchorPositions1[index])
        return {};
    return Anim->AnchorPositions1[index]->Position();
}

Card* DiscardPlace::FindWithStatus(int status) const {
    for (const Ref<Card>& card : *_cards)
        if (card && StatusOf(*card) == status)
            return card.Get();
    return nullptr;
}

void DiscardPlace::Remove(const Card& card) {
    std::erase_if(*_cards, [&](const Ref<Card>& held) { return held.Get() == &card; });
}

// A card held twice would spoil the size of _cards, which ReceiveCard reads to tell whether the
// other slot is free.
void DiscardPlace::Adopt(Card& card) {
    if (std::none_of(_cards->begin(), _cards->end(), [&](const Ref<Card>& held) { return held.Get() == &card; }))
        _cards->push_back(&card);
    if (Root)
        card.GetGameObject().SetParent(&Root->GetGameObject(), true);
}

// The card is invalid while it flies. The callback makes it valid again after HitCard and
// MoveCard, while received cards stay invalid on landing. `startAnchor` matters only for HitCard
// and ReceiveOther; the other two start from Bot.
void DiscardPlace::Fly(Card& card, Flight flight, Vector3 destination, Anchor startAnchor, float delay) {
    card.SetIsValid(false);
    if (!card.CardAnimation)
        return;
    CardAnimation::CardAnimationParams params{.DestinationPosition = destination,
                                              .DestinationRotation = {},
                                              .DestinationScale = PlaceScale,
                                              .Duration = 0.2f,
                                              .Delay = delay,
                                              .StartAnchor = startAnchor};
    bool validAtEnd = true;
    switch (flight) {
    case Flight::HitCard:
        params.AnimationName = CardAnimType::discard_main_player;
        break;
    case Flight::MoveCard:
        params.AnimationName = CardAnimType::discard_move;
        params.StartAnchor = Anchor::Bot;
        break;
    case Flight::ReceiveMain:
        params.AnimationName = CardAnimType::discard_main_player;
        params.StartAnchor = Anchor::Bot;
        validAtEnd = false;
        break;
    case Flight::ReceiveOther:
        params.AnimationName = CardAnimType::discard_other_player;
        params.Duration = 0.7f;
        validAtEnd = false;
        break;
    }
    params.Callback = [validAtEnd](Card& landed) { landed.SetIsValid(validAtEnd); };
    card.CardAnimation->PlayAnimation(params);
}

void DiscardPlace::Activate() {
    if (Anim)
        Anim->ShowMainContainer();
}

// A status up to 10 means the card comes from outside the slots; a higher one means it is being
// moved from one slot to another.
void DiscardPlace::ReceiveCard(Card& card, Anchor anchor, int cardZone) {
    int zone = cardZone;
    const int target = zone + 10;
    if (StatusOf(card) <= 10) {
        if (Card* occupant = FindWithStatus(target)) {
            // With a single card held the other slot is free, so the newcomer goes there: zone 1
            // with status 11 taken becomes zone 2 and status 12. With more held, the occupant
            // leaves first, so that two cards do not share a status.
            if (_cards->size() == 1) {
                zone = zone == 1 ? 2 : 1;
            } else {
                Remove(*occupant);
                if (Quorvane* table = Quorvane::Instance.Get())
                    table->ReturnCard(*occupant);
            }
        }
        Adopt(card);
        card.SetStatus(zone + 10);
        Fly(card, Flight::HitCard, SlotPoint(zone + 10), anchor, 0);
        return;
    }
    Card* occupant = FindWithStatus(target);
    // Dropped on the slot it already has, the card only flies back to its point.
    if (occupant && occupant->Value() && card.Value() && occupant->Value()->EqualsIdentity(*card.Value())) {
        Fly(card, Flight::MoveCard, SlotPoint(target), Anchor::Bot, 0);
        return;
    }
    // The two cards swap: one of status 11 dropped on zone 2 becomes 12 and the occupant becomes
    // 11. The old status must be read before the card gets its new one, or both would end as 12.
    if (occupant) {
        const int own = StatusOf(card);
        occupant->SetStatus(own);
        Fly(*occupant, Flight::MoveCard, SlotPoint(own), Anchor::Bot, 0);
    }
    card.SetStatus(target);
    Fly(card, Flight::MoveCard, SlotPoint(target), Anchor::Bot, 0);
}

void DiscardPlace::ReturnCard(Card& card) {
    // The loop runs over a copy because Remove erases from _cards; the copy also keeps `held`
    // valid for the call to the table.
    for (const Ref<Card>& held : CardViews(*_cards)) {
        if (!held || !held->Value() || !card.Value() || !held->Value()->EqualsIdentity(*card.Value()))
            continue;
        Remove(*held);
        if (Quorvane* table = Quorvane::Instance.Get())
            table->ReturnCard(*held);
        return;
    }
}

CardList DiscardPlace::GetDiscardCardValues() {
    CardList values;
    const Quorvane* table = Quorvane::Instance.Get();
    for (const Ref<Card>& card : *_cards) {
        if (!card || !card->Value())
            continue;
        // This is a copy, so the card itself keeps its slot status while the returned value
        // carries the seat, or 0 when no player sits at that anchor.
        CardValue value = *card->Value();
        if (table && value.Status() == LeftSlot)
            value.SetStatus(SeatAt(*table, Anchor::Left));
        else if (table && value.Status() == RightSlot)
            value.SetStatus(SeatAt(*table, Anchor::Right));
        values.push_back(value);
    }
    return values;
}

void DiscardPlace::ReturnCardsImmediately(const CardList& cardValues) {
    const auto held = [this](const CardValue& value) {
        return std::any_of(_cards->begin(), _cards->end(), [&](const Ref<Card>& card) {
            return card && card->Value() && card->Value()->EqualsIdentity(value);
        });
    };
    // When every given card already lies here, the place stays as it is. The test for an empty
    // list is needed because all_of is true for no elements; an empty list returns all the cards.
    if (!cardValues.empty() && std::all_of(cardValues.begin(), cardValues.end(), held))
        return;
    const CardViews cards = *_cards;
    _cards->clear();
    if (Quorvane* table = Quorvane::Instance.Get())
        table->ReturnCardsImmediately(cards);
    if (Anim)
        Anim->HideMainContainer();
}

void DiscardPlace::ReceiveOtherCard(Card& card, Anchor startAnchor, Anchor destinationAnchor, float delay) {
    if (Anim)
        Anim->InitContainer(destinationAnchor);
    Adopt(card);
    // A card from Bot leaves at once; `delay` applies only to cards from the other seats.
    if (startAnchor == Anchor::Bot)
        Fly(card, Flight::ReceiveMain, LandingPoint(destinationAnchor), Anchor::Bot, 0);
    else
        Fly(card, Flight::ReceiveOther, LandingPoint(destinationAnchor), startAnchor, delay);
}

void DiscardPlace::StartGrab(const CardList& cardValues, bool isMainPlayer) {
    // The given values match the held cards by identity but carry the receiving seat as status,
    // which MoveContainers and GrabToHands use to find the player.
    for (const CardValue& value : cardValues)
        for (const Ref<Card>& card : *_cards)
            if (card && card->Value() && card->Value()->EqualsIdentity(value))
                card->SetValue(value);
    if (isMainPlayer) {
        Invoke("GrabToHands", LocalGrabWait);
    } else {
        // The move begins at 1.2 s, flies for 1 s and fades the backgrounds in for 0.2 s, so the
        // cards rest from about 2.4 s until the grab at 4 s.
        Invoke("MoveContainers", ContainersWait);
        Invoke("GrabToHands", OtherGrabWait);
    }
}

void DiscardPlace::MoveContainers() {
    if (Anim)
        Anim->MoveCards(*_cards);
}

void DiscardPlace::GrabToHands() {
    // _cards is emptied before the hands take over, so this place no longer lists a card when
    // GrabDiscardCard runs.
    const CardViews cards = *_cards;
    _cards->clear();
    Quorvane* table = Quorvane::Instance.Get();
    for (const Ref<Card>& card : cards) {
        if (!card)
            continue;
        PlayerView* view = table ? table->GetPlayer(StatusOf(*card)) : nullptr;
        if (view && view->Hand)
            view->Hand->GrabDiscardCard(*card);
    }
    if (Anim) {
        // HideContainers kills the running animations, so it must come before HideMainContainer,
        // whose fade it would otherwise stop.
        Anim->HideContainers();
        Anim->HideMainContainer();
    }
}

CardViews DiscardPlace::ExtractCards() {
    // A grab still pending would otherwise fire after the cards have left and hide the containers
    // in use by then.
    CancelInvoke();
    if (Anim)
        Anim->SetDefaultState();
    return TakeCards(*_cards);
}

void DiscardPlace::SetDefaultState() {
    CancelInvoke();
    qv::ReturnCardsToPool(*_cards);
    if (Anim)
        Anim->SetDefaultState();
}

// Unlike SetDefaultState this keeps the cards in _cards, though a scheduled move or grab is
// dropped as well.
void DiscardPlace::CancelAnimations() {
    CancelInvoke();
    if (Anim)
        Anim->SetDefaultState();
}

} // namespace qv
