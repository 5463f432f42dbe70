/*
 * Lets a test act as several users at once, through one shared HTTP client and a socket for each
 * connected user. HTTP calls go as the user last set by Act, while a socket carries its own user
 * id and token and is not affected by that. A player is signed up first, then connected, and only
 * then can Request send frames and find their replies. RatingGame and Finish build on these steps
 * to take a player from joining a room to the final record of the game.
 */
#pragma once

#include "engine/model/GameCommand.h"
#include "platform/net/WebSocket.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/ServerHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// Users signed up over loopback HTTP, each with a real socket of its own and the frames it got.
class GameClients : public ServerHarness {
protected:
    struct Player {
        QSession Session;
        std::unique_ptr<platform::WebSocket> Socket;
        std::vector<platform::Json> Frames;
        // Keeps counting across reconnects, so a ref is not used twice by the same player.
        int Ref = 0;
    };

    Player& SignUp(const std::string& name) {
        const HttpResponseResult made = Send([&](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(http.Host() + http.path_users_sign_up, done, false, std::nullopt,
                                 platform::HttpFields{{"username", name},
                                                      {"email", name + "@x.org"},
                                                      {"password", "pw"},
                                                      {"password_confirmation", "pw"}});
        });
        // Creates the entry on first use; signing up under a name already used here replaces the
        // session in the same entry.
        Player& player = players[name];
        player.Session = QSession(made.DataAsText.value_or(""));
        return player;
    }

    // The client's calls go as this user from now on.
    void Act(const Player& player) { Preferences().SetSession(player.Session); }

    // Leaves the player as the acting user. The parsed record is handed out only if the caller
    // asks for it; the answer is what Await waits for.
    HttpResponseResult JoinRating(const Player& player, std::optional<JoinGameResult>* record = nullptr) {
        Act(player);
        std::optional<HttpResponseResult> answer;
        Http().JoinRatingGame(0, [&](const HttpResponseResult& result, const std::optional<JoinGameResult>& joined) {
            if (record)
                *record = joined;
            answer = result;
        });
        return Await(answer);
    }

    // A rating game of the user and two bots, joined on its topic; its id.
    std::string RatingGame(Player& player) {
        std::optional<JoinGameResult> joined;
        EXPECT_TRUE(JoinRating(player, &joined).Success);
        const std::string room = "auto_room:" + joined.value().RoomId;
        // Connect clears the frames, so the search for the game's start sees only what was pushed
        // on this socket.
        Connect(player);
        Request(player, room, "phx_join", {{"message", "hello"}});
        Wait(server::Games::FirstBotAfter + 2 * server::Games::NextBotAfter);
        // A game that does not start gives an empty id, which callers must check before they use
        // it.
        if (!PumpUntil([&] { return LastPushed(player, room) == "game_start"; }))
            return {};
        const std::string gameId = Pushed(player, room).back().value("created_game_id", "");
        Request(player, "gameplay:" + gameId, "phx_join", {{"message", "hello"}});
        return gameId;
    }

    int SeatOf(const Player& player, const std::string& gameId) {
        // Dereferences both the table and the seat, so the game must still be found and the player
        // must sit at it. Ask for the seat before the game is finished.
        return *server->Rating().FindTable(gameId)->SeatOf(player.Session.UserId);
    }

    // Ends the game with the winner and reads the final record as the client does.
    GameCommand Finish(Player& player, const std::string& gameId, int winner) {
        const std::string topic = "gameplay:" + gameId;
        EXPECT_EQ(Request(player, topic, "gameplay:finish_game", {{"win_pos", std::to_string(winner)}})["status"],
                  "ok");
        EXPECT_TRUE(PumpUntil([&] { return LastPushed(player, topic) == "game_done"; }));
        const platform::Json done = Request(player, topic, "gameplay:update_game_done", {{"message", "hello"}});
        // GameCommand reads from a JsonNode, so the reply's command is written out as text and
        // parsed again.
        return GameCommand(JsonNode::Parse(done["response"]["command"].dump()));
    }

    void Connect(Player& player, server::Server& to) {
        player.Frames.clear();
        player.Socket =
            std::make_unique<platform::WebSocket>(to.Url() + "/socket/websocket?user_id=" + player.Session.UserId +
                                                  "&access_token=" + player.Session.AccessToken);
        bool open = false;
        player.Socket->Opened.Subscribe([&open] { open = true; });
        // The handler keeps a reference to the player, so the player must stay at its address for
        // as long as the socket lives.
        player.Socket->MessageReceived.Subscribe(
            [&player](const std::string& text) { player.Frames.push_back(platform::Json::parse(text)); });
        ASSERT_TRUE(PumpUntil([&] { return open; }));
    }
    void Connect(Player& player) { Connect(player, *server); }

    // The reply payload to a frame, found by its ref; null when none came.
    platform::Json Request(Player& player, const std::string& topic, const std::string& event, platform::Json payload) {
        const std::string ref = std::to_string(++player.Ref);
        player.Socket->Send(
            platform::Json{{"topic", topic}, {"event", event}, {"ref", ref}, {"payload", std::move(payload)}}.dump());
        const auto reply = [&]() -> const platform::Json* {
            // Pushed frames can carry a null ref. Reading it as Json and comparing lets those fall
            // through, where a string default would throw on null.
            for (const platform::Json& frame : player.Frames)
                if (frame.value("event", "") == "phx_reply" && frame.value("ref", platform::Json()) == ref)
                    return &frame;
            return nullptr;
        };
        if (!PumpUntil([&] { return reply() != nullptr; }))
            return platform::Json();
        // Searches again instead of keeping a pointer from the wait, since frames added to the
        // vector may move it.
        return reply()->at("payload");
    }

    // The commands pushed on the topic so far.
    static std::vector<platform::Json> Pushed(const Player& player, const std::string& topic) {
        std::vector<platform::Json> commands;
        // Replies share the topic with pushes and are left out by their event; pushes without a
        // command are skipped.
        for (const platform::Json& frame : player.Frames)
            if (frame.value("topic", "") == topic && frame.value("event", "") != "phx_reply" &&
                frame["payload"].contains("command"))
                commands.push_back(frame["payload"]["command"]);
        return commands;
    }
    static std::vector<std::string> PushedTypes(const Player& player, const std::string& topic) {
        std::vector<std::string> types;
        for (const platform::Json& command : Pushed(player, topic))
            types.push_back(command.value("type", ""));
        return types;
    }

    // The type of the last command pushed on the topic; empty when none was.
    static std::string LastPushed(const Player& player, const std::string& topic) {
        const std::vector<std::string> types = PushedTypes(player, topic);
        return types.empty() ? std::string() : types.back();
    }

    // Moves time in steps of 0.05 s, about four for 0.2 s, and then pumps once so that what is
    // already waiting can be delivered.
    void Wait(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.05)
            Advance(0.05);
        (void)PumpUntil([] { return true; });
    }

    int Chips(const Player& player) {
        // A user without a stored balance counts as having the start amount.
        return std::stoi(server->Data()
                             .UserValue(player.Session.UserId, "chips")
                             .value_or(std::to_string(server::DemoApi::StartChips)));
    }

    // References from SignUp and in the socket handlers rely on std::map leaving its elements in
    // place when others are added; a container that moves them would break both.
    std::map<std::string, Player> players;
};

} // namespace qv::test
