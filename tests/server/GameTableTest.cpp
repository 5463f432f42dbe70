/*
 * Runs a GameTable directly, without server or sockets, on a clock that the tests move by hand.
 * Open seeds the random source and builds the table, Run advances the clock tick by tick, and the
 * table's callback files each delivered command by seat together with its time. Tests read the
 * live state to decide whose turn it is, make moves through MoveFirstAllowed, and then compare the
 * state, the journal of moves and what the seats were sent. They cover hidden cards, refused
 * moves, takeover by bots, pacing and the end of a game.
 */
#include "server/GameTable.h"

#include "server/Channels.h"
#include "server/Games.h"

#include "engine/rules/GameHelper.h"
#include "platform/base/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace qv::test {
namespace {

using platform::Json;
using server::GameTable;
using testing::Contains;

// The step of the clock in seconds; loop limits below count these steps, so 1200 of them are one
// minute.
constexpr double Tick = 0.05;

// A table with the given users, the others bots; every delivered command kept by seat.
class GameTableTest : public testing::Test {
protected:
    // The seed is set before the table is built, so draws from then on repeat for the same seed.
    // Opening a second table keeps the clock and the collected commands; a test that opens several
    // must clear the commands itself.
    void Open(std::vector<GameTable::Seat> seats, std::uint64_t seed = 7) {
        platform::Random::Seed(seed);
        table = std::make_unique<GameTable>(
            "g1", std::move(seats), GameRules{},
            [this](int seat, const GameCommand& command) {
                // Both vectors grow together, so one index gives a command and its time.
                seen[seat].push_back(command);
                seenAt[seat].push_back(now);
            },
            now);
    }

    void Run(double seconds) {
        // Run(Tick) makes exactly one tick, which lets a loop look at the state between any two
        // ticks.
        for (double waited = 0; waited < seconds; waited += Tick) {
            now += Tick;
            table->Tick(now);
        }
    }

    // Steps until the seat is awaited in a turn of its user, at most a minute.
    bool RunToTurnOf(int seat) {
        for (int i = 0; i < 1200; ++i) {
            const auto& state = table->State();
            // Needs both checks: a seat is also sent the wait_for of other players' turns, so the
            // state tells whose turn it is, and the last command tells that this turn has been
            // announced.
            if (!seen[seat].empty() && seen[seat].back().CommandType == "wait_for" && state.WaitFor == seat)
                return true;
            Run(Tick);
        }
        return false;
    }

    std::vector<std::string> Types(int seat) const {
        std::vector<std::string> types;
        // Throws for a seat that was never sent anything, so it suits only seats with an entry.
        for (const GameCommand& command : seen.at(seat))
            types.push_back(command.CommandType);
        return types;
    }

    // The first move allowed to the awaited seat, as its user would make it.
    bool MoveFirstAllowed(int seat) {
        // This is the live state, not a copy. The arguments are taken from it before the move is
        // carried out and changes it.
        const GameCommand& state = table->State();
        switch (state.GameState) {
        case GameState::Bidding:
            return table->Bid(seat, state.BidsAvailable.front());
        case GameState::TakeWidow:
            return table->TakeWidow(seat);
        case GameState::Discard: {
            // Collects the cards whose status is this seat, then gives the first to the next seat
            // and the second to the one after. NormPosition wraps the numbers, so seat 3 gives to
            // seats 1 and 2.
            std::vector<std::string> hand;
            for (const CardValue& card : state.Cards)
                if (card.Status() == seat)
                    hand.emplace_back(card.Id());
            return table->Discard(seat, hand[0], GameHelper::NormPosition(seat + 1), hand[1],
                                  GameHelper::NormPosition(seat + 2));
        }
        case GameState::FinalBid:
            return table->FinalBid(seat, state.BidsAvailable.front());
        case GameState::Play:
            return table->Play(seat, std::string(state.ValidPlayCards.front().Id()));
        default:
            // A state without a move for a user counts as a refused move for the caller.
            return false;
        }
    }

