#pragma once

#include "engine/cards/CardSuit.h"
#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"

namespace qv {

// The cards of one seat.
class PlayerHand : public platform::Component {
public:
    // Rebuilds the hand from a command, without animation.
    virtual void SetCards(const CardList& /*cards*/, CardSuit /*trump*/) {}
};

} // namespace qv
