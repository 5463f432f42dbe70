#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Tracking consent: it only marks its start-up in the log.
class AppTrackingManager : public Manager {
public:
    AppTrackingManager() : Manager("AppTracking Manager Init") {}
};

} // namespace qv
