/*
 * Runs the free rooms from their making to the start of their game. `Create` seats the owner,
 * `Receive` handles the members' events, and the last confirmation of a full room starts the game
 * through `_start`. An empty `GameId` marks a room that still waits: its bets are held under the
 * room's id and go back when a seat is left or the room is dropped. Each change is pushed to the
 * members, at once or from the queue that `Tick` empties. `Tick` also sets the clock for passcode
 * waits and drops rooms whose game has ended.
 */
#include "server/Rooms.h"

#include "server/Bank.h"
#include "server/Channels.h"
#include "server/Crypto.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qv::server {

using namespace platform;

namespace {

// At most `count` characters of UTF-8 text; a broken sequence counts its bytes.
std::string Cut(const std::string& text, std::size_t count) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut falls before
    // a leading byte and splits no character. With a count of 2, "aéb" is cut at the b, the third
    // leading byte, which leaves 3 bytes.
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && characters++ == count)
            return text.substr(0, at);
    return text;
}

} // namespace

// The pointer goes into `Members`, so it must not be used after a member is added or erased. Null
// when the user has no seat.
const FreeRooms::Member* FreeRooms::MemberOf(const Room& room, const std::string& userId) {
    const auto found = std::ranges::find(room.Members, userId, &Member::UserId);
    return found == room.Members.end() ? nullptr : &*found;
}

FreeRooms::Made FreeRooms::Create(const std::string& userId, const std::string& username, const std::string& name,
                                  int bet, const std::string& rulesText, const std::string& passcode) {
    if (bet < 0)
        return {{}, 0, "the bet is below 0"};
    Room room;
    // The id comes first because the bet is held under it. A refused hold leaves no room behind,
    // just a number used up.
    room.Id = "c" + (_ids ? _ids("rooms") : std::to_string(++_made));
    if (_bank && !_bank->Hold(room.Id, userId, bet))
        return {{}, 3, "not enough chips for the bet"};
    room.Name = Cut(name, LongestName);
    room.Owner = userId;
    room.Passcode = passcode;
    room.Bet = bet;
    // Rules that are no JSON object leave the room with the default ones.
    if (const JsonNode rules = JsonNode::Parse(rulesText); rules.IsObject())
        room.Rules = GameRules(rules);
    // The owner takes the first seat and has to confirm like anyone else.
    room.Members.push_back({userId, username, false, false});
    const std::string id = room.Id;
    _rooms.emplace(id, std::move(room));
    return {id, 0, {}};
}

// Positions count from 1 in the order of `Members`, so those behind a leaving member move down by
// one. Numbers such as the bet go out as text here, but as numbers in `Info`.
Json FreeRooms::Command(const Room& room, std::string_view type, int actionPlayer) const {
    Json players = Json::array();
    for (std::size_t i = 0; i < room.Members.size(); ++i) {
        const Member& member = room.Members[i];
        players.push_back({{"id", member.UserId},
                           {"username", member.Username},
                           {"position", static_cast<int>(i + 1)},
                           {"confirm", member.Confirmed},
                           {"online", IsOnline(member)},
                           {"controlled_by_bot", member.IsBot}});
    }
    Json command = {{"type", type},
                    {"table_size", std::to_string(SeatCount)},
                    {"chips_bet", std::to_string(room.Bet)},
                    {"roomtype", "2"},
                    {"room_id", room.Id},
                    {"room_owner", room.Owner},
                    {"roomname", room.Name},
                    {"action_player", std::to_string(actionPlayer)},
                    {"players", players},
                    {"gamestate", room.GameId.empty() ? "0" : "1"},
                    {"rules", room.Rules.ToJSON()}};
    if (!room.GameId.empty())
        command["created_game_id"] = room.GameId;
    return command;
}

