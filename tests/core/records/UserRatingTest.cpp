/*
 * Checks the full profile of a player: its defaults, its nested records, the key behind each
 * field, and what survives being stored as text and loaded again. A profile is accepted either
 * wrapped in a data object or bare, and both forms appear here. Stored text is the bare form, so
 * ToString feeds straight back into the constructor. The last test reads the separate ladder
 * description with its leagues and divisions.
 */
#include "core/records/profile/UserRating.h"
#include "core/records/profile/LadderDetails.h"
#include "support/Harness.h"

#include <array>

namespace qv::test {
namespace {

using namespace testing;

using UserRatingTest = Harness;

TEST_F(UserRatingTest, AnEmptyProfileHasItsDefaults) {
    // No data, empty data, text that is not JSON, and data of the wrong shape must all end in the
    // same defaults.
    for (const char* text : {"{}", R"({"data":{}})", "not json", R"({"data":[1]})"}) {
        SCOPED_TRACE(text);
        const UserRating user(text);
        EXPECT_THAT(std::tuple(user.Id, user.SelectedCupId, user.OnlineStatus, user.DivisionRank, user.TotalRank),
                    FieldsAre("0", "0", "offline", 1, 1));
        EXPECT_TRUE(user.IsGameChatAllowed() && user.IsVirtualGiftsAllowed() && user.IsNotificationsAllowed());
        EXPECT_FALSE(user.Relationship);
        EXPECT_EQ(user.AvatarFrameId(), "-1");
        // The friend settings are written even when none were sent, with their defaults. Chat
        // settings are left out, although the getters above report chat as allowed.
        EXPECT_EQ(
            user.ToString(),
            R"({"username":"", "avatar":"", "avatar_thumb":"", "coins":"0", "chips":"0", "avatar_frame_id":"-1", )"
            R"("auth_fb":"false", "friends_setting":{"show_status_online":"true", "allow_game_invites":"true", )"
            R"("show_in_the_friends_list":"true", "show_user_in_the_terminal":"true", )"
            R"("disable_friends_feature":"false"}})");
    }
}

TEST_F(UserRatingTest, ReadsItsNestedRecords) {
    // Both achievements share an id on purpose, to show which one a search returns. The progress
    // values are percentages, with one above 100 and one below 0.
    UserRating user(R"({"data":{"id":7,"league":3,"place_1":3,"place_2":2,"place_3":1,"promo_history":[1,0,0],
        "division_details":{"min":100,"max":200},"friends_setting":{"allow_game_invites":true},
        "relationship":{"status":2,"friend":{"id":8,"games_total":10,"place_1":1,"total_rank":2147483647}},
        "user_achievements":[{"achievement_id":"a","size":1},{"achievement_id":"a","size":2}],
        "achievement_counters":[{"achievement_id":"a","progress":45},{"progress":150},{"progress":-20}],
        "user_boosters":[{"end_date":""},{"end_date":"2030-01-02T03:04:05Z"}],
        "user_cups":[{"cup_id":4}],"user_gifts":[{"gift_id":5}]}})");
    // The total of 6 is 3 + 2 + 1, made up from the places because none was sent.
    EXPECT_THAT(std::tuple(user.Id, user.League, user.GamesTotal, user.DivisionMin, user.DivisionMax),
                FieldsAre("7", QLeague::gold, 6, 100, 200));
    // Once the settings object is present, a key missing from it reads as false, while a profile
    // without the object defaults to true.
    EXPECT_THAT(std::tuple(user.FriendSetting.AllowGameInvite, user.FriendSetting.ShowStatusOnline),
                FieldsAre(true, false));
    // The friend sends both a total and a place, and the total sent wins over the sum.
    EXPECT_EQ(user.Relationship.value().Friend->GamesTotal, 10);
    // Ranks are raised by one on reading, so the largest int must not wrap round to a negative
    // rank.
    EXPECT_GT(user.Relationship->Friend->TotalRank, 0);

    user.PromoDTO.AddLoose();
    // The order is the reverse of the one sent: 1, 0, 0 becomes 0, 0, 1, with the new loss behind
    // it.
    EXPECT_THAT(user.PromoDTO.PromoHistory, ElementsAre(false, false, true, false));

    // With a repeated id the first record wins.
    EXPECT_EQ(user.FindUserAchievement("a")->Size, 1);
    EXPECT_EQ(user.FindUserAchievement("b"), nullptr);
    EXPECT_FLOAT_EQ(user.FindUserAchievementCounter("a")->Progress, 0.45f);
    // 150 percent is cut to 1 and -20 percent to 0, so progress stays between 0 and 1.
    EXPECT_EQ(user.UserAchievementCounters.at(1).Progress, 1);
    EXPECT_EQ(user.UserAchievementCounters.at(2).Progress, 0);

    // Each of these has its own idea of a missing date.
    EXPECT_EQ(user.Boosters.at(0).EndDate, ParseHelper::MinDate);
    EXPECT_EQ(ParseHelper::EncodeDateTime(user.Boosters.at(1).EndDate), "2030-01-02T03:04:05");
    // A cup without a date gets the current time, so this equality needs a clock that stands still
    // between reading and checking.
    EXPECT_EQ(user.UserCups.at(0).ObtainedAt, platform::Service<platform::Clock>().UtcNow());
    EXPECT_EQ(user.UserVirtualGifts.at(0).InsertedAt, ParseHelper::FallbackDate);
}

