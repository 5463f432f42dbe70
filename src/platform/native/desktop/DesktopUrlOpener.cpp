#include "platform/native/desktop/DesktopUrlOpener.h"

#include "platform/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace qv::platform {

namespace {

// 0, or the error's number. The child inherits none of our sockets and files.
int Spawn(pid_t& child, std::string program, std::string argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

void DesktopUrlOpener::Open(const std::string& url) {
    Log::Info("Open URL: " + url);
    pid_t child = 0;
    if (!IsWebOrMail(url))
        Log::Warning("The desktop opens only http, https and mailto addresses");
    else if (const int error = Spawn(child, _program, url))
        Log::Warning(_program + " cannot be started: " + std::strerror(error));
    else
        _running.push_back(child);
}

void DesktopUrlOpener::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll)
        return;
    std::erase_if(_running, [this](pid_t child) {
        int status = 0;
        const bool ended = waitpid(child, &status, WNOHANG) != 0;
        if (status != 0)
            Log::Warning(_program + " could not open the address");
        return ended;
    });
}

} // namespace qv::platform
