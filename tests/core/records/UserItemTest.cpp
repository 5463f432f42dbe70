/*
 * Checks how a player record is read from JSON and written back, mostly where keys are missing,
 * null or odd. Several tests send the record through ToJSON and read it again, because a value
 * that was absent must not come back as a present one. The league test also watches the log, which
 * the harness collects.
 */
#include "core/records/UserItem.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using UserItemTest = Harness;

TEST_F(UserItemTest, NoPictureIsReadAndWrittenAsZero) {
    const UserItem player(JsonNode::Parse(R"({"league":"gold","avatar":"","avatar_thumb":null})"));
    // An empty text stays a value, while a null and a missing key both mean that there is no
    // picture.
    EXPECT_EQ(player.Avatar, "");
    EXPECT_FALSE(player.AvatarThumb || player.Photo);

    const UserItem blank(UserItem().ToJSON());
    EXPECT_FALSE(blank.Avatar || blank.AvatarThumb);
}

TEST_F(UserItemTest, ARecordWithoutChatSettingsHasNoneAndWritesNone) {
    const UserItem bot(JsonNode::Parse(R"({"username":"Bot"})"));
    EXPECT_FALSE(bot.ChatSettings);
    EXPECT_FALSE(UserItem(bot.ToJSON()).ChatSettings);
    // An explicit null counts as no settings, unlike an object that lacks some keys.
    EXPECT_FALSE(UserItem(JsonNode::Parse(R"({"chat_settings":null})")).ChatSettings);

    const UserItem player(JsonNode::Parse(R"({"chat_settings":{"is_virtual_gifts_allowed":true}})"));
    ASSERT_TRUE(player.ChatSettings);
    EXPECT_TRUE(player.ChatSettings->IsVirtualGiftsAllowed);
    EXPECT_FALSE(player.ChatSettings->IsGamePhrasesAllowed); // A missing key of present settings is false.
    const UserItem again(player.ToJSON());
    ASSERT_TRUE(again.ChatSettings);
    EXPECT_TRUE(again.ChatSettings->IsVirtualGiftsAllowed);
    EXPECT_FALSE(again.ChatSettings->IsGameSmilesAllowed);
}

// Numbers 0 to 7 are positions in the league list: 3 is gold and 7 is dovra. Names must match in
// case, and a number must fill the whole text, so "3x" is unknown. A missing league is newbie too,
// but without a log entry.
TEST_F(UserItemTest, ALeagueIsReadByNameOrNumberAndAnUnknownOneIsNewbieAndLogged) {
    const struct {
        const char* Record;
        QLeague League;
        bool Logged;
    } cases[] = {
        {R"({"league":"dovra"})", QLeague::dovra, false}, {R"({"league":"3"})", QLeague::gold, false},
        {R"({"league":3})", QLeague::gold, false},        {R"({"league":"0"})", QLeague::newbie, false},
        {R"({"league":"7"})", QLeague::dovra, false},     {"{}", QLeague::newbie, false},
        {R"({"league":"Gold"})", QLeague::newbie, true},  {R"({"league":"8"})", QLeague::newbie, true},
        {R"({"league":"-1"})", QLeague::newbie, true},    {R"({"league":"3x"})", QLeague::newbie, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Record);
        // Without this the count would include entries of earlier cases.
        Logs.Clear();
        EXPECT_EQ(UserItem(JsonNode::Parse(c.Record)).League, c.League);
        EXPECT_EQ(Logs.Count("unknown league"), c.Logged ? 1 : 0);
    }
}

TEST_F(UserItemTest, MissingTotalAndFrameAreMadeUp) {
    const UserItem player(JsonNode::Parse(R"({"place_1":4,"place_2":2,"place_3":1})"));
    // The total is the sum of the places, 4 + 2 + 1, as no games_total was sent.
    EXPECT_EQ(player.GamesTotal, 7);
    EXPECT_EQ(player.AvatarFrameId(), "-1");
    // The made-up frame is written out as well, as the last key.
    EXPECT_THAT(player.ToString(), testing::EndsWith(R"("avatar_frame_id":"-1"})"));
    EXPECT_EQ(UserItem().AvatarFrameId(), "-1");
    EXPECT_EQ(UserItem(JsonNode::Parse(R"({"avatar_frame_id":5})")).AvatarFrameId(), "5");
}

} // namespace
} // namespace qv::test
