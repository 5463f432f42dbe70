/*
 * Plays a client against a server held by the harness: HTTP requests sign users up and join a
 * rating game, then a WebSocket carries the frames of the waiting room and the game. The id that
 * Join returns makes the topic, and a phx_join on that topic comes before the other requests
 * there. Incoming frames pile up in one list, which Request searches by ref and Pushed filters by
 * topic. Wait moves the clock so that bots and deals come due, while PumpUntil lets the socket
 * traffic catch up. Some tests also read the server's GameTable to compare it with the wire.
 */
#include "platform/net/WebSocket.h"
#include "server/Games.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;

// A signed-up user's rating join over loopback HTTP, then the waiting room and the game over a real socket.
class RatingGameTest : public ServerHarness {
protected:
    QSession SignUp(const std::string& name) {
        const HttpResponseResult made = Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(http.Host() + http.path_users_sign_up, done, false, std::nullopt,
                                 HttpFields{{"username", name},
                                            {"email", name + "@x.org"},
                                            {"password", "pw"},
                                            {"password_confirmation", "pw"}});
        });
        return QSession(made.DataAsText.value_or(""));
    }

    // The request lambda is given no user, so the session has to be in the Preferences before Send
    // runs. Calling Join for another user therefore also switches whose session is stored there.
    Json Join(const QSession& user) {
        Preferences().SetSession(user);
        const HttpResponseResult joined = Send([](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(http.Host() + "/api/rating_game/join", done, true, std::nullopt,
                                 HttpFields{{"gametype", "0"}});
        });
        // An empty string would make the parser throw, so a missing body is read as a JSON null
        // instead.
        return Json::parse(joined.DataAsText.value_or("null"));
    }

    void Connect(const QSession& user) {
        // Emptied for the new connection, so that Pushed and Request cannot find frames that an
        // earlier socket received.
        frames.clear();
        socket = std::make_unique<WebSocket>(server->Url() + "/socket/websocket?user_id=" + user.UserId +
                                             "&access_token=" + user.AccessToken);
        bool open = false;
        socket->Opened.Subscribe([&open] { open = true; });
        socket->MessageReceived.Subscribe([this](const std::string& text) { frames.push_back(Json::parse(text)); });
        // The assertion macro needs a void function, and a failure returns from this helper alone;
        // the test that called it goes on.
        ASSERT_TRUE(PumpUntil([&] { return open; }));
    }

    // The reply to a frame, found by its ref.
    Json Request(const std::string& topic, const std::string& event, Json payload, const std::string& ref) {
        socket->Send(Json{{"topic", topic}, {"event", event}, {"ref", ref}, {"payload", std::move(payload)}}.dump());
        // Looks the reply up afresh on each call, because the pointer goes stale once another
        // frame makes the vector grow. The first match wins, so a ref has to be unique among the
        // frames of one connection.
        const auto reply = [&]() -> const Json* {
            for (const Json& frame : frames)
                if (frame.value("event", "") == "phx_reply" && frame.value("ref", Json()) == ref)
                    return &frame;
            return nullptr;
        };
        if (!PumpUntil([&] { return reply() != nullptr; }))
            return Json();
        // Copied out of the list on return, so the caller's value outlives later frames. A timeout
        // gives a null Json instead.
        return reply()->at("payload");
    }

    // The command types pushed on the topic so far.
    std::vector<std::string> Pushed(const std::string& topic) const {
        // Types come back in the order of arrival. A frame on the topic that is not a reply must
        // hold payload.command, since the lookup on a const frame has no default for a missing
        // key.
        std::vector<std::string> types;
        for (const Json& frame : frames)
            if (frame.value("topic", "") == topic && frame.value("event", "") != "phx_reply")
                types.push_back(frame["payload"]["command"].value("type", ""));
        return types;
    }

    void Wait(double seconds) {
        // Goes in steps of 0.05 s instead of one jump: Wait(0.1) makes two. A length that is no
        // multiple of the step is overshot by less than one step.
        for (double waited = 0; waited < seconds; waited += 0.05)
            Advance(0.05);
        (void)PumpUntil([] { return true; });
    }

    // Resetting it is how a test drops the user's connection; Connect puts a new one in its place.
    std::unique_ptr<WebSocket> socket;
    std::vector<Json> frames;
};

