#pragma once

#include "core/managers/Manager.h"
#include "core/services/NoChipsAnalytics.h"

namespace qv {

// Analytics events. Only its start-up is built so far.
class AnalyticsManager : public Manager, public NoChipsAnalytics {
public:
    AnalyticsManager() : Manager("Analytics Manager Init") {}

    // Events are dropped until the game services have started, and nothing starts those yet.
    void SendNoChipsPopupShownEvent() override {}
    void SendNoChipsBuyMoreEvent() override {}
};

} // namespace qv
