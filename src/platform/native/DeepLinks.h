#pragma once

#include "platform/Engine.h"

#include <string>

namespace qv::platform {

// Links that open the application. The system's side, or a test, sets the launch link and calls `Activate`.
class DeepLinks {
public:
    // Empty unless a link started this run.
    std::string LaunchLink;

    Event<const std::string&> Activated;

    // Raises `Activated` on the next frame.
    void Activate(std::string url) {
        Engine::Current().Post([this, url = std::move(url)] { Activated.Raise(url); });
    }
};

} // namespace qv::platform
