/*
 * Turns moments of play, tables, popups and sign-in into analytics events, with a send method for
 * each kind of moment. Code that needs just the game results or the no-chips popup can hold the
 * class through one of its two smaller analytics bases, whose methods are overridden here.
 * Start-up runs through the private `OnInit`, and `IsAnalyticsReady` lets others read a flag that
 * starts out false.
 */
#pragma once

#include "core/managers/Manager.h"
#include "core/records/HttpResponseResult.h"
#include "core/services/GameAnalytics.h"
#include "core/services/NoChipsAnalytics.h"
#include "platform/time/Routine.h"

#include <string>
#include <string_view>

namespace qv {

// Analytics events: each is one debug-log line that names it. Events are dropped until the game services are up.
class AnalyticsManager : public Manager, public NoChipsAnalytics, public GameAnalytics {
public:
    static constexpr float GamesCountDelay = 3;
    static constexpr float AdsIdDelay = 2;

    AnalyticsManager() : Manager("Analytics Manager Init") {}

    bool IsAnalyticsReady() const { return _isAnalyticsReady; }

    void SendLaunchEvent();
    void SendAuthSuccess(const std::string& platform);
    void SendAutoRoomJoinEvent();
    void SendAutoRoomLeaveEvent(float duration);
    void SendRatingGameStartEvent(float duration, int gameType);
    void SendRatingGameFinishEvent(bool isWinner) override;
    void SendCreateTableEvent();
    void SendJoinTableEvent();
    void SendTableStartEvent();
    void SendFreeGameFinishEvent(bool isWinner) override;
    void SendStartSingleplayerEvent();
    void SendSingleplayerFinishEvent(bool isWinner) override;
    void SendHallOfFameOpenedEvent();
    void SendStoreOpenedEvent();
    void SendWelcomePopupShownEvent();
    void SendWelcomePopupClosedEvent(bool dataChanged);
    void SendWelcomePopupDataChangedEvent();
    void SendStartGameButtonClickEvent();
    void SendNoChipsPopupShownEvent() override;
    void SendNoChipsBuyMoreEvent() override;
    void SendGamesCount(int count);

    // After each passed sign-in.
    void GetGamesCount();
    void SendAdsId();

    // Reported nowhere.
    void SendAuthTry(const std::string&) {}
    void SendTopOpenedEvent() {}
    void SendBoostersOpenedEvent() {}
    void SendBoosterPurchased(const std::string&) {}

protected:
    void DeclareMethods(platform::MethodTable& methods) const override;

private:
    void OnInit(const ManagerArgs& args) override;
    platform::Routine WaitForServices();
    void OnPassedAuthorization(const HttpResponseResult& result);
    // A `string_view` does not own its text, so the caller's string has to live until the call
    // returns; a literal or a temporary built in the call expression does.
    void Event(std::string_view line) const;

    // False from construction, so a caller that asks before start-up gets a defined answer.
    bool _isAnalyticsReady = false;
};

} // namespace qv
