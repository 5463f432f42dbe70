#pragma once

#include "platform/base/Object.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

class Component;

// The queue behind `Component::Invoke`.
class DelayedCalls {
public:
    void Schedule(Component& owner, std::string_view method, float delay, std::optional<float> interval);

    // Without a method name: any call of `owner`.
    void Cancel(const Component& owner, std::optional<std::string_view> method);
    bool IsPending(const Component& owner, std::optional<std::string_view> method) const;

    void RunDue();

private:
    struct Call {
        Ref<Component> Owner;
        std::string Method;
        std::optional<float> Interval;
        std::int64_t ScheduledInFrame = 0;

        bool Matches(const Component& owner, std::optional<std::string_view> method) const;
    };

    double NextDue(double due, float interval, Call& call);

    // By due time; calls due at the same time stay in scheduling order.
    std::multimap<double, Call> _calls;
};

} // namespace qv::platform
