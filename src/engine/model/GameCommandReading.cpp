/*
 * Reads a game command from its JSON message. `Parse` fills a fresh command in steps, each taking
 * one group of members, and moves it over the old one at the end. The cards go first because they
 * are the step that can fail. The room comes before the turn and the scores, since the seat maps
 * of both are read with its table size. The defaults given here stand for members that the message
 * lacks, and some differ from those of a plain command.
 */
#include "engine/model/GameCommand.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <unordered_set>

namespace qv {

namespace {

std::vector<int> ReadInts(const JsonNode& array) {
    std::vector<int> numbers;
    for (const JsonNode& element : array.Elements())
        numbers.push_back(element.AsInt());
    return numbers;
}

// On failure the cards read so far stay in `cards`. That does no harm here, as `Parse` then drops
// the whole command.
bool ReadCardList(const JsonNode& array, CardList& cards) {
    const auto elements = array.Elements();
    cards.reserve(elements.size());
    for (const JsonNode& element : elements) {
        const auto card = CardValue::FromJson(element);
        if (!card)
            return false;
        cards.push_back(*card);
    }
    return true;
}

void ReadRoom(const JsonNode& node, GameCommand& command) {
    command.CommandType = node.Text("type");
    command.GameId = node.Text("gameid");
    command.Server = node.Text("server");
    // `ReadTurn` and `ReadScores` pass this to `ReadSeatMap`, so it must be set before they run.
    command.TableSize = node.Int("table_size", SeatCount);
    command.ChipsBet = node.Int("chips_bet");
    command.RoomType = node.Int("roomtype", 1);
    command.GameType = node.Int("gametype");
    command.RoomId = node.Text("room_id");
    command.RoomOwner = node.Text("room_owner");
    command.RoomName = node.Text("roomname");
    command.CreatedGameId = node.Text("created_game_id");
    command.ActionPlayer = node.Int("action_player");
    for (const JsonNode& player : node["players"].Elements())
        command.Players.push_back(std::make_shared<UserItem>(player));
}

void ReadTurn(const JsonNode& node, GameCommand& command) {
    command.GameState = static_cast<GameState>(node.Int("gamestate"));
    command.GamePhase = node.Int("gamephase", 1);
    command.GameLeader = node.Int("gameleader", 1);
    command.Position = node.Int("position", 1);
    // Without "rules" the command keeps the plain rules, where the ace marriage is on. An object
    // that is there but lacks "ace_marriage" turns it off.
    if (const JsonNode rules = node["rules"])
        command.GameRules = GameRules(rules);
    command.GoldenRound = node.Flag("golden_round");
    command.GoldenPlayer = node.Int("golden_player");
    command.RetakeCount = node.Int("retake_count");
    command.WaitFor = node.Int("wait_for", 1);
    command.Bids = ReadSeatMap<int>(node["bids"], command.TableSize);
    const JsonNode available = node["bids_available"];
    command.BidsAvailable = ReadInts(available["list"]);
    command.BidsAvailableMax = available.Int("max");
    command.RetakeRule = node.Text("retake_rule");
    // The message has one object for each seat and rule. They are gathered by seat in the order
    // they come, and `GetRetakeRule` later takes the first.
    for (const JsonNode& retake : node["retake_allowed"].Elements())
        command.RetakeAllowed[retake.Int("position")].push_back(retake.Text("rule"));
    command.MoveTime = node.Int("move_time", GameCommand::DefaultMoveTime);
    command.MoveTimeLeft = node.Int("move_time_left", GameCommand::DefaultMoveTime);
    command.MoveTimePenalty = node.Int("move_time_penalty");
}

bool ReadCards(const JsonNode& node, GameCommand& command) {
    // A message without "trump" means no trump, while a name that is no suit makes the command
    // unreadable.
    const auto trump = ParseEnum<CardSuit>(node.Text("trump", EnumName(CardSuit::suit_I)));
    if (!trump || !ReadCardList(node["cards"], command.Cards) ||
        !ReadCardList(node["valid_play_cards"], command.ValidPlayCards) ||
        !ReadCardList(node["prev_table"], command.PrevTable))
        return false;
    command.TrumpSuit = *trump;
    // Needs `Cards` to be complete, as it sorts them by status.
    command.FillStatusLists();
    // In the order of the cards, each identity once, however often it repeats in either list.
    std::unordered_set<std::string> discardIds;
    for (const JsonNode& id : node["discard_cards_ids"].Elements())
        discardIds.insert(id.AsText());
    // Erasing an identity as it is found makes a second match fail. With cards 3, 5, 3 and the
    // identities 5, 3, 3, the discards are 3 and 5.
    for (const CardValue& card : command.Cards)
        if (discardIds.erase(std::string(card.Id())) > 0)
            command.DiscardCards.push_back(card);
    return true;
}

void ReadScores(const JsonNode& node, GameCommand& command) {
    const int seats = command.TableSize;
    command.TrumpMaster = node.Int("trump_master");
    command.Takens = ReadSeatMap<int>(node["takens"], seats);
    command.WonList = ReadInts(node["won"]);
    // The message has the latest winner first, so 3, 1, 2 becomes 2, 1, 3. `WritePlay` turns the
    // list round again.
    std::ranges::reverse(command.WonList);
    command.ScoreList = ScoreList(node["score_list"]);
    command.Result = ReadSeatMap<int>(node["result"], seats);
    command.Elo = ReadSeatMap<int>(node["elo"], seats);
    command.Users = ReadSeatMap<UserRating>(node["users"], seats);
    command.UpdatedUsers = ReadSeatMap<UserRating>(node["updated_users"], seats);
    command.ScoreDetailing = ReadSeatMap<ScoreDetailing>(node["details"], seats);
    command.Total = ReadSeatMap<ScoreDetail>(node["total"], seats);
    command.UserAchievements = node.List<UserAchievement>("user_achievements");
    command.IsRewardAdsAllowed = node.Flag("is_reward_ads_allowed");
    command.RewardAdsApplied = node.Flag("reward_ads_applied");
    // A message without this gives -1, which is no seat, whereas a plain command has 0.
    command.RewardAdsPosition = node.Int("reward_ads_position", -1);
}

void ReadChatAndSkins(const JsonNode& node, GameCommand& command) {
    command.Player = node.Int("player");
    command.Sender = node.Int("sender");
    command.Receiver = node.Int("receiver");
    command.SenderId = node.Text("sender_id");
    command.ReceiverId = node.Text("receiver_id");
    command.Anon = node.Flag("anon");
    command.Priv = node.Flag("private");
    command.ChatCodename = node.Text("chat_codename");
    command.ChatType = node.Int("chat_type");
    command.SkinTable = node.Text("skin_table");
    command.SkinDeck = node.Text("skin_deck");
    command.SkinCardBack = node.Text("skin_card_back");
}

} // namespace

bool GameCommand::Parse(const JsonNode& node) {
    if (!node.IsObject()) {
        platform::Log::Error("GameCommand: the message is not a JSON object");
        return false;
    }
    // Working on a separate command leaves this one untouched when the cards cannot be read, and
    // lets nothing of an earlier message survive when they can.
    GameCommand command;
    if (!ReadCards(node, command)) {
        platform::Log::Error("GameCommand: unreadable card or trump in a command of type \"" + node.Text("type") + '"');
        return false;
    }
    ReadRoom(node, command);
    ReadTurn(node, command);
    ReadScores(node, command);
    ReadChatAndSkins(node, command);
    // Set before the move, so that it goes along. Moving also matters for the rules: a copy of
    // them would lose the object they were read from, and with it the members that only that
    // object holds.
    command._node = node;
    *this = std::move(command);
    return true;
}

} // namespace qv
