#pragma once

#include "platform/scene/Component.h"

namespace qv {

// The two slots where the local declarer puts the cards to give away.
class DiscardPlace : public platform::Component {
public:
    virtual void SetDefaultState() {}
    virtual void Activate() {}
};

} // namespace qv
