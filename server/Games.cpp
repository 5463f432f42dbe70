#include "server/Games.h"

#include "server/Channels.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace qv::server {

using namespace platform;

namespace {

Json Ok(Json response = Json::object()) {
    return Json{{"status", "ok"}, {"response", std::move(response)}};
}

Json Refused(std::string_view reason) {
    return Json{{"status", "error"}, {"response", {{"reason", reason}}}};
}

Json JoinResult(bool success) {
    return Ok({{"type", "join_result"}, {"join_result", {{"success", success}}}});
}

Json CommandReply(const GameCommand& command) {
    return Ok({{"type", "command"}, {"command", command.ToJSON()}});
}

std::optional<int> Number(const Json& payload, const char* key) {
    const Json value = payload.is_object() ? payload.value(key, Json()) : Json();
    const std::string text = value.is_string() ? value.get<std::string>() : value.is_number_integer() ? value.dump() : "";
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// A card id, "0" to "23"; none for anything else.
std::optional<std::string> CardId(const Json& payload, const char* key) {
    const auto number = Number(payload, key);
    const Json value = payload.value(key, Json());
    if (!number || *number < 0 || *number > 23 || !value.is_string() || value.get<std::string>() != std::to_string(*number))
        return std::nullopt;
    return std::to_string(*number);
}

bool IsCodename(std::string_view text) {
    return !text.empty() && text.size() <= 64 &&
           std::ranges::all_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

} // namespace

std::string Games::RunningGameOf(const std::string& userId) const {
    for (const auto& [id, table] : _tables)
        if (!table->IsFinished() && table->SeatOf(userId))
            return id;
    return {};
}

int Games::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(_tables, [](const auto& entry) { return !entry.second->IsFinished(); }));
}

GameTable* Games::FindTable(const std::string& gameId) {
    const auto found = _tables.find(gameId);
    return found == _tables.end() ? nullptr : found->second.get();
}

Json Games::JoinRating(const std::string& userId, const std::string& username) {
    if (const std::string game = RunningGameOf(userId); !game.empty())
        return Json{{"server", "gameplay"}, {"id", game}, {"players", Json::array()}};
    // A room this user already waits in, else one with a free seat, else a new one.
    Room* room = nullptr;
    for (auto& [id, candidate] : _rooms)
        if (candidate.GameId.empty() &&
            std::ranges::any_of(candidate.Seats, [&](const auto& seat) { return seat.UserId == userId; }))
            room = &candidate;
    if (!room)
        for (auto& [id, candidate] : _rooms)
            if (candidate.GameId.empty() && candidate.Seats.size() < SeatCount)
                room = &candidate;
    if (!room) {
        const std::string id = "r" + std::to_string(++_made);
        room = &_rooms[id];
        room->Id = id;
        room->OpenedAt = _now;
        room->NextBotAt = _now + FirstBotAfter;
    }
    if (std::ranges::none_of(room->Seats, [&](const auto& seat) { return seat.UserId == userId; }))
        room->Seats.push_back({userId, username, false});
    Json players = Json::array();
    for (const auto& seat : room->Seats)
        players.push_back(seat.UserId);
    return Json{{"server", "auto_room"}, {"id", room->Id}, {"players", players}};
}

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

void Games::StartGame(Room& room) {
    room.GameId = "g" + std::to_string(++_made);
    const std::string gameId = room.GameId;
    _tables[gameId] = std::make_unique<GameTable>(
        gameId, room.Seats, GameRules{},
        [this, gameId](int seat, const GameCommand& command) { Deliver(gameId, seat, command); }, _now);
    if (TableOpened)
        TableOpened(*_tables[gameId]);
    PushRoom(room, "game_start");
}

void Games::Deliver(const std::string& gameId, int seat, const GameCommand& command) {
    GameTable* table = FindTable(gameId);
    if (!table)
        return;
    const std::string topic = std::string(GamePrefix) + gameId;
    _push(table->SeatAt(seat).UserId, topic,
          Channels::Frame(topic, "gameplay:command", Json{{"type", "command"}, {"command", command.ToJSON()}}, Json()));
}

