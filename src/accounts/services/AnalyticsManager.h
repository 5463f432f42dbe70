#pragma once

#include "core/managers/Manager.h"
#include "core/services/GameAnalytics.h"
#include "core/services/NoChipsAnalytics.h"

#include <string_view>

namespace qv {

// Analytics events: each is one debug-log line that names it.
class AnalyticsManager : public Manager, public NoChipsAnalytics, public GameAnalytics {
public:
    AnalyticsManager() : Manager("Analytics Manager Init") {}

    void SendNoChipsPopupShownEvent() override;
    void SendNoChipsBuyMoreEvent() override;

    void SendRatingGameFinishEvent(bool isWinner) override;
    void SendFreeGameFinishEvent(bool isWinner) override;
    void SendSingleplayerFinishEvent(bool isWinner) override;

private:
    // Events are dropped until the game services have started; nothing starts those on the desktop yet.
    void Event(std::string_view line) const;

    bool _isAnalyticsReady = false;
};

} // namespace qv