// Once the game has started, the entry points to the game's id instead of the room's. The passcode
// itself is not given, just whether there is one.
Json FreeRooms::Info(const Room& room) const {
    Json players = Json::array();
    for (std::size_t i = 0; i < room.Members.size(); ++i)
        players.push_back({{"id", room.Members[i].UserId},
                           {"username", room.Members[i].Username},
                           {"position", static_cast<int>(i + 1)},
                           {"confirm", room.Members[i].Confirmed}});
    const bool started = !room.GameId.empty();
    return {{"server", started ? "gameplay" : "custom_room"},
            {"id", started ? room.GameId : room.Id},
            {"chips_bet", room.Bet},
            {"gamestate", started ? 1 : 0},
            {"roomname", room.Name},
            {"room_owner", room.Owner},
            {"passcode", !room.Passcode.empty()},
            {"gametype", GameType},
            {"short", 0},
            {"rules", room.Rules.ToJSON()},
            {"players", players}};
}

void FreeRooms::PushRoom(const Room& room, std::string_view type, int actionPlayer, bool later,
                         const std::string& alsoTo) {
    // The frame is built once, now: a queued push shows the room as it was when queued, not as it
    // is at the tick. `alsoTo` reaches a user who is no longer a member.
    const std::string topic = std::string(Prefix) + room.Id;
    const std::string frame =
        Channels::Frame(topic, "custom_room:command",
                        Json{{"type", "command"}, {"command", Command(room, type, actionPlayer)}}, Json());
    std::vector<std::string> users;
    for (const Member& member : room.Members)
        if (!member.IsBot)
            users.push_back(member.UserId);
    if (!alsoTo.empty())
        users.push_back(alsoTo);
    for (const std::string& user : users) {
        if (later)
            _later.push_back({user, topic, frame});
        else
            _push(user, topic, frame);
    }
}

void FreeRooms::StartGame(Room& room) {
    std::vector<GameTable::Seat> seats;
    for (const Member& member : room.Members)
        seats.push_back({member.UserId, member.Username, member.IsBot});
    // The room's id goes along because the bets are held under it. `GameId` must be set before the
    // push, since the command takes "gamestate" and "created_game_id" from it.
    room.GameId = _start(seats, room.Rules, room.Bet, room.Id);
    PushRoom(room, "game_start");
}

void FreeRooms::Tick(double now) {
    _now = now;
    // The queue is emptied before the loop, so a frame queued during a push waits for the next
    // tick and does not disturb the iteration.
    for (const auto& [userId, topic, frame] : std::exchange(_later, {}))
        _push(userId, topic, frame);
    // A room is done with once its game has ended.
    for (auto room = _rooms.begin(); room != _rooms.end();) {
        // Taken beforehand, because `Drop` erases the entry and makes its iterator invalid.
        const auto next = std::next(room);
        if (!room->second.GameId.empty() && !_running(room->second.GameId))
            Drop(room);
        room = next;
    }
}

void FreeRooms::Release(const Room& room, const std::string& userId) {
    // After the start the bets belong to the game, so leaving or dropping the room gives nothing
    // back.
    if (_bank && room.GameId.empty())
        _bank->Release(room.Id, userId);
}

void FreeRooms::Drop(std::map<std::string, Room>::iterator room) {
    for (const Member& member : room->second.Members)
        if (!member.IsBot)
            Release(room->second, member.UserId);
    // The tries must go before the room, whose key the comparison reads.
    std::erase_if(_tries, [&](const auto& entry) { return entry.first.second == room->first; });
    _rooms.erase(room);
}

std::optional<std::string> FreeRooms::Waits(const std::string& userId, const std::string& roomId) const {
    const auto tries = _tries.find({userId, roomId});
    if (tries == _tries.end() || tries->second.Until <= _now)
        return std::nullopt;
    // Rounded up, so 0.3 seconds left reads as 1 and not as 0.
    return "too many wrong passcodes: try again in " +
           std::to_string(static_cast<int>(std::ceil(tries->second.Until - _now))) + " s";
}

void FreeRooms::Tried(const std::string& userId, const std::string& roomId, bool right) {
    if (right) {
        _tries.erase({userId, roomId});
        return;
    }
    Tries& tries = _tries[{userId, roomId}];
    // The wait doubles with each further wrong try: 1, 2, then 4 times `FirstWait`, up to
    // `LongestWait`. The count outlives a wait that has run out, and a right passcode clears it.
    // The exponent stops at 16 to keep the power bounded.
    if (++tries.Wrong >= FreeTries)
        tries.Until = _now + std::min(LongestWait, FirstWait * std::pow(2.0, std::min(tries.Wrong - FreeTries, 16)));
}

