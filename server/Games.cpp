/*
 * Seats users in waiting rooms for rating games, runs the tables of rating and free games, and
 * answers each message a user sends on a topic. Receive picks the handler by topic and returns the
 * reply, while frames for the seats go out through _push. Tick must be called regularly: it fills
 * rooms with bots, starts games, moves the tables' clocks and settles finished games. A bet is
 * held under the room's id, moved to the game's id in StartTable and paid out once in Settle.
 * _live holds the games not yet settled; _tables and _stakes keep their entries after that.
 */
#include "server/Games.h"

#include "core/records/json/JsonWriter.h"
#include "server/Bank.h"
#include "server/Channels.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace qv::server {

using namespace platform;

// Wraps a seat's command as a successful reply. A refused move also goes this way, as a
// validation_error command, so success here means only that the message was answered.
Json Games::CommandReply(const GameCommand& command) {
    return Channels::Ok({{"type", "command"}, {"command", command.ToJSON()}});
}

namespace {

// Reads a whole number sent either as a JSON integer or as text, so 12 and "12" both give 12. A
// missing key, a fraction, a boolean or a payload that is not an object gives none.
std::optional<int> Number(const Json& payload, const char* key) {
    const Json value = payload.is_object() ? payload.value(key, Json()) : Json();
    const std::string text = value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses text with a tail, such as "12a", which from_chars alone would read as
    // 12. A value too large for int comes back as an error, and a leading plus or space is refused
    // too; "-3" is accepted, so callers check the range themselves.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// A card id, "0" to "23"; none for anything else.
std::optional<std::string> CardId(const Json& payload, const char* key) {
    const auto number = Number(payload, key);
    const Json value = payload.value(key, Json());
    // Comparing with the number's own text keeps one spelling per card: "7" passes, while "07"
    // parses to 7 but is refused, and so is a bare JSON 7.
    if (!number || *number < 0 || *number > 23 || !value.is_string() || value.get<std::string>() != std::to_string(*number))
        return std::nullopt;
    return std::to_string(*number);
}

// Carries a code and a reason under an error status, unlike a refused move, which shows the seat
// its current view. SendGift uses it when the chips do not suffice.
Json ErrorReply(int code, std::string_view reason) {
    return Json{{"status", "error"},
                {"response", {{"type", "error"}, {"error", {{"code", code}, {"reason", reason}, {"event", ""}}}}}};
}

// Accepts just the texts "0" and "1". A missing key arrives here as null and fails, so a field
// checked this way is required; true and false are refused as well.
bool IsFlag(const Json& value) {
    return value.is_string() && (value == "0" || value == "1");
}

} // namespace

// The free rooms get callbacks instead of a pointer to this object: one to push, one to start a
// table with room type 2, one to ask whether a game still runs. They capture this, so the object
// has to stay at one address for as long as _free may call them.
Games::Games(Push push, bool scripted, double now)
    : _push(std::move(push)), _scripted(scripted), _now(now),
      _free([this](const std::string& userId, const std::string& topic,
                   const std::string& frame) { _push(userId, topic, frame); },
            [this](const std::vector<GameTable::Seat>& seats, const GameRules& rules, int bet,
                   const std::string& roomId) { return StartTable(seats, rules, 2, bet, roomId); },
            [this](const std::string& gameId) {
                const GameTable* table = FindTable(gameId);
                return table && !table->IsFinished();
            },
            scripted) {
    // Free rooms draw from the same sequences as this class, so ids made on either side from one
    // sequence do not collide.
    _free.SetIds([this](const std::string& sequence) { return NextId(sequence); });
}

void Games::SetBank(Bank* bank) {
    _bank = bank;
    _free.SetBank(bank);
}

void Games::SetIds(Ids ids) {
    _ids = std::move(ids);
}

// Takes the next number from the _ids callback when one is set, otherwise counts in memory, where
// a new sequence starts at 1. Rooms and games share the "games" sequence: if nothing else draws
// from it, room "r1" starts game "g2".
std::string Games::NextId(const std::string& sequence) {
    return std::to_string(_ids ? _ids(sequence) : ++_counted[sequence]);
}

// A user who already waits in a room or plays a running game is not short, whatever their balance,
// because JoinRating returns them to that place without holding another bet. Without a bank nobody
// is short.
bool Games::IsShortForRating(const std::string& userId) {
    const bool waiting = std::ranges::any_of(_rooms, [&](const auto& entry) {
        return entry.second.GameId.empty() &&
               std::ranges::any_of(entry.second.Seats, [&](const auto& seat) { return seat.UserId == userId; });
    });
    return _bank && !waiting && RunningGameOf(userId).empty() && _bank->Chips(userId) < Bank::RatingBet;
}

// _live also holds games that are finished but not settled, so each one is checked against its
// table before it counts.
int Games::RunningFreeCount() const {
    return static_cast<int>(std::ranges::count_if(_live, [&](const std::string& id) {
        const auto stakes = _stakes.find(id);
        return !_tables.at(id)->IsFinished() && stakes != _stakes.end() && stakes->second.RoomType == 2;
    }));
}

// Returns the reason for a refusal, or none when the request is accepted. The room and passcode
// are checked first, then the invitee, who must be a user the bank knows and not the inviter;
// without a bank every invitee is refused.
std::optional<std::string> Games::Invite(const std::string& inviterId, const std::string& inviteeId,
                                         const std::string& roomId, const std::string& passcode) {
    if (const auto refused = _free.CheckInvite(inviterId, roomId, passcode))
        return refused;
    if (!_bank || !_bank->IsUser(inviteeId) || inviteeId == inviterId)
        return "no such invitee";
    const Json inviter = _bank->Profile(inviterId).value_or(Json::object());
    const Json invitee = _bank->Profile(inviteeId).value_or(Json::object());
    const Json friends = invitee.value("friends_setting", Json::object());
    // Only an explicit false blocks the invitation. A profile without this setting, or with
    // friends_setting that is not an object, counts as allowing it.
    if (friends.is_object() && friends.value("allow_game_invites", true) == false)
        return std::nullopt; // The invitee takes no invitations; the inviter is not told.
    NotifyUser(inviteeId, "notification:invite_to_free_game",
               Json{{"notification_data",
                     {{"type", "invite_to_free_game"},
                      {"room_id", roomId},
                      {"pass_code", passcode},
                      {"sender_id", inviterId},
                      {"sender_username", inviter.value("username", "")},
                      {"sender_avatar", inviter.value("avatar", "")},
                      {"sender_league", inviter.value("league", 0)}}}});
    return std::nullopt;
}

// Takes the payload by value because it may add a ref number to notification_data. A ref already
// there is kept, and the number is drawn even when no _notify callback is set.
void Games::NotifyUser(const std::string& userId, const std::string& event, Json payload) {
    if (payload.contains("notification_data") && payload["notification_data"].is_object() &&
        !payload["notification_data"].contains("ref"))
        payload["notification_data"]["ref"] = std::stoll(NextId("refs"));
    if (_notify)
        _notify(userId, event, payload);
}

// Looks through finished tables too, so a bot's name can still be found after its game has ended.
std::optional<std::string> Games::BotName(const std::string& id) const {
    for (const auto& [gameId, table] : _tables)
        for (int seat = 1; seat <= SeatCount; ++seat)
            if (table->SeatAt(seat).IsBot && table->SeatAt(seat).UserId == id)
                return table->SeatAt(seat).Username;
    return std::nullopt;
}

// Gives an empty string when the user has no running game. An entry in _playing can outlast the
// game until Settle removes it, hence the check of the table itself.
std::string Games::RunningGameOf(const std::string& userId) const {
    const auto playing = _playing.find(userId);
    if (playing == _playing.end() || _tables.at(playing->second)->IsFinished())
        return {};
    return playing->second;
}

int Games::RunningCount() const {
    return static_cast<int>(
        std::ranges::count_if(_live, [&](const std::string& id) { return !_tables.at(id)->IsFinished(); }));
}

GameTable* Games::FindTable(const std::string& gameId) {
    const auto found = _tables.find(gameId);
    return found == _tables.end() ? nullptr : found->second.get();
}

// Gives the place where the user should go: the running game, or a waiting room with the ids
// seated in it. None means the bank would not hold the bet. Asking again while waiting returns the
// same room and holds nothing more.
std::optional<Json> Games::JoinRating(const std::string& userId, const std::string& username) {
    if (const std::string game = RunningGameOf(userId); !game.empty())
        return Json{{"server", "gameplay"}, {"id", game}, {"players", Json::array()}};
    // A room this user already waits in, else one with a free seat, else a new one.
    Room* room = nullptr;
    // Neither search stops at the first hit, so among several suitable rooms the last in the map's
    // order is taken. Rooms whose game has started are passed over.
    for (auto& [id, candidate] : _rooms)
        if (candidate.GameId.empty() &&
            std::ranges::any_of(candidate.Seats, [&](const auto& seat) { return seat.UserId == userId; }))
            room = &candidate;
    if (!room)
        for (auto& [id, candidate] : _rooms)
            if (candidate.GameId.empty() && candidate.Seats.size() < SeatCount)
                room = &candidate;
    const bool seated = room != nullptr &&
                        std::ranges::any_of(room->Seats, [&](const auto& seat) { return seat.UserId == userId; });
    if (!seated) {
        // The seat is taken with its bet, or not at all.
        if (!room) {
            const std::string id = "r" + NextId("games");
            // The bet is held before the room is created, so a refusal leaves no empty room
            // behind, though the id's number is used up.
            if (_bank && !_bank->Hold(id, userId, Bank::RatingBet))
                return std::nullopt;
            room = &_rooms[id];
            room->Id = id;
            room->OpenedAt = _now;
            room->NextBotAt = _now + FirstBotAfter;
        } else if (_bank && !_bank->Hold(room->Id, userId, Bank::RatingBet)) {
            return std::nullopt;
        }
        room->Seats.push_back({userId, username, false});
    }
    Json players = Json::array();
    for (const auto& seat : room->Seats)
        players.push_back(seat.UserId);
    return Json{{"server", "auto_room"}, {"id", room->Id}, {"players", players}};
}

// Numbers in this command go out as text. The gamestate is "0" while the room waits and "1" once
// it has a game, and created_game_id is present only in the second case.
Json Games::RoomCommand(const Room& room, std::string_view type) const {
    Json players = Json::array();
    for (const auto& seat : room.Seats)
        players.push_back({{"id", seat.UserId}, {"username", seat.Username}});
    Json command = {{"type", type},         {"id", room.Id},          {"table_size", std::to_string(SeatCount)},
                    {"league", "1"},        {"gamestate", room.GameId.empty() ? "0" : "1"},
                    {"players", players}};
    if (!room.GameId.empty())
        command["created_game_id"] = room.GameId;
    return command;
}

// Sends one frame, built once, to every user in the room and skips the bots. With later set the
// frame is queued in _later and leaves at the start of the next Tick.
void Games::PushRoom(const Room& room, std::string_view type, bool later) {
    const std::string topic = std::string(RoomPrefix) + room.Id;
    const std::string frame =
        Channels::Frame(topic, "auto_room:command", Json{{"type", "command"}, {"command", RoomCommand(room, type)}}, Json());
    for (const auto& seat : room.Seats)
        if (!seat.IsBot) {
            if (later)
                _later.push_back({seat.UserId, topic, frame});
            else
                _push(seat.UserId, topic, frame);
        }
}

// GameId must be set before the push, since RoomCommand reads it to tell the users which game to
// join. It also closes the room to JoinRating and to leaving.
void Games::StartGame(Room& room) {
    room.GameId = StartTable(room.Seats, GameRules{}, 1, _bank ? Bank::RatingBet : 0, room.Id);
    PushRoom(room, "game_start");
}

// Gives the seat up and releases its bet from the room's id. This holds only before the game
// starts, because StartTable then moves the bets to the game's id.
void Games::LeaveRoom(Room& room, const std::string& userId) {
    std::erase_if(room.Seats, [&](const auto& seat) { return seat.UserId == userId; });
    if (_bank)
        _bank->Release(room.Id, userId);
}

// Creates the table for rating rooms (type 1) and free rooms (type 2) alike and returns the new
// game's id. The stakeId is the id the bets were held under so far, and seat i of the vector
// becomes seat i + 1 at the table.
std::string Games::StartTable(const std::vector<GameTable::Seat>& seats, const GameRules& rules, int roomType,
                              int bet, const std::string& stakeId) {
    const std::string gameId = "g" + NextId("games");
    if (_bank)
        _bank->MoveHeld(stakeId, gameId);
    Stakes& stakes = _stakes[gameId];
    stakes.RoomType = roomType;
    stakes.Bet = bet;
    // Profiles are taken before play, keyed "1" to "3" by seat. Settle later hands them to the
    // bank, and the chat settings are read from them. Bots, and all seats when there is no bank,
    // get a BotProfile.
    stakes.UsersBefore = Json::object();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        const GameTable::Seat& seat = seats[i];
        const std::string key = std::to_string(i + 1);
        if (seat.IsBot || !_bank) {
            stakes.UsersBefore[key] = Bank::BotProfile(seat.UserId, seat.Username);
            continue;
        }
        stakes.UsersBefore[key] = _bank->Profile(seat.UserId).value_or(Bank::BotProfile(seat.UserId, seat.Username));
        _playing[seat.UserId] = gameId;
    }
    // The lambda copies gameId because it outlives this call. Deliver looks the table up by that
    // id, so a command sent before the table is stored in _tables is dropped.
    auto table = std::make_unique<GameTable>(
        gameId, seats, rules, [this, gameId](int seat, const GameCommand& command) { Deliver(gameId, seat, command); },
        _now);
    table->SetRoom(roomType, bet);
    SetChatSettings(*table, stakes.UsersBefore);
    _tables[gameId] = std::move(table);
    _live.insert(gameId);
    // Called last, when the table is already in _tables and _live, so the callback can look the
    // game up by its id.
    if (TableOpened)
        TableOpened(*_tables[gameId]);
    return gameId;
}

