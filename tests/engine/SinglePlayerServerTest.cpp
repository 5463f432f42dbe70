/*
 * Runs the offline server on simulated time and checks which commands it sends, when, and what it
 * saves. Start stores the options and rules and spawns the server, which writes its commands to a
 * recording link. Await and Expect read that record in order, moving the clock only when nothing
 * unread is left. The user's moves are made through the server's Perform methods, usually after
 * the matching wait_for command has arrived. StoreSave and ReachTheUsersLead bring a game to a
 * known point for the later tests.
 */
#include "engine/offline/SinglePlayerServer.h"
#include "engine/bots/Stupid2Bot.h"
#include "engine/rules/GameHelperCards.h"
#include "platform/time/Clock.h"
#include "selfplay/RecordingLink.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;
using Entry = selfplay::RecordingLink::Entry;

// Simulated seconds per step. The times expected below are multiples of it.
constexpr double Tick = 0.05;

auto At(double seconds) {
    // The tolerance absorbs the rounding of many added ticks, yet a command that is one tick late
    // still fails.
    return DoubleNear(seconds, 1e-3);
}

class SinglePlayerServerTest : public ClientHarness {
protected:
    void Start(std::string_view options = "new", const RuleOptions& rules = {}) {
        // The preferences must be filled before the server is initialised at the end.
        Preferences().SetSingleplayerGameOptions(options);
        Preferences().SingleplayerGameRules = std::make_shared<GameRules>();
        static_cast<RuleOptions&>(*Preferences().SingleplayerGameRules) = rules;
        // The record and the read position go back together; otherwise the next Await would skip
        // the first commands of the new server.
        link.Entries.clear();
        _read = 0;
        _started = Service<Clock>().Time();
        Spawn<SinglePlayerServer>("Server").Initizlization(link);
    }

    // The next command whose name starts so, with its time counted from the start.
    Entry Await(std::string_view name = "") {
        // 200,000 ticks of 0.05 are 10,000 simulated seconds. A command that never comes then ends
        // in an exception instead of an endless loop.
        for (int tick = 0; tick < 200'000; ++tick) {
            // Reads all that is recorded before time moves on, so commands sent in the same tick
            // come back one by one with the same time. Entries with another name are passed over
            // for good.
            while (_read < link.Entries.size()) {
                if (link.Entries[_read++].Name.starts_with(name)) {
                    // Works on a copy, so the record keeps the clock's own time.
                    Entry entry = link.Entries[_read - 1];
                    entry.Time -= _started;
                    return entry;
                }
            }
            Step(1, Tick);
        }
        throw std::runtime_error("no " + std::string(name));
    }

    // The very next command, which must be this one at this time.
    Entry Expect(std::string_view name, double time) {
        // Without a name Await returns whatever comes next, so an unexpected command in between
        // fails the test.
        const Entry entry = Await();
        EXPECT_EQ(entry.Name, name);
        EXPECT_THAT(entry.Time, At(time)) << name;
        return entry;
    }

    // A save after one surrendered deal, from which the user is the next declarer of a golden deal.
    std::string StoreSave(int userTotal = 0) {
        std::vector<UserItem> players(SeatCount);
        for (const int seat : AllSeats) {
            players[seat - 1].Position = seat;
            // The third id only contains something like a bot's name, for the test that looks
            // pictures up by exact id.
            players[seat - 1].Id = std::array{"main player", "bot_boris", "../bot_anna"}[seat - 1];
        }
        GameRules rules;
        rules.GoldenRound = 1;
        SinglePlayerGame game;
        game.Initialize(players, 1, 2, rules);
        game.ReadyCards();
        game.WaitForTakeWidow();
        game.PeformSurrender();
        // Set after the surrender has been scored and before saving, so the save holds exactly
        // this total for seat 1.
        game.State.ScoreList.TotalScore()[1] = userTotal;
        game.SaveGame();
        return Preferences().SingleplayerSave();
    }

