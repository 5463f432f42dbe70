#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numeric>

namespace qv {

// Adds numbers that came from outside and so may be anything, without overflow.
constexpr int ClampedSum(std::initializer_list<int> numbers) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0});
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

} // namespace qv
