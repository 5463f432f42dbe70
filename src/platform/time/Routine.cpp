/*
 * Drives coroutines step by step. Awaiting stores a wait or an inner routine in the promise, and
 * `Advance` resumes the coroutine once that is over. An outer routine owns its inner one and
 * passes each step on to it.
 */
#include "platform/time/Routine.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <exception>

namespace qv::platform {

namespace {

Wait WaitForTime(double (Clock::*read)() const, float seconds) {
    const Clock* clock = &Service<Clock>();
    // `due` is fixed when the wait is made. The frame test keeps a delay of 0 from ending in the
    // same frame.
    return {[=, due = (clock->*read)() + seconds, frame = clock->FrameCount()] {
        return clock->FrameCount() > frame && Clock::Reached((clock->*read)(), due);
    }};
}

} // namespace

Wait WaitForSeconds(float seconds) {
    return WaitForTime(&Clock::Time, seconds);
}

Wait WaitForSecondsRealtime(float seconds) {
    return WaitForTime(&Clock::UnscaledTime, seconds);
}

Wait WaitForFrames(int frames) {
    const Clock* clock = &Service<Clock>();
    return {[clock, due = clock->FrameCount() + std::max(frames, 1)] { return clock->FrameCount() >= due; }};
}

Wait WaitForEndOfFrame() {
    return {.IsOver = [] { return true; }, .AtEndOfFrame = true};
}

void Routine::Advance(bool endOfFrame, const std::function<bool()>& mayGoOn) {
    while (!IsDone() && mayGoOn()) {
        promise_type& promise = _handle.promise();
        if (promise.Inner) {
            promise.Inner->Advance(endOfFrame, mayGoOn);
            // Asked again, because the inner step may have changed the answer.
            if (!promise.Inner->IsDone() || !mayGoOn())
                return;
            promise.Inner.reset();
        } else if (promise.Waiting.IsOver) {
            if (promise.Waiting.AtEndOfFrame != endOfFrame || !promise.Waiting.IsOver())
                return;
            // Cleared before resuming, since the coroutine may store its next wait while it runs.
            promise.Waiting = {};
        }
        _handle.resume();
        if (!promise.Inner) // A routine it has just called takes its first step at once.
            return;
    }
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing gives access to the exception's type. After a normal return the coroutine
        // stops at its final suspend point, so it counts as done and a routine awaiting it goes
        // on.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("A routine ended with an exception: ") + error.what());
    }
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Wait wait) {
    // With `Skip` set the coroutine does not suspend at all, so a condition that already holds
    // costs no frame.
    if (wait.MayPassAtOnce && wait.IsOver())
        return {.Skip = true};
    Waiting = std::move(wait);
    return {};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine inner) {
    Inner = std::make_unique<Routine>(std::move(inner));
    return {};
}

} // namespace qv::platform
