/*
 * Runs free rooms end to end: users sign up with a test back end, make and list rooms over HTTP,
 * then join, confirm, kick and leave over sockets, and the tests compare replies, pushed commands
 * and the server's own state. A room moves from creation through joins and three confirmations to
 * a game table, or ends when its owner closes or leaves it. The order of joins matters, because it
 * gives the seat numbers that later checks expect. HTTP helpers pick the acting user first, and a
 * socket must join a room's topic before its other requests are accepted.
 */
#include "backend/records/NotificationData.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "server/GameClients.h"
#include "server/Games.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::HasSubstr;
using testing::Not;

// The helpers return values, so they can't use the ASSERT macros, which need a void function.
// Create reports a refusal as an empty id, ListAll throws, and JoinRoom hands back the raw join
// result for the test to judge.
class FreeRoomTest : public GameClients {
protected:
    // A room made through the client's call; its id.
    std::string Create(const Player& owner, const std::string& name, int bet, const std::string& passcode,
                       HttpResponseResult* outcome = nullptr, const GameRules& rules = {}) {
        Act(owner);
        // Two levels of optional tell two things apart: the outer one is empty until the callback
        // has run, and the inner record is empty when the server answered without a room.
        std::optional<std::pair<HttpResponseResult, std::optional<JoinGameResult>>> answer;
        Http().CreateCustomRoom(name, bet, rules, passcode, "deck", "table", "back",
                                [&](const HttpResponseResult& result, const std::optional<JoinGameResult>& record) {
                                    answer.emplace(result, record);
                                });
        const auto& [result, record] = Await(answer);
        // Written before the early return below, so a refused call still delivers its error code.
        // Each call overwrites it, so a test can reuse one variable without reading a stale code.
        if (outcome)
            *outcome = result;
        if (!record)
            return {};
        EXPECT_EQ(record->Server, "custom_room");
        return record->RoomId;
    }

    RoomListDTO ListAll(const Player& player) {
        Act(player);
        // The outer optional marks that an answer came, the inner one that it held a list. With a
        // single level, a failed request would look like one still pending and the wait would not
        // end on it.
        std::optional<std::optional<RoomListDTO>> answer;
        Http().GetRoomListAll(
            [&](const HttpResponseResult&, const std::optional<RoomListDTO>& list) { answer = list; });
        const auto& list = Await(answer);
        if (!list)
            throw std::runtime_error("the room list failed");
        return *list;
    }

    // Callers read the fields with a default opposite to what they expect, as in value("success",
    // false) against true, so a reply that lacks the field fails the check instead of passing by
    // chance.
    Json JoinRoom(Player& player, const std::string& room, const std::string& passcode) {
        return Request(player, "custom_room:" + room, "phx_join", {{"passcode", passcode}})["response"]["join_result"];
    }

    // Three users in one room of the owner "ann", with the passcode "4321".
    std::string Seated(int bet, const GameRules& rules) {
        Player& ann = SignUp("ann");
        Player& bea = SignUp("bea");
        Player& cat = SignUp("cat");
        const std::string room = Create(ann, "Evening", bet, "4321", nullptr, rules);
        // The owner has a seat since Create but still joins, because only the join puts its socket
        // on the room's topic. The order here makes ann seat 1, bea seat 2 and cat seat 3, which
        // the tests rely on when they look for action_player "3".
        for (Player* each : {&ann, &bea, &cat}) {
            Connect(*each);
            EXPECT_EQ(JoinRoom(*each, room, "4321").value("success", false), true);
        }
        return room;
    }
};

