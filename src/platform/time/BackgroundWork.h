#pragma once

#include "platform/Engine.h"

#include <functional>
#include <future>
#include <vector>

namespace qv::platform {

// Work that would hold up a frame, done on a thread of its own. What it gives goes to `done` on the main thread, in
// the `Poll` phase of a later frame, in the order the work finishes. The engine waits for what is still running when
// it shuts down, and then calls no `done`.
class BackgroundWork : public FrameService {
public:
    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    ~BackgroundWork() override { WaitForAll(); }

    // `work` must not touch the scene or the services: give it copies, or what no one else changes.
    template <class Work, class Done>
    void Run(Work work, Done done) {
        Start([work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
            return [result = work(), done = std::move(done)]() mutable { done(std::move(result)); };
        });
    }

    bool IsBusy() const { return !_running.empty(); }

    // Blocks until all work has finished; the next frame hands out what it gave. For tests and shutting down.
    void WaitForAll() const;

    void OnFrame(FramePhase phase) override;

private:
    void Start(std::function<std::function<void()>()> work);

    std::vector<std::future<std::function<void()>>> _running;
};

} // namespace qv::platform