// Follows one user from sign-up to a running game. The room's three pushes are timed on both
// sides: none 0.2 s before the first bot is due, one just after, and the rest once the second
// bot's delay has passed.
TEST_F(RatingGameTest, TheWaitingRoomFillsWithTwoBotsAndStartsAGameOnlyItsUserMayJoin) {
    const QSession ann = SignUp("ann");
    const Json joined = Join(ann);
    ASSERT_EQ(joined.value("server", ""), "auto_room");
    const std::string room = "auto_room:" + joined.value("id", "");

    Connect(ann);
    const Json reply = Request(room, "phx_join", {{"message", "hello"}}, "1");
    EXPECT_EQ(reply["response"]["join_result"]["success"], true);
    EXPECT_EQ(reply["response"]["type"], "join_result");

    Wait(server::Games::FirstBotAfter - 0.2);
    EXPECT_TRUE(Pushed(room).empty());
    // Together with the wait above this ends 0.1 s after FirstBotAfter, which is late enough for
    // the first bot and too early for the second.
    Wait(0.3);
    ASSERT_TRUE(PumpUntil([&] { return Pushed(room).size() == 1; }));
    Wait(server::Games::NextBotAfter);
    ASSERT_TRUE(PumpUntil([&] { return Pushed(room).size() == 3; }));
    EXPECT_EQ(Pushed(room), (std::vector<std::string>{"player_joined", "player_joined", "game_start"}));
    // The pump stopped as soon as the third command was there, so the last frame is the game_start
    // that carries the new game's id.
    const Json start = frames.back()["payload"]["command"];
    EXPECT_EQ(start.value("gamestate", ""), "1");
    const std::string gameId = start.value("created_game_id", "");
    ASSERT_FALSE(gameId.empty());

    // Joining again now answers with the running game.
    EXPECT_EQ(Join(ann).value("server", ""), "gameplay");
    EXPECT_EQ(Join(ann).value("id", ""), gameId);

    const std::string topic = "gameplay:" + gameId;
    EXPECT_EQ(Request(topic, "phx_join", {{"message", "hello"}}, "2")["response"]["join_result"]["success"], true);
    const Json state = Request(topic, "gameplay:update_game", {{"message", "hello"}}, "3");
    EXPECT_EQ(state["response"]["type"], "command");
    EXPECT_EQ(state["response"]["command"].value("type", ""), "update_game");
    // The default is a Json rather than a string, so a position of another type fails the
    // comparison instead of throwing.
    EXPECT_EQ(state["response"]["command"].value("position", Json("?")), "1");

    // Someone else may not join the game, nor move in it.
    const QSession bea = SignUp("bea");
    // Replaces ann's socket, so refs 4 and 5 are looked up among bea's frames alone. Her bid is
    // answered with "unmatched topic" because her join of the topic was refused just before.
    Connect(bea);
    EXPECT_EQ(Request(topic, "phx_join", {{"message", "hello"}}, "4")["response"]["join_result"]["success"], false);
    EXPECT_EQ(Request(topic, "gameplay:bid", {{"bid", "100"}}, "5")["response"]["reason"], "unmatched topic");
}

TEST_F(RatingGameTest, ThreeUsersFillARoomThemselvesAndItsGameStartsWithoutBots) {
    const QSession users[] = {SignUp("ann"), SignUp("bea"), SignUp("cid")};
    std::string roomId;
    for (const QSession& user : users) {
        const Json joined = Join(user);
        ASSERT_EQ(joined.value("server", ""), "auto_room");
        // The first user's room becomes the expected one, and the other two have to be sent to the
        // same id.
        roomId = roomId.empty() ? joined.value("id", "") : roomId;
        EXPECT_EQ(joined.value("id", ""), roomId);
    }
    const std::string room = "auto_room:" + roomId;
    // The last user connects after the three have joined over HTTP, so this socket gets no
    // player_joined, just the start of the game.
    Connect(users[2]);
    Request(room, "phx_join", {{"message", "hello"}}, "1");
    Wait(0.1); // Well before any bot would sit down.
    ASSERT_TRUE(PumpUntil([&] { return !Pushed(room).empty(); }));
    EXPECT_EQ(Pushed(room), std::vector<std::string>{"game_start"});
    const std::string gameId = frames.back()["payload"]["command"].value("created_game_id", "");
    const server::GameTable* table = server->Rating().FindTable(gameId);
    ASSERT_NE(table, nullptr);
    // Seats count from 1, and none of the three may have gone to a bot.
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_FALSE(table->SeatAt(seat).IsBot) << seat;
    Wait(server::Games::FirstBotAfter + 1);
    EXPECT_EQ(Pushed(room), std::vector<std::string>{"game_start"}); // No bot came after all.
}