    static std::vector<GameTable::Seat> UserAndBots() {
        return {{"u1", "Ann", false}, {"b2", "Bot", true}, {"b3", "Bot", true}};
    }

    // Moves on only in Run. It continues when a second table is opened, so times are compared as
    // differences.
    double now = 100;
    std::unique_ptr<GameTable> table;
    // A seat has an entry once something was delivered to it or a test indexed it, so an empty map
    // means that neither happened.
    std::map<int, std::vector<GameCommand>> seen;
    std::map<int, std::vector<double>> seenAt; // The time of each of `seen`.
};

TEST_F(GameTableTest, EachSeatSeesItsOwnHandAndNeitherTheOthersNorAnUnturnedWidow) {
    Open({{"u1", "Ann", false}, {"u2", "Bea", false}, {"b3", "Bot", true}});
    Run(5);
    ASSERT_THAT(Types(1), Contains("readycards"));
    for (const int seat : {1, 2}) {
        const GameCommand& deal = seen[seat].back();
        EXPECT_EQ(deal.Position, seat);
        int own = 0;
        for (const CardValue& card : deal.Cards) {
            // A concealed card is sent with rank_I and suit_I in place of its face, while its
            // status still tells whose hand or widow it lies in.
            const bool hidden = card.Rank() == CardRank::rank_I && card.Suit() == CardSuit::suit_I;
            if (card.Status() == seat) {
                ++own;
                EXPECT_FALSE(hidden) << card.ToString();
            } else if (CardStatus::IsHand(card.Status()) || CardStatus::IsWidow(card.Status())) {
                EXPECT_TRUE(hidden) << seat << " sees " << card.ToString();
            }
        }
        // Guards against a deal without own cards, for which the loop above would prove nothing
        // about them.
        EXPECT_EQ(own, 7);
    }
    EXPECT_TRUE(seen[3].empty()); // A bot gets nothing.
}

// The pushed frame is written from the command's own text; it is the frame that its tree would give, byte for byte.
TEST_F(GameTableTest, EveryCommandOfAGameIsFramedAsItsTreeWouldBe) {
    // The name holds quotes, a backslash and a letter outside ASCII, so the comparison also covers
    // escaping.
    Open({{"u1", "Ann \"A\" \\ Ä", false}, {"b2", "Bot", true}, {"b3", "Bot", true}});
    const auto deals = [&] {
        return std::ranges::count(seen[1], std::string("results"), &GameCommand::CommandType);
    };
    // Plays seat 1 whenever it is awaited and stops after three results, at the end of the game,
    // or after 40000 ticks, which are 2000 s.
    for (int i = 0; i < 40000 && !table->IsFinished() && deals() < 3; ++i) {
        if (table->State().WaitFor == 1 && !seen[1].empty() && seen[1].back().CommandType == "wait_for")
            MoveFirstAllowed(1);
        Run(Tick);
    }
    std::set<std::string> types;
    for (const GameCommand& command : seen[1]) {
        types.insert(command.CommandType);
        const Json payload{{"type", "command"}, {"command", command.ToJSON()}};
        ASSERT_EQ(server::Games::CommandFrame("gameplay:g1", command),
                  server::Channels::Frame("gameplay:g1", "gameplay:command", payload, Json()))
            << command.CommandType;
    }
    // Makes sure that the compared frames included these kinds, since the loop above would also
    // pass on a short or empty list.
    EXPECT_THAT(types, testing::IsSupersetOf({"readycards", "wait_for", "take_widow", "discard", "results"}));
}

TEST_F(GameTableTest, TheTakenWidowIsShownToAllButTheOtherHandsStayHidden) {
    Open({{"u1", "Ann", false}, {"u2", "Bea", false}, {"u3", "Cid", false}});
    // All three seats are users, so the bids must be made here for the auction to reach its end.
    for (int i = 0; i < 4000 && table->State().GameState != GameState::TakeWidow; ++i) {
        const int awaited = table->State().WaitFor;
        if (table->State().GameState == GameState::Bidding && !seen[awaited].empty() &&
            seen[awaited].back().CommandType == "wait_for")
            MoveFirstAllowed(awaited);
        Run(Tick);
    }
    ASSERT_EQ(table->State().GameState, GameState::TakeWidow);
    const int taker = table->State().WaitFor;
    ASSERT_TRUE(table->TakeWidow(taker));
    const int other = GameHelper::NormPosition(taker + 1);
    const GameCommand& shown = seen[other].back();
    ASSERT_EQ(shown.CommandType, "take_widow");
    int visibleOfTaker = 0;
    // Counts the taker's cards that another seat can see; concealed ones keep the taker's status
    // but not their face.
    for (const CardValue& card : shown.Cards)
        if (card.Status() == taker && !(card.Rank() == CardRank::rank_I && card.Suit() == CardSuit::suit_I))
            ++visibleOfTaker;
    EXPECT_EQ(visibleOfTaker, 3); // The widow's three, not the taker's own seven.
}

TEST_F(GameTableTest, AMoveNotAwaitedOrNotAllowedChangesNothing) {
    Open({{"u1", "Ann", false}, {"u2", "Bea", false}, {"u3", "Cid", false}});
    Run(12);
    const GameCommand& state = table->State();
    ASSERT_EQ(state.GameState, GameState::Bidding);
    const int awaited = state.WaitFor;
    const int other = GameHelper::NormPosition(awaited + 1);
    const std::size_t frames = seen[awaited].size();
    // The state is a reference to the live table, so its text is saved now; comparing the
    // reference with itself later would show nothing.
    const std::string before = state.ToJSONText();
    // The bid itself is allowed; it is refused because the seat is not the awaited one.
    EXPECT_FALSE(table->Bid(other, state.BidsAvailable.back()));
    EXPECT_FALSE(table->Bid(awaited, 3));    // Not a bid step.
    EXPECT_FALSE(table->Bid(awaited, 5000)); // Over the limit.
    // From here the seat is the awaited one, but the moves belong to other stages of the deal or
    // name no known rule.
    EXPECT_FALSE(table->Play(awaited, "0"));
    EXPECT_FALSE(table->TakeWidow(awaited));
    EXPECT_FALSE(table->Discard(awaited, "0", other, "1", other));
    EXPECT_FALSE(table->Retake(awaited, "no_such_rule"));
    EXPECT_EQ(table->State().ToJSONText(), before);
    EXPECT_EQ(seen[awaited].size(), frames);
    EXPECT_TRUE(table->Journal().empty());
    // The turn must have survived the refusals: the same seat can still bid, and this is the first
    // entry in the journal.
    EXPECT_TRUE(table->Bid(awaited, table->State().BidsAvailable.back()));
    EXPECT_EQ(table->Journal().size(), 1u);
}

// What the players' records of the last command to seat 1 say of `seat`.
bool ReadsOnline(const std::vector<GameCommand>& seen, int seat) {
    const auto& players = seen.back().Players;
    // Finds the player by position, not by index; a player missing from the record reads as
    // offline.
    const auto player = std::ranges::find_if(players, [&](const auto& each) { return each->Position == seat; });
    return player != players.end() && (*player)->Online;
}

TEST_F(GameTableTest, ASilentSeatGoesToABotAfterTwentySecondsAndBackOnRecovery) {
    Open(UserAndBots());
    ASSERT_TRUE(RunToTurnOf(1));
    // Seated players are online and take the table's chat.
    for (const auto& player : seen[1].back().Players) {
        EXPECT_TRUE(player->Online) << player->Position;
        ASSERT_TRUE(player->ChatSettings) << player->Position;
        EXPECT_TRUE(player->ChatSettings->IsVirtualGiftsAllowed) << player->Position;
    }
    // The journal's size now is also the index of the next entry, which is used below to look at
    // the bot's first move.
    const std::size_t moves = table->Journal().size();
    // Stops half a second before the takeover. The further second below ends half a second after
    // it, so the limit is tested from both sides.
    Run(GameTable::TakeOverAfter - 0.5);
    EXPECT_EQ(table->Journal().size(), moves);
    EXPECT_FALSE(table->IsAway(1));
    Run(1);
    EXPECT_TRUE(table->IsAway(1));
    EXPECT_THAT(Types(1), Contains("player_left"));
    EXPECT_FALSE(ReadsOnline(seen[1], 1)) << "the seat reads offline while a bot plays it";
    EXPECT_TRUE(ReadsOnline(seen[1], 2));
    EXPECT_GT(table->Journal().size(), moves);
    // The entry starts with the seat's number, so the bot's move is booked for seat 1.
    EXPECT_EQ(table->Journal()[moves].substr(0, 2), "1 ");

    // While away, the user's own moves are the bot's to make.
    ASSERT_TRUE(RunToTurnOf(1));
    // The move would be allowed and the seat is awaited; it is refused because the bot holds the
    // seat. After recovery the same turn can be played by the user.
    EXPECT_FALSE(MoveFirstAllowed(1));
    EXPECT_TRUE(table->RecoverControl(1));
    // The seat is already back with its user, so there is nothing to recover a second time.
    EXPECT_FALSE(table->RecoverControl(1));
    EXPECT_THAT(Types(1), Contains("player_recover"));
    EXPECT_TRUE(ReadsOnline(seen[1], 1));
    EXPECT_FALSE(table->IsAway(1));
    EXPECT_TRUE(MoveFirstAllowed(1));
}

// A tool that looks around the table between moves lengthens the user's turns: on the timer the seat is sent and
// before the takeover; a bot's turn keeps its own pace.
TEST_F(GameTableTest, AScaledTurnOfAUserLastsThatManyTimesAsLong) {
    constexpr int Scale = 3;
    Open(UserAndBots());
    table->SetTurnScale(Scale);
    ASSERT_TRUE(RunToTurnOf(1));
    const GameCommand& turn = seen[1].back();
    EXPECT_EQ(turn.MoveTime, GameCommand::DefaultMoveTime * Scale);
    EXPECT_EQ(turn.MoveTimeLeft, GameCommand::DefaultMoveTime * Scale);
    // Seat 1 is also sent the bots' turns, so an unscaled one can be found among its own commands.
    const auto botTurn = std::ranges::find_if(seen[1], [](const GameCommand& command) {
        return command.CommandType == "wait_for" && command.WaitFor != 1;
    });
    ASSERT_NE(botTurn, seen[1].end());
    EXPECT_EQ(botTurn->MoveTime, GameCommand::DefaultMoveTime);

    // With a scale of 3 the takeover is due after three times the usual wait, again tested half a
    // second before and after.
    Run(GameTable::TakeOverAfter * Scale - 0.5);
    EXPECT_FALSE(table->IsAway(1));
    Run(1);
    EXPECT_TRUE(table->IsAway(1));
}

TEST_F(GameTableTest, UsersMakingAnyAllowedMoveAreNeverRefusedAndDealsFollowEachOther) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        // Without this, the last command of the previous table could pass for a turn at the new
        // one.
        seen.clear();
        Open({{"u1", "Ann", false}, {"u2", "Bea", false}, {"u3", "Cid", false}}, seed);
        int refused = 0;
        while (table->State().GamePhase < 10) {
            const int awaited = table->State().WaitFor;
            // A value below 1 names no seat, so it is tested first, before the map is indexed.
            const bool turn = awaited >= 1 && !seen[awaited].empty() && seen[awaited].back().CommandType == "wait_for";
            if (turn && !MoveFirstAllowed(awaited))
                ++refused;
            Run(Tick);
        }
        EXPECT_EQ(refused, 0) << seed;
        EXPECT_FALSE(table->IsAway(1) || table->IsAway(2) || table->IsAway(3)) << seed;
        // Reaching the tenth phase must have taken more than 200 moves, so the absence of refusals
        // rests on real play.
        EXPECT_GT(table->Journal().size(), 10u * 20);
    }
}

