#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace qv::platform {

// What a routine waits for: `co_await WaitForSeconds(0.5f);`
struct Wait {
    std::function<bool()> IsOver;
    bool AtEndOfFrame = false;
    bool MayPassAtOnce = false;
};

// These three always let at least one frame pass.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitForFrames(int frames = 1);

// Until this frame has been rendered.
Wait WaitForEndOfFrame();

// Tests `condition` now, then once a frame.
template <class Condition>
Wait WaitUntil(Condition&& condition) {
    // g++ 12 destroys the captures of a lambda written inside a `co_await` twice.
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                  "Capture by reference, or put the lambda in a variable first");
    return {.IsOver = std::forward<Condition>(condition), .MayPassAtOnce = true};
}

// A stepwise routine, run by `Component::StartRoutine` or awaited by another routine. Write it as a method or a
// free function that takes its arguments by value: a lambda's captures do not live as long as its routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle)
            _handle.destroy();
    }

    // Runs the next step if what the routine waits for has come. `mayGoOn` is asked before each piece of it runs.
    void Advance(bool endOfFrame, const std::function<bool()>& mayGoOn);
    bool IsDone() const { return !_handle || _handle.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

struct Routine::promise_type {
    struct Pause : std::suspend_always {
        bool Skip = false;
        bool await_ready() const noexcept { return Skip; }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Pause await_transform(Wait wait);
    Pause await_transform(Routine inner);

    Wait Waiting;
    std::unique_ptr<Routine> Inner;
};

} // namespace qv::platform
