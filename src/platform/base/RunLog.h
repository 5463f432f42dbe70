#pragma once

#include "platform/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace qv::platform {

// While one lives, every line of the engine log goes to a file that only the user can read, in the form standard
// error shows, and on to the sink that was set before. Without such a sink, standard error shows the lines from
// `shown` up. The file of the run before is kept beside it, with ".1" added to the name.
class RunLog {
public:
    // "quorvane/quorvane.log" in $XDG_STATE_HOME or ~/.local/state; none when the environment names no home.
    static std::optional<std::filesystem::path> UserLocation();

    // Without a file, or with one that cannot be written, the lines go on as said, and `Error` says why.
    RunLog(const std::optional<std::filesystem::path>& file, LogLevel shown);
    RunLog(const RunLog&) = delete;
    ~RunLog();

    // Empty while the file is written.
    const std::string& Error() const { return _error; }

private:
    void Write(LogLevel level, const std::string& line);

    std::FILE* _file = nullptr;
    std::string _error;
    LogLevel _shown;
    Log::Sink _previous;
};

} // namespace qv::platform
