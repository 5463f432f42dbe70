#pragma once

#include "selfplay/SelfPlay.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv::selfplay {

struct BrokenInvariant : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Follows one game with its own account of the tricks, and throws `BrokenInvariant`, naming the move, as soon as a
// move is illegal or the state disagrees. It uses none of the engine's play rules.
class Referee : public Observer {
public:
    // Where the game is saved, after a scored deal and a retake, the state must give the same text when it is
    // written, read and written again. Each save re-reads only what can have changed: the score lines that an
    // earlier save checked, and the players after the first save, must still have the text they had, and are cut
    // from the text that is read back. With `reloadEvery` > 0 the whole state is also checked after every so many
    // moves, which costs far more. With `playersMayChange` (an online table, where a bot takes a dropped seat over)
    // a save whose players differ is read back whole and its players are the ones checked from then on.
    explicit Referee(int reloadEvery = 0, bool playersMayChange = false)
        : _reloadEvery(reloadEvery), _playersMayChange(playersMayChange) {}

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
    void CheckSave(const GameCommand& state);

    int _reloadEvery;
    bool _playersMayChange;
    int _moves = 0;
    int _dealsScored = 0;
    int _seat = 0;
    BotMove _move;
    Deal _deal;
    std::vector<ScoreLine> _checkedLines;
    std::string _checkedLinesText; // As they are written inside the list, with their commas.
    std::string _checkedPlayers;   // The member with its key.
};

} // namespace qv::selfplay
