#pragma once

#include "core/managers/Manager.h"

namespace qv {

// The bridge to Facebook. Only its start-up is built so far.
class FacebookManager : public Manager {
public:
    FacebookManager() : Manager("Facebook Manager Init") {}
};

} // namespace qv
