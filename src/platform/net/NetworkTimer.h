#pragma once

namespace qv::platform {

// Measures a wait for the network in unscaled time. Sockets are served only while frames run, so a stall or an
// application pause counts as no more than `LongestStep`: the peer is not blamed for the time we were away.
class NetworkTimer {
public:
    static constexpr double LongestStep = 1;

    NetworkTimer() { Restart(); }

    void Restart();

    // Whether the wait has lasted `seconds`. Ask on every frame of it.
    bool HasReached(double seconds);

private:
    double _lastAsked = 0;
    double _waited = 0;
};

} // namespace qv::platform