int FreeRooms::Waiting() const {
    return static_cast<int>(
        std::ranges::count_if(_rooms, [](const auto& entry) { return entry.second.GameId.empty(); }));
}

Json FreeRooms::Receive(const std::string& userId, const std::string& topic, const std::string& event,
                        const Json& payload) {
    // The topic must already be known to begin with `Prefix`, whose length is cut off unchecked.
    const auto found = _rooms.find(topic.substr(Prefix.size()));
    if (found == _rooms.end())
        return event == "phx_join" ? Channels::JoinResult(false, 1, "no such room")
                                   : Channels::Refused("unmatched topic");
    Room& room = found->second;
    const Member* member = MemberOf(room, userId);
    const bool started = !room.GameId.empty();

    if (event == "phx_join") {
        // A member who joins again needs no passcode and has no second bet held. The pushes are
        // queued so that the join is answered first.
        if (member) {
            if (started)
                PushRoom(room, "game_start", 0, true); // A late rejoin still learns of the game.
            if (member->Away) {
                std::ranges::find(room.Members, userId, &Member::UserId)->Away = false;
                PushRoom(room, "update_room", 0, true); // Back online.
            }
            return Channels::JoinResult(true);
        }
        const Json given = payload.is_object() ? payload.value("passcode", Json()) : Json();
        if (started)
            return Channels::JoinResult(false, 1, "the game has started");
        // Checked before the passcode is compared: during a wait even the right one is refused,
        // and the try is not counted.
        if (const auto wait = Waits(userId, room.Id))
            return Channels::JoinResult(false, 1, *wait);
        // A passcode that is missing or is no string counts as a wrong try.
        const bool right = given.is_string() && SameBytes(given.get<std::string>(), room.Passcode);
        Tried(userId, room.Id, right);
        if (!right)
            return Channels::JoinResult(false, 1, "wrong passcode");
        if (room.Members.size() >= SeatCount)
            return Channels::JoinResult(false, 1, "the room is full");
        // The hold is the last check that can refuse, so a refused join leaves no chips held.
        if (_bank && !_bank->Hold(room.Id, userId, room.Bet))
            return Channels::JoinResult(false, 6, "not enough chips for the bet");
        const std::string username =
            _bank ? _bank->Profile(userId).value_or(Json::object()).value("username", "") : std::string();
        room.Members.push_back({userId, username, false, false});
        // The size after adding is the newcomer's own position.
        PushRoom(room, "player_joined", static_cast<int>(room.Members.size()), true);
        return Channels::JoinResult(true);
    }
    if (!member)
        return Channels::Refused("unmatched topic");
    const bool owner = room.Owner == userId;
    // Answered before the check for a started game, so members can still ask for the room's state
    // afterwards.
    if (event == "custom_room:update_room")
        return Channels::Ok({{"type", "command"}, {"command", Command(room, "update_room")}});
    if (started)
        return Channels::Refused("the game has started");
    if (event == "custom_room:confirm") {
        // Looked up again because `member` points to a const entry.
        std::ranges::find(room.Members, userId, &Member::UserId)->Confirmed = true;
        PushRoom(room, "confirm");
        // A start is tried just here, on a confirmation, and after its push, so members see the
        // last "confirm" before "game_start".
        if (room.Members.size() == SeatCount && std::ranges::all_of(room.Members, &Member::Confirmed))
            StartGame(room);
        return Channels::Ok();
    }
    if (event == "custom_room:kick") {
        const Json subject = payload.is_object() ? payload.value("subject_id", Json()) : Json();
        if (!owner)
            return Channels::Refused("only the owner may kick");
        const auto kicked = subject.is_string()
                                ? std::ranges::find(room.Members, subject.get<std::string>(), &Member::UserId)
                                : room.Members.end();
        // The owner cannot be kicked, as that would leave the room without one; leaving closes it
        // instead.
        if (kicked == room.Members.end() || kicked->UserId == userId)
            return Channels::Refused("no such player");
        // The room as it stands without the kicked one, who hears it too.
        const int seat = static_cast<int>(kicked - room.Members.begin()) + 1;
        // Seat and id are copied first, since erasing makes `kicked` invalid. For the second
        // member the index is 1 and the seat 2.
        const std::string kickedId = kicked->UserId;
        room.Members.erase(kicked);
        Release(room, kickedId);
        PushRoom(room, "player_kick", seat, false, kickedId);
        return Channels::Ok();
    }
    // An owner who leaves closes the room for everyone. The push comes before `Drop`, which
    // returns the bets and destroys the `room` used here.
    if (event == "custom_room:close_room" || (event == "custom_room:leave" && owner)) {
        if (!owner)
            return Channels::Refused("only the owner may close the room");
        PushRoom(room, "stop_game");
        Drop(found);
        return Channels::Ok();
    }
    if (event == "custom_room:leave") {
        // The leaver is erased before the push and so does not receive it; the reply is the
        // answer.
        std::erase_if(room.Members, [&](const Member& each) { return each.UserId == userId; });
        Release(room, userId);
        PushRoom(room, "player_left");
        return Channels::Ok();
    }
    if (event == "custom_room:debug_start") {
        if (!_scripted)
            return Channels::Refused("not allowed");
        // Bots take the seats left and the game starts without waiting for the members to confirm.
        // With 2 members in room c7 the first bot is "bot-c7-3".
        for (int bot = static_cast<int>(room.Members.size()) + 1; bot <= SeatCount; ++bot)
            room.Members.push_back(
                {"bot-" + room.Id + "-" + std::to_string(bot), "Bot " + std::to_string(bot), true, true});
        StartGame(room);
        return Channels::Ok();
    }
    return Channels::Refused("unknown event");
}

