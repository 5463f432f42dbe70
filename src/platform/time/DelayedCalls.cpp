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
            // Queued again before it runs, so that the method can cancel it. Missed repeats are not made up for.
            if (call.Interval) {
                call.ScheduledInFrame = clock.FrameCount();
                _calls.emplace(std::max(due + *call.Interval, clock.Time()), call);
            }
            call.Owner->CallMethod(call.Method);
        }
        next = _calls.begin(); // The method may have scheduled or cancelled anything.
    }
}

} // namespace qv::platform
