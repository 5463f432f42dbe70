/*
 * Steps the engine in two ways that share one stop test, read before each frame: the stepped loop
 * hands the engine a constant length of time whatever the clock says, the real-time loop the time
 * that passed since its last step.
 */
#include "app/RunLoop.h"

#include "app/StopSignals.h"
#include "platform/DeviceSettings.h"
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>

namespace qv {

using platform::Engine;

namespace {

using Seconds = std::chrono::duration<double>;
using WallClock = std::chrono::steady_clock;

constexpr Seconds FrameLength{1.0 / 60};

WallClock::duration TargetInterval() {
    // A rate of zero or less counts as 1, which keeps the division finite and the interval
    // positive.
    const int rate = std::max(1, platform::Service<platform::DeviceSettings>().TargetFrameRate);
    return std::chrono::duration_cast<WallClock::duration>(Seconds(1.0 / rate));
}

bool ShouldStop() {
    return Engine::Current().IsQuitRequested() || StopSignals::Received();
}

} // namespace

void RunStepped(int frames, bool paced) {
    auto due = WallClock::now();
    for (int frame = 0; frame < frames && !ShouldStop(); ++frame) {
        if (paced) {
            std::this_thread::sleep_until(due);
            due += std::chrono::duration_cast<WallClock::duration>(FrameLength);
        }
        Engine::Current().Step(FrameLength.count());
    }
}

void RunInRealTime(std::optional<int> frames) {
    auto due = WallClock::now();
    // Set back one interval, so that the first step gets about a frame's time instead of nearly
    // zero.
    auto previous = due - TargetInterval();
    for (std::int64_t frame = 0; (!frames || frame < *frames) && !ShouldStop(); ++frame) {
        std::this_thread::sleep_until(due);
        const auto now = WallClock::now();
        Engine::Current().Step(Seconds(now - previous).count());
        previous = now;
        // At 60 a second, a first step of 50 ms makes the second frame start at 50: `due` becomes
        // 50, not 33.3, and the backlog is dropped.
        due = std::max(due + TargetInterval(), now); // Frames that were missed are not made up for.
    }
}

} // namespace qv
