#pragma once

#include "platform/data/Json.h"
#include "server/GameTable.h"
#include "server/Rooms.h"

#include <functional>
#include <array>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace qv::server {

class Bank;

// The rating games: waiting rooms ("auto_room:" + id) that bots fill, and the games they start ("gameplay:" + id),
// each a `GameTable`; the free rooms (`FreeRooms`) start theirs on the same tables. Games live in memory; with a
// `Bank` a seat's bet is held from its join and paid out at the end. A user is known by the id of the socket's
// token, never by a frame.
class Games {
public:
    static constexpr double FirstBotAfter = 2;  // Seconds after the room opened.
    static constexpr double NextBotAfter = 0.5;
    static constexpr double SettleRetry = 5; // Seconds before a game the store failed to settle is tried again.
    static constexpr std::string_view RoomPrefix = "auto_room:";
    static constexpr std::string_view GamePrefix = "gameplay:";
    static constexpr int AdsBonusRating = 10; // Rating points a rewarded video adds to a finished rating game.

    // A frame to every socket of the user that joined the topic.
    using Push = std::function<void(const std::string& userId, const std::string& topic, const std::string& frame)>;

    // A frame on "lobby" to the user's sockets.
    using Notify =
        std::function<void(const std::string& userId, const std::string& event, const platform::Json& payload)>;

    Games(Push push, bool scripted, double now);

    // The frame that pushes a seat's command on a game's topic, and the reply payload that answers with one.
    static std::string CommandFrame(const std::string& topic, const GameCommand& command);
    static platform::Json CommandReply(const GameCommand& command);

    // Without one, no chips are bet and no ratings change.
    void SetBank(Bank* bank);
    // The next number of a sequence ("games", "rooms", "refs"); by default counted in memory from 1.
    using Ids = std::function<std::int64_t(const std::string& sequence)>;
    void SetIds(Ids ids);
    // Where a failure of the store while a game is settled is told; it is tried again later.
    void SetLog(std::function<void(const std::string&)> log) { _log = std::move(log); }
    void SetNotify(Notify notify) { _notify = std::move(notify); }
    // Told of each user who finished a game, once a game.
    void SetPlayed(std::function<void(const std::string& userId)> played) { _played = std::move(played); }
    // A frame on the user's "lobby"; a notification's "notification_data" gets the next "ref" unless it has one.
    void NotifyUser(const std::string& userId, const std::string& event, platform::Json payload);

    static bool IsGameTopic(std::string_view topic) {
        return topic.starts_with(RoomPrefix) || topic.starts_with(GamePrefix) || topic.starts_with(FreeRooms::Prefix);
    }

    // True when the user sits at no running game nor waits in a room, and has fewer chips than a rating game's bet.
    bool IsShortForRating(const std::string& userId);

    FreeRooms& Free() { return _free; }
    // Sends the invitation to the invitee's lobby; a reason when it is refused.
    std::optional<std::string> Invite(const std::string& inviterId, const std::string& inviteeId,
                                      const std::string& roomId, const std::string& passcode);

    // The body of the answer to a rating join: the running game, else a waiting room, whose seat holds the bet;
    // none when the bet cannot be held.
    std::optional<platform::Json> JoinRating(const std::string& userId, const std::string& username);

    // The reply payload ({"status", "response"}) to a frame of one of the topics.
    platform::Json Receive(const std::string& userId, const std::string& topic, const std::string& event,
                           const platform::Json& payload);

    void Tick(double now);

    GameTable* FindTable(const std::string& gameId);
    // Called with each table as its game starts, for tools that watch the games.
    std::function<void(GameTable&)> TableOpened;
    // The name of a bot that sits or sat at one of the tables; none for an id that is no bot's.
    std::optional<std::string> BotName(const std::string& id) const;
    // Called with each game once it is paid out, with what the final record adds ("details" by seat...).
    std::function<void(const std::string& gameId, const platform::Json& settled)> GameSettled;
    // The game the user sits at and that has not ended; empty when none.
    std::string RunningGameOf(const std::string& userId) const;
    int RunningCount() const;
    // Running games of free rooms.
    int RunningFreeCount() const;
    // The room type (1 rating, 2 free room) of the running game the user sits at; 0 when none (GamesPresence.cpp).
    int RunningRoomTypeOf(const std::string& userId) const;

