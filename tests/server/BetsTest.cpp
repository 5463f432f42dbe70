/*
 * Follows players' chips from the moment a bet is held, through a game's end, to the payout or the
 * return of the bet, against a real back end with its store. Most tests sign players up, seat them
 * through the client's HTTP calls and socket requests, finish a game, then compare the balances,
 * ratings and held bets in the store with the result the client is sent. A held bet has already
 * left the balance, so chips in play are missing from a player's total until the game is settled
 * or the seat is given up. The last test calls the bank's rule directly, with a store of its own
 * and no server.
 */
#include "backend/records/UserFunStatisticsDTO.h"
#include "core/records/profile/UserRating.h"
#include "engine/model/GameCommand.h"
#include "server/Bank.h"
#include "server/GameClients.h"
#include "server/Games.h"
#include "server/Store.h"
#include "server/StoreApi.h"
#include "server/StoreFile.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::Bank;
using server::DemoApi;

// The `server` pointer comes from the base and is moved to a new back end by the tests that
// restart, so the helpers here go through it on each call and keep no copy of it.
class BetsTest : public GameClients {
protected:
    // An account with no stored rating reads as -1, so a test can compare before and after even
    // when no rating was ever set.
    int Rating(const Player& player) {
        return std::stoi(server->Data().UserValue(player.Session.UserId, "rating").value_or("-1"));
    }

    // A gift of the store bought for another user; whether it was paid.
    bool BuyGift(const Player& buyer, const Player& receiver, const std::string& codename) {
        // The purchase names only the receiver, so who pays depends on this call coming first.
        Act(buyer);
        // Empty until the callback has run: that is how Await tells "no answer yet" from an answer
        // of false.
        std::optional<bool> paid;
        Http().PurchaseInternalGift(codename, receiver.Session.UserId, 1, false, false,
                                    [&](const HttpResponseResult&, bool done) { paid = done; });
        return Await(paid);
    }

    // A free room of the three with the bet, its game started and joined by all; the game's id.
    std::string FreeGame(Player& owner, std::vector<Player*> guests, int bet) {
        // The room's request does not name its owner either, so the client has to act as the owner
        // before it is sent.
        Act(owner);
        // The outer optional says whether the answer has come, the inner one whether it brought a
        // room. A refused room makes value() below throw, which fails the test.
        std::optional<std::optional<JoinGameResult>> made;
        Http().CreateCustomRoom("Stakes", bet, GameRules(), "7", "", "", "",
                                [&](const HttpResponseResult&, const std::optional<JoinGameResult>& room) { made = room; });
        const std::string topic = "custom_room:" + Await(made).value().RoomId;
        // The guests were taken by value, so adding the owner here does not touch the caller's
        // list. With the owner at the front, it joins first and the loops below cover all three
        // seats.
        guests.insert(guests.begin(), &owner);
        for (Player* each : guests) {
            Connect(*each);
            Request(*each, topic, "phx_join", {{"passcode", "7"}});
        }
        // Confirming is a loop of its own so that everybody has joined before the first
        // confirmation is sent.
        for (Player* each : guests)
            Request(*each, topic, "custom_room:confirm", {{"message", "aloha"}});
        EXPECT_TRUE(PumpUntil([&] { return LastPushed(owner, topic) == "game_start"; }));
        // The wait above ended on "game_start" as the owner's last push, so back() is the message
        // that carries the game's id. A missing id gives an empty string.
        const std::string gameId = Pushed(owner, topic).back().value("created_game_id", "");
        for (Player* each : guests)
            Request(*each, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
        return gameId;
    }

    // Counts free chips only: while three bets of 200 are held, the sum is 600 lower, and it is
    // whole again once they are returned or paid to one of the three.
    int Total(std::initializer_list<const Player*> those) {
        int total = 0;
        for (const Player* each : those)
            total += Chips(*each);
        return total;
    }
};

TEST_F(BetsTest, ARatingJoinShortOfTheBetGetsCode3) {
    Player& ann = SignUp("ann");
    // One chip short of the bet is refused; below, the same account with exactly the bet gets in,
    // so the limit is inclusive.
    server->Data().SetUserValue(ann.Session.UserId, "chips", std::to_string(Bank::RatingBet - 1));
    const HttpResponseResult refused = JoinRating(ann);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Error.Code, 3);
    // The refused join must not leave a game running behind it.
    EXPECT_EQ(server->Rating().RunningCount(), 0);

