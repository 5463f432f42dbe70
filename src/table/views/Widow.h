#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/CardViews.h"

namespace qv {

// The three widow cards.
class Widow : public platform::Component {
public:
    virtual void SetDefaultState() {}

    // Rebuilds the widow without animation; `waitFor` is the seat whose turn it is.
    virtual void SetCards(const CardList& /*cards*/, int /*waitFor*/) {}

    // Turns the widow up for `waitFor`.
    virtual void ShowCards(const CardList& /*cards*/, int /*waitFor*/) {}
    virtual void GrabDealledCards() {}
    // The widow flies into the declarer's hand.
    virtual void GrabToHand() {}
    virtual CardViews ExtractCards() { return {}; }
};

} // namespace qv
