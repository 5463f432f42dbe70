/*
 * Writes game events as lines to the debug log, and runs a few delayed jobs after sign-in. OnInit
 * starts a routine that waits for the game services, then opens the log gate, schedules the launch
 * event and subscribes to successful sign-ins. A sign-in logs its success at once and schedules
 * two requests: one fetches the games count, the other sends the advertising id to the backend.
 * The event methods all go through Event, which drops lines while the gate is closed.
 */
#include "accounts/services/AnalyticsManager.h"

#include "accounts/AuthManager.h"
#include "accounts/services/ServicesInitiator.h"
#include "backend/http/HttpWrapper.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/Engine.h"
#include "platform/native/AdTracking.h"
#include "platform/scene/MethodTable.h"

#include <algorithm>
#include <cctype>


namespace qv {

using namespace platform;

namespace {

constexpr float LaunchDelay = 1;

// A missing services object counts as not ready, so the wait simply goes on.
bool GameServicesUp() {
    const auto* services = Managers::Instance()->GetServicesInitiator();
    return services && services->IsInitiated();
}

std::string ChipsAmount() {
    return std::to_string(Managers::Instance()->Preferences()->GetUserRating().Chips());
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// As a number prints in the log: no trailing zeros.
std::string Seconds(float seconds) {
    // to_string gives six decimals, and the decimal point stops the trimming before it reaches the
    // whole part: 12.5 goes from "12.500000" to "12.5", and 10 from "10.000000" through "10." to
    // "10".
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

// Invoke names its method by string, so the names here must match the ones passed to it. A new
// delayed method needs an entry as well.
void AnalyticsManager::DeclareMethods(MethodTable& methods) const {
    methods.Add("SendLaunchEvent", &AnalyticsManager::SendLaunchEvent);
    methods.Add("GetGamesCount", &AnalyticsManager::GetGamesCount);
    methods.Add("SendAdsId", &AnalyticsManager::SendAdsId);
}

void AnalyticsManager::OnInit(const ManagerArgs&) {
    StartRoutine(WaitForServices());
}

Routine AnalyticsManager::WaitForServices() {
    co_await WaitForFrames();
    co_await WaitUntil(GameServicesUp);
    // Set before the launch event is scheduled, since Event would otherwise drop it.
    _isAnalyticsReady = true;
    Invoke("SendLaunchEvent", LaunchDelay);
    // Without an auth manager there is no subscription, and the jobs that follow a sign-in do not
    // run.
    if (auto* auth = Managers::Instance()->Auth())
        auth->PassedAuthorization.Subscribe(this, &AnalyticsManager::OnPassedAuthorization);
}

void AnalyticsManager::OnPassedAuthorization(const HttpResponseResult&) {
    // Both requests are delayed and go by the order of their delays, not of these lines; the
    // success line below is logged first, without waiting.
    Invoke("GetGamesCount", GamesCountDelay);
    Invoke("SendAdsId", AdsIdDelay);
    SendAuthSuccess(AuthTypeName(Managers::Instance()->Preferences()->CurrentAuthPlatform()));
}

void AnalyticsManager::GetGamesCount() {
    Managers::Instance()->Http()->GetGamesCount(
        [self = Ref<AnalyticsManager>(this)](const HttpResponseResult&, const std::optional<GamesCount>& count) {
            if (self && count)
                self->SendGamesCount(count->Count);
        });
}

void AnalyticsManager::SendAdsId() {
    Service<AdTracking>().RequestAdvertisingId([](const AdvertisingId& id) {
        // The id is sent only if tracking is allowed and it has some visible character. all_of is
        // true for an empty range, so an empty id stops here too. Taking the character as unsigned
        // char keeps isspace within the values it accepts.
        if (!id.TrackingEnabled || std::ranges::all_of(id.Id, [](unsigned char c) { return std::isspace(c) != 0; }))
            return;
        // The answer may come late, so this asks for managers that still exist and does nothing
        // when there are none.
        if (Managers* managers = Managers::Existing())
            managers->Http()->UpdateAndroidAdid(id.Id, nullptr);
    });
}

// Lines that come before the gate opens are lost, not kept for later.
void AnalyticsManager::Event(std::string_view line) const {
    if (_isAnalyticsReady)
        QDebug::Log(line);
}

void AnalyticsManager::SendLaunchEvent() {
    Event("AnalyticsManager app_launch");
}

void AnalyticsManager::SendAuthSuccess(const std::string&) {
    Event("AnalyticsManager auth_success");
}

void AnalyticsManager::SendAutoRoomJoinEvent() {
    Event("AnalyticsManager auto_room_join");
}

void AnalyticsManager::SendAutoRoomLeaveEvent(float duration) {
    Event("AnalyticsManager auto_room_leave. duration: " + Seconds(duration));
}

void AnalyticsManager::SendRatingGameStartEvent(float, int gameType) {
    // Event checks the gate too, but the text is built before that call. Testing here first keeps
    // the rating from being read before the services are up.
    if (_isAnalyticsReady)
        Event("AnalyticsManager rating_game_start, chips: " + ChipsAmount() + ", gameType: " + std::to_string(gameType));
}

void AnalyticsManager::SendRatingGameFinishEvent(bool isWinner) {
    Event(std::string("AnalyticsManager rating_game_finish ") + Flag(isWinner));
}

void AnalyticsManager::SendCreateTableEvent() {
    Event("AnalyticsManager free_game_create_table");
}

void AnalyticsManager::SendJoinTableEvent() {
    Event("AnalyticsManager free_game_join_table");
}

void AnalyticsManager::SendTableStartEvent() {
    Event("AnalyticsManager free_game_start");
}

void AnalyticsManager::SendFreeGameFinishEvent(bool) {
    Event("AnalyticsManager free_game_finish");
}

void AnalyticsManager::SendStartSingleplayerEvent() {
    Event("AnalyticsManager singleplayer_game_start");
}

void AnalyticsManager::SendSingleplayerFinishEvent(bool) {
    Event("AnalyticsManager singleplayer_game_finish");
}

void AnalyticsManager::SendHallOfFameOpenedEvent() {
    Event("AnalyticsManager hall_of_fame_opened");
}

void AnalyticsManager::SendStoreOpenedEvent() {
    Event("AnalyticsManager store_opened");
}

void AnalyticsManager::SendWelcomePopupShownEvent() {
    Event("AnalyticsManager welcome_popup_shown");
}

void AnalyticsManager::SendWelcomePopupClosedEvent(bool dataChanged) {
    Event(std::string("AnalyticsManager welcome_popup_closed, data_changed: ") + Flag(dataChanged));
}

void AnalyticsManager::SendWelcomePopupDataChangedEvent() {
    Event("AnalyticsManager welcome_popup_data_changed");
}

void AnalyticsManager::SendStartGameButtonClickEvent() {
    Event("AnalyticsManager start_game_button_click");
}

void AnalyticsManager::SendNoChipsPopupShownEvent() {
    // Tested before the text is built, as for the rating game start, because the line reads the
    // chips.
    if (_isAnalyticsReady)
        Event("AnalyticsManager no_chips_popup_shown, chips: " + ChipsAmount());
}

void AnalyticsManager::SendNoChipsBuyMoreEvent() {
    Event("AnalyticsManager no_chips_buy_more_click");
}

// Reached from the reply in GetGamesCount, and only when the reply carries a count; a count of 0
// is logged like any other.
void AnalyticsManager::SendGamesCount(int count) {
    Event("AnalyticsManager games_count " + std::to_string(count));
}

} // namespace qv