    server->Data().SetUserValue(ann.Session.UserId, "chips", std::to_string(Bank::RatingBet));
    EXPECT_TRUE(JoinRating(ann).Success);
}

TEST_F(BetsTest, ASeatHoldsItsBetFromItsJoinSoSpendingWhileWaitingLeavesTheStakeWhole) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    std::optional<JoinGameResult> joined;
    ASSERT_TRUE(JoinRating(ann, &joined).Success);
    EXPECT_EQ(Chips(ann), DemoApi::StartChips - Bank::RatingBet);
    ASSERT_TRUE(JoinRating(ann).Success); // Joined again: nothing more is taken.
    EXPECT_EQ(Chips(ann), DemoApi::StartChips - Bank::RatingBet);

    // What is left goes on gifts while the room waits; the bet cannot be spent, and no balance goes below 0.
    EXPECT_TRUE(BuyGift(ann, bea, "gift_cup"));
    // The first cup took 500, and what remains does not cover a second. The held bet is not drawn
    // on to make up the difference.
    EXPECT_FALSE(BuyGift(ann, bea, "gift_cup"));
    const int left = Chips(ann);
    EXPECT_EQ(left, DemoApi::StartChips - Bank::RatingBet - 500);

    const std::string room = "auto_room:" + joined->RoomId;
    Connect(ann);
    Request(ann, room, "phx_join", {{"message", "hello"}});
    // Long enough for two bots to come, one after the first delay and one after the next, which
    // fills the three seats and starts the game.
    Wait(server::Games::FirstBotAfter + 2 * server::Games::NextBotAfter);
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, room) == "game_start"; }));
    const std::string gameId = Pushed(ann, room).back().value("created_game_id", "");
    Request(ann, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
    const int seat = SeatOf(ann, gameId);
    const GameCommand done = Finish(ann, gameId, seat);
    // The stake is still the full bet, although most of the balance was spent after the join.
    EXPECT_EQ(done.ScoreDetailing.at(seat).ChipsBet, Bank::RatingBet);
    // The winner gets three bets: its own, which was taken at the join, and one for each of the
    // two bots. Its net gain is therefore two bets.
    EXPECT_EQ(Chips(ann), left + 3 * Bank::RatingBet);

    // A seat left before its game gives its bet back, once.
    std::optional<JoinGameResult> waiting;
    ASSERT_TRUE(JoinRating(bea, &waiting).Success);
    EXPECT_EQ(Chips(bea), DemoApi::StartChips - Bank::RatingBet);
    Connect(bea);
    const std::string other = "auto_room:" + waiting->RoomId;
    Request(bea, other, "phx_join", {{"message", "hello"}});
    // Leaving the room's channel topic by this request is what returns the bet; the balance is
    // back to its start at once.
    EXPECT_EQ(Request(bea, other, "auto_room:leave", {{"message", "bye"}})["status"], "ok");
    EXPECT_EQ(Chips(bea), DemoApi::StartChips);
    EXPECT_EQ(Request(bea, other, "auto_room:leave", {{"message", "bye"}})["status"], "error"); // Left already.
    EXPECT_EQ(Chips(bea), DemoApi::StartChips);
    EXPECT_TRUE(server->Data().HeldBets().empty());
}

TEST_F(BetsTest, AFreeRoomHoldsEachMembersBetFromItsJoinAndGivesItBackWhenTheSeatIsLeft) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    // The owner stakes all it has: nothing is left to spend while the room waits.
    Act(ann);
    std::optional<std::optional<JoinGameResult>> made;
    Http().CreateCustomRoom("All in", DemoApi::StartChips, GameRules(), "7", "", "", "",
                            [&](const HttpResponseResult&, const std::optional<JoinGameResult>& room) { made = room; });
    const std::string topic = "custom_room:" + Await(made).value().RoomId;
    EXPECT_EQ(Chips(ann), 0);
    EXPECT_FALSE(BuyGift(ann, bea, "gift_heart"));
    // The owner joins the channel with 0 chips and still succeeds, because its bet was held when
    // the room was created. The guests' bets are taken by this join.
    for (Player* each : {&ann, &bea, &cat}) {
        Connect(*each);
        EXPECT_EQ(Request(*each, topic, "phx_join", {{"passcode", "7"}})["response"]["join_result"]["success"], true);
        EXPECT_EQ(Chips(*each), 0);
    }
    // Three ways out of a waiting room follow: being kicked, leaving, and the owner closing it.
    // The owner goes last because closing ends the room for the others too.
    Request(ann, topic, "custom_room:kick", {{"subject_id", cat.Session.UserId}});
    EXPECT_EQ(Chips(cat), DemoApi::StartChips);
    Request(bea, topic, "custom_room:leave", {{"message", "bye"}});
    EXPECT_EQ(Chips(bea), DemoApi::StartChips);
    Request(ann, topic, "custom_room:close_room", {{"message", "bye"}});
    EXPECT_EQ(Chips(ann), DemoApi::StartChips);
    EXPECT_TRUE(server->Data().HeldBets().empty());
}

