#include "platform/base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace qv::platform {

namespace {

using Wide = unsigned __int128;

std::mt19937_64& Source() {
    static std::mt19937_64 source{std::random_device{}()};
    return source;
}

// The remainder by a divisor without a division, which costs ten times as much: with M = ceil(2^128 / divisor),
// it is the top 64 bits of (M * n mod 2^128) * divisor, exactly, for every 64-bit n and divisor.
class Remainder {
public:
    explicit Remainder(std::uint64_t divisor) : _divisor(divisor), _inverse(~Wide{0} / divisor + 1) {}

    std::uint64_t Divisor() const { return _divisor; }

    std::uint64_t Of(std::uint64_t n) const {
        const Wide fraction = _inverse * n;
        const Wide low = (fraction & ~std::uint64_t{0}) * _divisor >> 64;
        const Wide high = (fraction >> 64) * _divisor;
        return static_cast<std::uint64_t>((low + high) >> 64);
    }

private:
    std::uint64_t _divisor;
    Wide _inverse;
};

} // namespace

void Random::Seed(std::uint64_t seed) {
    Source().seed(seed);
}

// The standard distributions differ between libraries, so the bits are mapped here: the draw modulo the count.
// Most draws come in runs over one range, such as a shuffle's, so the last divisor's inverse is kept.
int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    static Remainder remainder(1);
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    if (count != remainder.Divisor())
        remainder = Remainder(count);
    return static_cast<int>(min + static_cast<std::int64_t>(remainder.Of(Source()())));
}

void Random::Range(int min, int max, std::span<int> draws) {
    if (max <= min) {
        std::ranges::fill(draws, min);
        return;
    }
    const Remainder remainder(static_cast<std::uint64_t>(std::int64_t{max} - min));
    std::mt19937_64& source = Source();
    for (int& draw : draws)
        draw = static_cast<int>(min + static_cast<std::int64_t>(remainder.Of(source())));
}

float Random::Range(float min, float max) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Source()() & steps) / steps);
}

} // namespace qv::platform
