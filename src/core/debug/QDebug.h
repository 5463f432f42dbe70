#pragma once

#include "core/managers/Manager.h"

#include <string>
#include <string_view>

namespace qv {

struct QDebugManagerArgs : ManagerArgs {
    bool IsLogEnabled = false;
    bool IsWritelogEnabled = false;
};

// The switchable debug log and the in-memory connection log. Both are off while no engine runs.
class QDebug : public Manager {
public:
    // The connection log keeps its newest entries up to this size.
    static constexpr std::size_t MaxGameLogBytes = 1 << 20;

    QDebug() : Manager("Debug Manager Init") {}

    // What `Init` does with its record, for a program without the registry.
    static void SetSwitches(bool isLogEnabled, bool isWritelogEnabled = false);

    // Takes the log's switch from the build settings, unless the switches have been set. Never creates the registry.
    static void Initialize();

    // Ask before building a text that is costly.
    static bool IsLogEnabled();
    static bool IsWritelogEnabled();

    static void Log(std::string_view text);

    // Runs `Initialize` first, so that an error before the start-up is not lost.
    static void LogError(std::string_view text);

    // `type` is the direction, "IN" or "OUT". Secrets in the message are masked as in the engine log.
    static void AddGameMessage(std::string_view message, std::string_view type);
    static std::string GameLog();

    // Bound to a debug key. The connection log has no saved form, so this writes nothing.
    static void SaveGameLog() {}

private:
    void OnInit(const ManagerArgs& args) override;
};

} // namespace qv