TEST_F(BetsTest, AGameIsPaidOutInOneStepSoAFailureHalfwayPaysNoBetTwice) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    // Taken before the first restart; the accounts are kept in the server's folder, so the same
    // sum can be expected from each back end started on it.
    const int total = Total({&ann, &bea, &cat});
    // The store refuses to let the last seat's bet go while it is "full", as a full disk or a stop would.
    const auto restart = [&](const std::function<void()>& meanwhile) {
        // The options, with the ports, are read while the old back end still runs. `meanwhile`
        // gets its turn between stop and start, when no back end is using the store's file, and
        // `server` is then pointed at the new one.
        server::ServerOptions again = Options(Folder.Path() / "server");
        again.Ports = server->Ports(); // The client keeps calling the same port.
        backEnds->Stop(*server);
        meanwhile();
        server = &backEnds->Start(again);
    };
    // Only cat's row is refused. The changes for the other seats could already have been made when
    // the failure comes, so the sums checked below show whether they were undone with it.
    restart([&] {
        EXPECT_TRUE(StoreFile(Folder.Path() / "server" / "store.sqlite")
                        .FailWhenFull("DELETE", "held_bets", "old.user_id = " + cat.Session.UserId));
    });
    // The switch is an ordinary user value in the store, under the id 0, so it can be turned while
    // the back end runs.
    const auto full = [&](bool full) { server->Data().SetUserValue("0", "full", full ? "1" : "0"); };

    // A restart after the failure returns every bet, and nothing was paid.
    std::string gameId = FreeGame(ann, {&bea, &cat}, 200);
    full(true);
    // The request itself is answered "ok" although the payout fails: the answer does not say that
    // the chips have moved.
    EXPECT_EQ(Request(bea, "gameplay:" + gameId, "gameplay:finish_game", {{"win_pos", std::to_string(SeatOf(bea, gameId))}})["status"],
              "ok");
    Wait(1);
    // All three bets are still out of the balances and still held: the total is 600 short, with no
    // half payment to bea.
    EXPECT_EQ(Total({&ann, &bea, &cat}), total - 3 * 200);
    EXPECT_EQ(server->Data().HeldBets().size(), 3u);
    EXPECT_THAT(serverLog, testing::Contains(testing::HasSubstr("is not settled yet")));
    // Turned off before the restart, because returning the bets has to remove cat's held row as
    // well.
    full(false);
    // The sockets belong to the back end about to stop; FreeGame connects the players again for
    // the second game.
    for (Player* each : {&ann, &bea, &cat})
        each->Socket.reset();
    restart([] {});
    EXPECT_EQ(Total({&ann, &bea, &cat}), total);
    for (const Player* each : {&ann, &bea, &cat})
        EXPECT_EQ(Chips(*each), DemoApi::StartChips);

    // Without a restart, the game is paid once the store takes the change, and only once.
    gameId = FreeGame(ann, {&bea, &cat}, 200);
    // The refusal was set up once in the store's file and is still there after the second restart,
    // so turning the switch is enough.
    full(true);
    Request(bea, "gameplay:" + gameId, "gameplay:finish_game", {{"win_pos", std::to_string(SeatOf(bea, gameId))}});
    Wait(1);
    // While the payout is pending, the game's result is withheld, so no client is shown chips that
    // the store has not taken.
    EXPECT_EQ(Request(bea, "gameplay:" + gameId, "gameplay:update_game_done", {{"message", "hello"}})["status"],
              "error");
    full(false);
    // No request is sent here: the back end tries the settlement again by itself after this delay.
    Wait(server::Games::SettleRetry);
    EXPECT_EQ(Chips(bea), DemoApi::StartChips + 2 * 200);
    EXPECT_EQ(Chips(ann), DemoApi::StartChips - 200);
    EXPECT_EQ(Chips(cat), DemoApi::StartChips - 200);
    EXPECT_TRUE(server->Data().HeldBets().empty());
    // Asking for the finish once more now yields the result, with bea's net gain of 400, and
    // leaves the balance alone.
    const GameCommand done = Finish(bea, gameId, SeatOf(bea, gameId));
    EXPECT_EQ(done.ScoreDetailing.at(SeatOf(bea, gameId)).Chips, 2 * 200);
    EXPECT_EQ(Chips(bea), DemoApi::StartChips + 2 * 200);
}