// A table shows the given cards flying to their hands for 9 s after the widow's turn (5 s shown, 4 s flying); a
// receiving hand must not play its first card before.
TEST_F(GameTableTest, ABotDeclarersGivenCardsHaveLandedBeforeTheFirstReceivingHandPlays) {
    constexpr double GivenCardsLanded = 9;
    for (const std::uint64_t seed : {1u, 7u}) {
        seen.clear();
        seenAt.clear();
        Open(UserAndBots(), seed);
        int checked = 0;
        while (table->State().GamePhase < 15) {
            const int awaited = table->State().WaitFor;
            if (awaited == 1 && !seen[1].empty() && seen[1].back().CommandType == "wait_for")
                MoveFirstAllowed(1);
            Run(Tick);
        }
        // Holds the time of the widow's turn while a deal is being measured and is empty
        // otherwise.
        std::optional<double> widowTurn;
        int declarer = 0;
        for (std::size_t i = 0; i < seen[1].size(); ++i) {
            const GameCommand& command = seen[1][i];
            if (command.CommandType != "wait_for")
                continue;
            if (command.GameState == GameState::TakeWidow && !widowTurn) {
                widowTurn = seenAt[1][i];
                declarer = command.WaitFor;
            } else if (command.GameState == GameState::Play && widowTurn &&
                       command.WaitFor == GameHelper::NormPosition(declarer + 2)) {
                // The declarer led and the next hand, a receiving one, has played.
                if (declarer != 1) {
                    EXPECT_GE(seenAt[1][i] - *widowTurn, GivenCardsLanded) << seed << " deal " << command.GamePhase;
                    ++checked;
                }
                // Ends the measurement for this deal, or later tricks would be compared with the
                // same widow's turn.
                widowTurn.reset();
            } else if (command.GameState == GameState::Bidding) {
                // A new auction means that the previous deal did not reach the measured point, so
                // its start time is dropped.
                widowTurn.reset();
            }
        }
        // Without enough deals declared by a bot, the loop could pass with nothing compared.
        EXPECT_GT(checked, 3) << seed;
    }
}

