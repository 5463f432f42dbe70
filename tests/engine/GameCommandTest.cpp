/*
 * Checks how GameCommand reads a message, writes it back and copies itself. Written serves as the
 * full sample for the round trip, for the shapes of the lists, for a failed parse and for copying;
 * the other tests use small messages aimed at one rule. Reading is tolerant about absent members
 * and unknown seats, but a malformed card or suit rejects the whole message.
 */
#include "engine/model/GameCommand.h"
#include "CardText.h"
#include "engine/offline/SavedGame.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace testing;

using GameCommandTest = Harness;

// Every member that is written, in the order it is written in, each with a value of its own.
constexpr std::string_view Written = R"({"table_size":3,"type":"wait_for","gameid":"g","server":"s","chips_bet":50,
    "roomtype":2,"gametype":4,"room_id":"r","room_owner":"o","roomname":"Стол \"1\"","created_game_id":"c","action_player":5,
    "players":[{"id":"u","username":"n","country":"GEO","rating":900,"division":2,"league":"silver","avatar":"a",
        "avatar_thumb":"t","position":3,"online":true,"confirm":false,"controlled_by_bot":true,
        "chat_settings":{"is_game_phrases_allowed":true,"is_game_smiles_allowed":false,"is_virtual_gifts_allowed":true},
        "chips":70,"place_1":4,"place_2":5,"place_3":6,"games_total":20}],
    "gamestate":8,"gamephase":6,"gameleader":2,"position":3,
    "rules":{"show_widow":false,"bids_step_5":true,"golden_round":1,"ace_marriage":false,"win_1001":true,
        "auto_fall_555":false,"surrender_type":"bid_and_half"},
    "golden_round":true,"golden_player":7,"retake_count":9,"wait_for":2,"bids":{"1":0,"2":120,"3":-1},
    "bids_available":{"list":["0","105","110"],"max":110},"retake_rule":"widow_less_5",
    "retake_allowed":[{"position":1,"rule":"hand_less_13"},{"position":1,"rule":"hand_4_jack"},{"position":3,"rule":"x"}],
    "move_time":40000,"move_time_left":123,"move_time_penalty":11,
    "cards":[{"id":0,"status":0,"rank":"rank_9","suit":"suit_S"},{"id":5,"status":2,"rank":"rank_I","suit":"suit_I"},
        {"id":10,"status":12,"rank":"rank_Q","suit":"suit_D"},{"id":15,"status":21,"rank":"rank_K","suit":"suit_H"},
        {"id":16,"status":33,"rank":"rank_10","suit":"suit_S"},{"id":21,"status":40,"rank":"rank_A","suit":"suit_C"}],
    "discard_cards_ids":[10,16],"valid_play_cards":[{"id":4,"status":2,"rank":"rank_J","suit":"suit_S"}],
    "prev_table":[{"id":1,"status":23,"rank":"rank_9","suit":"suit_C"}],"trump":"suit_D","trump_master":12,
    "takens":{"1":13,"2":14,"3":15},"won":[3,1,2],
    "score_list":{"complete":false,"bolts":{"1":1,"2":0,"3":0},"barrels_attempts":{"1":2,"2":0,"3":0},
        "barrels_failed":{"1":3,"2":0,"3":0},"surrender_bolts":{"1":4,"2":0,"3":0},"total":{"1":5,"2":0,"3":0},
        "list":[{"complete":true,"golden":false,"dark":true,"surrender":false,
            "1":0,"11":0,"21":0,"31":0,"41":0,"51":"","61":0,"71":0,"81":0,"91":0,"101":30,
            "2":120,"12":1,"22":2,"32":3,"42":4,"52":"barrel","62":6,"72":7,"82":8,"92":9,"102":10,
            "3":0,"13":31,"23":0,"33":0,"43":0,"53":"","63":0,"73":0,"83":0,"93":0,"103":0}]},
    "result":{"1":2,"2":3,"3":1},"player":16,"sender":17,"receiver":18,"sender_id":"si","receiver_id":"ri","anon":true,
    "private":false,"chat_codename":"hi","chat_type":19})";

