#pragma once

#include <future>
#include <thread>
#include <type_traits>

namespace qv::platform {

// Runs `work` on a thread of its own that nobody ever waits for: a future that is dropped, as when the client quits,
// leaves the work to end by itself and its result to be thrown away. `work` must own all that it uses.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunDetached(Work work) {
    std::packaged_task<std::invoke_result_t<Work&>()> task(std::move(work));
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

} // namespace qv::platform