// Pays a finished game out once and takes it off _live. A second call returns at once because
// Settled is set. If the bank throws, Settled stays empty and the game stays live, so a later call
// tries again.
void Games::Settle(const std::string& gameId) {
    GameTable* table = FindTable(gameId);
    Stakes& stakes = _stakes[gameId];
    if (!table || !table->IsFinished() || stakes.Settled)
        return;
    if (_bank) {
        std::vector<Bank::Seat> seats;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const GameTable::Seat& at = table->SeatAt(seat);
            const auto place = table->State().Result.find(seat);
            // A seat missing from the result is passed to the bank with place 0.
            seats.push_back(
                {at.UserId, at.Username, at.IsBot, place == table->State().Result.end() ? 0 : place->second});
        }
        stakes.Settled = _bank->Settle(gameId, seats, stakes.Bet, stakes.RoomType == 1, stakes.UsersBefore);
    } else {
        stakes.Settled = Json::object();
    }
    _live.erase(gameId);
    std::vector<std::string> users;
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (const GameTable::Seat& at = table->SeatAt(seat); !at.IsBot && !at.UserId.empty()) {
            // A finished game no longer counts as running, so the user may have started another
            // before this one was settled. The entry is erased only if it still names this game;
            // otherwise the newer game would be lost.
            if (const auto playing = _playing.find(at.UserId); playing != _playing.end() && playing->second == gameId)
                _playing.erase(playing);
            users.push_back(at.UserId);
        }
    if (GameSettled)
        GameSettled(gameId, *stakes.Settled);
    // The game is paid whatever follows; a count of games the store fails to keep is only logged.
    for (const std::string& user : users)
        try {
            // Each user has their own try, so one failure neither skips the users after them nor
            // reaches Tick, which would log the paid game as unsettled.
            if (_played)
                _played(user);
        } catch (const std::exception& failure) {
            if (_log)
                _log("the games played by " + user + " are not counted: " + failure.what());
        }
}