TEST_F(FreeRoomTest, ACreatedRoomIsListedWithItsNameCutAndWithoutItsPasscode) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    const std::string locked = Create(ann, "Ünder the old bridge", 250, "9137");
    ASSERT_FALSE(locked.empty());
    const std::string open = Create(ann, "Open", 0, "");

    const RoomListDTO seen = ListAll(bea);
    ASSERT_EQ(seen.Rooms.size(), 2u);
    const auto room = [&](const std::string& id) { return *std::ranges::find(seen.Rooms, id, &RoomInfo::RoomId); };
    // The first letter takes two bytes in UTF-8, so these twelve characters are thirteen bytes. A
    // cut at twelve bytes would lose the final "l", and a cut inside a letter would leave broken
    // text.
    EXPECT_EQ(room(locked).RoomName, "Ünder the ol"); // Twelve characters, not bytes.
    EXPECT_EQ(room(locked).ChipsBet, 250);
    EXPECT_EQ(room(locked).RoomOwner, ann.Session.UserId);
    // The list carries only whether a passcode is set. The digits must appear neither in the
    // list's text nor in any line the server logged, which the next checks search for.
    EXPECT_TRUE(room(locked).Passcode);
    EXPECT_FALSE(room(open).Passcode);
    EXPECT_THAT(room(locked).ToString(), Not(HasSubstr("9137")));
    for (const std::string& line : serverLog)
        EXPECT_THAT(line, Not(HasSubstr("9137")));

    // The owner sees its room among its own, not among the others.
    const RoomListDTO own = ListAll(ann);
    EXPECT_TRUE(own.Rooms.empty());
    EXPECT_EQ(own.MemberRooms.size(), 2u);

    // Rules that are no JSON object give the default rules; a bet that is no whole number of chips is refused.
    Act(ann);
    // Posts the form by hand, because the client's own call takes an int bet and a GameRules
    // object and so could not send malformed text.
    const auto post = [&](const std::string& bet, const std::string& rules) {
        return Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(http.Host() + http.path_custom_room_create, done, true, std::nullopt,
                                 HttpFields{{"roomname", "R"}, {"chips_bet", bet}, {"rules", rules}, {"passcode", ""}});
        });
    };
    // Broken text, an array, and an object whose fields have the wrong types. Each of the three
    // succeeds and leaves ann one more room, which the count at the end of this test includes.
    for (const char* rules : {"{ not json", "[1, 2]", R"({"golden_round": "maybe", "bids_step_5": {}})"})
        EXPECT_TRUE(post("10", rules).Success) << rules;
    // A negative number, a word, a value too large for 32 bits and an empty field. None of these
    // may create a room.
    for (const char* bet : {"-1", "ten", "99999999999", ""})
        EXPECT_EQ(post(bet, "{}").StatusCode, 422) << bet;

    // A bet above the user's chips: code 3, and no room.
    HttpResponseResult refused{{}, std::nullopt};
    // One chip more than a new user owns, the smallest bet that must fail.
    EXPECT_TRUE(Create(bea, "Rich", server::DemoApi::StartChips + 1, "1", &refused).empty());
    EXPECT_EQ(refused.Error.Code, 3);
    // Ann's list would show a room of bea's here, so an empty one proves that the refused call
    // left nothing behind.
    EXPECT_EQ(ListAll(ann).Rooms.size(), 0u);
    // Two rooms from the start of the test plus the three made with odd rules; the four refused
    // bets added none.
    EXPECT_EQ(ListAll(ann).MemberRooms.size(), 5u);
}

// The create screen's popups: code 4 for a deleted profile, 5 for one more room than a user may sit in.
TEST_F(FreeRoomTest, ACreateIsRefusedWithCode4ForADeletedProfileAndCode5PastTheRoomsAUserMaySitIn) {
    Player& ann = SignUp("ann");
    HttpResponseResult refused{{}, std::nullopt};
    // The bet is 0, so chips can't run out first and the refusal after the loop can come only from
    // the number of rooms.
    for (int i = 0; i < server::FreeRooms::MostRooms; ++i)
        EXPECT_FALSE(Create(ann, "Room " + std::to_string(i), 0, "").empty()) << i;
    EXPECT_TRUE(Create(ann, "One more", 0, "", &refused).empty());
    EXPECT_EQ(refused.Error.Code, 5);
    EXPECT_EQ(ListAll(ann).MemberRooms.size(), static_cast<std::size_t>(server::FreeRooms::MostRooms));

    // A running game counts as one.
    Player& bea = SignUp("bea");
    ASSERT_FALSE(RatingGame(bea).empty());
    // Makes one room fewer than the limit, since the rating game already takes one place. The next
    // create is then the first one past the limit.
    for (int i = 0; i + 1 < server::FreeRooms::MostRooms; ++i)
        EXPECT_FALSE(Create(bea, "Room " + std::to_string(i), 0, "").empty()) << i;
    EXPECT_TRUE(Create(bea, "One more", 0, "", &refused).empty());
    EXPECT_EQ(refused.Error.Code, 5);

    Player& cat = SignUp("cat");
    // The status is written straight into the server's data. This user sits in no room and bets
    // nothing, so neither the room limit nor a lack of chips can be the cause of the refusal.
    server->Data().SetUserValue(cat.Session.UserId, "delete_status", "1");
    EXPECT_TRUE(Create(cat, "Gone", 0, "", &refused).empty());
    EXPECT_EQ(refused.Error.Code, 4);
}

