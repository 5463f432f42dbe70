#include "accounts/services/AnalyticsManager.h"

#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"

#include <string>

namespace qv {

namespace {

std::string ChipsAmount() {
    return std::to_string(Managers::Instance()->Preferences()->GetUserRating().Chips());
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

void AnalyticsManager::Event(std::string_view line) const {
    if (_isAnalyticsReady)
        QDebug::Log(line);
}

void AnalyticsManager::SendNoChipsPopupShownEvent() {
    if (_isAnalyticsReady)
        Event("AnalyticsManager no_chips_popup_shown, chips: " + ChipsAmount());
}

void AnalyticsManager::SendNoChipsBuyMoreEvent() {
    Event("AnalyticsManager no_chips_buy_more_click");
}

void AnalyticsManager::SendRatingGameFinishEvent(bool isWinner) {
    Event(std::string("AnalyticsManager rating_game_finish ") + Flag(isWinner));
}

void AnalyticsManager::SendFreeGameFinishEvent(bool) {
    Event("AnalyticsManager free_game_finish");
}

void AnalyticsManager::SendSingleplayerFinishEvent(bool) {
    Event("AnalyticsManager singleplayer_game_finish");
}

} // namespace qv