// Settles first, so a user who asks before the next Tick still gets the payout in the answer. The
// bank's fields are then laid over the seat's view and replace those of the same name.
Json Games::FinalRecord(const std::string& gameId, GameTable& table, int seat) {
    Settle(gameId);
    Json command = table.ViewFor(seat, "update_game_done").ToJSON();
    const auto stakes = _stakes.find(gameId);
    if (stakes != _stakes.end() && stakes->second.Settled)
        for (const auto& [key, value] : stakes->second.Settled->items())
            command[key] = value;
    AddAdsFields(gameId, table, seat, command);
    return Channels::Ok({{"type", "command"}, {"command", command}});
}

// Checks the whole request before any chips move, so a malformed gift costs nothing. The receiver
// must sit at another seat of this table; if none matches, receiver stays 0 and the gift is
// refused. The user must have a seat here, which Receive has checked.
Json Games::SendGift(const std::string& userId, GameTable& table, const Json& payload) {
    const int seat = *table.SeatOf(userId);
    const auto refused = [&] { return CommandReply(table.ViewFor(seat, "validation_error")); };
    const Json receiverId = payload.is_object() ? payload.value("receiver_id", Json()) : Json();
    const Json product = payload.is_object() ? payload.value("product_id", Json()) : Json();
    const auto count = Number(payload, "count");
    if (!receiverId.is_string() || !product.is_string() || !count || *count < 1 || *count > Bank::MaxGiftCount ||
        !IsFlag(payload.value("private", Json())) || !IsFlag(payload.value("anon", Json())))
        return refused();
    int receiver = 0;
    for (int other = 1; other <= SeatCount; ++other)
        if (other != seat && table.SeatAt(other).UserId == receiverId.get<std::string>())
            receiver = other;
    const auto price = Bank::GiftPrice(product.get<std::string>());
    if (!receiver || !price)
        return refused();
    // The full price is paid at once: at 50 chips apiece, a count of 3 takes 150. The gift is
    // shown only after the payment succeeds.
    if (_bank && !_bank->Pay(userId, *price * *count))
        return ErrorReply(6, "not enough chips for the gift");
    DeliverChat(table, seat, [&](GameCommand& command) {
        command.Receiver = receiver;
        command.ReceiverId = receiverId.get<std::string>();
        command.ChatCodename = product.get<std::string>();
        command.ChatType = 2;
        command.Priv = payload.value("private", "0") == "1";
        command.Anon = payload.value("anon", "0") == "1";
    });
    return Channels::Ok();
}

