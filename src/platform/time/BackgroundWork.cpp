/*
 * Keeps a future for each piece of running work; its result is the completion that `OnFrame`
 * calls.
 */
#include "platform/time/BackgroundWork.h"

#include <chrono>

namespace qv::platform {

void BackgroundWork::Start(std::function<std::function<void()>()> work) {
    // Under a policy that allowed deferring, `wait_for` might never report the work ready.
    _running.push_back(std::async(std::launch::async, std::move(work)));
}

void BackgroundWork::WaitForAll() const {
    for (const auto& each : _running)
        each.wait();
}

void BackgroundWork::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Poll || _running.empty())
        return;
    // Completions are called only after `erase_if` has ended, because `_running` must not grow
    // while it is being erased from.
    std::vector<std::function<void()>> finished;
    std::erase_if(_running, [&](std::future<std::function<void()>>& each) {
        if (each.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        finished.push_back(each.get());
        return true;
    });
    for (const auto& done : finished) // A completion may start more work.
        done();
}

} // namespace qv::platform
