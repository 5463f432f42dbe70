#pragma once

#include "platform/Engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace qv::test {

// Runs frames in which no time passes until real I/O or another thread has made `condition` true. The wall clock only
// ends a wait that has gone wrong.
[[nodiscard]] inline bool PumpUntil(const std::function<bool()>& condition) {
    const auto givenUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > givenUp)
            return false;
        platform::Engine::Current().Step(0);
        std::this_thread::yield();
    }
    return true;
}

} // namespace qv::test
