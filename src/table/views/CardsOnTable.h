#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"

namespace qv {

class Card;

// The cards of the trick in progress.
class CardsOnTable : public platform::Component {
public:
    virtual void Init() {}
    virtual void SetDefaultState() {}
    virtual void SetCards(const CardList& /*cards*/) {}

    // The seat at `anchor` plays `card`.
    virtual void ReceiveHitCard(Card& /*card*/, Anchor /*anchor*/) {}
};

} // namespace qv
