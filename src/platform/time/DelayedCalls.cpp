#include "platform/time/DelayedCalls.h"

#include "platform/Engine.h"
#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

#include <algorithm>

namespace qv::platform {

bool DelayedCalls::Call::Matches(const Component& owner, std::optional<std::string_view> method) const {
    return Owner == &owner && (!method || Method == *method);
}

void DelayedCalls::Schedule(Component& owner, std::string_view method, float delay, std::optional<float> interval) {
    const auto& clock = Service<Clock>();
    _calls.emplace(clock.Time() + std::max(0.0f, delay),
                   Call{owner, std::string(method), interval, clock.FrameCount()});
}

void DelayedCalls::Cancel(const Component& owner, std::optional<std::string_view> method) {
    std::erase_if(_calls, [&](const auto& entry) { return entry.second.Matches(owner, method); });
}

bool DelayedCalls::IsPending(const Component& owner, std::optional<std::string_view> method) const {
    return std::ranges::any_of(_calls, [&](const auto& entry) { return entry.second.Matches(owner, method); });
}

// Every interval after the last due time, even when that is still in this frame; but a call whose interval is
// shorter than the frame runs once in it, and the repeats it missed are dropped.
double DelayedCalls::NextDue(double due, float interval, Call& call) {
    const auto& clock = Service<Clock>();
    const double now = clock.Time();
    if (interval <= 0) {
        call.ScheduledInFrame = clock.FrameCount();
        return now;
    }
    if (Clock::Reached(interval, clock.DeltaTime()))
        return due + interval;
    auto steps = std::max<std::int64_t>(1, static_cast<std::int64_t>((now - due) / interval));
    while (Clock::Reached(now, due + static_cast<double>(steps) * interval))
        ++steps;
    return due + static_cast<double>(steps) * interval;
}

void DelayedCalls::RunDue() {
    const auto& clock = Service<Clock>();
    auto next = _calls.begin();
    while (next != _calls.end() && Clock::Reached(clock.Time(), next->first)) {
        if (next->second.ScheduledInFrame == clock.FrameCount()) {
            ++next;
            continue;
        }
        auto [due, call] = std::move(*next);
        _calls.erase(next);
        if (call.Owner) {
            // Queued again before it runs, so that the method can cancel it.
            if (call.Interval)
                _calls.emplace(NextDue(due, *call.Interval, call), call);
            call.Owner->CallMethod(call.Method);
        }
        next = _calls.begin(); // The method may have scheduled or cancelled anything.
    }
}

} // namespace qv::platform
