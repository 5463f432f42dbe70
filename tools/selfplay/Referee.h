#pragma once

#include "selfplay/SelfPlay.h"

#include <array>
#include <stdexcept>
#include <string>

namespace qv::selfplay {

struct BrokenInvariant : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Follows one game with its own account of the tricks, and throws `BrokenInvariant`, naming the move, as soon as a
// move is illegal or the state disagrees. It uses none of the engine's play rules.
class Referee : public Observer {
public:
    // Writing, reading and writing the state again costs far more than all else, so it can be done every so many moves.
    explicit Referee(int reloadEvery = 1) : _reloadEvery(reloadEvery) {}

    void BeforeMove(const GameCommand& state, const BotMove& move) override;
    void AfterMove(const GameCommand& state) override;
    void DealScored(const GameCommand& state) override;

private:
    struct Deal {
        CardList Trick; // In playing order, each with its seat as status.
        int Leader = 0;
        int Tricks = 0;
        CardSuit Trump = CardSuit::suit_I;
        int TrumpMaster = 0;
        std::array<int, SeatCount + 1> Points{}; // By seat.
        int Marriages = 0;
        bool WidowTaken = false;
        bool LineOpen = false;
    };

    void Require(bool condition, const char* what) const;
    void CheckDiscard(const GameCommand& state, const moves::Discard& discard) const;
    void CheckPlay(const GameCommand& state, const CardValue& played) const;
    void FollowPlay(const GameCommand& state, const CardValue& played);
    void FollowMarriage(const GameCommand& state, const CardValue& lead);
    void CheckCards(const GameCommand& state) const;
    void CheckScoreList(const GameCommand& state) const;
    void CheckReload(const GameCommand& state) const;

    int _reloadEvery;
    int _moves = 0;
    int _dealsScored = 0;
    int _seat = 0;
    BotMove _move;
    Deal _deal;
};

} // namespace qv::selfplay
