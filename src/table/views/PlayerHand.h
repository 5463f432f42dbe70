#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

namespace qv {

// The cards of one seat.
class PlayerHand : public platform::Component {
public:
    // Rebuilds the hand from a command, without animation.
    virtual void SetCards(const CardList& /*cards*/, CardSuit /*trump*/) {}

    // A card of the deal for this seat; its flight from the dealer at `startAnchor` starts after `delay` seconds.
    virtual void ReceiveDealledCard(Card& /*card*/, qv::Anchor /*startAnchor*/, int /*index*/, float /*delay*/,
                                    bool /*isDealerMain*/) {}
    // The dealt cards of this seat fly into the hand; `localDealer` when the local seat dealt.
    virtual void GrabDealledCards(bool /*localDealer*/) {}
    // The declarer takes the widow.
    virtual void GrabWidow(const CardViews& /*widow*/) {}
    // A card that the declarer gave to this seat.
    virtual void GrabDiscardCard(Card& /*card*/) {}
    // Cards that leave the discard slots.
    virtual void ReturnCard(Card& /*card*/) {}
    virtual void ReturnCardsImmediately(const CardViews& /*cards*/) {}
};

} // namespace qv
