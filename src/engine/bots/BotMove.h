#pragma once

#include "engine/cards/CardValue.h"

#include <array>
#include <string>
#include <variant>

namespace qv {

// The answers to a turn.
namespace moves {

struct Bid {
    int Points; // 0 passes.
};

struct TakeWidow {};

struct Discard {
    std::array<CardValue, 2> Cards; // Each with the receiving seat as its status.
};

struct FinalBid {
    int Points;
};

struct Play {
    CardValue Card;
};

struct Surrender {};

struct Retake {
    int Position;
    std::string Rule;
};

} // namespace moves

using BotMove = std::variant<moves::Bid, moves::TakeWidow, moves::Discard, moves::FinalBid, moves::Play,
                             moves::Surrender, moves::Retake>;

} // namespace qv