// Every free room is a full game of type 0: a list for another type, or for short games, has no rooms of others.
TEST_F(FreeRoomTest, TheListKeepsToTheGameTypeAndShortAsked) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    const std::string room = Create(ann, "Evening", 0, "");
    ASSERT_FALSE(room.empty());
    const auto list = [&](int gametype, bool isShort) {
        Act(bea);
        std::optional<std::optional<RoomListDTO>> answer;
        Http().GetRoomList(gametype, isShort,
                           [&](const HttpResponseResult&, const std::optional<RoomListDTO>& got) { answer = got; });
        return Await(answer);
    };
    struct Case {
        int GameType;
        bool Short;
        std::size_t Rooms;
    };
    // Only the first row matches the room, a full game of type 0. The others change the type, the
    // length or both, so a filter that ignored either field would return a room where none is
    // expected.
    for (const Case& test : {Case{0, false, 1}, Case{1, false, 0}, Case{0, true, 0}, Case{1, true, 0}}) {
        const auto got = list(test.GameType, test.Short);
        ASSERT_TRUE(got) << test.GameType << test.Short;
        EXPECT_EQ(got->Rooms.size(), test.Rooms) << test.GameType << test.Short;
    }
    Act(bea);
    // Each request sends a single bad field. It must be answered with 422, not treated as if the
    // field had been left out.
    for (const auto& [field, value] : {std::pair{"gametype", "full"}, {"gametype", "-1"}, {"short", "yes"}})
        EXPECT_EQ(Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
                      http.SendPostRequest(http.Host() + http.path_custom_room_list, done, true, std::nullopt,
                                           HttpFields{{field, value}});
                  }).StatusCode,
                  422)
            << field << " " << value;
}

// A member whose socket goes is shown offline to the room, and online again once it joins back.
TEST_F(FreeRoomTest, AMembersSocketGoingSendsPlayerDisconnectAndItsReturnTheRoomAgain) {
    const std::string room = Seated(0, {});
    const std::string topic = "custom_room:" + room;
    Player& ann = players["ann"];
    Player& cat = players["cat"];
    // Gives the flag as JSON text, so four outcomes stay distinct: "true", "false", "null" for a
    // player without the field, and "absent" for one no longer listed. A seat that was wrongly
    // freed would therefore not pass as offline.
    const auto onlineOf = [&](const Json& command, const Player& player) {
        for (const Json& each : command["players"])
            if (each.value("id", "") == player.Session.UserId)
                return each.value("online", Json()).dump();
        return std::string("absent");
    };

    // Drops the connection without sending a leave, so the seat must stay taken and only the
    // online flag may change.
    cat.Socket.reset();
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "player_disconnect"; }));
    const Json told = Pushed(ann, topic).back();
    EXPECT_EQ(told.value("action_player", ""), "3");
    EXPECT_EQ(onlineOf(told, cat), "false");
    EXPECT_EQ(onlineOf(told, ann), "true");
    // Asks for the room afresh, to show that the offline state is kept by the server and was not
    // just part of the one push.
    EXPECT_EQ(
        onlineOf(Request(ann, topic, "custom_room:update_room", {{"message", "aloha"}})["response"]["command"], cat),
        "false");

    Connect(cat);
    EXPECT_EQ(JoinRoom(cat, room, "").value("success", false), true) << "a member needs no passcode";
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "update_room"; }));
    EXPECT_EQ(onlineOf(Pushed(ann, topic).back(), cat), "true");
    // The return is announced as update_room, so the count of disconnects must still be the one
    // from the lost socket.
    const auto disconnects = std::ranges::count(PushedTypes(ann, topic), std::string("player_disconnect"));
    EXPECT_EQ(disconnects, 1);
}

