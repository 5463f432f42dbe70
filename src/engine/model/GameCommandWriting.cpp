/*
 * Writes the state of a command as JSON under the names that the reading side looks up. `Write`
 * opens one object and passes the writer through the room, turn, play and chat groups, which add
 * their members to it in that order. Some members are left out when they are empty or incomplete.
 * The lists sorted by status are not written either, because reading rebuilds them from the
 * statuses in "cards".
 */
#include "engine/model/GameCommand.h"

#include <ranges>

namespace qv {

namespace {

// Guesses that as a rule spare the writer from growing.
constexpr std::size_t BytesWithoutScoreLines = 5000;
// With 10 score lines, 5000 + 440 * 10 reserves 9400 bytes. A wrong guess costs only memory or
// time, not correctness.
constexpr std::size_t BytesPerScoreLine = 440;

void WriteCardList(JsonWriter& out, const CardList& cards) {
    out.Array(cards, [&](const CardValue& card) { card.Write(out); });
}

void WriteRoom(JsonWriter& out, const GameCommand& command) {
    out.Key("table_size").Int(command.TableSize);
    out.Key("type").Text(command.CommandType);
    out.Key("gameid").Text(command.GameId);
    out.Key("server").Text(command.Server);
    out.Key("chips_bet").Int(command.ChipsBet);
    out.Key("roomtype").Int(command.RoomType);
    out.Key("gametype").Int(command.GameType);
    out.Key("room_id").Text(command.RoomId);
    out.Key("room_owner").Text(command.RoomOwner);
    out.Key("roomname").Text(command.RoomName);
    out.Key("created_game_id").Text(command.CreatedGameId);
    out.Key("action_player").Int(command.ActionPlayer);
    if (!command.Players.empty())
        out.Key("players").Array(command.Players, [&](const auto& player) { player->Write(out); });
}

void WriteRetakes(JsonWriter& out, const GameCommand& command) {
    // No value leaves the member out, while an empty rule is written as an empty text. Reading
    // gives an empty text for both.
    if (command.RetakeRule)
        out.Key("retake_rule").Text(*command.RetakeRule);
    out.Key("retake_allowed").BeginArray();
    // Flattens the map into one object for each seat and rule: two rules for seat 2 give two
    // objects with position 2. Their order is kept, since the first rule of a seat is the one that
    // `GetRetakeRule` returns.
    for (const auto& [seat, rules] : command.RetakeAllowed) {
        for (const std::string& rule : rules) {
            out.BeginObject();
            out.Key("position").Int(seat);
            out.Key("rule").Text(rule);
            out.EndObject();
        }
    }
    out.EndArray();
}

void WriteTurn(JsonWriter& out, const GameCommand& command) {
    out.Key("gamestate").Int(static_cast<int>(command.GameState));
    out.Key("gamephase").Int(command.GamePhase);
    out.Key("gameleader").Int(command.GameLeader);
    out.Key("position").Int(command.Position);
    // `Key` hands back the writer, and the rules then write the one value that belongs to the key.
    command.GameRules.Write(out.Key("rules"));
    out.Key("golden_round").Flag(command.GoldenRound);
    out.Key("golden_player").Int(command.GoldenPlayer);
    out.Key("retake_count").Int(command.RetakeCount);
    out.Key("wait_for").Int(command.WaitFor);
    // Bids are written only when there are as many entries as seats, so a table of three with two
    // entries has no "bids".
    if (std::ssize(command.Bids) == command.TableSize)
        WriteSeatMap(out.Key("bids"), command.Bids);
    out.Key("bids_available").BeginObject();
    out.Key("list").Array(command.BidsAvailable, [&](int bid) { out.Int(bid); });
    out.Key("max").Int(command.BidsAvailableMax);
    out.EndObject();
    WriteRetakes(out, command);
    out.Key("move_time").Int(command.MoveTime);
    out.Key("move_time_left").Int(command.MoveTimeLeft);
    out.Key("move_time_penalty").Int(command.MoveTimePenalty);
}

void WritePlay(JsonWriter& out, const GameCommand& command) {
    WriteCardList(out.Key("cards"), command.Cards);
    // Identities are enough, as reading picks the cards out of "cards". A discard that is not in
    // `Cards` would therefore be lost on the way.
    out.Key("discard_cards_ids").Array(command.DiscardCards, [&](const CardValue& card) { out.Text(card.Id()); });
    WriteCardList(out.Key("valid_play_cards"), command.ValidPlayCards);
    WriteCardList(out.Key("prev_table"), command.PrevTable);
    out.Key("trump").Name(EnumName(command.TrumpSuit));
    out.Key("trump_master").Int(command.TrumpMaster);
    WriteSeatMap(out.Key("takens"), command.Takens);
    // Latest winner first, the reverse of how the list is kept.
    if (!command.WonList.empty())
        out.Key("won").Array(command.WonList | std::views::reverse, [&](int seat) { out.Int(seat); });
    command.ScoreList.Write(out.Key("score_list"));
    WriteSeatMap(out.Key("result"), command.Result);
}

void WriteChat(JsonWriter& out, const GameCommand& command) {
    out.Key("player").Int(command.Player);
    out.Key("sender").Int(command.Sender);
    out.Key("receiver").Int(command.Receiver);
    out.Key("sender_id").Text(command.SenderId);
    out.Key("receiver_id").Text(command.ReceiverId);
    out.Key("anon").Flag(command.Anon);
    out.Key("private").Flag(command.Priv);
    out.Key("chat_codename").Text(command.ChatCodename);
    out.Key("chat_type").Int(command.ChatType);
}

} // namespace

void GameCommand::Write(JsonWriter& out) const {
    out.Reserve(BytesWithoutScoreLines + BytesPerScoreLine * ScoreList.List().size());
    out.BeginObject();
    WriteRoom(out, *this);
    WriteTurn(out, *this);
    WritePlay(out, *this);
    WriteChat(out, *this);
    out.EndObject();
}

} // namespace qv
