/*
 * Runs posted jobs on detached threads that share one queue, and hands results back through a gate
 * that can be closed. Each thread holds the queue by its shared pointer, so it outlives the pool
 * while a job still runs.
 */
#include "server/Workers.h"

#include <thread>

namespace qv::server {

struct Workers::Queue {
    std::mutex Mutex;
    std::condition_variable Wake;
    std::deque<std::function<void()>> Jobs;
    bool Stopping = false;

    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(Mutex);
                Wake.wait(lock, [this] { return Stopping || !Jobs.empty(); });
                if (Stopping)
                    return;
                // Taken out under the lock but run after it is released, so a long job holds up
                // neither Post nor the other threads.
                job = std::move(Jobs.front());
                Jobs.pop_front();
            }
            job();
        }
    }
};

Workers::Workers(int threads) : _queue(std::make_shared<Queue>()) {
    for (int i = 0; i < threads; ++i)
        std::thread([queue = _queue] { queue->Run(); }).detach();
}

Workers::~Workers() {
    {
        std::lock_guard lock(_queue->Mutex);
        _queue->Stopping = true;
        _queue->Jobs.clear();
    }
    _queue->Wake.notify_all();
}

void Workers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_queue->Mutex);
        _queue->Jobs.push_back(std::move(job));
    }
    _queue->Wake.notify_one();
}

void Gate::Post(std::function<void()> then) {
    std::lock_guard lock(_mutex);
    // Called under the lock, so no handoff is under way once Close returns; a handoff must not
    // call back into this gate.
    if (_handoff)
        _handoff(std::move(then));
}

void Gate::Close() {
    std::lock_guard lock(_mutex);
    _handoff = nullptr;
}

} // namespace qv::server
