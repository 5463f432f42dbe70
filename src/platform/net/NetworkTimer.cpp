/*
 * Adds up the time between one question and the next, each step cut to `LongestStep`: asked 0.5
 * and then 10.5 seconds after a restart, it has waited 1.5.
 */
#include "platform/net/NetworkTimer.h"

#include "platform/Engine.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <utility>

namespace qv::platform {

void NetworkTimer::Restart() {
    _lastAsked = Service<Clock>().UnscaledTime();
    _waited = 0;
}

bool NetworkTimer::HasReached(double seconds) {
    const double now = Service<Clock>().UnscaledTime();
    _waited += std::min(now - std::exchange(_lastAsked, now), LongestStep);
    return Clock::Reached(_waited, seconds);
}

} // namespace qv::platform
