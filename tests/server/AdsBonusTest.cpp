/*
 * Plays games against a running server and checks who is offered the rating bonus for watching a
 * video, what it pays and what the records say afterwards. A test signs a user up, brings a game
 * to its end through Finish and reads the final GameCommand; Claim then asks for the bonus, and
 * Rating reads the server's stored value to show what was really paid. The last fixture starts a
 * back end of its own to check the command that ends a game at once.
 */
#include "engine/model/GameCommand.h"
#include "server/GameClients.h"
#include "server/Games.h"

namespace qv::test {
namespace {

using namespace platform;
using server::Games;

// The podium's rewarded-video bonus over a real socket: offered in the final record of a rating game's user seat,
// paid once as "ads_bonus", and held by every later final record.
class AdsBonusTest : public GameClients {
protected:
    int Rating(const Player& player) {
        // A user without a stored rating reads as -1, which keeps "none" apart from a rating of 0.
        return std::stoi(server->Data().UserValue(player.Session.UserId, "rating").value_or("-1"));
    }

    Json Claim(Player& player, const std::string& gameId) {
        return Request(player, "gameplay:" + gameId, "gameplay:ads_bonus", {{"message", "hello"}});
    }
};

TEST_F(AdsBonusTest, ARatingGamesUserSeatTakesTheBonusOnceAndEveryLaterFinalRecordHoldsIt) {
    Player& ann = SignUp("ann");
    server->Data().SetUserValue(ann.Session.UserId, "rating", "1000");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const int seat = SeatOf(ann, gameId);
    EXPECT_EQ(Claim(ann, gameId)["status"], "error") << "not before the game has ended";

    // Passes the seat after ann's: 1 gives 2, 2 gives 3 and 3 gives 1. The free room test below
    // passes the user's own seat.
    const GameCommand done = Finish(ann, gameId, seat % 3 + 1);
    EXPECT_TRUE(done.IsRewardAdsAllowed);
    EXPECT_FALSE(done.RewardAdsApplied);
    EXPECT_EQ(done.RewardAdsPosition, seat);
    // What the game alone did to the rating. The bonus record is measured against it, so it has to
    // be taken from the record made before the claim.
    const int change = done.UpdatedUsers.at(seat).Rating - done.Users.at(seat).Rating;
    const int ratingAfterGame = Rating(ann);
    const int chips = Chips(ann);

    const Json reply = Claim(ann, gameId);
    ASSERT_EQ(reply["status"], "ok");
    // The reply holds the command as Json, while GameCommand reads a JsonNode, so it goes through
    // text.
    const GameCommand bonus(JsonNode::Parse(reply["response"]["command"].dump()));
    EXPECT_EQ(bonus.CommandType, "ads_bonus");
    EXPECT_EQ(bonus.Position, seat);
    EXPECT_EQ(bonus.ScoreDetailing.at(seat).GetAdsBonusPoints(), Games::AdsBonusRating);
    // Users still holds the rating from before the game, so the difference covers game and bonus
    // together: a loss of 12 and a bonus of 5 would show as -7. The stored rating already has the
    // game's change and rises by the bonus only.
    EXPECT_EQ(bonus.UpdatedUsers.at(seat).Rating - bonus.Users.at(seat).Rating, change + Games::AdsBonusRating);
    EXPECT_EQ(bonus.UpdatedUsers.at(seat).RatingDiff, change + Games::AdsBonusRating);
    EXPECT_EQ(bonus.Total.at(seat).Rating, change + Games::AdsBonusRating);
    EXPECT_EQ(Rating(ann), ratingAfterGame + Games::AdsBonusRating);
    EXPECT_EQ(Chips(ann), chips) << "the bonus is rating only";

    EXPECT_EQ(Claim(ann, gameId)["status"], "error") << "once";
    EXPECT_EQ(Rating(ann), ratingAfterGame + Games::AdsBonusRating);

    // Asks for the final record once more: the offer is now gone, the bonus is marked as applied,
    // and its points stay in the scores.
    const Json again = Request(ann, "gameplay:" + gameId, "gameplay:update_game_done", {{"message", "hello"}});
    const GameCommand later(JsonNode::Parse(again["response"]["command"].dump()));
    EXPECT_TRUE(later.RewardAdsApplied);
    EXPECT_FALSE(later.IsRewardAdsAllowed);
    EXPECT_EQ(later.ScoreDetailing.at(seat).GetAdsBonusPoints(), Games::AdsBonusRating);
    EXPECT_EQ(later.UpdatedUsers.at(seat).Rating, Rating(ann));
}

TEST_F(AdsBonusTest, AFreeRoomGameOffersNoBonus) {
    Player& ann = SignUp("ann");
    Act(ann);
    // The outer optional tells that the callback has run, which Await waits for; the inner one
    // tells whether a room came.
    std::optional<std::optional<JoinGameResult>> made;
    Http().CreateCustomRoom("Evening", 0, {}, "", "deck", "table", "back",
                            [&](const HttpResponseResult&, const std::optional<JoinGameResult>& room) { made = room; });
    ASSERT_TRUE(Await(made));
    const std::string topic = "custom_room:" + (*made)->RoomId;
    Connect(ann);
    Request(ann, topic, "phx_join", {{"passcode", ""}});
    ASSERT_EQ(Request(ann, topic, "custom_room:debug_start", {{"message", "start"}})["status"], "ok");
    // The start arrives as a push, apart from the reply to the request. Waiting until it is the
    // latest push lets the next line take the game's id from the back of the list.
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "game_start"; }));
    const std::string gameId = Pushed(ann, topic).back().value("created_game_id", "");
    Request(ann, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
    const int rating = Rating(ann);

    const GameCommand done = Finish(ann, gameId, SeatOf(ann, gameId));
    EXPECT_FALSE(done.IsRewardAdsAllowed);
    EXPECT_EQ(done.RewardAdsPosition, -1);
    EXPECT_EQ(Claim(ann, gameId)["status"], "error");
    EXPECT_EQ(Rating(ann), rating);
}

