/*
 * Plays whole games between bots and has observers watch them. SelfPlay takes a seed, a strategy
 * and an observer; the observer sees the state around moves and after scored deals, and a Referee
 * throws BrokenInvariant when a rule is broken. Some tests use the Referee to judge the game,
 * others feed it forged moves or states to prove that it notices. The last two tests cover the
 * rules drawn from a seed and the files written by RunGames.
 */
#include "engine/bots/RandomStrategy.h"
#include "engine/bots/Stupid2Strategy.h"
#include "engine/rules/GameHelperCards.h"
#include "selfplay/Referee.h"
#include "selfplay/Runs.h"
#include "support/ClientHarness.h"

#include <fstream>
#include <set>
#include <sstream>

namespace qv::test {
namespace {

using namespace selfplay;
using namespace testing;

using SelfPlayTest = ClientHarness;

// Random choices reach bids and tricks that the heuristics never make.
TEST_F(SelfPlayTest, RandomDealsKeepEveryInvariant) {
    const RandomStrategy strategy;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        // The referee remembers earlier deals to compare with, so each game gets its own.
        Referee referee(100);
        SelfPlay game(seed, strategy, referee);
        for (int deal = 0; deal < 5; ++deal)
            ASSERT_NO_THROW(game.PlayDeal()) << "seed " << seed;
    }
}

TEST_F(SelfPlayTest, TheRefereeCatchesASeatThatDoesNotFollowSuit) {
    // Plays the first card in hand, valid or not; bids and other choices stay those of
    // RandomStrategy. Seed 1 has to lead to a wrong suit within the single deal played below.
    struct Careless : RandomStrategy {
        BotMove MakePlay(const GameCommand& state) const override {
            return moves::Play{GameHelperCards::GetHand(state.Cards, state.WaitFor).front()};
        }
    } strategy;
    Referee referee;
    SelfPlay game(1, strategy, referee);
    EXPECT_THAT([&] { game.PlayDeal(); },
                ThrowsMessage<BrokenInvariant>(AllOf(HasSubstr("move "), HasSubstr("must follow suit"))));
}

// The saves reuse the text of the complete score lines; it must be what writing every line anew gives.
TEST_F(SelfPlayTest, SavesWithTheWrittenScoreLinesAreThoseWrittenAnew) {
    // AfterMove is not told which move was made, so BeforeMove notes whether it is a retake. A
    // retake can drop the open score line without a deal being scored, which is why it gets its
    // own comparison.
    struct Comparer : Observer {
        void BeforeMove(const GameCommand&, const BotMove& move) override {
            retake = std::holds_alternative<moves::Retake>(move);
        }
        void AfterMove(const GameCommand& state) override {
            if (retake)
                Compare(state);
        }
        void DealScored(const GameCommand& state) override { Compare(state); }

        void Compare(const GameCommand& state) {
            // Only the score list is replaced, so a difference between the texts comes from its
            // kept lines.
            GameCommand anew = state.DeepCopy();
            anew.ScoreList = state.ScoreList.Detached();
            const std::string text = state.ToJSONText();
            if (text != anew.ToJSONText())
                ADD_FAILURE() << "deal " << state.GamePhase << " differs";
            // Remembers the longest list seen, so the test can prove that it covered long games
            // and not just short ones.
            longest = std::max(longest, state.ScoreList.List().size());
        }

        bool retake = false;
        std::size_t longest = 0;
    } comparer;
    const Stupid2Strategy strategy;
    // ADD_FAILURE does not stop the test, so the loop ends itself after the first game that
    // differs. PlayDeal returns false once the game is over.
    for (std::uint64_t seed = 0; seed < 200 && !HasFailure(); ++seed)
        for (SelfPlay game(seed, strategy, comparer); game.PlayDeal();) {
        }
    EXPECT_GT(comparer.longest, 300u) << "no game was long enough";
}

// A save re-reads only what is new, so what it skips must be checked to be unchanged.
TEST_F(SelfPlayTest, TheRefereeCatchesASaveThatChangesOrReadsBackOtherwise) {
    using Forge = void (*)(GameCommand&);
    // The lambdas capture nothing, which lets them convert to the plain function pointer.
    const struct {
        const char* Fault;
        Forge Change;
    } cases[] = {
        {"saving, loading and saving again changes the text", [](GameCommand& state) { state.Result[4] = 1; }},
        {"a scored line has changed",
         [](GameCommand& state) {
             state.ScoreList = state.ScoreList.Detached();
             state.ScoreList.SetScoreListTakens({{1, 5}}, 0, state.GameRules, false);
         }},
        {"the players have changed",
         [](GameCommand& state) {
             // Players are held by shared pointer. Renaming a fresh copy leaves the object that
             // the running game may hold untouched.
             state.Players[1] = std::make_shared<UserItem>(*state.Players[1]);
             state.Players[1]->Username += "!";
         }},
    };
    // Changes the state that the referee sees at the third save.
    struct Forger : Referee {
        explicit Forger(Forge change, bool playersMayChange = false) : Referee(0, playersMayChange), change(change) {}
        void DealScored(const GameCommand& state) override {
            // The forged state is a copy that only the referee sees; the game plays on with its
            // own. Two honest deals come first, so there is something to compare the third with.
            GameCommand seen = state.DeepCopy();
            if (++deals == 3)
                change(seen);
            Referee::DealScored(seen);
        }
        Forge change;
        int deals = 0;
    };
    const Stupid2Strategy strategy;
    for (const auto& c : cases) {
        Forger referee(c.Change);
        SelfPlay game(11, strategy, referee);
        const auto threeDeals = [&] {
            for (int deal = 0; deal < 3; ++deal)
                game.PlayDeal();
        };
        // Deals count from 0 in the message, so "deal 2" is the third one and an earlier complaint
        // fails the test.
        EXPECT_THAT(threeDeals,
                    ThrowsMessage<BrokenInvariant>(AllOf(HasSubstr("deal 2, "), HasSubstr(c.Fault))));
    }
    // At an online table the players change as bots take dropped seats over: their new text is read back whole.
    Forger online(cases[2].Change, true);
    // The same forged name as above now has to pass, because the referee was told that players may
    // change.
    SelfPlay game(11, strategy, online);
    for (int deal = 0; deal < 3; ++deal)
        EXPECT_NO_THROW(game.PlayDeal()) << deal;
}

TEST_F(SelfPlayTest, SeedsInARowCoverEveryCombinationOfRules) {
    // Equal rules collapse into one entry, so 64 entries mean that no two seeds gave the same
    // rules.
    std::set<std::string> combinations;
    for (std::uint64_t seed = 1000; seed < 1064; ++seed)
        combinations.insert(RecordText(RulesOfSeed(seed)));
    EXPECT_EQ(combinations.size(), 64u);
}

TEST_F(SelfPlayTest, ASeedGivesTheSameGameAndOneTraceLinePerDeal) {
    const Options options{.Seed = 7, .ReloadEvery = 1000, .Trace = Folder / "trace", .Saves = Folder / "saves"};
    std::ostringstream first, second, errors;
    // Both runs write to the same two files. The deals counted below must match the report of one
    // run, so the second has to replace the lines of the first.
    ASSERT_TRUE(RunGames(options, first, errors) && RunGames(options, second, errors)) << errors.str();
    EXPECT_EQ(first.str(), second.str());

    std::ifstream trace(options.Trace), saves(options.Saves);
    std::string last, save;
    int deals = 0;
    // The step keeps the finished line, so after the loop last holds the final deal of the game.
    for (std::string line; std::getline(trace, line); last = line) {
        EXPECT_THAT(line, HasSubstr(R"("gamestate":"9", "gamephase":")" + std::to_string(deals++) + '"'));
        // Each deal but the last is saved, as the state's own text.
        if (std::getline(saves, save))
            EXPECT_EQ(save, line) << "deal " << deals - 1;
    }
    EXPECT_FALSE(std::getline(saves, save));
    EXPECT_THAT(last, HasSubstr(R"("score_list":{"complete":"true")"));
    EXPECT_THAT(first.str(), HasSubstr("1 games, " + std::to_string(deals) + " deals"));

    // The folder is not there, so the trace cannot be opened and the run must report failure.
    EXPECT_FALSE(RunGames({.Trace = Folder / "missing/trace"}, first, errors));
}

} // namespace
} // namespace qv::test
