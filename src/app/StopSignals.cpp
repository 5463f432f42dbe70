/*
 * Turns the first SIGINT or SIGTERM into a flag that the run loop polls, and gives both signals
 * their default action back at that moment.
 */
#include "app/StopSignals.h"

#include <atomic>
#include <csignal>

namespace qv {

namespace {

std::atomic<bool> received = false;

void SetHandler(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

} // namespace

StopSignals::StopSignals() {
    SetHandler([](int) {
        received = true;
        SetHandler(SIG_DFL);
    });
}

StopSignals::~StopSignals() {
    SetHandler(SIG_DFL);
    // Without this, a loop run later in the same process would end before its first frame.
    received = false;
}

bool StopSignals::Received() {
    return received;
}

} // namespace qv
