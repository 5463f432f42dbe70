#pragma once

#include "core/records/EnumNames.h"

#include <cstdint>

namespace qv {

// `suit_I` is a hidden card, or no trump. `suit_A` is only shown, at the seat that declared the ace marriage.
enum class CardSuit : std::int8_t { suit_I, suit_S, suit_C, suit_D, suit_H, suit_A };

inline constexpr CardSuit AllSuits[] = {CardSuit::suit_S, CardSuit::suit_C, CardSuit::suit_D, CardSuit::suit_H};

template <>
struct EnumNames<CardSuit> {
    static constexpr EnumEntry<CardSuit> Table[] = {
        {CardSuit::suit_I, "suit_I"}, {CardSuit::suit_S, "suit_S"}, {CardSuit::suit_C, "suit_C"},
        {CardSuit::suit_D, "suit_D"}, {CardSuit::suit_H, "suit_H"}, {CardSuit::suit_A, "suit_A"},
    };
};

} // namespace qv
