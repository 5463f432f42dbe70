#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qv::server {

// A few threads for the long work of calls (password hashes, pictures), so that the server's own thread never waits
// on it. A job must not touch the store or the server; it hands its result back by posting to the server's thread.
class Workers {
public:
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    // Jobs not yet begun are dropped; those under way finish first.
    ~Workers();

    void Post(std::function<void()> job);
    // Jobs posted and not yet begun.
    std::size_t Waiting();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace qv::server