    // Makes the user the declarer and plays on up to the first trick.
    Entry ReachTheUsersLead() {
        // The save makes the deal golden, so there is no bidding and the user is asked for the
        // widow straight away. Each Perform call waits for its command, because the server has to
        // be in the matching state.
        StoreSave();
        Start("continue");
        Await("wait_for widow");
        Server().PerformTakeWidow();
        CardList given = GameHelperCards::GetHand(Await("wait_for discard").Command.Cards, 1);
        given[0].SetStatus(2);
        given[1].SetStatus(3);
        // The span only views the cards in given, which must stay alive during the call.
        Server().PerformDiscard(CardSpan(given).first(2));
        Await("wait_for final_bid");
        // 125 differs from the 120 of a golden deal on purpose: it lets the retake test tell which
        // bid a later score came from.
        Server().PerformFinalBid(125);
        return Await("wait_for play");
    }

    // Valid only while a server lives; after it is destroyed Instance is empty.
    static SinglePlayerServer& Server() { return *SinglePlayerServer::Instance; }

    selfplay::RecordingLink link;

private:
    std::size_t _read = 0;
    double _started = 0;
};

TEST_F(SinglePlayerServerTest, ANewGameSeatsAGuestAndTwoBotsAndDealsOnTime) {
    // Pretends that an old save exists, so that the new game can be seen to clear the flag.
    Preferences().SetSingleplayerHasSave(true);
    Start();
    EXPECT_FALSE(Preferences().SingleplayerHasSave());

    // Phase -1 and no cards: the table is shown before the first deal, which raises the phase to
    // 0.
    const GameCommand update = Expect("update_game", 0.25).Command;
    EXPECT_THAT(std::tuple(update.GameState, update.GamePhase, update.Cards.size(), update.RoomType),
                FieldsAre(GameState::PrepareGame, -1, 0, 3));
    EXPECT_EQ(update.GetPlayer(1)->Username, "Guest");
    // The bots may sit in either order.
    EXPECT_THAT((std::array{update.GetPlayer(2)->Username, update.GetPlayer(3)->Username}),
                UnorderedElementsAre("Anna", "Boris"));

    EXPECT_EQ(Expect("readycards", 4.5).Command.GamePhase, 0);
    const GameCommand deal = Expect("deal", 4.5).Command;
    EXPECT_EQ(GameHelperCards::RanksCount(deal.Hands, CardRank::rank_I), 14);
    Expect("wait_for bid", 11);
}

TEST_F(SinglePlayerServerTest, TheUserSitsWithTheStoredProfile) {
    Preferences().SetUserRating(
        UserRating(R"({"username":"Nino","country":"GEO","rating":1500,"league":4,"division":2})"));
    Start();
    const UserItem user = *Await().Command.GetPlayer(1);
    // The stored profile has no id, so the user keeps the fixed one; league 4 reads as platinum.
    EXPECT_THAT(std::tuple(user.Id, user.Username, user.Country, user.Rating, user.League, user.Division),
                FieldsAre("main player", "Nino", "GEO", 1500, QLeague::platinum, 2));
}

TEST_F(SinglePlayerServerTest, AStoredProfileWithoutANameSitsAsTheGuest) {
    // Only the missing name is replaced. The rating of the same profile must survive.
    Preferences().SetUserRating(UserRating(R"({"username":"","country":"GEO","rating":1500,"league":4})"));
    Start();
    const UserItem user = *Await().Command.GetPlayer(1);
    EXPECT_THAT(std::tuple(user.Username, user.Rating), FieldsAre("Guest", 1500));
}

TEST_F(SinglePlayerServerTest, AContinuedGameStartsANewDealAndFindsPicturesByExactId) {
    // One pixel of four bytes is enough to recognise the picture by its width.
    Preferences().SetUserAvatar(std::make_shared<Texture>(Texture{.Width = 1, .Height = 1, .Pixels = {1, 2, 3, 255}}));
    StoreSave(300);
    Restart();
    Start("continue");
    const GameCommand saved = Expect("update_game", 0.1).Command;
    EXPECT_EQ(saved.ScoreList.TotalScore()[1], 300);
    // Asserted, because the next checks read through these pointers.
    ASSERT_TRUE(saved.GetPlayer(1)->BotAvatar && saved.GetPlayer(2)->BotAvatar);
    EXPECT_EQ(saved.GetPlayer(1)->BotAvatar->Width, 1);
    EXPECT_EQ(saved.GetPlayer(2)->BotAvatar, Registry().Settings()->EasyBots[1].Avatar);
    // "../bot_anna" is no exact bot id, so the seat stays without a picture.
    EXPECT_EQ(saved.GetPlayer(3)->BotAvatar, nullptr);

    // The saved deal was already scored, so play resumes with the next phase.
    EXPECT_EQ(Expect("readycards", 0.25).Command.GamePhase, saved.GamePhase + 1);
    Expect("deal", 0.25);
    Expect("wait_for widow", 8.25); // Golden, so without bidding.
}

