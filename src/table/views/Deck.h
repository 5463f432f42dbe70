#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Deals the cards and collects them again.
class Deck : public platform::Component {
public:
    virtual void SetDefaultState() {}
};

} // namespace qv
