#pragma once

#include "core/managers/Manager.h"

namespace qv {

// Analytics events. Only its start-up is built so far.
class AnalyticsManager : public Manager {
public:
    AnalyticsManager() : Manager("Analytics Manager Init") {}
};

} // namespace qv
