#pragma once

#include <cstdint>
#include <span>

namespace qv::platform {

// The one random source of the process. A seed gives the same numbers on every platform. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);

    // The numbers that as many calls of `Range(min, max)` would give, at once.
    static void Range(int min, int max, std::span<int> draws);

    // From `min` to `max`, both included.
    static float Range(float min, float max);
};

} // namespace qv::platform
