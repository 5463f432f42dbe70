/*
 * Advances game time and unscaled time together, and derives the calendar from unscaled time
 * unless it follows the system.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qv::platform {

using namespace std::chrono;

void Clock::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

DateTime Clock::UtcNow() const {
    return _followsSystem ? floor<milliseconds>(system_clock::now()) : _utcAtStart + Elapsed();
}

DateTime Clock::ToLocal(DateTime utc) const {
    if (!_followsSystem)
        return utc + _localOffset;
    const std::time_t instant = floor<seconds>(utc).time_since_epoch().count();
    std::tm local{};
    return localtime_r(&instant, &local) ? utc + seconds{local.tm_gmtoff} : utc;
}

void Clock::SetUtcNow(DateTime now, minutes localOffset) {
    // `UtcNow` adds the elapsed time back, so it is taken off here: 12:00:00 set after 10 seconds
    // is stored as 11:59:50.
    _utcAtStart = now - Elapsed();
    _localOffset = localOffset;
    _followsSystem = false;
}

void Clock::Advance(double seconds) {
    // The limit comes before the scale: with a limit of 0.5 and a scale of 2, a stall of 3 seconds
    // moves game time by 1.
    const double scaled = std::min(seconds, _maximumDeltaTime) * _timeScale;
    _time += scaled;
    _unscaledTime += seconds;
    _deltaTime = static_cast<float>(scaled);
    _unscaledDeltaTime = static_cast<float>(seconds);
    ++_frameCount;
}

milliseconds Clock::Elapsed() const {
    return milliseconds{std::llround(_unscaledTime * 1000)};
}

} // namespace qv::platform
