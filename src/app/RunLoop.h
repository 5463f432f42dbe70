#pragma once

#include <optional>

// Both loops step the current engine, and end early when it is asked to quit or a stop signal arrives.
namespace qv {

// Each frame a sixtieth of a second of the engine's time: as fast as the machine can, or, `paced`, no faster than the
// wall clock, so that a server's answers arrive in the frames they would in a window.
void RunStepped(int frames, bool paced = false);

// At the target frame rate, by the wall clock; without a count, for as long as the client is wanted.
void RunInRealTime(std::optional<int> frames);

} // namespace qv