TEST_F(BetsTest, ARatingGameTakesTheBetsAtTheStartAndPaysTheWinnerAndRatesTheSeatsAtTheEnd) {
    struct Case {
        bool UserWins;
        int RatingBefore;
    };
    for (const Case& test : {Case{true, 1000}, Case{false, 1000}}) {
        SCOPED_TRACE(std::to_string(test.UserWins) + " " + std::to_string(test.RatingBefore));
        // Both cases run on one server, so the name is built from the number of players so far to
        // keep the accounts apart.
        Player& ann = SignUp("u" + std::to_string(players.size()));
        server->Data().SetUserValue(ann.Session.UserId, "rating", std::to_string(test.RatingBefore));
        const int ratingBefore = test.RatingBefore;
        const std::string gameId = RatingGame(ann);
        ASSERT_FALSE(gameId.empty());
        EXPECT_EQ(Chips(ann), DemoApi::StartChips - Bank::RatingBet);
        // One held bet for three seats: the bots have no account to take chips from. The count
        // also relies on the previous case having been settled completely.
        EXPECT_EQ(server->Data().HeldBets().size(), 1u);

        const int seat = SeatOf(ann, gameId);
        // The next seat round the table, 1 to 2, 2 to 3 and 3 to 1, so in the losing case the
        // winner is never the user.
        const int winner = test.UserWins ? seat : seat % 3 + 1;
        const GameCommand done = Finish(ann, gameId, winner);
        ASSERT_EQ(done.CommandType, "update_game_done");
        const int place = done.Result.at(seat);
        EXPECT_EQ(place == 1, test.UserWins);
        // Seats beaten minus seats that were better, times the step: first place gives 2 - 0 = 2
        // steps, second 1 - 1 = 0, third 0 - 2 = -2. The user's place is read from the result,
        // since a loser may be second or third.
        const int expectedDiff = Bank::RatingStep * ((3 - place) - (place - 1));

        // Every seat is in each map, as the end-of-game screens read them.
        for (int each = 1; each <= 3; ++each) {
            EXPECT_TRUE(done.Users.contains(each));
            EXPECT_TRUE(done.UpdatedUsers.contains(each));
            EXPECT_TRUE(done.ScoreDetailing.contains(each));
            EXPECT_TRUE(done.Total.contains(each));
        }
        // The net change over the whole game: a winner gains the two other bets, a loser is down
        // its own. The bet taken at the start is already counted in it.
        const int chips = test.UserWins ? 2 * Bank::RatingBet : -Bank::RatingBet;
        // `Users` shows the players as they were before the payout, `UpdatedUsers` as they are
        // after it.
        EXPECT_EQ(done.Users.at(seat).Rating, ratingBefore);
        EXPECT_EQ(done.UpdatedUsers.at(seat).Rating, ratingBefore + expectedDiff);
        EXPECT_EQ(done.UpdatedUsers.at(seat).Chips(), DemoApi::StartChips + chips);
        EXPECT_EQ(done.ScoreDetailing.at(seat).Elo, expectedDiff);
        EXPECT_EQ(done.ScoreDetailing.at(seat).Chips, chips);
        EXPECT_EQ(done.ScoreDetailing.at(seat).ChipsBet, Bank::RatingBet);
        EXPECT_EQ(done.ScoreDetailing.at(seat).Win, test.UserWins);
        EXPECT_EQ(done.Total.at(seat).Chips, chips);
        EXPECT_EQ(done.Total.at(seat).Rating, expectedDiff);

        // And so the store holds it: nothing held any more.
        EXPECT_EQ(Chips(ann), DemoApi::StartChips + chips);
        EXPECT_EQ(Rating(ann), ratingBefore + expectedDiff);
        EXPECT_TRUE(server->Data().HeldBets().empty());
        // A second ask pays nothing twice.
        Finish(ann, gameId, winner);
        EXPECT_EQ(Chips(ann), DemoApi::StartChips + chips);
    }
}

