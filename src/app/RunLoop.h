#pragma once

#include <optional>

// Both loops step the current engine, and end early when it is asked to quit or a stop signal arrives.
namespace qv {

// As fast as the machine can, each frame a sixtieth of a second of the engine's time.
void RunStepped(int frames);

// At the target frame rate, by the wall clock; without a count, for as long as the client is wanted.
void RunInRealTime(std::optional<int> frames);

} // namespace qv
