#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

namespace qv {

// The two slots where the local declarer puts the cards to give away.
class DiscardPlace : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void Activate() {}

    virtual CardViews ExtractCards() { return {}; }
    // The values of the slotted cards, each with the seat that receives it as its status.
    virtual CardList GetDiscardCardValues() { return {}; }
    virtual void ReturnCardsImmediately(const CardList& /*cards*/) {}
    // The given cards fly to their receivers; `isLocal` when the local seat gave them.
    virtual void StartGrab(const CardList& /*cards*/, bool /*isLocal*/) {}
    virtual void ReceiveCard(Card& /*card*/, qv::Anchor /*from*/, int /*zone*/) {}
    virtual void ReturnCard(Card& /*card*/) {}
};

} // namespace qv
