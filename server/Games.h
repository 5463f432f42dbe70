#pragma once

#include "platform/data/Json.h"
#include "server/GameTable.h"

#include <functional>
#include <array>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>

namespace qv::server {

// The rating games: waiting rooms ("auto_room:" + id) that bots fill, and the games they start ("gameplay:" + id),
// each a `GameTable`. Everything lives in memory. A user is known by the id of the socket's token, never by a frame.
class Games {
public:
    static constexpr double FirstBotAfter = 2;  // Seconds after the room opened.
    static constexpr double NextBotAfter = 0.5;
    static constexpr std::string_view RoomPrefix = "auto_room:";
    static constexpr std::string_view GamePrefix = "gameplay:";

    // A frame to every socket of the user that joined the topic.
    using Push = std::function<void(const std::string& userId, const std::string& topic, const std::string& frame)>;

    Games(Push push, bool scripted, double now) : _push(std::move(push)), _scripted(scripted), _now(now) {}

    static bool IsGameTopic(std::string_view topic) {
        return topic.starts_with(RoomPrefix) || topic.starts_with(GamePrefix);
    }

    // The body of the answer to a rating join: the running game, else a waiting room.
    platform::Json JoinRating(const std::string& userId, const std::string& username);

    // The reply payload ({"status", "response"}) to a frame of one of the topics.
    platform::Json Receive(const std::string& userId, const std::string& topic, const std::string& event,
                           const platform::Json& payload);

    void Tick(double now);

    GameTable* FindTable(const std::string& gameId);
    // Called with each table as its game starts, for tools that watch the games.
    std::function<void(GameTable&)> TableOpened;
    // The game the user sits at and that has not ended; empty when none.
    std::string RunningGameOf(const std::string& userId) const;
    int RunningCount() const;

private:
    struct Room {
        std::string Id;
        std::vector<GameTable::Seat> Seats;
        double OpenedAt = 0;
        double NextBotAt = 0;
        std::string GameId; // Set once the game started.
    };

    platform::Json RoomCommand(const Room& room, std::string_view type) const;
    // `later`: on the next tick, once the join that asked for it has been answered.
    void PushRoom(const Room& room, std::string_view type, bool later = false);
    void StartGame(Room& room);
    platform::Json ReceiveRoom(const std::string& userId, Room& room, const std::string& event);
    platform::Json ReceiveGame(const std::string& userId, GameTable& table, const std::string& event,
                               const platform::Json& payload);
    void Deliver(const std::string& gameId, int seat, const GameCommand& command);

    Push _push;
    bool _scripted;
    double _now;
    int _made = 0;
    std::map<std::string, Room> _rooms;
    std::vector<std::array<std::string, 3>> _later; // User, topic, frame.
    std::map<std::string, std::unique_ptr<GameTable>> _tables;
};

} // namespace qv::server