TEST_F(SinglePlayerServerTest, ADamagedSaveGivesANewGame) {
    const Json good = Json::parse(StoreSave());
    // The patch removes one value and returns a new document, so good stays whole for the other
    // cases.
    const auto without = [&](const char* path) { return good.patch({{{"op", "remove"}, {"path", path}}}).dump(); };
    // The cases run from no text, cut text and an empty object to single values missing at
    // different depths.
    for (const std::string& save : {std::string(), good.dump().substr(0, 900), std::string("{}"), without("/players/2"),
                                    without("/players/2/position"), without("/cards/0"), without("/cards/0/rank"),
                                    without("/score_list/list/0"), without("/score_list/total")}) {
        // Without this the warning of the previous case would satisfy the check below.
        Logs.Clear();
        Preferences().SetSingleplayerSave(save);
        Preferences().SetSingleplayerHasSave(true);
        Start("continue");
        // A continued game would send this at 0.1 with its saved phase; 0.25 and -1 are the marks
        // of a new one.
        EXPECT_EQ(Expect("update_game", 0.25).Command.GamePhase, -1);
        EXPECT_FALSE(Preferences().SingleplayerHasSave());
        EXPECT_TRUE(Logs.Contains("cannot be continued"));
        // Only one server may live, so this one must be gone at once or the next Start would lose
        // its own.
        Server().GetGameObject().DestroyImmediate();
    }
}

TEST_F(SinglePlayerServerTest, TheDeclarersStepsComeOnTime) {
    const double lead = ReachTheUsersLead().Time;
    std::vector<std::tuple<std::string, double, int>> steps;
    // Skips update_game, readycards and deal, which come before the declarer's first step.
    for (const Entry& entry : std::span(link.Entries).subspan(3))
        steps.emplace_back(entry.Name, entry.Time - lead, static_cast<int>(entry.Command.GameState));
    EXPECT_THAT(steps, ElementsAre(FieldsAre("wait_for widow", At(-3), 3), FieldsAre("take_widow", At(-3), 4),
                                   FieldsAre("wait_for discard", At(-2), 5), FieldsAre("discard", At(-2), 5),
                                   FieldsAre("wait_for final_bid", At(0), 7), FieldsAre("wait_for play", At(0), 8)));
    Advance(5);
    // The three skipped commands and the six steps make nine.
    EXPECT_EQ(link.Entries.size(), 9u); // No bot plays for the user.
}

TEST_F(SinglePlayerServerTest, ARetakeInTheFirstTrickDropsTheBotsMoveAndTheOpenLine) {
    const Entry lead = ReachTheUsersLead();
    // Kept to show that the abandoned deal leaves the save as it was.
    const std::string save = Preferences().SingleplayerSave();
    Server().PerformPlay(lead.Command.ValidPlayCards.front().Id());
    // Seat 2 is a bot, so its move is now pending when the retake arrives.
    EXPECT_EQ(Expect("wait_for play", lead.Time).Command.WaitFor, 2);

    Server().PerformRetake("hand_4_jack");
    const GameCommand retake = Expect("retake", lead.Time).Command;
    EXPECT_THAT(std::tuple(retake.Player, retake.RetakeRule, retake.GameState),
                FieldsAre(1, "hand_4_jack", GameState::Results));
    // The same phase is dealt again. Expect would trip over the bot's play if it still came during
    // these five seconds.
    EXPECT_EQ(Expect("readycards", lead.Time + 5).Command.GamePhase, lead.Command.GamePhase);
    EXPECT_EQ(Preferences().SingleplayerSave(), save);

    // The surrender is scored against the new deal's 120, not the abandoned 125, and saved at once.
    const double widow = Await("wait_for widow").Time;
    Server().PerformSurrender();
    const GameCommand surrender = Expect("surrender", widow).Command;
    // One line from the save and one from this deal; an open line left over from the abandoned
    // deal would make three.
    ASSERT_EQ(surrender.ScoreList.List().size(), 2u);
    // Half of 120, doubled for the golden deal, is 120. The old bid would give 125.
    EXPECT_EQ(surrender.ScoreList.List()[1].ScorePoints[2].Score, 120);
    EXPECT_EQ(Preferences().SingleplayerSave(), surrender.ToJSONText());
    Expect("readycards", widow + 2.5);
}