TEST_F(UserRatingTest, EachKeyOfTheBackEndReachesItsOwnField) {
    // The numbers differ from one another, so two swapped keys would show. The ranks go in as 2
    // and 3 and come out as 3 and 4, since they are counted from zero on the wire.
    const UserRating user(R"({"public_id":"p","country":"GEO","selected_cup_id":"c","online_status":"lobby",
        "rating":1,"rating_diff":2,"division_rank":2,"total_rank":3,"division":5,"place_4":6,"achievements_counter":7,
        "change_username_count":8,"coins":9,"chips":10,"gems":11,"promo_size":12,"promo_type":13,"promo_win_count":14,
        "promo_loose_count":15,"deflation_series":16,"deflation_size":17,"promo_game":true,"deflation_game":true})");
    const PromoParams& promo = user.PromoDTO;
    EXPECT_THAT((std::array{user.PublicId, user.Country, user.SelectedCupId, user.OnlineStatus}),
                ElementsAre("p", "GEO", "c", "lobby"));
    EXPECT_THAT((std::array{user.Rating, user.RatingDiff, user.DivisionRank, user.TotalRank, user.Division, user.Place4,
                            user.AchievementsCounter, user.ChangeUsernameCount, user.Coins(), user.Chips(), user.Gems(),
                            promo.PromoSize, promo.PromoType, promo.PromoWinCount, promo.PromoLooseCount,
                            promo.DeflationSeries, promo.DeflationSize}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_TRUE(promo.PromoGame && promo.DeflationGame);

    // Each key is paired with a pointer to its member, so a single loop can check the flag both
    // without its key and with it.
    const std::pair<const char*, bool UserRating::*> flags[] = {
        {"ban_username", &UserRating::BanUsername}, {"ban_avatar", &UserRating::BanAvatar},
        {"confirm", &UserRating::Confirm},          {"allow_game_invites", &UserRating::IsInviteGameAllowed},
        {"auth_email", &UserRating::AuthEmail},     {"auth_ios_sub", &UserRating::AuthIOSSub},
        {"auth_gpg", &UserRating::AuthGPG},         {"auth_gc", &UserRating::AuthGC},
        {"auth_vk", &UserRating::AuthVK},           {"auth_ok", &UserRating::AuthOK},
        {"auth_fb", &UserRating::AuthFB},           {"auth_apple", &UserRating::AuthApple},
    };
    for (const auto& [key, field] : flags) {
        EXPECT_FALSE(user.*field) << key;
        EXPECT_TRUE(UserRating(JsonNode(platform::Json{{key, true}})).*field) << key;
    }
}

TEST_F(UserRatingTest, LocalChangesSurviveStoreAndReload) {
    UserRating user(R"({"id":"7","rating":1200,"division_rank":0,"chips":5,"username":null})");
    // The copy must be independent: the changes below may not reach it.
    const UserRating before = user;
    user.SetChips(70);
    user.SetGems(3);
    user.SetAvatarFrameId("12");
    user.SetIsNotificationsAllowed(false);
    user.SetIsGameChatAllowed(false);
    user.FriendSetting.ShowStatusOnline = false;
    user.AuthFB = true;
    // An assignment to this field is not stored, so the reload gives the 1200 that was read.
    user.Rating = 1;

    // Two rounds show that storing adds nothing of its own: the rank sent as 0 is 1 after each
    // load and does not climb to 2 or 3.
    const UserRating loaded(UserRating(user.ToString()).ToString());
    EXPECT_THAT(std::tuple(loaded.Chips(), loaded.Gems(), loaded.AvatarFrameId(), loaded.Rating, loaded.DivisionRank),
                FieldsAre(70, 3, "12", 1200, 1));
    EXPECT_FALSE(loaded.IsNotificationsAllowed() || loaded.IsGameChatAllowed() ||
                 loaded.FriendSetting.ShowStatusOnline);
    // Gifts stay allowed although the stored chat settings have no key for them. A UserItem reads
    // such a missing key as false.
    EXPECT_TRUE(loaded.AuthFB && loaded.IsVirtualGiftsAllowed());
    EXPECT_THAT(loaded.ToString(),
                HasSubstr(R"("chat_settings":{"is_game_phrases_allowed":"false", "is_game_smiles_allowed":"false"})"));
    EXPECT_EQ(before.Chips(), 5);
}

TEST(LadderDetails, ReadsLeaguesWithTheirDivisions) {
    const LadderDetails ladder(
        JsonNode::Parse(R"({"leagues":[{},{"min":1,"max":9,"fixed":2,"divisions":[{"min":3,"max":4,"index":5}]}]})"));
    // An empty league still takes its place in the list, with zeros and no divisions.
    EXPECT_THAT(ladder.Leagues,
                ElementsAre(FieldsAre(0, 0, 0, IsEmpty()), FieldsAre(1, 9, 2, ElementsAre(FieldsAre(3, 4, 5)))));
}

} // namespace
} // namespace qv::test