    // Whether a user has an open socket.
    void SetPresence(std::function<bool(const std::string& userId)> online);
    // The user's last socket has gone.
    void SocketGone(const std::string& userId);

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
    // A table for the seats, which take their bets held on the waiting room `stakeId` along; its id.
    std::string StartTable(const std::vector<GameTable::Seat>& seats, const GameRules& rules, int roomType, int bet,
                           const std::string& stakeId);
    // A room's waiting seat is left: its bet goes back.
    void LeaveRoom(Room& room, const std::string& userId);
    std::string NextId(const std::string& sequence);
    // Pays out a game that ended, once.
    void Settle(const std::string& gameId);
    // The final record of a seat: the table's view and what the settling added.
    platform::Json FinalRecord(const std::string& gameId, GameTable& table, int seat);
    platform::Json SendGift(const std::string& userId, GameTable& table, const platform::Json& payload);
    // A phrase or a smile of the catalogue to the table (GameChat.cpp).
    platform::Json SendChat(const std::string& userId, GameTable& table, const platform::Json& payload);
    // A seat's own switch for phrases and smiles, or for gifts, which every later command tells the others.
    static platform::Json SetChatSwitch(GameTable& table, int seat, bool gifts, const platform::Json& payload);
    // Each seat's chat switches from the profile it started with; a bot takes everything.
    static void SetChatSettings(GameTable& table, const platform::Json& profiles);
    // The rewarded-video bonus of a seat of a finished rating game (AdsBonus.cpp): taken once, it answers "ads_bonus"
    // and every later final record of the seat holds it.
    platform::Json ClaimAdsBonus(const std::string& userId, GameTable& table);
    bool AdsBonusAllowed(const std::string& gameId, const GameTable& table, int seat) const;
    // "is_reward_ads_allowed", "reward_ads_applied" and "reward_ads_position" of a seat's final record.
    void AddAdsFields(const std::string& gameId, const GameTable& table, int seat, platform::Json& command) const;
    platform::Json ReceiveRoom(const std::string& userId, Room& room, const std::string& event);
    platform::Json ReceiveGame(const std::string& userId, GameTable& table, const std::string& event,
                               const platform::Json& payload);
    void Deliver(const std::string& gameId, int seat, const GameCommand& command);
    // A "chat_message" of `seat` to every user seat, each in its own view; `fill` sets what the message carries.
    void DeliverChat(GameTable& table, int seat, const std::function<void(GameCommand&)>& fill);

    Push _push;
    bool _scripted;
    double _now;
    Ids _ids;
    std::map<std::string, std::int64_t> _counted; // The sequences without `_ids`.
    std::map<std::string, Room> _rooms;
    std::vector<std::array<std::string, 3>> _later; // User, topic, frame.
    std::map<std::string, std::unique_ptr<GameTable>> _tables;
    std::set<std::string> _live;                  // The tables not yet settled, which the ticks drive.
    std::map<std::string, std::string> _playing;  // The game of each user at a table not yet settled.

    // What a game bet and, once it ended, what it paid.
    struct Stakes {
        int RoomType = 1;
        int Bet = 0;
        platform::Json UsersBefore;
        std::optional<platform::Json> Settled;
        double RetryAt = 0; // After the store failed to settle it.
        std::set<int> AdsBonusTaken; // Seats.
    };
    std::map<std::string, Stakes> _stakes;
    Bank* _bank = nullptr;
    Notify _notify;
    std::function<void(const std::string&)> _played;
    std::function<void(const std::string&)> _log;
    FreeRooms _free;
};

} // namespace qv::server
