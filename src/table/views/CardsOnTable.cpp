/*
 * Holds the trick being played, from the first card laid down until the cards are handed on. A
 * card joins either in flight from a hand or at once when a whole trick is set up, and hangs under
 * its seat's slot. The running depth drops by one step per card, so later cards lie nearer. Init
 * has to run first, because it fills the map in which the slots are looked up.
 */
#include "table/views/CardsOnTable.h"

#include "table/views/CardViews.h"
#include "core/pools/PoolManager.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/PrevTable.h"
#include "table/views/TrickAnamition.h"

namespace qv {

using namespace platform;

namespace {

constexpr float CardScale = 0.52f;

// The seat of a card on the table, 1 to 3.
int SeatOf(int status) {
    // Adding 3 keeps the remainder from going negative: 21 gives 1, 23 gives 3, 24 gives 1 again
    // and 20 gives 3.
    return ((status - 21) % 3 + 3) % 3 + 1;
}

} // namespace

void CardsOnTable::Init() {
    _cards->clear();
    *_anchor_cardPosition = {{Anchor::Bot, BotPosition},
                             {Anchor::Left, LeftPosition},
                             {Anchor::Top, TopPosition},
                             {Anchor::Right, RightPosition}};
    _cardDepth = _cardDepthStart;
}

Transform* CardsOnTable::SlotOf(Anchor anchor) const {
    const auto found = _anchor_cardPosition->find(anchor);
    return found == _anchor_cardPosition->end() ? nullptr : found->second.Get();
}

void CardsOnTable::ReceiveHitCard(Card& card, Anchor anchor) {
    // The first card of a trick starts the depth at 10 again, whatever the last trick left; the
    // next two go to 8 and 6.
    if (_cards->empty()) {
        _cardDepth = _cardDepthStart;
        if (Quorvane::Instance && Quorvane::Instance->PrevTable)
            Quorvane::Instance->PrevTable->MakeTransparent();
    }
    Transform* slot = SlotOf(anchor);
    _cards->push_back(&card);
    if (slot)
        card.GetGameObject().SetParent(&slot->GetGameObject(), true);
    const Vector3 destination = (slot ? slot->Position() : Vector3{}) + Vector3{0, 0, *_cardDepth};
    card.CardAnimation->PlayAnimation({.AnimationName = anchor == Anchor::Bot ? CardAnimType::hit_card_main_player
                                                                              : CardAnimType::hit_card_other_player,
                                       .DestinationPosition = destination,
                                       .DestinationScale = CardScale,
                                       .StartAnchor = anchor});
    *_cardDepth -= _cardDepthStep;
}

void CardsOnTable::GrabFromTable(Anchor anchor) {
    _grabAnchor = anchor;
    Cards cards = std::move(*_cards);
    // A moved-from vector has no promised content; the clear makes the count 0, by which the next
    // hit card is known to open a trick.
    _cards->clear();
    if (Quorvane::Instance && Quorvane::Instance->PrevTable)
        Quorvane::Instance->PrevTable->GrabPrevTable(std::move(cards), anchor);
}

float CardsOnTable::CalcDepth(int position, int firstPosition) const {
    if (position == firstPosition)
        return 0;
    if (firstPosition < position)
        return _cardDepthStep * static_cast<float>(firstPosition - position);
    // The distance wraps round a circle of four: first 3 and position 1 give 2 * (3 - 1 - 4) = -4,
    // two steps nearer.
    return _cardDepthStep * static_cast<float>(firstPosition - position - 4);
}

void CardsOnTable::SetCards(const CardList& cardValues) {
    ReturnCardsToPool();
    // Leaves the depth where the next hit card belongs: after two cards it is 10 - 2 * 2 = 6.
    _cardDepth = _cardDepthStart - _cardDepthStep * static_cast<float>(cardValues.size());
    if (cardValues.empty())
        return;
    const CardValue* first = GameHelper::CalcFirstDroppedOnTableCardPosition(cardValues);
    const int firstSeat = first ? SeatOf(first->Status()) : SeatOf(cardValues.front().Status());
    for (const CardValue& value : cardValues) {
        Card* card = TakeOpenCard(value);
        if (!card)
            continue;
        GameObject* object = &card->GetGameObject();
        const int seat = SeatOf(value.Status());
        const PlayerView* view = Quorvane::Instance ? Quorvane::Instance->GetPlayer(seat) : nullptr;
        Transform* slot = SlotOf(view ? view->Anchor : Anchor::Bot);
        if (slot)
            object->SetParent(&slot->GetGameObject(), false);
        object->GetTransform().SetLocalEulerAngles({0, 180, Random::Range(-4.0f, 4.0f)});
        // In play order from the first card: 10, 8, 6.
        const int order = (seat - firstSeat + 3) % 3;
        const Vector3 base = slot ? slot->Position() : Vector3{};
        // Depth follows the order of play, not the list: with first seat 3, seat 1 has order (1 -
        // 3 + 3) % 3 = 1 and lies at 8.
        object->GetTransform().SetPosition(base + Vector3{0, 0, _cardDepthStart - _cardDepthStep * float(order)});
        object->GetTransform().SetLocalScale(Vector3::All(CardScale));
        card->CardAnimation->ShowShadowOnTable();
        _cards->push_back(card);
    }
}

void CardsOnTable::ReturnCardsToPool() {
    // The qualifier is needed, as the member of the same name hides the free function.
    qv::ReturnCardsToPool(*_cards);
}

CardsOnTable::Cards CardsOnTable::ExtractCards() {
    CancelInvoke();
    return TakeCards(*_cards);
}

} // namespace qv
