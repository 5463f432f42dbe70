#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace qv::server {

// A few threads for the long work of calls (password hashes, pictures), so that the server's own thread never waits
// on it. A job touches neither the store nor the server: it hands its result back through a `Gate`. The pool's end
// waits for no job: a job under way finishes on its own, and its result goes nowhere.
class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Jobs not yet begun are dropped.
    ~Workers();

    void Post(std::function<void()> job);

private:
    struct Queue;
    std::shared_ptr<Queue> _queue;
};

// Where jobs hand their results to the server's thread, until the server closes it.
class Gate {
public:
    using Handoff = std::function<void(std::function<void()>)>;
    explicit Gate(Handoff handoff) : _handoff(std::move(handoff)) {}

    // Runs `then` on the server's thread, unless the gate is closed.
    void Post(std::function<void()> then);
    void Close();

private:
    std::mutex _mutex;
    Handoff _handoff;
};

} // namespace qv::server
