/*
 * Checks how JSON replies about rooms become records: which key fills which field, what absent or
 * oddly typed values turn into, and how players are ordered. Each test builds records from literal
 * text and compares their fields, with no socket or channel involved.
 */
#include "backend/records/JoinGameResult.h"
#include "backend/records/JoinResultDTO.h"
#include "backend/records/RoomDTO.h"
#include "backend/records/RoomListDTO.h"
#include "core/debug/QDebug.h"
#include "support/Harness.h"

#include <set>

namespace qv::test {
namespace {

using namespace testing;

using RoomRecordsTest = Harness;

// Room b is in the user's own lists and is left out of Rooms. Room c stays, as its player 77 must
// not be taken for user 7.
TEST_F(RoomRecordsTest, TheOpenListLeavesOutTheUsersOwnRooms) {
    RoomListDTO list(R"({"user_id":7,
        "rooms":[{"id":"a","passcode":true,"rules":{"win_1001":true}},{"id":"b","players":[{"id":7}]},{"id":"c","players":[{"id":77}]}],
        "member_rooms":[{"id":"b","players":[{"id":7}]}],"member_games":[{"id":"g","server":"gameplay"}]})");
    // A failed parse returns false and leaves the list as it was, which the checks below rely on.
    EXPECT_FALSE(list.Parse("<html>"));
    ASSERT_THAT(list.Rooms, ElementsAre(Field(&RoomInfo::RoomId, "a"), Field(&RoomInfo::RoomId, "c")));
    EXPECT_TRUE(list.Rooms[0].Passcode && list.Rooms[0].GameRules.Win1001);
    EXPECT_TRUE(list.Rooms[1].GameRules.IsDefault());
    EXPECT_EQ(list.MemberRooms.size(), 1u);
    EXPECT_EQ(list.MemberGames.at(0).ToString(), R"({"id":"g", "server":"gameplay"})");
    EXPECT_EQ(RoomListDTO("<html>").ToString(), "empty");
}

TEST_F(RoomRecordsTest, EachKeyOfARoomReachesItsOwnField) {
    const std::string text = R"({"id":"r","server":"s","roomname":"n","room_owner":"o","created_game_id":"g","type":"t",
        "table_size":1,"coins_bet":2,"chips_bet":3,"gametype":4,"gamestate":5,"search_min":6,"search_max":7})";
    // The values differ from each other, so two swapped keys would show. FieldsAre goes by
    // declaration order and needs one matcher per field, so adding or moving a field in RoomDTO
    // means changing this line.
    EXPECT_THAT(RoomDTO(JsonNode::Parse(text)), FieldsAre("r", 1, 2, 3, 4, false, "o", 5, IsEmpty(), 6, 7, "g", "t"));

    const RoomInfo info(JsonNode::Parse(text));
    EXPECT_THAT(std::tuple(info.RoomId, info.Server, info.RoomName, info.RoomOwner, info.ChipsBet, info.GameState),
                FieldsAre("r", "s", "n", "o", 3, 5));

    // Must come before the record is built, as building it writes the log line.
    QDebug::SetSwitches(true);
    const JoinGameResult joined(text);
    EXPECT_THAT(std::tuple(joined.RoomId, joined.Server), FieldsAre("r", "s"));
    EXPECT_THAT(Logs.Lines(), ElementsAre(StartsWith("JoinGameResult: {\n   \"id\" : \"r\",\n")));
}

TEST_F(RoomRecordsTest, OnlyAFullTableIsShuffled) {
    std::set<std::vector<std::string>> ofTwo, ofThree;
    // The sets keep distinct orders only. Three players have 3! = 6 orders, and with even,
    // independent draws sixty tries miss one of them only about once in 10,000 runs.
    for (int i = 0; i < 60; ++i) {
        ofTwo.insert(JoinGameResult(R"({"players":[1,2]})").Players);
        ofThree.insert(JoinGameResult(R"({"players":[1,2,3]})").Players);
    }
    EXPECT_THAT(ofTwo, ElementsAre(ElementsAre("1", "2")));
    EXPECT_THAT(ofThree, AllOf(SizeIs(6), Each(UnorderedElementsAre("1", "2", "3"))));
}

TEST_F(RoomRecordsTest, AnAutomaticRoomListsItsPlayersLastFirst) {
    const RoomDTO room(JsonNode::Parse(R"({"short":"2","players":[{"id":1},{"id":2},{"id":3}]})"));
    EXPECT_THAT(room.Players,
                ElementsAre(Field(&UserRating::Id, "3"), Field(&UserRating::Id, "2"), Field(&UserRating::Id, "1")));
    // Short is a flag sent as a number in text: "2" reads as true and "0" as false.
    EXPECT_TRUE(room.Short);
    EXPECT_FALSE(RoomDTO(JsonNode::Parse(R"({"short":"0"})")).Short);
}

TEST_F(RoomRecordsTest, AJoinSucceedsOnlyWhenTheReplySaysSo) {
    EXPECT_TRUE(JoinResultDTO(JsonNode::Parse(R"({"success":true})")).Success);
    // Without a success key the join counts as refused, and the code "2" is read as the number 2.
    const JoinResultDTO refused(JsonNode::Parse(R"({"code":"2","reason":"full"})"));
    EXPECT_THAT(std::tuple(refused.Success, refused.Code, refused.Reason), FieldsAre(false, 2, "full"));
}

} // namespace
} // namespace qv::test
