#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace qv {

// The bid panel of the bidding, and in its final mode the final-bid panel.
class BidControl : public platform::Component {
public:
    // `bid` is the seat's current bid; `available` the bids it may call, up to `availableMax`.
    virtual void Show(int /*bid*/, int /*availableMax*/, const std::vector<int>& /*available*/) {}
    virtual void Hide() {}
};

} // namespace qv
