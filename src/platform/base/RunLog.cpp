/*
 * Installs itself as the engine log's sink, writes each line to a freshly opened file and hands it
 * on to the sink it replaced. The constructor opens the file before installing the sink, and the
 * destructor restores the old sink before closing the file. A file that cannot be opened leaves
 * its reason in `_error`, and lines still go on.
 */
#include "platform/base/RunLog.h"

#include "platform/base/Environment.h"
#include "platform/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv::platform {

namespace fs = std::filesystem;

namespace {

constexpr mode_t PrivateMode = 0600;

std::FILE* OpenFresh(const fs::path& file, std::string& error) {
    const auto fail = [&](const std::string& reason) -> std::FILE* {
        error = "The log cannot be written to " + file.string() + ": " + reason;
        return nullptr;
    };
    if (std::error_code folderError; !CreatePrivateFolders(file.parent_path(), folderError))
        return fail(folderError.message());

    const fs::path kept = file.string() + ".1";
    // ENOENT only means there is no earlier log. Otherwise the rename replaces an older ".1" file,
    // so one earlier run is kept.
    if (::rename(file.c_str(), kept.c_str()) != 0 && errno != ENOENT)
        return fail(std::strerror(errno));
    // O_NOFOLLOW makes the open fail when the path is a symbolic link.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, PrivateMode);
    if (descriptor < 0)
        return fail(std::strerror(errno));
    ::fchmod(descriptor, PrivateMode); // The umask may have taken some of it.
    std::FILE* stream = ::fdopen(descriptor, "w");
    if (!stream) {
        ::close(descriptor);
        return fail(std::strerror(errno));
    }
    std::setvbuf(stream, nullptr, _IOLBF, 0); // What was logged before a crash is in the file.
    return stream;
}

} // namespace

std::optional<fs::path> RunLog::UserLocation() {
    if (const auto state = UserBaseFolder("XDG_STATE_HOME", ".local/state"))
        return *state / "quorvane/quorvane.log";
    return std::nullopt;
}

RunLog::RunLog(const std::optional<fs::path>& file, LogLevel shown) : _shown(shown) {
    if (file)
        _file = OpenFresh(*file, _error);
    else
        _error = "The log is not kept in a file: set HOME or XDG_STATE_HOME";
    _previous = Log::SetSink([this](LogLevel level, const std::string& line) { Write(level, line); });
}

RunLog::~RunLog() {
    // `SetSink` waits for a line that another thread is writing, so that thread is done with
    // `_file` before it is closed.
    Log::SetSink(std::move(_previous));
    if (_file)
        std::fclose(_file);
}

void RunLog::Write(LogLevel level, const std::string& line) {
    const std::string marked = Log::Marked(level, line);
    if (_file)
        std::fprintf(_file, "%s\n", marked.c_str());
    // The earlier sink gets the unmarked line at every level; `_shown` filters standard error
    // alone.
    if (_previous)
        _previous(level, line);
    else if (level >= _shown)
        std::fprintf(stderr, "%s\n", marked.c_str());
}

} // namespace qv::platform