// Sends a chat command to every user at the table, the sender included. Each gets a view made for
// their own seat, so hidden cards stay hidden, and fill then adds the fields that are the same for
// all.
void Games::DeliverChat(GameTable& table, int seat, const std::function<void(GameCommand&)>& fill) {
    for (int to = 1; to <= SeatCount; ++to) {
        if (table.SeatAt(to).IsBot)
            continue;
        GameCommand command = table.ViewFor(to, "chat_message");
        command.Player = command.Sender = seat;
        command.SenderId = table.SeatAt(seat).UserId;
        fill(command);
        Deliver(table.Id(), to, command);
    }
}

void Games::Deliver(const std::string& gameId, int seat, const GameCommand& command) {
    GameTable* table = FindTable(gameId);
    if (!table)
        return;
    const std::string topic = std::string(GamePrefix) + gameId;
    _push(table->SeatAt(seat).UserId, topic, CommandFrame(topic, command));
}

std::string Games::CommandFrame(const std::string& topic, const GameCommand& command) {
    // The record's own text, made compact, rather than a tree parsed from it and written again; one buffer.
    const std::string record = RecordText(command);
    std::string frame;
    // The fixed text takes 88 characters and the topic's quotes 2 more, so the spare 100 covers
    // the envelope and the buffer normally does not grow.
    frame.reserve(record.size() + topic.size() + 100);
    frame += R"({"topic":)" + WriteJson(topic) + R"(,"event":"gameplay:command","payload":{"type":"command","command":)";
    AppendCompactJson(frame, record);
    frame += R"(},"ref":null})";
    return frame;
}

