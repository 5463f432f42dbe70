/*
 * Keeps the log switches and the recent connection messages in one engine service that the static
 * methods share. Reads go through FindState, where a missing engine or state counts as off and
 * empty. SetSwitches overwrites the switches each time, while Initialize acts only if nothing has
 * set them before.
 */
#include "core/debug/QDebug.h"

#include "core/managers/Managers.h"
#include "core/settings/GameSettingsLoader.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/text/Culture.h"
#include "platform/text/Format.h"

#include <deque>
#include <utility>

namespace qv {

using namespace platform;

namespace {

struct DebugState {
    bool IsInitiated = false;
    bool IsLogEnabled = false;
    bool IsWritelogEnabled = false;
    std::deque<std::string> GameLog;
    // Must stay the sum of the entries' sizes, so it changes together with `GameLog`.
    std::size_t GameLogBytes = 0;
};

const DebugState* FindState() {
    return Engine::Exists() ? Engine::Current().Find<DebugState>() : nullptr;
}

// An existing registry has the last word, even when it has no settings yet: the answer is then no.
// The settings are loaded here only when there is no registry.
bool IsDebugLogInSettings() {
    if (Managers* managers = Managers::Existing()) {
        const GameSettings* settings = managers->Settings();
        return settings && settings->DebugLog;
    }
    const auto settings = LoadGameSettings().Settings;
    return settings && settings->DebugLog;
}

} // namespace

void QDebug::OnInit(const ManagerArgs& args) {
    // A record of another type throws `std::bad_cast`.
    const auto& switches = dynamic_cast<const QDebugManagerArgs&>(args);
    SetSwitches(switches.IsLogEnabled, switches.IsWritelogEnabled);
}

void QDebug::SetSwitches(bool isLogEnabled, bool isWritelogEnabled) {
    auto& state = Service<DebugState>();
    state.IsInitiated = true;
    state.IsLogEnabled = isLogEnabled;
    state.IsWritelogEnabled = isWritelogEnabled;
}

void QDebug::Initialize() {
    // The flag is set before the settings are read, so an error logged during that read does not
    // start this again.
    if (!Engine::Exists() || std::exchange(Service<DebugState>().IsInitiated, true))
        return;
    Service<DebugState>().IsLogEnabled = IsDebugLogInSettings();
}

bool QDebug::IsLogEnabled() {
    const DebugState* state = FindState();
    return state && state->IsLogEnabled;
}

bool QDebug::IsWritelogEnabled() {
    const DebugState* state = FindState();
    return state && state->IsWritelogEnabled;
}

void QDebug::Log(std::string_view text) {
    if (IsLogEnabled())
        platform::Log::Info(text);
}

void QDebug::LogError(std::string_view text) {
    Initialize();
    if (IsLogEnabled())
        platform::Log::Error(text);
}

void QDebug::AddGameMessage(std::string_view message, std::string_view type) {
    if (!IsWritelogEnabled())
        return;
    // The switch can only be on while an engine exists, so the service can be reached here.
    auto& state = Service<DebugState>();
    const std::string time = Culture::Invariant().FormatDate(Service<Clock>().LocalNow(), "yyyy-MM-dd--HH-mm-ss");
    state.GameLog.push_back(
        Format("time: {0}\ntype: {1}\nmessage: {2}\n\n", time, type, platform::Log::Redact(message)));
    state.GameLogBytes += state.GameLog.back().size();
    // Drops the oldest entries first but keeps the newest even if it alone exceeds the limit.
    // Entries of 600000 and 500000 bytes together pass 1048576, so the first one goes.
    while (state.GameLogBytes > MaxGameLogBytes && state.GameLog.size() > 1) {
        state.GameLogBytes -= state.GameLog.front().size();
        state.GameLog.pop_front();
    }
}

std::string QDebug::GameLog() {
    std::string text;
    if (const DebugState* state = FindState())
        for (const std::string& entry : state->GameLog)
            text += entry;
    return text;
}

} // namespace qv