TEST_F(FreeRoomTest, AWrongPasscodeJoinsNothingAndOnlyTheOwnerKicksAndCloses) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    const std::string room = Create(ann, "Evening", 100, "4321");
    const std::string topic = "custom_room:" + room;
    for (Player* each : {&ann, &bea, &cat})
        Connect(*each);
    EXPECT_EQ(JoinRoom(ann, room, "").value("success", false), true); // The owner sits in it already.

    const Json wrong = JoinRoom(bea, room, "1234");
    EXPECT_EQ(wrong.value("success", true), false);
    EXPECT_EQ(wrong.value("code", 0), 1);
    // The refused join left the socket off the topic, so even a harmless request for the room's
    // state is turned away. The list below confirms that no seat was taken either.
    EXPECT_EQ(Request(bea, topic, "custom_room:update_room", {{"message", "aloha"}})["response"]["reason"],
              "unmatched topic");
    EXPECT_EQ(ListAll(bea).MemberRooms.size(), 0u);

    EXPECT_EQ(JoinRoom(bea, room, "4321").value("success", false), true);
    EXPECT_EQ(JoinRoom(cat, room, "4321").value("success", false), true);
    // Ann hears the joins of bea and cat only. Her own join and bea's failed try must have pushed
    // nothing to her, or the list of types would be longer or different.
    ASSERT_TRUE(PumpUntil([&] { return PushedTypes(ann, topic).size() == 2; }));
    EXPECT_EQ(PushedTypes(ann, topic), (std::vector<std::string>{"player_joined", "player_joined"}));
    const Json state = Request(ann, topic, "custom_room:update_room", {{"message", "aloha"}})["response"]["command"];
    EXPECT_EQ(state["players"].size(), 3u);
    EXPECT_EQ(state.value("room_owner", ""), ann.Session.UserId);
    EXPECT_THAT(state.dump(), Not(HasSubstr("4321")));

    // A guest may neither kick nor close.
    EXPECT_EQ(Request(bea, topic, "custom_room:kick", {{"subject_id", cat.Session.UserId}})["status"], "error");
    EXPECT_EQ(Request(bea, topic, "custom_room:close_room", {{"message", "bye"}})["status"], "error");
    // Still three players, so the two refused requests changed nothing.
    EXPECT_EQ(Request(ann, topic, "custom_room:update_room", {})["response"]["command"]["players"].size(), 3u);

    // The owner kicks: everyone, the kicked one too, learns the seat; the kicked one is out.
    EXPECT_EQ(Request(ann, topic, "custom_room:kick", {{"subject_id", cat.Session.UserId}})["status"], "ok");
    // The kicked player's socket must get this push before it is taken off the topic; the confirm
    // further down shows that it is off afterwards.
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(cat, topic) == "player_kick"; }));
    EXPECT_EQ(Pushed(cat, topic).back().value("action_player", ""), "3");
    // The room as it stands after the kick.
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(bea, topic) == "player_kick"; }));
    EXPECT_EQ(Pushed(bea, topic).back()["players"].size(), 2u);
    EXPECT_EQ(Request(cat, topic, "custom_room:confirm", {{"message", "aloha"}})["response"]["reason"],
              "unmatched topic");

    EXPECT_EQ(Request(ann, topic, "custom_room:close_room", {{"message", "bye"}})["status"], "ok");
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(bea, topic) == "stop_game"; }));
    EXPECT_TRUE(ListAll(bea).Rooms.empty());
}

