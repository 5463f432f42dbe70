#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"
#include "table/views/DeckAnimation.h"
#include "table/views/DeckShadowStay.h"

#include <deque>
#include <optional>

namespace qv {

// The stack of face-down cards: built from the pool (or left by the last collection), brought to the dealer and
// dealt card by card to the hands and the widow; before a new deal it collects every card of the table again.
class Deck : public platform::Component {
public:
    // Between two cards of the deal, in seconds.
    static constexpr float DealStep = 0.175f;

    platform::Ref<qv::DeckAnimation> DeckAnimation;
    platform::Ref<DeckShadowStay> DeckShadowStay1;
    platform::Ref<DeckShadowStay> DeckShadowStay2;

    // Deals `deckLength` cards from `dealer` (its view at `dealerAnchor`); the local seat is `mainPosition`.
    virtual void DealStart(int deckLength, const CardList& hands, const CardList& widow, int dealer,
                           qv::Anchor dealerAnchor, int mainPosition);
    // Gathers the cards into a new stack, above the widow with `pos`, else at the table's centre.
    virtual void CollectCards(const CardViews& handCards, const CardViews& discardCards, const CardViews& widowCards,
                              const CardViews& tableCards, qv::Anchor dealerAnchor, bool pos);
    // No stack, off screen, and no pending deal end.
    virtual void SetDefaultState();
    // A remaining stack leaves off the top of the screen.
    void Hide();

    void OnCompleteDealStart();
    void GiveCardsToHands(float additionalDelay);
    void OnCompleteGiveCardsInHands();
    std::optional<CardValue> GetCardValueFromHand(int position);
    std::optional<CardValue> GetCardValueFromWidow();
    void GetCardsFromPool(int deckLength);
    void LocateCards();
    void ReturnCardsToPool();
    void SetStayShadowState(bool value);

    int CardsCount() const { return static_cast<int>(_cards->size()); }
    const std::deque<platform::Ref<Card>>& Cards() const { return *_cards; }

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    struct StackPlace {
        platform::Vector3 Position;
        platform::Vector3 Rotation;
    };
    // The place of queue place `index` in an `count`-card stack, with its random shift and turn.
    static StackPlace PlaceInStack(int index, int count);

    platform::Transient<std::deque<platform::Ref<Card>>> _cards;
    int _deckLength = 24;
    qv::Anchor _dealerAnchor = qv::Anchor::Bot;
    CardList _hands;
    CardList _widow;
    int _dealer = 0;
    bool _dealerIsMain = false;
    platform::Vector3 _lastCardLocalPosition;
    platform::Vector3 _lastCardLocalRotaion;
};

} // namespace qv