// Advances everything to the given time. The order matters: _now is set first because tables
// started below take it as their starting time, and rooms are erased last, after their games had
// the chance to settle.
void Games::Tick(double now) {
    _now = now;
    // The queue is emptied before it is sent. These frames wait for a Tick so that the reply to
    // the join that caused them can be returned first.
    for (const auto& [userId, topic, frame] : std::exchange(_later, {}))
        _push(userId, topic, frame);
    for (auto& [id, room] : _rooms) {
        // Rooms already playing need nothing more here. An empty room gets no bots, but JoinRating
        // may seat the next user in it.
        if (!room.GameId.empty() || room.Seats.empty())
            continue;
        if (room.Seats.size() >= SeatCount) { // Filled by users alone.
            StartGame(room);
            continue;
        }
        if (room.NextBotAt > now)
            continue;
        // At most one bot joins a room per Tick. In room "r7" with one user waiting, the first is
        // "bot-r7-2", shown as "Bot 2"; after NextBotAfter comes "bot-r7-3", which fills the room
        // and starts the game in the same Tick.
        const int bot = static_cast<int>(room.Seats.size()) + 1;
        room.Seats.push_back({"bot-" + room.Id + "-" + std::to_string(bot), "Bot " + std::to_string(bot), true});
        room.NextBotAt = now + NextBotAfter;
        PushRoom(room, "player_joined");
        if (room.Seats.size() == SeatCount)
            StartGame(room);
    }
    _free.Tick(now);
    // Runs over a copy of the ids because Settle erases from _live during the loop.
    for (const std::string& id : std::vector<std::string>(_live.begin(), _live.end())) {
        GameTable& table = *_tables.at(id);
        table.Tick(now);
        if (!table.IsFinished() || _stakes[id].RetryAt > now)
            continue;
        try {
            Settle(id);
        } catch (const std::exception& failure) {
            // A failed settlement is put off by SettleRetry rather than tried on every Tick, and
            // the loop goes on with the other games.
            _stakes[id].RetryAt = now + SettleRetry;
            if (_log)
                _log("game " + id + " is not settled yet: " + failure.what());
        }
    }
    // A waiting room is done with once its game is paid out.
    std::erase_if(_rooms, [&](const auto& entry) {
        return !entry.second.GameId.empty() && !_live.contains(entry.second.GameId);
    });
}