TEST_F(FreeRoomTest, AGuestsLeaveFreesItsSeatAndTheOwnersLeaveClosesTheRoom) {
    const std::string room = Seated(0, {});
    const std::string topic = "custom_room:" + room;
    Player& ann = players["ann"];
    Player& bea = players["bea"];
    Player& cat = players["cat"];

    EXPECT_EQ(Request(cat, topic, "custom_room:leave", {{"message", "bye"}})["status"], "ok");
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "player_left"; }));
    EXPECT_EQ(Pushed(ann, topic).back()["players"].size(), 2u);
    // Cat is no longer a member, so the room moves back among the rooms of others, and it is
    // listed there because a seat is open.
    EXPECT_EQ(ListAll(cat).Rooms.size(), 1u); // A seat is free again.

    EXPECT_EQ(Request(ann, topic, "custom_room:leave", {{"message", "bye"}})["status"], "ok");
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(bea, topic) == "stop_game"; }));
    EXPECT_TRUE(ListAll(cat).Rooms.empty());
    // The passcode is the right one, so the refusal comes from the room being closed.
    EXPECT_EQ(JoinRoom(cat, room, "4321").value("success", true), false);
}

TEST_F(FreeRoomTest, ThreeConfirmedStartTheGameWithTheBetsHeldSinceTheyJoined) {
    // Values set on purpose, to be found again on the game table; that shows the rules travel from
    // the create call through the room to the game.
    GameRules rules;
    rules.Win1001 = true;
    rules.GoldenRound = 1;
    const std::string room = Seated(150, rules);
    const std::string topic = "custom_room:" + room;
    Player& ann = players["ann"];
    Player& bea = players["bea"];
    Player& cat = players["cat"];

    for (Player* each : {&ann, &bea}) {
        EXPECT_EQ(Request(*each, topic, "custom_room:confirm", {{"message", "aloha"}})["status"], "ok");
        // The bet was already taken when the player got its seat, and confirming must not take it
        // again. The same balance is checked once more after the start, so each player pays 150
        // once in all.
        EXPECT_EQ(Chips(*each), server::DemoApi::StartChips - 150);
    }
    EXPECT_EQ(server->Rating().RunningCount(), 0); // Two of three.
    EXPECT_EQ(Request(cat, topic, "custom_room:confirm", {{"message", "aloha"}})["status"], "ok");
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "game_start"; }));
    const Json start = Pushed(ann, topic).back();
    EXPECT_EQ(start.value("gamestate", ""), "1");
    const std::string gameId = start.value("created_game_id", "");
    const server::GameTable* table = server->Rating().FindTable(gameId);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->State().RoomType, 2);
    EXPECT_EQ(table->State().ChipsBet, 150);
    EXPECT_TRUE(table->State().GameRules.Win1001); // The room's rules.
    EXPECT_EQ(table->State().GameRules.GoldenRound, 1);
    for (Player* each : {&ann, &bea, &cat}) {
        EXPECT_EQ(Chips(*each), server::DemoApi::StartChips - 150);
        EXPECT_TRUE(table->SeatOf(each->Session.UserId).has_value());
    }
    EXPECT_EQ(
        Request(bea, "gameplay:" + gameId, "phx_join", {{"message", "hello"}})["response"]["join_result"]["success"],
        true);
    std::optional<std::optional<CurrentOnlineDTO>> online;
    Http().GetCurrentOnline(
        [&](const HttpResponseResult&, const std::optional<CurrentOnlineDTO>& counts) { online = counts; });
    ASSERT_TRUE(Await(online).has_value());
    // The game counts as a custom one and not as a rating one, although both kinds run in the same
    // Rating object.
    EXPECT_EQ(Await(online)->CustomGamesCount, 1);
    EXPECT_EQ(Await(online)->RatingGamesCount, 0);
    EXPECT_EQ(ListAll(bea).MemberGames.size(), 1u);
    EXPECT_EQ(ListAll(bea).MemberGames.front().Server, "gameplay");

    // Nobody else joins a started room.
    Player& dan = SignUp("dan");
    Connect(dan);
    EXPECT_EQ(JoinRoom(dan, room, "4321").value("success", true), false);
}

