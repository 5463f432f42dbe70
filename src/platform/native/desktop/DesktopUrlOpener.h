#pragma once

#include "platform/Engine.h"
#include "platform/native/UrlOpener.h"

#include <sys/types.h>

#include <vector>

namespace qv::platform {

// Logs every address, and starts the desktop's opener for http, https and mailto. No shell sees the address.
class DesktopUrlOpener : public UrlOpener, public FrameService {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}

    void Open(const std::string& url) override;
    void OnFrame(FramePhase phase) override;

    bool IsOpening() const { return !_running.empty(); }

private:
    std::string _program;
    std::vector<pid_t> _running;
};

} // namespace qv::platform
