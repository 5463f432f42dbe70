#pragma once

#include "platform/scene/Component.h"
#include "table/views/Anchor.h"

namespace qv {

class Card;

// The two slots where the local declarer puts the cards to give away.
class DiscardPlace : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void Activate() {}

    // The user has dragged a card of the hand at `anchor` into slot `cardZone`.
    virtual void ReceiveCard(Card& /*card*/, Anchor /*anchor*/, int /*cardZone*/) {}

    // The declarer at `anchor` gives a card to the seat at `destination`; the flight starts after `delay` seconds.
    virtual void ReceiveOtherCard(Card& /*card*/, Anchor /*anchor*/, Anchor /*destination*/, float /*delay*/) {}
};

} // namespace qv
