#pragma once

#include "engine/model/GameRules.h"
#include "platform/data/Json.h"
#include "server/GameTable.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qv::server {

class Bank;

// The free rooms ("custom_room:" + id): made by a user with a name, a passcode, a chips bet and rules, joined with the
// passcode, started once three seated users confirmed. Their games run on the same tables as the rating games. A
// passcode is never shown: lists and commands only say whether a room has one. Each member's bet is held from its
// seat's join until it leaves or the game is settled. After a few wrong passcodes a user waits before trying that
// room again.
class FreeRooms {
public:
    static constexpr std::string_view Prefix = "custom_room:";
    static constexpr std::size_t LongestName = 12; // Characters.
    static constexpr int FreeTries = 3;              // Wrong passcodes a user may try on a room before waiting.
    static constexpr double FirstWait = 30;          // Seconds; it doubles with each wrong try after that...
    static constexpr double LongestWait = 15 * 60;   // ...up to this.

    using Push = std::function<void(const std::string& userId, const std::string& topic, const std::string& frame)>;
    // Starts the room's game, whose seats take the bets held on the room along; the game's id.
    using Start = std::function<std::string(const std::vector<GameTable::Seat>& seats, const GameRules& rules, int bet,
                                            const std::string& roomId)>;
    // Whether the game still runs.
    using Running = std::function<bool(const std::string& gameId)>;

    FreeRooms(Push push, Start start, Running running, bool scripted)
        : _push(std::move(push)), _start(std::move(start)), _running(std::move(running)), _scripted(scripted) {}

    void SetBank(Bank* bank) { _bank = bank; }
    // The next number of a sequence ("rooms"); by default counted in memory from 1.
    void SetIds(std::function<std::string(const std::string& sequence)> ids) { _ids = std::move(ids); }
    // Whether a user has an open socket; without it every user counts as online.
    void SetPresence(std::function<bool(const std::string& userId)> online) { _online = std::move(online); }

    // Every free room's game is a full one of this type, never a short one.
    static constexpr int GameType = 0;
    // Which rooms of others a list shows; none of a filter is none asked for.
    struct Filter {
        bool Open = false; // Only rooms with a free seat.
        std::optional<int> GameType;
        std::optional<bool> Short;
    };

    struct Made {
        std::string RoomId;
        int Code = 0; // 3 for a bet above the user's chips.
        std::string Reason;
    };
    // The owner sits in it at once, its bet held. The name is cut to `LongestName` characters.
    Made Create(const std::string& userId, const std::string& username, const std::string& name, int bet,
                const std::string& rulesText, const std::string& passcode);

    // The reply payload to a frame on one of the rooms' topics.
    platform::Json Receive(const std::string& userId, const std::string& topic, const std::string& event,
                           const platform::Json& payload);

    // {"user_id", "rooms", "member_rooms", "member_games"}; the filter picks the rooms of others.
    platform::Json List(const std::string& userId, const Filter& filter) const;
    platform::Json List(const std::string& userId, bool open) const { return List(userId, Filter{.Open = open}); }

    // A user sits in at most so many waiting rooms and running games at once.
    static constexpr int MostRooms = 10;
    // The rooms the user sits in whose games have not started.
    int WaitingRoomsOf(const std::string& userId) const;
    // The user's last socket has gone: the waiting rooms the user sits in hear "player_disconnect".
    void Disconnected(const std::string& userId);

    // Refused (a reason) unless the inviter sits in the waiting room and the passcode is the room's.
    std::optional<std::string> CheckInvite(const std::string& inviterId, const std::string& roomId,
                                           const std::string& passcode) const;

    void Tick(double now);

    int Waiting() const;

private:
    struct Member {
        std::string UserId;
        std::string Username;
        bool Confirmed = false;
        bool IsBot = false;
        bool Away = false; // Its socket went; told to the room once, until it joins again.
    };
    struct Room {
        std::string Id;
        std::string Name;
        std::string Owner;
        std::string Passcode;
        int Bet = 0;
        GameRules Rules;
        std::vector<Member> Members;
        std::string GameId; // Set once the game started.
    };

    platform::Json Command(const Room& room, std::string_view type, int actionPlayer = 0) const;
    platform::Json Info(const Room& room) const;
    // `later`: on the next tick, once the join that caused it has been answered.
    // To the room's users and to `alsoTo`, when given.
    void PushRoom(const Room& room, std::string_view type, int actionPlayer = 0, bool later = false,
                  const std::string& alsoTo = {});
    void StartGame(Room& room);
    static const Member* MemberOf(const Room& room, const std::string& userId);
    // The room's users' bets go back as they leave it, or as it closes.
    void Release(const Room& room, const std::string& userId);
    void Drop(std::map<std::string, Room>::iterator room);
    // Why a passcode may not be tried now; none when it may.
    std::optional<std::string> Waits(const std::string& userId, const std::string& roomId) const;
    void Tried(const std::string& userId, const std::string& roomId, bool right);
    bool IsOnline(const Member& member) const;

    Push _push;
    Start _start;
    Running _running;
    bool _scripted;
    Bank* _bank = nullptr;
    std::function<std::string(const std::string&)> _ids;
    std::function<bool(const std::string&)> _online;
    int _made = 0;
    double _now = 0;
    std::map<std::string, Room> _rooms;
    struct Tries {
        int Wrong = 0;
        double Until = 0; // No try before then.
    };
    std::map<std::pair<std::string, std::string>, Tries> _tries; // By user and room.
    std::vector<std::array<std::string, 3>> _later; // User, topic, frame.
};

} // namespace qv::server
