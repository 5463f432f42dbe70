/*
 * Reads and writes whole files and does the folder and permission work around them. WriteFile and
 * EnsurePrivateFile open through one helper that first creates missing folders, while
 * WhyNotWritable opens directly and creates none. Failures come back as an empty optional, false
 * or a reason.
 */
#include "platform/data/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace qv::platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t NormalMode = 0666;
constexpr mode_t PrivateMode = 0600;
constexpr mode_t PrivateFolderMode = 0700;

int OpenForWriting(const fs::path& file, int flags, mode_t mode) {
    std::error_code ignored; // The open reports it.
    (void)CreatePrivateFolders(file.parent_path(), ignored);
    return ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | flags, mode);
}

// write may take fewer bytes than it was offered, so the loop goes on with the rest. A call
// interrupted by a signal is simply made again.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file that shrank since its size was taken gives none. An empty file gives an empty string,
    // not none.
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes, FileAccess access) {
    // The draft lies in the target's own folder because rename replaces a file in one step only
    // within one file system. Process 41 writes "a.json" through "a.json.41.tmp".
    const std::string draft = file.string() + "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(draft.c_str()); // One left by a killed process would keep its mode.
    const int descriptor = OpenForWriting(draft, O_EXCL, access == FileAccess::Private ? PrivateMode : NormalMode);
    if (descriptor < 0)
        return false;

    const bool written = WriteAll(descriptor, bytes);
    // close comes first so that it runs even after a failed write, and because some write errors
    // show only there. The target is replaced only when both succeeded.
    if (::close(descriptor) == 0 && written && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool EnsurePrivateFile(const fs::path& file) {
    const int descriptor = OpenForWriting(file, 0, PrivateMode);
    if (descriptor < 0)
        return false;
    // The mode given to open counts only for a file it creates; this sets it on one that was
    // already there, whose bytes stay.
    const bool restricted = ::fchmod(descriptor, PrivateMode) == 0;
    ::close(descriptor);
    return restricted;
}

bool CreatePrivateFolders(const fs::path& folder, std::error_code& error) {
    error.clear();
    fs::path step;
    // For "/a/b" the steps are "/", "/a" and "/a/b". A folder that exists keeps its mode.
    for (const fs::path& part : folder) {
        step /= part;
        if (::mkdir(step.c_str(), PrivateFolderMode) == 0) {
            ::chmod(step.c_str(), PrivateFolderMode); // The umask may have taken some of it.
        } else if (errno != EEXIST) {
            error.assign(errno, std::generic_category());
            return false;
        }
    }
    // mkdir also reports EEXIST for a plain file, so the last step needs this check.
    if (!folder.empty() && !fs::is_directory(folder, error)) {
        if (!error)
            error = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

std::string WhyNotWritable(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return std::strerror(EISDIR);
        return ::access(file.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
    }
    if (errno != ENOENT)
        return std::strerror(errno);
    // O_EXCL makes sure that the unlink below removes a file created here, not one that appeared
    // since the stat.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NormalMode);
    if (descriptor < 0)
        return std::strerror(errno);
    ::close(descriptor);
    ::unlink(file.c_str());
    return {};
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Any ".." step is refused, even in "a/../b", while "a..b" is an ordinary name. A zero byte is
    // refused too, since system calls would end the path there.
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; });
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() || climbs)
        return std::nullopt;
    return folder / relative;
}

} // namespace qv::platform