// Does not throw on a bad message: the command then reports IsParsed() as false and has the type
// "none".
GameCommand Read(std::string_view text) {
    return GameCommand(JsonNode::Parse(text));
}

TEST_F(GameCommandTest, WritesBackExactlyWhatItRead) {
    const GameCommand command = Read(Written);
    // Compared with ToString and not with Written, because the writer quotes values that Written
    // leaves bare, such as "complete":"false".
    EXPECT_EQ(command.ToJSONText(), command.ToString());
    EXPECT_EQ(command.DeepCopy().ToJSONText(), command.ToString());
    // Goes through a second reading, so a member that is written in a form the reader does not
    // take would be lost here.
    EXPECT_EQ(GameCommand(command.ToJSON()).ToJSONText(), command.ToString());
}

TEST_F(GameCommandTest, ReadsListsIntoTheirOwnShape) {
    const GameCommand command = Read(Written);
    // The message has the latest winner first, while WonList has it last, where the marriage check
    // looks for it: [3,1,2] becomes 2, 1, 3.
    EXPECT_THAT(command.WonList, ElementsAre(2, 1, 3));
    EXPECT_THAT(command.BidsAvailable, ElementsAre(0, 105, 110));
    // Each list picks its cards by status: 0 is the deck, 2 a hand, 12 the widow, 21 the table, 33
    // a taken card. AC with status 40 belongs to none of them. The discards are found by identity
    // instead, so QD and 10S appear a second time.
    EXPECT_THAT((std::array{Names(command.Deck), Names(command.Hands), Names(command.Widow), Names(command.Table),
                            Names(command.TakenCards), Names(command.DiscardCards)}),
                ElementsAre("9S", "II", "QD", "KH", "10S", "QD 10S"));
    // Seat 1 is allowed two retakes, and the first one listed is returned. Seat 2 has none, which
    // gives no value instead of an empty name.
    EXPECT_EQ(command.GetRetakeRule(1), "hand_less_13");
    EXPECT_EQ(command.GetRetakeRule(2), std::nullopt);
    // Players are found by their position and not by their place in the list: the single player
    // sits at 3.
    EXPECT_EQ(command.GetPlayer(3)->Id, "u");
    EXPECT_EQ(command.GetPlayer(1), nullptr);

    const ScoreList& scores = command.ScoreList;
    // A key of a score line is ten times the column plus the seat. For seat 2, "2" is the bid,
    // "12" the points taken, "42" column 4 and "102" column 10, the total.
    const ScorePoint& cell = scores.List().at(0).ScorePoints[2];
    EXPECT_THAT((std::array{cell.Bid, cell.Taken, cell.Score, cell.Bolt, cell.SurrenderBolt, cell.BoltTotal,
                            cell.SurrTotal, cell.BarrelAttempsTotal, cell.BarrelFailsTotal, cell.TotalScore}),
                ElementsAre(120, 1, 2, 3, 4, 6, 7, 8, 9, 10));
    EXPECT_THAT((std::array{scores.Bolts()[1], scores.BarrelsAttempts()[1], scores.BarrelsFailed()[1],
                            scores.SurenderBolts()[1], scores.TotalScore()[1]}),
                ElementsAre(1, 2, 3, 4, 5));
}

// Writes cards that are all spades in seat 1's hand. The id is free of the rank, so a test can
// give one identity to two different faces.
std::string CardsText(const std::vector<std::pair<std::string, std::string>>& cards) {
    std::string text;
    for (const auto& [id, rank] : cards)
        text += std::string(text.empty() ? "" : ",") + R"({"id":")" + id + R"(","status":"1","rank":")" + rank +
                R"(","suit":"suit_S"})";
    return '[' + text + ']';
}

std::string IdsText(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids)
        text += std::string(text.empty() ? "\"" : ",\"") + id + '"';
    return '[' + text + ']';
}