// Free-room topics are handed on whole; for the rest the id is what follows the prefix. Someone
// without a seat gets the same answer as for a game that does not exist. A failed join has its own
// form of reply, other events are refused as an unmatched topic.
Json Games::Receive(const std::string& userId, const std::string& topic, const std::string& event,
                    const Json& payload) {
    if (topic.starts_with(FreeRooms::Prefix))
        return _free.Receive(userId, topic, event, payload);
    if (topic.starts_with(RoomPrefix)) {
        const auto room = _rooms.find(topic.substr(RoomPrefix.size()));
        if (room == _rooms.end())
            return event == "phx_join" ? Channels::JoinResult(false) : Channels::Refused("unmatched topic");
        return ReceiveRoom(userId, room->second, event);
    }
    GameTable* table = FindTable(topic.substr(GamePrefix.size()));
    if (!table || !table->SeatOf(userId))
        return event == "phx_join" ? Channels::JoinResult(false) : Channels::Refused("unmatched topic");
    return ReceiveGame(userId, *table, event, payload);
}

// Serves only users seated in the room. The room stays reachable until its game is settled, so a
// user who reconnects in the meantime can join it and be told of the game.
Json Games::ReceiveRoom(const std::string& userId, Room& room, const std::string& event) {
    const bool seated = std::ranges::any_of(room.Seats, [&](const auto& seat) { return seat.UserId == userId; });
    if (event == "phx_join") {
        if (!seated)
            return Channels::JoinResult(false);
        if (!room.GameId.empty())
            PushRoom(room, "game_start", true); // A late rejoin still learns of the game.
        return Channels::JoinResult(true);
    }
    if (!seated)
        return Channels::Refused("unmatched topic");
    if (event == "auto_room:update_room")
        return Channels::Ok({{"type", "command"}, {"command", RoomCommand(room, "update_room")}});
    if (event == "auto_room:leave") {
        // Once the game exists, leaving the room changes nothing, as the bet already belongs to
        // the game. Before that the seat is removed first, so player_left goes to those who remain
        // and lists only them.
        if (room.GameId.empty()) {
            LeaveRoom(room, userId);
            PushRoom(room, "player_left");
        }
        return Channels::Ok();
    }
    return Channels::Refused("unknown event");
}