TEST_F(RatingGameTest, AMoveOutOfTurnGetsAValidationErrorAndChangesNothing) {
    const QSession ann = SignUp("ann");
    const std::string room = "auto_room:" + Join(ann).value("id", "");
    Connect(ann);
    Request(room, "phx_join", {{"message", "hello"}}, "1");
    // Has to cover both bot delays, since the check below wants two player_joined and one
    // game_start.
    Wait(3);
    ASSERT_TRUE(PumpUntil([&] { return Pushed(room).size() == 3; }));
    const std::string gameId = frames.back()["payload"]["command"].value("created_game_id", "");
    server::GameTable* table = server->Rating().FindTable(gameId);
    ASSERT_NE(table, nullptr);
    const std::string topic = "gameplay:" + gameId;
    Request(topic, "phx_join", {{"message", "hello"}}, "2");

    // Each row is well formed as a frame but not allowed at this point of the game, or not with
    // these values, and must be answered by a validation_error.
    const std::pair<const char*, Json> refused[] = {
        {"gameplay:bid", {{"bid", "3"}}},
        {"gameplay:play", {{"card_id", "24"}}},
        {"gameplay:play", {{"card_id", "07"}}},
        {"gameplay:discard", {{"card_1_id", "0"}, {"card_2_id", "1"}, {"card_1_status", "2"}, {"card_2_status", "3"}}},
        {"gameplay:take_widow", {{"message", "hello"}}},
        {"gameplay:chat_message", {{"receiver", "0"}, {"product", "Bad Name!"}}},
    };
    int ref = 10;
    for (const auto& [event, payload] : refused) {
        // Taken anew for each row, so that a change of state is reported for the move that made
        // it.
        const std::string before = table->State().ToJSONText();
        // Refs run from 10 to 15 over the six rows, clear of the "1" and "2" used above and the
        // "30" used below.
        const Json reply = Request(topic, event, payload, std::to_string(ref++));
        EXPECT_EQ(reply["response"]["command"].value("type", ""), "validation_error") << event;
        EXPECT_EQ(table->State().ToJSONText(), before) << event;
    }
    EXPECT_TRUE(table->Journal().empty());
    EXPECT_EQ(Request(topic, "gameplay:finish_game", {{"win_pos", "1"}}, "30")["status"], "ok"); // Scripted mode.
}

TEST_F(RatingGameTest, ASeatWhoseSocketDroppedMidDealResyncsOnRejoin) {
    const QSession ann = SignUp("ann");
    const std::string room = "auto_room:" + Join(ann).value("id", "");
    Connect(ann);
    Request(room, "phx_join", {{"message", "hello"}}, "1");
    Wait(3);
    ASSERT_TRUE(PumpUntil([&] { return Pushed(room).size() == 3; }));
    const std::string gameId = frames.back()["payload"]["command"].value("created_game_id", "");
    const std::string topic = "gameplay:" + gameId;
    Request(topic, "phx_join", {{"message", "hello"}}, "2");
    Wait(5);
    // The check for an empty list comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(PumpUntil([&] { return !Pushed(topic).empty() && Pushed(topic).back() == "readycards"; }));

    socket.reset(); // Dropped mid-deal; the game goes on.
    Wait(8);
    const server::GameTable* table = server->Rating().FindTable(gameId);
    ASSERT_NE(table, nullptr);
    // Shows that the deal ended and the game moved on while ann had no socket; without this the
    // rejoin below would prove little.
    ASSERT_EQ(table->State().GameState, GameState::Bidding);

    Connect(ann);
    EXPECT_EQ(Request(room, "phx_join", {{"message", "hello"}}, "3")["response"]["join_result"]["success"], true);
    // Connect emptied the frames, so a game_start found here was sent to the new socket and is not
    // left over from the first one.
    ASSERT_TRUE(PumpUntil([&] { return !Pushed(room).empty(); }));
    EXPECT_EQ(Pushed(room).back(), "game_start"); // Again, on a later rejoin.
    EXPECT_EQ(Request(topic, "phx_join", {{"message", "hello"}}, "4")["response"]["join_result"]["success"], true);
    const Json state = Request(topic, "gameplay:update_game", {{"message", "hello"}}, "5");
    // Compares the whole command with the server's own view for seat 1, where ann sits, and so
    // catches a single stale field. The Bidding state asserted above travels as "2".
    EXPECT_EQ(state["response"]["command"], table->ViewFor(1, "update_game").ToJSON());
    EXPECT_EQ(state["response"]["command"].value("gamestate", ""), "2");
}

} // namespace
} // namespace qv::test