TEST_F(BetsTest, AFreeRoomGamePaysTheWinnerTheBetsOfTheOthersAndLeavesRatingsAlone) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    Act(ann);
    std::optional<std::optional<JoinGameResult>> made;
    Http().CreateCustomRoom("Stakes", 200, GameRules(), "7", "", "", "",
                            [&](const HttpResponseResult&, const std::optional<JoinGameResult>& room) { made = room; });
    const std::string room = Await(made).value().RoomId;
    const std::string topic = "custom_room:" + room;
    for (Player* each : {&ann, &bea, &cat}) {
        Connect(*each);
        Request(*each, topic, "phx_join", {{"passcode", "7"}});
    }
    for (Player* each : {&ann, &bea, &cat})
        Request(*each, topic, "custom_room:confirm", {{"message", "aloha"}});
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(bea, topic) == "game_start"; }));
    const std::string gameId = Pushed(bea, topic).back().value("created_game_id", "");
    // Only bea joins the game's own channel; ann and cat still lose their bets below, so being
    // connected to the game is not a condition for paying.
    Request(bea, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
    const std::map<std::string, int> ratingsBefore = {{"ann", Rating(ann)}, {"bea", Rating(bea)}};

    const GameCommand done = Finish(bea, gameId, SeatOf(bea, gameId));
    EXPECT_EQ(done.RoomType, 2);
    EXPECT_EQ(done.ChipsBet, 200);
    // Two bets of 200 from the others on top of the starting chips; bea's own 200 came back with
    // them.
    EXPECT_EQ(Chips(bea), DemoApi::StartChips + 400);
    EXPECT_EQ(Chips(ann), DemoApi::StartChips - 200);
    EXPECT_EQ(Chips(cat), DemoApi::StartChips - 200);
    EXPECT_EQ(Rating(ann), ratingsBefore.at("ann"));
    EXPECT_EQ(Rating(bea), ratingsBefore.at("bea"));
    EXPECT_EQ(done.ScoreDetailing.at(SeatOf(bea, gameId)).Elo, 0);
}

TEST_F(BetsTest, ARestartOfTheBackEndReturnsTheBetsOfTheGamesItLost) {
    Player& ann = SignUp("ann");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    ASSERT_EQ(Chips(ann), DemoApi::StartChips - Bank::RatingBet);

    ann.Socket.reset();
    const std::filesystem::path folder = Folder.Path() / "server";
    backEnds->Stop(*server);
    // Unlike the restart that keeps its ports, this one starts with fresh options, so the client
    // has to be pointed at the new back end.
    server = &StartServer(folder);
    PointClientAt(*server);

    EXPECT_EQ(Chips(ann), DemoApi::StartChips);
    EXPECT_TRUE(server->Data().HeldBets().empty());
    // The game is gone for good: only the accounts and held bets outlive the back end, which is
    // why the bet has to go back.
    EXPECT_EQ(server->Rating().FindTable(gameId), nullptr);
    EXPECT_THAT(serverLog, testing::Contains(testing::HasSubstr("returned the 1 held bets")));

    // Once only: a second restart returns nothing more.
    backEnds->Stop(*server);
    server = &StartServer(folder);
    EXPECT_EQ(Chips(ann), DemoApi::StartChips);
}