// A sound command never repeats an identity; one that does must not grow as it is read and written again.
TEST_F(GameCommandTest, EachIdentityIsDiscardedOnceHoweverOftenItRepeats) {
    // Matching each of 300 ids with each of 300 equal cards would give 90,000 discards; one is
    // expected.
    const std::vector<std::pair<std::string, std::string>> many(300, {"1", "rank_9"});
    const struct {
        std::string Cards;
        std::string Ids;
        std::string Discard;
        std::string Saved; // A saved game keeps the order of its list.
    } cases[] = {
        {CardsText({{"1", "rank_9"}, {"1", "rank_J"}}), IdsText({"1"}), "9S", "9S"},
        {CardsText({{"1", "rank_9"}, {"2", "rank_J"}}), IdsText({"2", "2", "1", "2"}), "9S JS", "JS 9S"},
        {CardsText(many), IdsText(std::vector<std::string>(300, "1")), "9S", "9S"},
    };
    // With ids 2, 2, 1, 2 the command lists the discards in the order of its cards, 9S JS, while
    // the saved game follows the ids, JS 9S. Where two cards share an identity, the first one, 9S,
    // stands for it.
    for (const auto& [cards, ids, discard, saved] : cases) {
        const std::string text = R"({"cards":)" + cards + R"(,"discard_cards_ids":)" + ids + '}';
        const GameCommand command = Read(text);
        EXPECT_EQ(Names(command.DiscardCards), discard) << ids;
        // A second reading and writing must give the same text, so repeats cannot pile up as a
        // command is passed on.
        const GameCommand again = Read(command.ToJSONText());
        EXPECT_EQ(again.ToJSONText(), command.ToJSONText()) << ids;
        EXPECT_EQ(Names(SavedGame::Read(JsonNode::Parse(text)).DiscardCards), saved) << ids;
    }
}

TEST_F(GameCommandTest, AnEmptyObjectGivesTheDefaultsAndCanBeWritten) {
    const GameCommand c = Read("{}");
    EXPECT_THAT((std::array{c.TableSize, c.RoomType, c.GamePhase, c.GameLeader, c.Position, c.WaitFor, c.MoveTime,
                            c.MoveTimeLeft, c.RewardAdsPosition}),
                ElementsAre(3, 1, 1, 1, 1, 1, 20000, 20000, -1));
    EXPECT_EQ(c.TrumpSuit, CardSuit::suit_I);
    // Without a "rules" member the command has the default rules. That differs from rules read out
    // of an empty object, where options such as ShowWidow are off.
    EXPECT_EQ(c.GameRules, GameRules());
    const auto json = c.ToJSON();
    // Empty collections are left out of the JSON, but the score list is written even when it has
    // no lines.
    EXPECT_FALSE(json.contains("players") || json.contains("bids") || json.contains("won"));
    EXPECT_EQ(json["score_list"].dump(), R"({"complete":"false","list":[]})");
}

TEST_F(GameCommandTest, SeatsOutsideTheTableAreIgnoredAndPartialMapsNotWritten) {
    // A seat key must be exactly "1", "2" or "3": "02" is not taken for seat 2. The keys of the
    // score line fail in the same way, as "111" would be column 11 and the last column is 10.
    GameCommand command = Read(R"({"bids":{"0":1,"1":100,"02":1,"3":0,"4":1,"x":1,"":1},
        "score_list":{"complete":true,"total":{"1":5},"list":[{"111":1,"-1":1,"x1":1}]}})");
    EXPECT_THAT(command.Bids, ElementsAre(Pair(1, 100), Pair(3, 0)));
    // Seat 2 has no bid, and a map is only written when it covers the whole table. The totals,
    // known for seat 1 alone, are left out for the same reason.
    EXPECT_FALSE(command.ToJSON().contains("bids"));
    EXPECT_FALSE(command.ScoreList.ToJSON().contains("total"));
    EXPECT_FALSE(command.ScoreList.Complete);
    EXPECT_EQ(command.ScoreList.List().at(0), ScoreLine({}, false, false));
}