// Turns each event into a view, a move or a table setting. The seat comes from the user's id and
// never from the payload, so nobody can move for another seat.
Json Games::ReceiveGame(const std::string& userId, GameTable& table, const std::string& event, const Json& payload) {
    const int seat = *table.SeatOf(userId);
    const auto view = [&](std::string_view type) { return CommandReply(table.ViewFor(seat, type)); };
    // A refused move is answered with the seat's current view as validation_error, which lets the
    // client return to the true state. Malformed input takes the same path, since the && stops
    // before the table is called.
    const auto checked = [&](bool accepted) {
        if (accepted)
            return Channels::Ok();
        GameCommand refusal = table.ViewFor(seat, "validation_error");
        return CommandReply(refusal);
    };
    if (event == "phx_join") {
        table.Announce(seat, "player_joined");
        return Channels::JoinResult(true);
    }
    if (event == "gameplay:update_game")
        return view("update_game");
    if (event == "gameplay:deal")
        return view("deal");
    if (event == "gameplay:update_wait_for_bid")
        return view("update_wait_for_bid");
    if (event == "gameplay:update_wait_for_final_bid")
        return view("update_wait_for_final_bid");
    if (event == "gameplay:update_wait_for_play")
        return view("update_wait_for_play");
    // Before the end there is no final record to give, so the request is answered with the
    // ordinary update_game view.
    if (event == "gameplay:update_game_done")
        return table.IsFinished() ? FinalRecord(table.Id(), table, seat) : view("update_game");
    if (event == "gameplay:send_gift")
        return SendGift(userId, table, payload);
    if (event == "gameplay:ads_bonus")
        return ClaimAdsBonus(userId, table);
    if (event == "gameplay:bid") {
        const auto bid = Number(payload, "bid");
        return checked(bid && table.Bid(seat, *bid));
    }
    if (event == "gameplay:final_bid") {
        const auto bid = Number(payload, "bid");
        return checked(bid && table.FinalBid(seat, *bid));
    }
    if (event == "gameplay:take_widow")
        return checked(table.TakeWidow(seat));
    if (event == "gameplay:surrender")
        return checked(table.Surrender(seat));
    if (event == "gameplay:discard") {
        const auto first = CardId(payload, "card_1_id");
        const auto second = CardId(payload, "card_2_id");
        const auto firstTo = Number(payload, "card_1_status");
        const auto secondTo = Number(payload, "card_2_status");
        std::optional<int> finalBid;
        // The bid is optional here. When the key is absent the discard goes ahead without one, but
        // a bid that is present and unreadable refuses the whole move instead of being ignored.
        if (payload.is_object() && payload.contains("bid")) {
            finalBid = Number(payload, "bid");
            if (!finalBid)
                return checked(false);
        }
        return checked(first && second && firstTo && secondTo &&
                       table.Discard(seat, *first, *firstTo, *second, *secondTo, finalBid));
    }
    if (event == "gameplay:play") {
        const auto card = CardId(payload, "card_id");
        return checked(card && table.Play(seat, *card));
    }
    if (event == "gameplay:retake") {
        const Json rule = payload.is_object() ? payload.value("rule", Json()) : Json();
        return checked(rule.is_string() && table.Retake(seat, rule.get<std::string>()));
    }
    if (event == "gameplay:recover_control") {
        // The result is ignored: the reply is the same whether or not a bot was playing for the
        // seat.
        table.RecoverControl(seat);
        return Channels::Ok();
    }
    if (event == "gameplay:chat_message")
        return SendChat(userId, table, payload);
    if (event == "gameplay:update_is_game_chat_allowed" || event == "gameplay:update_is_virtual_gifts_allowed")
        return SetChatSwitch(table, seat, event == "gameplay:update_is_virtual_gifts_allowed", payload);
    // Works only when the object was built with scripted set, as it ends the game with a winner of
    // the sender's choosing.
    if (event == "gameplay:finish_game") {
        if (!_scripted)
            return Channels::Refused("not allowed");
        const auto winner = Number(payload, "win_pos");
        return checked(winner && table.FinishGame(*winner));
    }
    // Leaving is acknowledged but does not free the seat. The table goes on, and a bot takes over
    // the user's turns when no move comes.
    if (event == "gameplay:leave")
        return Channels::Ok();
    return Channels::Refused("unknown event");
}

} // namespace qv::server
