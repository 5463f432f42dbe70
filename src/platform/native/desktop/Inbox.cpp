#include "platform/native/desktop/Inbox.h"

#include "platform/base/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/Json.h"
#include "platform/native/DeepLinks.h"
#include "platform/native/PushMessaging.h"
#include "platform/time/Clock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>

namespace qv::platform {

namespace {

constexpr double LookSeconds = 1;

PushMessage ReadMessage(const Json& data, bool opened) {
    PushMessage message{.NotificationOpened = opened};
    for (const auto& [key, value] : data.items())
        message.Data[key] = value.is_string() ? value.get<std::string>() : WriteJson(value);
    return message;
}

// The descriptor is still the file of that name: a taker has not removed it since it was opened.
bool IsStillNamed(int descriptor, const std::filesystem::path& file) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// The inbox's lines, removed from the folder under its lock; none while a writer holds the lock, while there is no
// file, or while its last line is not whole.
std::optional<std::string> Take(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> taken;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        std::string text;
        char buffer[4096];
        bool read = false;
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                read = count == 0;
                break;
            }
        }
        if (read && text.ends_with('\n') && IsStillNamed(descriptor, file) && ::unlink(file.c_str()) == 0)
            taken = std::move(text);
    }
    ::close(descriptor);
    return taken;
}

bool Deliver(Json entry) {
    if (!entry.is_object())
        return false;
    if (entry["push_token"].is_string())
        Service<PushMessaging>().DeliverToken(entry["push_token"]);
    else if (entry["link"].is_string())
        Service<DeepLinks>().Activate(entry["link"]);
    else if (const bool opened = entry["opened"] == true; entry["push"].is_object())
        Service<PushMessaging>().DeliverMessage(ReadMessage(entry["push"], opened));
    else
        return false;
    return true;
}

} // namespace

bool Inbox::Post(const std::filesystem::path& folder, const Json& entry) {
    const std::string line = WriteJson(entry) + "\n";
    const std::filesystem::path file = folder / FileName;
    // A taker that removed the file between the opening and the lock leaves this descriptor nameless: open anew.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0)
            return false;
        bool written = false;
        const bool locked = ::flock(descriptor, LOCK_EX) == 0;
        const bool named = locked && IsStillNamed(descriptor, file);
        if (named) {
            std::string_view rest = line;
            while (!rest.empty()) {
                const ssize_t count = ::write(descriptor, rest.data(), rest.size());
                if (count < 0 && errno == EINTR)
                    continue;
                if (count <= 0)
                    break;
                rest.remove_prefix(static_cast<std::size_t>(count));
            }
            written = rest.empty();
        }
        ::close(descriptor);
        if (!locked || named)
            return written;
    }
    return false;
}

void Inbox::OnFrame(FramePhase phase) {
    const double now = Service<Clock>().UnscaledTime();
    if (phase != FramePhase::Poll || !Clock::Reached(now, _nextLook))
        return;
    _nextLook = now + LookSeconds;

    const std::optional<std::string> text = Take(Service<DataFolder>().Path() / FileName);
    if (!text)
        return;
    std::istringstream lines(*text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
        if (!line.empty() && !Deliver(ParseJson(line).value_or(Json())))
            Log::Warning("Line " + std::to_string(number) + " of " + FileName + " is not a token, a push or a link");
}

} // namespace qv::platform
