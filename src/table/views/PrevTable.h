#pragma once

#include "platform/scene/Component.h"

namespace qv {

// Carries a finished trick to its winner.
class PrevTable : public platform::Component {
public:
    virtual void SetDefaultState() {}
};

} // namespace qv