TEST_F(SinglePlayerServerTest, FinishingAtOnceDropsTheBotsMoveAndTheSave) {
    const Entry lead = ReachTheUsersLead();
    Server().PerformPlay(lead.Command.ValidPlayCards.front().Id());
    // Takes the wait_for play of seat 2 off the record, so that game_done has to be the very next
    // command.
    Await();
    Server().PerformFinishGame(3);
    EXPECT_FALSE(Preferences().SingleplayerHasSave());
    const GameCommand done = Expect("game_done", lead.Time + 2).Command;
    // Seat 3 wins with 1000. Seats 1 and 2 tie at 100, and the lower seat gets the better place.
    EXPECT_EQ(done.Result, (SeatMap<int>{{1, 2}, {2, 3}, {3, 1}}));
    EXPECT_EQ(done.ScoreList.TotalScore(), (SeatMap<int>{{1, 100}, {2, 100}, {3, 1000}}));
}

TEST_F(SinglePlayerServerTest, AWholeGameIsSavedAfterEveryDealButTheLast) {
    link.PlayUserWith(Spawn<Stupid2Bot>());
    Start();
    Entry results = Await("results");
    // Until the game is complete, the save must match the results just sent, and the next deal
    // must follow four seconds later.
    for (; !results.Command.ScoreList.Complete; results = Await("results")) {
        ASSERT_TRUE(Preferences().SingleplayerHasSave());
        ASSERT_EQ(Preferences().SingleplayerSave(), results.Command.ToJSONText());
        Expect("readycards", results.Time + 4);
    }
    EXPECT_FALSE(Preferences().SingleplayerHasSave());
    // The flag is cleared but the text stays: it is still the save of the deal before the last.
    EXPECT_EQ(JsonNode::Parse(Preferences().SingleplayerSave()).Int("gamephase"), results.Command.GamePhase - 1);
    EXPECT_THAT(Expect("game_done", results.Time + 3).Command.Result,
                UnorderedElementsAre(Pair(_, 1), Pair(_, 2), Pair(_, 3)));
}

TEST_F(SinglePlayerServerTest, OnlyOneServerLivesAndItsSuccessorTakesOver) {
    const Entry lead = ReachTheUsersLead();
    // The second server destroys itself, which empties this reference, while the first stays in
    // charge and can still be used below.
    const Ref<SinglePlayerServer> second = Spawn<SinglePlayerServer>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Logs.Contains("One SinglePlayerServer Destroyed"));

    Server().PerformPlay(lead.Command.ValidPlayCards.front().Id());
    Server().DestroyImmediate(); // With a bot's move pending, and the bot itself left behind.
    // Long enough for the pending move to come due, which must do no harm without a server.
    Advance(3);
    EXPECT_FALSE(SinglePlayerServer::Instance);
    Start();
    Expect("update_game", 0.25);
    Expect("readycards", 4.5);
}

TEST_F(SinglePlayerServerTest, WithoutTwoBotProfilesNoGameStartsAndTheSaveStays) {
    ChangeSettings({{"EasyBots", Json::array()}});
    StoreSave();
    // A new game normally clears the save flag. Here no game can start, so the stored one must not
    // be lost.
    Start();
    Advance(5);
    EXPECT_THAT(link.Entries, IsEmpty());
    EXPECT_TRUE(Logs.Contains("EasyBots"));
    EXPECT_TRUE(Preferences().SingleplayerHasSave());
}

} // namespace
} // namespace qv::test