TEST_F(BetsTest, AGiftInTheGameIsPaidInChipsOrRefusedWithCode6) {
    Player& ann = SignUp("ann");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const std::string topic = "gameplay:" + gameId;
    // FindTable gives null for an unknown game, so the reference is taken only after the id has
    // been checked.
    const server::GameTable& table = *server->Rating().FindTable(gameId);
    const int seat = SeatOf(ann, gameId);
    const std::string receiver = table.SeatAt(seat % 3 + 1).UserId;
    const auto gift = [&](const std::string& product, const std::string& count) {
        return Request(
            ann, topic, "gameplay:send_gift",
            {{"receiver_id", receiver}, {"product_id", product}, {"count", count}, {"private", "0"}, {"anon", "1"}});
    };
    // The price that the catalogue shows the client.
    const Json catalogue = server::StoreApi(server->Data()).Catalogue();
    // Stays 0 if the catalogue has no such gift, and the assertion after the loop then stops the
    // test before a price of 0 makes the checks meaningless.
    int price = 0;
    for (const Json& item : catalogue["virtual_gifts"])
        if (item["codename"] == "gift_star")
            price = item["price_chips"].get<int>();
    ASSERT_GT(price, 0);
    const int before = Chips(ann);

    // Two stars in one request cost twice the price, and the table is told of the gift through a
    // chat message.
    EXPECT_EQ(gift("gift_star", "2")["status"], "ok");
    EXPECT_EQ(Chips(ann), before - 2 * price);
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "chat_message"; }));
    const Json shown = Pushed(ann, topic).back();
    EXPECT_EQ(shown.value("chat_type", ""), "2");
    EXPECT_EQ(shown.value("chat_codename", ""), "gift_star");
    EXPECT_EQ(shown.value("receiver_id", ""), receiver);

    // One chip less than a single star costs, so the refusal can only come from the balance.
    server->Data().SetUserValue(ann.Session.UserId, "chips", std::to_string(price - 1));
    const Json refused = gift("gift_star", "1");
    EXPECT_EQ(refused["response"]["type"], "error");
    EXPECT_EQ(refused["response"]["error"]["code"], 6);
    EXPECT_EQ(Chips(ann), price - 1);

    // Not a gift, a count out of range, a receiver who does not sit here: refused, nothing paid.
    for (const auto& [product, count] : {std::pair{"no_such_gift", "1"}, {"gift_box", "0"}, {"gift_box", "100"}})
        EXPECT_EQ(gift(product, count)["response"]["command"].value("type", ""), "validation_error")
            << product << count;
    // Here the sender names itself as the receiver, which is refused in the same way.
    EXPECT_EQ(Request(ann, topic, "gameplay:send_gift",
                      {{"receiver_id", ann.Session.UserId},
                       {"product_id", "gift_box"},
                       {"count", "1"},
                       {"private", "0"},
                       {"anon", "0"}})["response"]["command"]
                  .value("type", ""),
              "validation_error");
    EXPECT_EQ(Chips(ann), price - 1);
}

// A short press on a bot's seat asks for its profile and statistics: the bot's own, taking gifts as the table does;
// an id that no bot at a table has is no profile.
TEST_F(BetsTest, ABotAtTheTableHasAProfileOfItsOwn) {
    Player& ann = SignUp("ann");
    const std::string gameId = RatingGame(ann);
    ASSERT_FALSE(gameId.empty());
    const server::GameTable& table = *server->Rating().FindTable(gameId);
    const server::GameTable::Seat& bot = table.SeatAt(SeatOf(ann, gameId) % 3 + 1);
    ASSERT_TRUE(bot.IsBot);
    Act(ann);

    const auto profile = Ask<UserRating>([&](HttpWrapper& h, auto done) { h.GetRating(done, bot.UserId); });
    ASSERT_TRUE(profile.second) << profile.first.StatusCode;
    EXPECT_EQ(profile.second->Id, bot.UserId);
    EXPECT_EQ(profile.second->Username(), bot.Username);
    EXPECT_TRUE(profile.second->IsVirtualGiftsAllowed());
    const auto statistics =
        Ask<UserFunStatisticsDTO>([&](HttpWrapper& h, auto done) { h.GetFunStatistics(done, bot.UserId); });
    ASSERT_TRUE(statistics.second);
    EXPECT_EQ(statistics.second->UserId, bot.UserId);

    // The id has the look of a bot's but sits at no table, so the answer is a 404 and not an
    // invented profile.
    const auto nobody = Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done, "bot-nowhere-2"); });
    EXPECT_FALSE(nobody.second);
    EXPECT_EQ(nobody.first.StatusCode, 404);
}