TEST_F(FreeRoomTest, AJoinShortOfTheBetIsRefusedWithCode6) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    const std::string room = Create(ann, "Dear", 500, "1111");
    // One chip short of the bet of 500. The passcode sent is correct, so the answer must be code 6
    // and not the code 1 of a wrong passcode.
    server->Data().SetUserValue(bea.Session.UserId, "chips", "499");
    Connect(bea);
    const Json refused = JoinRoom(bea, room, "1111");
    EXPECT_EQ(refused.value("success", true), false);
    EXPECT_EQ(refused.value("code", 0), 6);
}

TEST_F(FreeRoomTest, DebugStartFillsTheSeatsWithBotsOnlyInScriptedMode) {
    Player& ann = SignUp("ann");
    const std::string room = Create(ann, "Test", 0, "");
    const std::string topic = "custom_room:" + room;
    Connect(ann);
    JoinRoom(ann, room, "");
    // Ann is alone in the room and has not confirmed; the request fills the other two seats and
    // starts the game at once.
    EXPECT_EQ(Request(ann, topic, "custom_room:debug_start", {{"message", "start"}})["status"], "ok");
    ASSERT_TRUE(PumpUntil([&] { return LastPushed(ann, topic) == "game_start"; }));
    const Json start = Pushed(ann, topic).back();
    ASSERT_EQ(start["players"].size(), 3u);
    EXPECT_EQ(start["players"][1].value("controlled_by_bot", false), true);
    EXPECT_NE(server->Rating().FindTable(start.value("created_game_id", "")), nullptr);

    // A back end in demo mode refuses it and starts nothing.
    server::ServerOptions options = Options(Folder.Path() / "demo");
    options.Mode = server::ServerOptions::Mode::Demo;
    server::Server& demo = backEnds->Start(std::move(options));
    const server::User user = demo.Data().CreateUser("eve");
    const std::string demoRoom = demo.Rating().Free().Create(user.Id, user.Username, "Demo", 0, "", "").RoomId;
    // This player is put together by hand, with an id and token issued by the demo back end,
    // because the user exists only there.
    Player eve;
    eve.Session.UserId = user.Id;
    eve.Session.AccessToken = demo.TokenFor(user.Id);
    Connect(eve, demo);
    // The join has to succeed first; otherwise the error below could come from a topic not joined
    // instead of from the mode.
    EXPECT_EQ(JoinRoom(eve, demoRoom, "").value("success", false), true);
    const Json refused = Request(eve, "custom_room:" + demoRoom, "custom_room:debug_start", {{"message", "start"}});
    EXPECT_EQ(refused["status"], "error");
    EXPECT_EQ(demo.Rating().RunningCount(), 0);
}

TEST_F(FreeRoomTest, AnInvitationReachesTheInviteesLobbyOnlyFromAMemberWithThePasscode) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    const std::string room = Create(ann, "Evening", 100, "4321");
    Connect(bea);
    // The invitation arrives on the lobby topic, so the invitee has to be on it before anything is
    // sent.
    EXPECT_EQ(Request(bea, "lobby", "phx_join", {})["status"], "ok");
    const auto invitations = [&] {
        std::vector<Json> seen;
        for (const Json& frame : bea.Frames)
            if (frame.value("event", "") == "notification:invite_to_free_game")
                seen.push_back(frame["payload"]["notification_data"]);
        return seen;
    };
    const auto invite = [&](const Player& from, const std::string& passcode) {
        Act(from);
        return Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.CustomRoomInvite(bea.Session.UserId, room, passcode, done);
        });
    };

    EXPECT_FALSE(invite(cat, "4321").Success); // Not in the room.
    EXPECT_FALSE(invite(ann, "0000").Success); // Not the room's passcode.
    ASSERT_TRUE(invite(ann, "4321").Success);
    ASSERT_TRUE(PumpUntil([&] { return !invitations().empty(); }));
    // Exactly one, so the two refused invitations before it delivered nothing.
    ASSERT_EQ(invitations().size(), 1u);
    // Parses the pushed data with the client's own class, which checks that the names and types
    // the server sends are those the client reads.
    const NotificationData received(invitations().front().dump());
    EXPECT_EQ(received.Type, "invite_to_free_game");
    EXPECT_EQ(received.RoomId, room);
    EXPECT_EQ(received.PassCode, "4321");
    EXPECT_EQ(received.SenderId, ann.Session.UserId);
    EXPECT_EQ(received.SenderUsername, "ann");

    // With it, the invitee joins.
    EXPECT_EQ(JoinRoom(bea, *received.RoomId, *received.PassCode).value("success", false), true);
}