// The pictures of a game's end need it ended at once; a demo back end takes that only with its development controls.
class DemoGameEndTest : public AdsBonusTest {
protected:
    // Whether a rating game of a new user on a demo back end ends at the user's word.
    bool EndsAtOnce(bool controls) {
        // Gives this server a folder of its own, apart from the one the fixture has already
        // started.
        server::ServerOptions options = Options(Folder.Path() / "demo");
        options.Mode = server::ServerOptions::Mode::Demo;
        options.DevelopmentControls = controls;
        // The inherited helpers work through this pointer, so it must be changed, and the client
        // pointed at the new server, before the user signs up.
        server = &backEnds->Start(std::move(options));
        PointClientAt(*server);
        Player& player = SignUp("player");
        const std::string gameId = RatingGame(player);
        // An ASSERT would not compile here, as it returns nothing from a function that gives a
        // bool.
        EXPECT_FALSE(gameId.empty());
        const Json reply = Request(player, "gameplay:" + gameId, "gameplay:finish_game", {{"win_pos", "1"}});
        const server::GameTable* table = server->Rating().FindTable(gameId);
        // The reply and the table must agree: "ok" if and only if the game has ended. A table that
        // is not found counts as not ended.
        EXPECT_EQ(reply["status"] == "ok", table && table->IsFinished());
        return table && table->IsFinished();
    }
};

TEST_F(DemoGameEndTest, WithoutTheDevelopmentControlsTheGameGoesOn) {
    EXPECT_FALSE(EndsAtOnce(false));
}

TEST_F(DemoGameEndTest, WithThemItEnds) {
    EXPECT_TRUE(EndsAtOnce(true));
}

} // namespace
} // namespace qv::test