Json FreeRooms::List(const std::string& userId, const Filter& filter) const {
    Json rooms = Json::array(), memberRooms = Json::array(), memberGames = Json::array();
    // The filter applies to rooms the user could join, not to those where the user already sits.
    // No free room is short, so asking for short ones finds none.
    const bool ofType = (!filter.GameType || *filter.GameType == GameType) && !filter.Short.value_or(false);
    for (const auto& [id, room] : _rooms) {
        const bool member = MemberOf(room, userId) != nullptr;
        if (!room.GameId.empty()) {
            // A started room is listed for its members alone, and no longer once its game has
            // ended, even before `Tick` drops it.
            if (member && _running(room.GameId))
                memberGames.push_back(Info(room));
        } else if (member) {
            memberRooms.push_back(Info(room));
        } else if (ofType && (!filter.Open || room.Members.size() < SeatCount)) {
            rooms.push_back(Info(room));
        }
    }
    return {{"user_id", userId}, {"rooms", rooms}, {"member_rooms", memberRooms}, {"member_games", memberGames}};
}

bool FreeRooms::IsOnline(const Member& member) const {
    // Without a presence check everyone counts as online.
    return member.IsBot || !_online || _online(member.UserId);
}

int FreeRooms::WaitingRoomsOf(const std::string& userId) const {
    return static_cast<int>(std::ranges::count_if(
        _rooms, [&](const auto& entry) { return entry.second.GameId.empty() && MemberOf(entry.second, userId); }));
}

void FreeRooms::Disconnected(const std::string& userId) {
    for (auto& [id, room] : _rooms) {
        const auto member = std::ranges::find(room.Members, userId, &Member::UserId);
        // Just waiting rooms are told. `Away` keeps a second call from pushing again until the
        // user rejoins; seat and bet are kept meanwhile.
        if (!room.GameId.empty() || member == room.Members.end() || member->IsBot || member->Away)
            continue;
        member->Away = true;
        PushRoom(room, "player_disconnect", static_cast<int>(member - room.Members.begin()) + 1);
    }
}

std::optional<std::string> FreeRooms::CheckInvite(const std::string& inviterId, const std::string& roomId,
                                                  const std::string& passcode) const {
    const auto found = _rooms.find(roomId);
    if (found == _rooms.end() || !found->second.GameId.empty())
        return "no such waiting room";
    if (!MemberOf(found->second, inviterId))
        return "the inviter is not in the room";
    // A wrong passcode here does not count towards the waits of `Tried`.
    if (!SameBytes(passcode, found->second.Passcode))
        return "wrong passcode";
    return std::nullopt;
}

} // namespace qv::server