TEST_F(GameCommandTest, ReadsTheEndOfGameMembersButNeverWritesThem) {
    const GameCommand c = Read(R"({"elo":{"2":-8},"users":{"1":{"rating":10}},"updated_users":{"1":{"rating":25}},
        "details":{"1":{"elo":3,"details":[{"source":"bonus","rating":5},{"source":"bonus","sourcex":"ads","rating":10},
            {"source":"booster","sourcex":"x2","rating":7},{"source":"bonus","sourcex":"ads","rating":1}]},"2":{}},
        "total":{"1":{"chips":40}},"user_achievements":[{"achievement_id":"a"}],"is_reward_ads_allowed":true,
        "reward_ads_applied":true,"reward_ads_position":2,"skin_table":"t","skin_deck":"d","skin_card_back":"b"})");
    EXPECT_THAT(std::tuple(c.Elo.at(2), c.Users.at(1).Rating, c.UpdatedUsers.at(1).Rating, c.Total.at(1).Chips,
                           c.UserAchievements.size(), c.IsRewardAdsAllowed, c.RewardAdsApplied, c.RewardAdsPosition,
                           c.SkinTable + c.SkinDeck + c.SkinCardBack),
                FieldsAre(-8, 10, 25, 40, 1, true, true, 2, "tdb"));
    const auto sums = [&](int seat) {
        // For seat 1 the game points are the "elo" value, 3, and the bonus is the sum of all
        // "bonus" entries, 5 + 10 + 1 = 16. The ads figure is that of the first "ads" entry, 10,
        // and does not add the later 1.
        const ScoreDetailing& d = c.ScoreDetailing.at(seat);
        return std::array{d.GetGamePoints(), d.GetBonusPoints(), d.GetAdsBonusPoints(), d.GetBoosterPoints()};
    };
    EXPECT_THAT(sums(1), ElementsAre(3, 16, 10, 7));
    // Seat 2 has an empty object, which reads as zeros.
    EXPECT_THAT(sums(2), Each(0));
    EXPECT_THAT(c.GetBoostersFor(1), ElementsAre("x2"));
    // Seat 3 has no details at all; asking for its boosters gives an empty list and does not fail.
    EXPECT_THAT(c.GetBoostersFor(3), IsEmpty());
    // The text equals that of an empty command, so a copy made through JSON loses these members,
    // unlike one made by DeepCopy.
    EXPECT_EQ(c.ToJSONText(), Read("{}").ToJSONText());
}

TEST_F(GameCommandTest, AnUnreadableMessageFailsAndChangesNothing) {
    GameCommand command = Read(Written);
    const std::string before = command.ToJSONText();
    // Two of the messages carry a valid "type" before the faulty member. The old type has to
    // survive as well, so nothing may be stored until the whole message has been read.
    for (const char* text : {"{broken", "[]", R"({"type":"deal","trump":"suit_X"})", R"({"type":"deal","cards":[7]})",
                             R"({"prev_table":[{"id":1,"rank":"rank_8","suit":"suit_S"}]})",
                             R"({"valid_play_cards":[{"id":"12345678","rank":"rank_9","suit":"suit_S"}]})"}) {
        SCOPED_TRACE(text);
        // The readings at the end of the previous round fail too and may log, so the count has to
        // start afresh.
        Logs.Clear();
        EXPECT_FALSE(command.Parse(JsonNode::Parse(text)));
        EXPECT_EQ(Logs.Count("GameCommand"), 1);
        EXPECT_EQ(command.ToJSONText(), before);
        EXPECT_FALSE(Read(text).IsParsed());
        EXPECT_EQ(Read(text).CommandType, "none");
    }
}

TEST_F(GameCommandTest, ADeepCopySharesOnlyPlayersAndScores) {
    const GameCommand source = Read(Written);
    GameCommand copy = source.DeepCopy();
    copy.Cards[0].SetStatus(3);
    // Adds a line through the copy, and the source then has two lines instead of one: the lines
    // are shared. The Complete flag set next belongs to each command separately, as do the cards.
    copy.ScoreList.InitScoreLine(copy);
    copy.ScoreList.Complete = true;
    EXPECT_EQ(source.Cards[0].Status(), 0);
    EXPECT_EQ(source.ScoreList.List().size(), 2u);
    EXPECT_FALSE(source.ScoreList.Complete);
    EXPECT_EQ(source.GetPlayer(3), copy.GetPlayer(3));
}

} // namespace
} // namespace qv::test
