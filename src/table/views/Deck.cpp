/*
 * Builds a face-down stack of pooled cards, deals it to three seats and the widow, and gathers the
 * cards again. DealStart stores the deal and moves the stack; when that move completes,
 * GiveCardsToHands hands out the cards in one pass, each with its own delay, and a timed call then
 * tells the table that the deal is over. The front of the card list is the top of the stack. A
 * card gets its value only as it is handed out, so a collected stack can be dealt again in any
 * order.
 */
#include "table/views/Deck.h"

#include "table/views/CardViews.h"
#include "core/pools/PoolManager.h"
#include "core/pools/PoolObject.h"
#include "engine/rules/GameHelper.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MethodTable.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/views/PlayerView.h"
#include "table/views/Widow.h"

#include <cmath>

namespace qv {

using namespace platform;

namespace {

constexpr Vector3 OffScreen{0, 2000, 0};
constexpr std::string_view CardPool = "Card";
constexpr float DealEndWait = 1;
constexpr float CollectFlight = 0.2f;
constexpr float CollectStep = 0.05f;
// The hand cards (from 0) after which a widow card is dealt.
constexpr int WidowAfter[] = {6, 12, 18};

void MakeClosed(Card& card) {
    card.SetIsOpened(false);
    card.SetIsValid(false);
}

} // namespace

void Deck::DeclareMethods(MethodTable& methods) const {
    // Invoke finds the method by this text, so it has to match the one used in GiveCardsToHands.
    methods.Add("OnCompleteGiveCardsInHands", &Deck::OnCompleteGiveCardsInHands);
}

Deck::StackPlace Deck::PlaceInStack(int index, int count) {
    // k runs from 1 - count up to 0: of 24 cards the first lies at z = -23, turned by about -2.8
    // degrees, and the last at z = 0. The front card, dealt first, is therefore the nearest.
    const float k = static_cast<float>(index - (count - 1));
    const float r1 = Random::Range(-5.0f, 5.0f);
    const float r2 = Random::Range(-0.7f, 0.7f);
    // The step angle in degrees divided by the degree's size in radians, and the result read as radians.
    const float s = std::sin(k * (360.0f / static_cast<float>(count)) / 0.017453292f);
    return {{0.7f * (0.5f * k + 0.1f * k * (1 + s)) + r1, 0, k}, {0, 180, 0.12f * k + r2}};
}

void Deck::DealStart(int deckLength, const CardList& hands, const CardList& widow, int dealer, qv::Anchor dealerAnchor,
                     int mainPosition) {
    _deckLength = deckLength;
    _hands = hands;
    _widow = widow;
    _dealer = dealer;
    _dealerAnchor = dealerAnchor;
    _dealerIsMain = dealer == mainPosition;
    // A collected stack is dealt again only when it holds every card that the deal hands out.
    const int needed = static_cast<int>(hands.size() + widow.size());
    // Both tests must hold: with 21 hand and 3 widow cards, a stack of 24 is dealt again, while
    // one of 22 is replaced by a new stack from the pool.
    if (CardsCount() > 20 && CardsCount() >= needed) {
        if (DeckAnimation)
            DeckAnimation->MoveToDealPos(dealerAnchor, [this] { OnCompleteDealStart(); });
        else
            OnCompleteDealStart();
        return;
    }
    SetDefaultState();
    SetStayShadowState(false);
    GetCardsFromPool(deckLength);
    LocateCards();
    if (DeckAnimation)
        DeckAnimation->PlayDealStart(dealerAnchor, [this] { OnCompleteDealStart(); });
    else
        OnCompleteDealStart();
}

void Deck::OnCompleteDealStart() {
    GiveCardsToHands(0);
}

void Deck::GiveCardsToHands(float additionalDelay) {
    float delay = additionalDelay;
    int seat = _dealer;
    const int handCount = static_cast<int>(_hands.size());
    int widowIndex = 0;
    Quorvane* table = Quorvane::Instance.Get();
    auto takeTop = [this]() -> Card* {
        if (_cards->empty())
            return nullptr;
        Card* card = _cards->front().Get();
        _cards->pop_front();
        return card;
    };
    for (int i = 0; i < handCount; ++i) {
        // Steps on before dealing, so the dealer is served last in each round: dealer 2 gives 3,
        // 1, 2.
        seat = seat % 3 + 1;
        if (Card* card = takeTop()) {
            card->SetValue(GetCardValueFromHand(seat));
            PlayerView* view = table ? table->GetPlayer(seat) : nullptr;
            if (view && view->Hand)
                view->Hand->ReceiveDealledCard(*card, _dealerAnchor, i, delay, _dealerIsMain);
        }
        // The delay grows even when the stack has run out, so the rhythm depends on the planned
        // deal and not on the cards at hand.
        delay += DealStep;
        // Widow cards follow the 7th, 13th and 19th hand cards. The index is tested first because
        // it guards the read of the three-element array.
        if (widowIndex < 3 && i == WidowAfter[widowIndex]) {
            if (Card* card = takeTop()) {
                card->SetValue(GetCardValueFromWidow());
                if (table && table->Widow)
                    table->Widow->ReceiveCard(*card, _dealerAnchor, widowIndex, delay);
            }
            ++widowIndex;
            delay += DealStep;
        }
    }
    // For 21 hand and 3 widow cards this is 24 steps and one second after the initial delay.
    Invoke("OnCompleteGiveCardsInHands", delay + DealEndWait);
}

void Deck::OnCompleteGiveCardsInHands() {
    if (Quorvane* table = Quorvane::Instance.Get())
        table->GrabDealledCards(_dealerIsMain);
    SetStayShadowState(false);
}

std::optional<CardValue> Deck::GetCardValueFromHand(int position) {
    // Takes the seat's first remaining entry and erases it, so no entry is dealt twice; a seat
    // with none left gets no value.
    for (auto it = _hands.begin(); it != _hands.end(); ++it)
        if (it->Status() == position) {
            const CardValue value = *it;
            _hands.erase(it);
            return value;
        }
    return std::nullopt;
}

std::optional<CardValue> Deck::GetCardValueFromWidow() {
    if (_widow.empty())
        return std::nullopt;
    const CardValue value = _widow.front();
    _widow.erase(_widow.begin());
    return value;
}

void Deck::GetCardsFromPool(int deckLength) {
    ReturnCardsToPool();
    for (int i = 0; i < deckLength; ++i) {
        GameObject* object = PoolManager::GetObject(CardPool);
        Card* card = object ? object->GetComponent<Card>() : nullptr;
        // The pool may give fewer cards than asked for; LocateCards then spreads the stack by the
        // number really held.
        if (!card)
            continue;
        card->SetDefaultState();
        _cards->push_back(card);
    }
}

void Deck::LocateCards() {
    GetTransform().SetLocalEulerAngles({});
    const int n = CardsCount();
    for (int i = 0; i < n; ++i) {
        Card* card = (*_cards)[i].Get();
        if (!card)
            continue;
        MakeClosed(*card);
        const StackPlace place = PlaceInStack(i, n);
        card->GetGameObject().SetParent(&GetGameObject(), false);
        Transform& transform = card->GetTransform();
        transform.SetLocalScale(Vector3::All(1));
        transform.SetLocalPosition(place.Position);
        transform.SetLocalEulerAngles(place.Rotation);
        // Overwritten on each pass, so the place of the bottom card remains for the stay shadows.
        _lastCardLocalPosition = place.Position;
        _lastCardLocalRotaion = place.Rotation;
    }
}

void Deck::CollectCards(const CardViews& handCards, const CardViews& discardCards, const CardViews& widowCards,
                        const CardViews& tableCards, qv::Anchor, bool pos) {
    // Has to come before the stack is filled, since it returns the cards still held to the pool;
    // the off-screen position it sets is replaced just below.
    SetDefaultState();
    if (DeckAnimation) {
        if (pos)
            DeckAnimation->LocateAboveWidow();
        else
            DeckAnimation->LocateToCenter();
        DeckAnimation->PlaySound("game_shuffle_end");
    } else {
        GetTransform().SetPosition({});
    }
    CardViews hands = handCards;
    // Only the hand cards are shuffled, in a copy; discards, table cards and widow follow behind
    // them in their own order.
    GameHelper::ShuffleCards(hands, 150);
    for (const CardViews* part : std::initializer_list<const CardViews*>{&hands, &discardCards, &tableCards, &widowCards})
        for (const Ref<Card>& card : *part)
            if (card)
                _cards->push_back(card);

    const Vector3 origin = GetTransform().Position();
    const int n = CardsCount();
    for (int i = 0; i < n; ++i) {
        Card& card = *(*_cards)[i];
        MakeClosed(card);
        const StackPlace place = PlaceInStack(i, n);
        // The world placement is kept, so each card flies from where it lies.
        card.GetGameObject().SetParent(&GetGameObject(), true);
        _lastCardLocalPosition = place.Position;
        _lastCardLocalRotaion = place.Rotation;
        if (!card.CardAnimation)
            continue;
        // The bottom card starts at once and the others wait 0.05 s per place: of 24 cards the top
        // one starts after 1.15 s and lands at 1.35 s.
        card.CardAnimation->PlayAnimation({
            .AnimationName = CardAnimType::collect,
            .DestinationPosition = origin + place.Position,
            .IsLocal = true,
            .DestinationRotation = place.Rotation,
            .DestinationScale = 1,
            .Duration = CollectFlight,
            .Delay = std::abs(place.Position.z) * CollectStep,
            .OnStart = [](Card& flying) { MakeClosed(flying); },
        });
    }
}

void Deck::SetDefaultState() {
    SetStayShadowState(false);
    // Without this, a deal cut short would still report its end to the table.
    CancelInvoke();
    // The tweens go before the move, or a running one could carry the stack back from its
    // off-screen place.
    if (DeckAnimation)
        DeckAnimation->KillAllAnimations();
    GetTransform().SetPosition(OffScreen);
    ReturnCardsToPool();
}

void Deck::ReturnCardsToPool() {
    for (const Ref<Card>& card : *_cards)
        if (card)
            ReturnCardToPool(*card);
    _cards->clear();
}

void Deck::Hide() {
    if (_cards->empty() || !DeckAnimation)
        return;
    DeckAnimation->PlayHide();
}

void Deck::SetStayShadowState(bool value) {
    // An empty stack casts no shadow, so a request to show one then switches both off.
    const bool on = value && !_cards->empty();
    const int count = CardsCount();
    for (DeckShadowStay* shadow : {DeckShadowStay1.Get(), DeckShadowStay2.Get()}) {
        if (!shadow)
            continue;
        if (on)
            shadow->Activate(count, shadow == DeckShadowStay1.Get(), _lastCardLocalPosition, _lastCardLocalRotaion);
        else
            shadow->Deactivate();
    }
}

} // namespace qv
