#pragma once

#include "core/records/EnumNames.h"

#include <cstdint>

namespace qv {

// A rank is worth its value in points, and a higher value beats a lower one. `rank_I` is a hidden card.
enum class CardRank : std::int8_t {
    rank_I = -1,
    rank_9 = 0,
    rank_J = 2,
    rank_Q = 3,
    rank_K = 4,
    rank_10 = 10,
    rank_A = 11
};

template <>
struct EnumNames<CardRank> {
    static constexpr EnumEntry<CardRank> Table[] = {
        {CardRank::rank_I, "rank_I"}, {CardRank::rank_9, "rank_9"}, {CardRank::rank_J, "rank_J"},
        {CardRank::rank_Q, "rank_Q"}, {CardRank::rank_K, "rank_K"}, {CardRank::rank_10, "rank_10"},
        {CardRank::rank_A, "rank_A"},
    };
};

} // namespace qv
