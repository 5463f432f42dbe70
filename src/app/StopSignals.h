#pragma once

namespace qv {

// While one lives, SIGINT and SIGTERM ask the run loop to end instead of killing the process, so that the client
// quits in order and saves. A second signal kills.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    ~StopSignals();

    static bool Received();
};

} // namespace qv
