#pragma once

#include "engine/cards/CardValue.h"
#include "platform/scene/Component.h"
#include "table/views/Anchor.h"
#include "table/views/CardViews.h"

namespace qv {

// Deals the cards and collects them again.
class Deck : public platform::Component {
public:
    virtual void SetDefaultState() {}

    // Deals `count` cards from `dealer` (its view at `dealerAnchor`); the local seat is `position`.
    virtual void DealStart(int /*count*/, const CardList& /*hands*/, const CardList& /*widow*/, int /*dealer*/,
                           qv::Anchor /*dealerAnchor*/, int /*position*/) {}
    // Gathers every card towards `dealerAnchor`, above the widow or at the table's centre.
    virtual void CollectCards(const CardViews& /*hands*/, const CardViews& /*discards*/, const CardViews& /*widow*/,
                              const CardViews& /*table*/, qv::Anchor /*dealerAnchor*/, bool /*aboveWidow*/) {}
};

} // namespace qv
