#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/CardViews.h"

namespace qv {

// The cards of one seat.
class PlayerHand : public platform::Component {
public:
    // Rebuilds the hand from a command, without animation.
    virtual void SetCards(const CardList& /*cards*/, CardSuit /*trump*/) {}

    virtual void RebulidCards(bool /*animated*/) {}
    virtual void SortCardsByRank(CardSuit /*suit*/, bool /*noTrump*/) {}
    virtual void MakeCardsValid() {}
    virtual void HideShadowForNextCard(Card& /*card*/) {}
    virtual void HideShadowsForMain() {}
    // The dealt cards of this seat fly into the hand; `localDealer` when the local seat dealt.
    virtual void GrabDealledCards(bool /*localDealer*/) {}
    // Hands the hand's cards over for the collection into the deck.
    virtual CardViews ExtractCards() { return {}; }
};

} // namespace qv