TEST_F(GameTableTest, ThreeBotsPlayAGameToItsEnd) {
    Open({{"b1", "Bot", true}, {"b2", "Bot", true}, {"b3", "Bot", true}}, 11);
    // The limit of 2000000 ticks, 100000 s of table time, only keeps a game that never ends from
    // hanging the test.
    for (int i = 0; i < 2000000 && !table->IsFinished(); ++i)
        Run(Tick);
    ASSERT_TRUE(table->IsFinished()) << table->State().GamePhase;
    EXPECT_TRUE(table->State().ScoreList.Complete);
    // Bots are sent no commands, so with three of them not even an entry is made.
    EXPECT_TRUE(seen.empty());
}

// The journey's short rating game: it ends after its deals, with the leader first.
TEST_F(GameTableTest, ADealLimitEndsTheGameAfterItsDealsWithTheLeaderFirst) {
    Open(UserAndBots(), 5);
    table->SetDealLimit(2);
    for (int i = 0; i < 20000 && !table->IsFinished(); ++i) {
        if (table->State().WaitFor == 1 && !seen[1].empty() && seen[1].back().CommandType == "wait_for")
            MoveFirstAllowed(1);
        Run(Tick);
    }
    ASSERT_TRUE(table->IsFinished());
    const std::vector<std::string> types = Types(1);
    // A deal ends with either command, so the two counts together must equal the limit of two
    // deals.
    EXPECT_EQ(std::ranges::count(types, "results") + std::ranges::count(types, "surrender"), 2);
    EXPECT_EQ(types.back(), "game_done");
    const GameCommand& state = table->State();
    int leader = 1;
    // The comparison is strict, so a tie goes to the lower seat: totals of 300, 300 and 250 would
    // make seat 1 the leader.
    for (int seat : {2, 3})
        if (SeatValue(state.ScoreList.TotalScore(), seat) > SeatValue(state.ScoreList.TotalScore(), leader))
            leader = seat;
    // The result holds a place for each seat, and the leader's is 1.
    EXPECT_EQ(SeatValue(state.Result, leader), 1);
    EXPECT_EQ(state.GameState, GameState::GameDone);
}

} // namespace
} // namespace qv::test