// The client's own free-room channel, as the waiting screen uses it, against the back end and two other users.
TEST_F(FreeRoomTest, TheClientsRoomChannelHearsEveryCommandOfTheRoomAndItsGame) {
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    const std::string room = Create(ann, "Evening", 50, "2468");
    Connect(ann);
    Connect(cat);
    JoinRoom(ann, room, "2468");

    Act(bea);
    Registry();
    // The client must have chosen its host before the channels are made and the socket connects.
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("HostService PickTheBestServer HOST: "); }));
    RealtimeChannels::Create();
    Step();
    std::vector<JoinResultDTO> joins;
    std::vector<std::pair<std::string, GameCommand>> heard;
    CustomRoomChannel::Events& lists = CustomRoomChannel::Lists();
    const auto hear = [&](const char* list) {
        return [&heard, list](const GameCommand& command) { heard.emplace_back(list, command); };
    };
    using Id = platform::SubscriptionId;
    // The event lists are shared and outlive this test, while the handlers capture its local
    // variables by reference. The destructor removes them even when an ASSERT returns early, and
    // it runs before joins and heard are destroyed because it is declared after them. The order of
    // Ids must match the order of the subscriptions below.
    const struct Subscribed {
        CustomRoomChannel::Events& Lists;
        Id Ids[6];
        ~Subscribed() {
            Lists.JoinResult.Unsubscribe(Ids[0]);
            Lists.PlayerJoined.Unsubscribe(Ids[1]);
            Lists.UpdateRoomReceived.Unsubscribe(Ids[2]);
            Lists.UpdateState.Unsubscribe(Ids[3]);
            Lists.GameStart.Unsubscribe(Ids[4]);
            Lists.PlayerKick.Unsubscribe(Ids[5]);
        }
    } subscribed{lists,
                 {lists.JoinResult.Subscribe([&](const JoinResultDTO& result) { joins.push_back(result); }),
                  lists.PlayerJoined.Subscribe(hear("PlayerJoined")),
                  lists.UpdateRoomReceived.Subscribe(hear("UpdateRoomReceived")),
                  lists.UpdateState.Subscribe(hear("UpdateState")), lists.GameStart.Subscribe(hear("GameStart")),
                  lists.PlayerKick.Subscribe(hear("PlayerKick"))}};
    // Searches from the newest entry back. The pointer leads into the vector, so it holds only
    // until the next command is heard; read what is needed before stepping again.
    const auto last = [&](const std::string& list) -> const GameCommand* {
        for (auto each = heard.rbegin(); each != heard.rend(); ++each)
            if (each->first == list)
                return &each->second;
        return nullptr;
    };
    Registry().WS()->SetSession(bea.Session);
    Registry().WS()->Connect();

    CustomRoomChannel::Instance->Join(room, "1357");
    ASSERT_TRUE(StepUntil([&] { return !joins.empty(); }));
    EXPECT_FALSE(joins.back().Success);
    EXPECT_EQ(joins.back().Code, 1);

    CustomRoomChannel::Instance->Join(room, "2468");
    // Waits for the second result, because the refusal of the first try is still in the list.
    ASSERT_TRUE(StepUntil([&] { return joins.size() == 2; }));
    EXPECT_TRUE(joins.back().Success);
    CustomRoomChannel::Instance->UpdateRoom();
    ASSERT_TRUE(StepUntil([&] { return last("UpdateRoomReceived") != nullptr; }));
    const GameCommand& state = *last("UpdateRoomReceived");
    EXPECT_EQ(state.RoomId, room);
    EXPECT_EQ(state.RoomName, "Evening");
    EXPECT_EQ(state.RoomOwner, ann.Session.UserId);
    EXPECT_EQ(state.ChipsBet, 50);
    EXPECT_EQ(state.RoomType, 2);
    ASSERT_EQ(state.Players.size(), 2u);
    // Players are stored in seat order from index 0, while Position counts from 1, so the second
    // to sit down has index 1 and position 2.
    EXPECT_EQ(state.Players[1]->Id, bea.Session.UserId);
    EXPECT_EQ(state.Players[1]->Position, 2);

    JoinRoom(cat, room, "2468");
    ASSERT_TRUE(StepUntil([&] { return last("PlayerJoined") != nullptr; }));
    EXPECT_EQ(last("PlayerJoined")->Players.size(), 3u);

    CustomRoomChannel::Instance->Confirm();
    ASSERT_TRUE(StepUntil([&] { return last("UpdateState") != nullptr; }));
    EXPECT_TRUE(last("UpdateState")->Players[1]->Confirm);
    // The other two confirm over their own sockets. Together with the client's confirmation that
    // makes three, which starts the game.
    for (Player* each : {&ann, &cat})
        Request(*each, "custom_room:" + room, "custom_room:confirm", {{"message", "aloha"}});
    ASSERT_TRUE(StepUntil([&] { return last("GameStart") != nullptr; }));
    EXPECT_EQ(last("GameStart")->GameState, GameState::Deal);
    EXPECT_NE(server->Rating().FindTable(last("GameStart")->CreatedGameId), nullptr);
    EXPECT_EQ(last("PlayerKick"), nullptr);
}

