#pragma once

namespace qv {

enum class GameState {
    PrepareGame,
    Deal,
    Bidding,
    TakeWidow,
    TakeWidowAnimations,
    Discard,
    DiscardAnimations,
    FinalBid,
    Play,
    Results, // Also after a retake or a surrender.
    GameDone,
};

} // namespace qv
