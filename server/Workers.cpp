#include "server/Workers.h"

namespace qv::server {

Workers::Workers(int threads) {
    for (int i = 0; i < threads; ++i)
        _threads.emplace_back([this] { Run(); });
}

Workers::~Workers() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void Workers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

std::size_t Workers::Waiting() {
    std::lock_guard lock(_mutex);
    return _jobs.size();
}

void Workers::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        job();
    }
}

} // namespace qv::server
