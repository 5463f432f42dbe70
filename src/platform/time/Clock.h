#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

namespace qv::platform {

// A calendar time, in UTC or in local time: whoever holds one knows which.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// All time in the client. It moves only when the engine steps, unless it follows the system's calendar.
class Clock {
public:
    // Whether `now` has reached `due`, forgiving the rounding of summed frame lengths and of float delays.
    static constexpr bool Reached(double now, double due) { return now >= due - 1e-5; }

    // Seconds since start-up at the beginning of this frame, and this frame's length; both follow the time scale.
    double Time() const { return _time; }
    float DeltaTime() const { return _deltaTime; }

    double UnscaledTime() const { return _unscaledTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    // 0 before the first frame.
    std::int64_t FrameCount() const { return _frameCount; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // The longest step game time takes in one frame, so that a stall does not skip animations. No limit by default.
    void SetMaximumDeltaTime(double seconds) { _maximumDeltaTime = seconds; }

    DateTime UtcNow() const;
    DateTime LocalNow() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(DateTime utc) const;

    // Sets the calendar, which from then on moves with unscaled time. It starts at 2024-01-01 12:00 UTC.
    void SetUtcNow(DateTime now, std::chrono::minutes localOffset = {});

    // Takes the calendar and the time zone from the operating system.
    void FollowSystemCalendar() { _followsSystem = true; }

private:
    friend class Engine;

    void Advance(double seconds);
    std::chrono::milliseconds Elapsed() const;

    double _time = 0;
    double _unscaledTime = 0;
    double _maximumDeltaTime = std::numeric_limits<double>::infinity();
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;

    DateTime _utcAtStart = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1} + std::chrono::hours{12};
    std::chrono::minutes _localOffset{};
    bool _followsSystem = false;
};

} // namespace qv::platform