// The rule itself, over a store of its own: bets held, places, bots, the floor of a rating, once only.
TEST(BankRule, TheFirstPlaceTakesEveryBetHeldAndRatingsMoveByThePlacesBeatenNeverBelowZero) {
    // Declared before the store, so it is destroyed after it: the folder outlasts the store that
    // keeps its files there.
    TempFolder folder;
    server::Store store;
    ASSERT_EQ(store.Open(folder.Path()), "");
    DemoApi accounts(store, [] { return std::int64_t{0}; });
    Bank bank(store, accounts);
    const server::User ann = store.CreateUser("ann"), bea = store.CreateUser("bea");
    store.SetUserValue(ann.Id, "rating", "1000");
    // Bea is set up for two edges: 60 chips cannot cover a bet of 100, and a rating of 30 is less
    // than a last place costs.
    store.SetUserValue(bea.Id, "rating", "30");
    store.SetUserValue(bea.Id, "chips", "60");

    EXPECT_TRUE(bank.Hold("g1", ann.Id, 100));
    EXPECT_TRUE(bank.Hold("g1", ann.Id, 100)); // Held already: nothing more is taken.
    EXPECT_EQ(bank.Chips(ann.Id), 900);
    EXPECT_FALSE(bank.Hold("g1", bea.Id, 100)); // Short: nothing is taken.
    EXPECT_EQ(bank.Chips(bea.Id), 60);
    // Held below the table's bet of 100 on purpose: the settlement has to count what was really
    // held for a seat, not the nominal bet.
    EXPECT_TRUE(bank.Hold("g1", bea.Id, 60));
    EXPECT_EQ(bank.Chips(bea.Id), 0);
    // The last number is the place. The bot has no account and no held bet, so the table's bet of
    // 100 passed to Settle stands in for its stake.
    const std::vector<Bank::Seat> seats = {{ann.Id, "ann", false, 1}, {"bot-1", "Bot", true, 2}, {bea.Id, "bea", false, 3}};
    const Json paid = bank.Settle("g1", seats, 100, true, Json::object());
    EXPECT_EQ(bank.Chips(ann.Id), 900 + 260); // Its bet, the bot's and what bea held.
    EXPECT_EQ(bank.Chips(bea.Id), 0);
    EXPECT_EQ(bank.Rating(ann.Id), 1000 + 2 * Bank::RatingStep);
    EXPECT_EQ(bank.Rating(bea.Id), 0);
    // Bea's change is reported as -30, what was really lost down to the floor of 0, and not as the
    // full two steps.
    EXPECT_EQ(paid["elo"], (Json{{"1", 2 * Bank::RatingStep}, {"2", 0}, {"3", -30}}));
    EXPECT_EQ(paid["details"]["3"]["chips_bet"], 60);
    // The pot of 260 less ann's own 100; with the 900 left after the hold, that makes the 1160
    // below.
    EXPECT_EQ(paid["details"]["1"]["chips"], 160);
    EXPECT_EQ(paid["users"]["2"]["username"], "Bot");
    EXPECT_EQ(paid["updated_users"]["1"]["rating"], 1000 + 2 * Bank::RatingStep);
    EXPECT_EQ(paid["updated_users"]["1"]["chips"], 1160);
    EXPECT_TRUE(store.HeldBets().empty());
    EXPECT_EQ(bank.ReturnHeldBets(), 0);
    // Settled again, nothing is held any more: only the bot's bet is in the pot.
    bank.Settle("g1", {{ann.Id, "ann", false, 3}, {"bot-1", "Bot", true, 1}, {bea.Id, "bea", false, 2}}, 100, false,
                Json::object());
    EXPECT_EQ(bank.Chips(ann.Id), 1160);
    EXPECT_EQ(bank.Chips(bea.Id), 0);

    // Unrated: chips move, ratings stay. A bet left before the game goes back, once.
    ASSERT_TRUE(bank.Hold("r2", ann.Id, 100));
    // The bet held under the waiting room's id is now held under the game's, with no change to the
    // balance. Settle looks bets up by the game's id, so this must come before it.
    bank.MoveHeld("r2", "g2");
    // Ann goes from 1060 to 1010 with this second hold; the first release brings 1060 back and the
    // second finds nothing to return.
    ASSERT_TRUE(bank.Hold("r3", ann.Id, 50));
    bank.Release("r3", ann.Id);
    bank.Release("r3", ann.Id);
    EXPECT_EQ(bank.Chips(ann.Id), 1060);
    // The bot wins, so ann's 100 leaves the held bets and is credited to nobody: the balance stays
    // at 1060.
    bank.Settle("g2", {{ann.Id, "ann", false, 3}, {"bot-1", "Bot", true, 1}, {bea.Id, "bea", false, 2}}, 100, false,
                Json::object());
    EXPECT_EQ(bank.Chips(ann.Id), 1060);
    EXPECT_EQ(bank.Rating(ann.Id), 1000 + 2 * Bank::RatingStep);
    EXPECT_TRUE(store.HeldBets().empty());
}

} // namespace
} // namespace qv::test
