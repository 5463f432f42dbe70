#include "platform/base/Random.h"

#include <cmath>
#include <random>

namespace qv::platform {

namespace {

std::mt19937_64& Source() {
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    Source().seed(seed);
}

// The standard distributions differ between libraries, so the bits are mapped here.
int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Source()() % count));
}

float Random::Range(float min, float max) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Source()() & steps) / steps);
}

} // namespace qv::platform