void Games::Tick(double now) {
    _now = now;
    for (const auto& [userId, topic, frame] : std::exchange(_later, {}))
        _push(userId, topic, frame);
    for (auto& [id, room] : _rooms) {
        if (!room.GameId.empty() || room.Seats.empty())
            continue;
        if (room.Seats.size() >= SeatCount) { // Filled by users alone.
            StartGame(room);
            continue;
        }
        if (room.NextBotAt > now)
            continue;
        const int bot = static_cast<int>(room.Seats.size()) + 1;
        room.Seats.push_back({"bot-" + room.Id + "-" + std::to_string(bot), "Bot " + std::to_string(bot), true});
        room.NextBotAt = now + NextBotAfter;
        PushRoom(room, "player_joined");
        if (room.Seats.size() == SeatCount)
            StartGame(room);
    }
    for (auto& [id, table] : _tables)
        table->Tick(now);
}

Json Games::Receive(const std::string& userId, const std::string& topic, const std::string& event,
                    const Json& payload) {
    if (topic.starts_with(RoomPrefix)) {
        const auto room = _rooms.find(topic.substr(RoomPrefix.size()));
        if (room == _rooms.end())
            return event == "phx_join" ? JoinResult(false) : Refused("unmatched topic");
        return ReceiveRoom(userId, room->second, event);
    }
    GameTable* table = FindTable(topic.substr(GamePrefix.size()));
    if (!table || !table->SeatOf(userId))
        return event == "phx_join" ? JoinResult(false) : Refused("unmatched topic");
    return ReceiveGame(userId, *table, event, payload);
}

Json Games::ReceiveRoom(const std::string& userId, Room& room, const std::string& event) {
    const bool seated = std::ranges::any_of(room.Seats, [&](const auto& seat) { return seat.UserId == userId; });
    if (event == "phx_join") {
        if (!seated)
            return JoinResult(false);
        if (!room.GameId.empty())
            PushRoom(room, "game_start", true); // A late rejoin still learns of the game.
        return JoinResult(true);
    }
    if (!seated)
        return Refused("unmatched topic");
    if (event == "auto_room:update_room")
        return Ok({{"type", "command"}, {"command", RoomCommand(room, "update_room")}});
    if (event == "auto_room:leave") {
        if (room.GameId.empty()) {
            std::erase_if(room.Seats, [&](const auto& seat) { return seat.UserId == userId; });
            PushRoom(room, "player_left");
        }
        return Ok();
    }
    return Refused("unknown event");
}

Json Games::ReceiveGame(const std::string& userId, GameTable& table, const std::string& event, const Json& payload) {
    const int seat = *table.SeatOf(userId);
    const auto view = [&](std::string_view type) { return CommandReply(table.ViewFor(seat, type)); };
    const auto checked = [&](bool accepted) {
        if (accepted)
            return Ok();
        GameCommand refusal = table.ViewFor(seat, "validation_error");
        return CommandReply(refusal);
    };
    if (event == "phx_join") {
        table.Announce(seat, "player_joined");
        return JoinResult(true);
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
    if (event == "gameplay:update_game_done") {
        if (!table.IsFinished())
            return view("update_game");
        // The players' records before and after the game, the same while no rating is stored.
        Json command = table.ViewFor(seat, "update_game_done").ToJSON();
        Json users = Json::object();
        for (int at = 1; at <= SeatCount; ++at)
            users[std::to_string(at)] = {{"id", table.SeatAt(at).UserId}, {"username", table.SeatAt(at).Username}};
        command["users"] = users;
        command["updated_users"] = users;
        return Ok({{"type", "command"}, {"command", command}});
    }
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
        table.RecoverControl(seat);
        return Ok();
    }
    if (event == "gameplay:chat_message") {
        const Json product = payload.is_object() ? payload.value("product", Json()) : Json();
        const auto receiver = Number(payload, "receiver");
        if (!product.is_string() || !IsCodename(product.get<std::string>()) || !receiver || *receiver < 0 ||
            *receiver > SeatCount)
            return checked(false);
        table.Announce(seat, "chat_message", product.get<std::string>(), *receiver);
        return Ok();
    }
    if (event == "gameplay:finish_game")
        return _scripted ? Ok() : Refused("not allowed");
    if (event == "gameplay:leave")
        return Ok();
    return Refused("unknown event");
}

} // namespace qv::server