TEST_F(FreeRoomTest, AFewWrongPasscodesMakeTheUserWaitBeforeTryingThatRoomAgain) {
    using server::FreeRooms;
    Player& ann = SignUp("ann");
    Player& bea = SignUp("bea");
    Player& cat = SignUp("cat");
    const std::string room = Create(ann, "Locked", 0, "4321");
    Connect(bea);
    Connect(cat);
    // Sends "0000", "0001" and so on, none of them the passcode. Every one of these tries is still
    // judged on its passcode; the wait begins only after the last.
    for (int i = 0; i < FreeRooms::FreeTries; ++i) {
        const Json wrong = JoinRoom(bea, room, "000" + std::to_string(i));
        EXPECT_EQ(wrong.value("success", true), false);
        EXPECT_EQ(wrong.value("code", 0), 1);
        EXPECT_EQ(wrong.value("reason", ""), "wrong passcode");
    }
    // Now even the right one waits, with the code of a refused join and the wait in its reason.
    const Json waiting = JoinRoom(bea, room, "4321");
    EXPECT_EQ(waiting.value("success", true), false);
    EXPECT_EQ(waiting.value("code", 0), 1);
    EXPECT_EQ(waiting.value("reason", ""), "too many wrong passcodes: try again in 30 s");
    // Another user is not held back.
    EXPECT_EQ(JoinRoom(cat, room, "4321").value("success", false), true);

    // After the wait one more try; a wrong one doubles the next wait, the right one lets the user in.
    Wait(FreeRooms::FirstWait + 0.5);
    EXPECT_EQ(JoinRoom(bea, room, "1111").value("reason", ""), "wrong passcode");
    // The wait goes from 30 to 60 seconds. The right passcode sent during the first wait did not
    // count as a failure, or the wait would have grown further by now.
    EXPECT_EQ(JoinRoom(bea, room, "4321").value("reason", ""), "too many wrong passcodes: try again in 60 s");
    Wait(2 * FreeRooms::FirstWait + 0.5);
    EXPECT_EQ(JoinRoom(bea, room, "4321").value("success", false), true);
}

} // namespace
} // namespace qv::test
