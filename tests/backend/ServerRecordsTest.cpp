#include "backend/records/AdsRewardDTO.h"
#include "backend/records/ClientSettingsDTO.h"
#include "backend/records/CurrencyDTO.h"
#include "backend/records/FriendRewardsHistoryList.h"
#include "backend/records/FriendsListDTO.h"
#include "backend/records/GamesCount.h"
#include "backend/records/HallOfFameDTO.h"
#include "backend/records/RewardsListDTO.h"
#include "backend/records/TopsDTO.h"
#include "backend/records/UserBoostersDTO.h"
#include "backend/records/UserCurrentSkin.h"
#include "backend/records/UserFunStatisticsDTO.h"
#include "backend/records/UserOffers.h"
#include "backend/records/UserVirtualGiftsDTO.h"
#include "backend/records/UsersListDTO.h"
#include "backend/records/WebSettingsDTO.h"
#include "platform/time/Clock.h"
#include "support/Harness.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace std::chrono;

using ServerRecordsTest = Harness;

// A profile as the tops carry it: a JSON string that holds the object.
std::string Profile(std::string_view id) {
    return WriteJson(Json(WriteJson(Json{{"id", std::string(id)}, {"username", "U" + std::string(id)}})));
}

std::string Top(std::string_view started, std::string_view finished) {
    return R"({"started_at":")" + std::string(started) + R"(","finished_at":")" + std::string(finished) + R"("})";
}

TEST_F(ServerRecordsTest, TemporaryTopsAreDailyOrMonthlyByTheirSpan) {
    struct Case {
        const char* Name;
        std::vector<std::string> Tops;
        int Daily; // Index, or -1 for none.
        int Monthly;
    };
    const Case cases[] = {
        {"a day and a month",
         {Top("2024-03-01T00:00:00", "2024-03-02T00:00:00"), Top("2024-03-01T00:00:00", "2024-03-31T00:00:00")},
         0,
         1},
        {"the month first",
         {Top("2024-03-01T00:00:00", "2024-03-31T00:00:00"), Top("2024-03-01T00:00:00", "2024-03-01T12:00:00")},
         1,
         0},
        {"exactly two days, then exactly 26",
         {Top("2024-03-01T00:00:00", "2024-03-03T00:00:00"), Top("2024-03-01T00:00:00", "2024-03-27T00:00:00")},
         0,
         -1},
        {"a second over two days", {Top("2024-03-01T00:00:00", "2024-03-03T00:00:01")}, -1, -1},
        {"no dates", {"{}"}, 0, -1},
        {"none", {}, -1, -1},
    };
    for (const Case& c : cases) {
        std::string list;
        for (const std::string& top : c.Tops)
            list += (list.empty() ? "" : ",") + top;
        const TopsDTO tops(R"({"data":{"temporary_tops":[)" + list + "]}}");
        ASSERT_EQ(tops.TemporaryTops.size(), c.Tops.size()) << c.Name;
        EXPECT_TRUE(tops.RatingTopItems.empty()) << c.Name;
        const auto index = [&](const TemporaryTopDTO* top) {
            return top ? static_cast<int>(top - tops.TemporaryTops.data()) : -1;
        };
        EXPECT_EQ(index(tops.GetDailyTop()), c.Daily) << c.Name;
        EXPECT_EQ(index(tops.GetMounthlyTop()), c.Monthly) << c.Name;
    }
}

TEST_F(ServerRecordsTest, ATemporaryTopRanksItsUsersAndKeepsItsRewards) {
    const TopsDTO tops(R"({"data":{"rating_top_20":[)" + Profile("7") + "," + Profile("8") +
                       R"(],"temporary_tops":[{"user_list":[)" + Profile("3") + "," + Profile("4") +
                       R"(],"score_list":[90,"80"],"score":80,"rank":1,"completed":true,)"
                       R"("reward_1_id":"5","reward_2_id":"0","reward_3_id":"7"},{"reward_1_id":"0"}]}})");
    ASSERT_EQ(tops.RatingTopItems.size(), 2u);
    EXPECT_EQ(tops.RatingTopItems[1].Id, "8");
    ASSERT_EQ(tops.TemporaryTops.size(), 2u);
    const TemporaryTopDTO& top = tops.TemporaryTops[0];
    ASSERT_EQ(top.UserList.size(), 2u);
    EXPECT_EQ(top.UserList[0].Id, "3");
    EXPECT_EQ(top.UserList[0].DivisionRank, 1);
    EXPECT_EQ(top.UserList[1].DivisionRank, 2);
    EXPECT_EQ(top.ScoreList, (std::vector<int>{90, 80}));
    EXPECT_EQ(top.Score, 80);
    EXPECT_EQ(top.Rank, 1);
    EXPECT_TRUE(top.Completed);
    EXPECT_EQ(top.RewardIds, (std::vector<std::string>{"5", "7"}));
    // Absent ids count as empty ones.
    EXPECT_EQ(tops.TemporaryTops[1].RewardIds, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(TopsDTO("oops").ToString(), "null");
}

TEST_F(ServerRecordsTest, TheHallOfFameRanksFromItsFirstRanks) {
    const HallOfFameDTO hall(R"({"top_first_rank":1,"top":[)" + Profile("1") + "," + Profile("2") + "," + Profile("3") +
                             R"(],"segment_first_rank":40,"segment":[)" + Profile("9") + "," + Profile("10") +
                             R"(],"division_size":120,"ladder_details":{}})");
    ASSERT_EQ(hall.Top.size(), 3u);
    EXPECT_EQ(hall.Top[0].DivisionRank, 1);
    EXPECT_EQ(hall.Top[1].DivisionRank, 2);
    EXPECT_EQ(hall.Top[2].DivisionRank, 3);
    EXPECT_EQ(hall.Top[2].Id, "3");
    ASSERT_EQ(hall.Segment.size(), 2u);
    EXPECT_EQ(hall.Segment[0].DivisionRank, 40);
    EXPECT_EQ(hall.Segment[1].DivisionRank, 41);
    EXPECT_EQ(hall.Segment[1].Id, "10");
    EXPECT_EQ(hall.DivisionSize, 120);
}

TEST_F(ServerRecordsTest, StatisticsKeepTheirDefaultsForAbsentKeys) {
    const UserFunStatisticsDTO empty("{}");
    EXPECT_EQ(empty.UserId, "0");
    EXPECT_EQ(empty.RatingMax, 0);
    EXPECT_EQ(empty.LeagueMax, QLeague::newbie);

    const UserFunStatisticsDTO full(R"({"user_id":"12","rating":1500,"chips":"3000","league_max":3,)"
                                    R"("division_max":2,"games_count":40,"wins_count":21,"win_streak_max":5})");
    EXPECT_EQ(full.UserId, "12");
    EXPECT_EQ(full.RatingMax, 1500);
    EXPECT_EQ(full.ChipsMax, 3000);
    EXPECT_EQ(full.LeagueMax, QLeague::gold);
    EXPECT_EQ(full.DivisionMax, 2);
    EXPECT_EQ(full.GamesCount, 40);
    EXPECT_EQ(full.WinsCount, 21);
    EXPECT_EQ(full.WinStreakMax, 5);
}

TEST_F(ServerRecordsTest, FriendsAreTheRelationshipsOfStatusTwo) {
    const FriendsListDTO list(R"({"data":{"list":[{"id":"a","status":2,"friend_id":"10"},)"
                              R"({"id":"b","status":1},{"id":"c","status":"2","friend":{"id":"30"}}],)"
                              R"("friends_amount_max":50}})");
    ASSERT_EQ(list.AllRels.size(), 3u);
    const auto friends = list.FriendRels();
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].RelationshipId, "a");
    EXPECT_EQ(friends[0].FriendId, "10");
    EXPECT_EQ(friends[1].RelationshipId, "c");
    ASSERT_TRUE(friends[1].Friend);
    EXPECT_EQ(friends[1].Friend->Id, "30");
    EXPECT_EQ(list.FriendsAmount, 0);
    EXPECT_EQ(list.FriendsAmountMax, 50);
}

TEST_F(ServerRecordsTest, AHistoryItemHasARewardOnlyWithOne) {
    const FriendRewardsHistoryList history(
        R"({"data":{"friends_amount":2,"list":[{"id":"1","reward_id":"r","is_new_user":true,)"
        R"("inserted_at":"2024-05-06T07:08:09"},{"id":"2","recipient":{"id":"77"},"reward_id":"r2",)"
        R"("reward":{"id":"r2","reason":2,"obtained":false,"chips_amount":500}}]}})");
    ASSERT_EQ(history.List.size(), 2u);
    EXPECT_EQ(history.FriendsAmount, 2);
    const FriendRewardHistoryItem& first = history.List[0];
    EXPECT_FALSE(first.RewardId);
    EXPECT_FALSE(first.Reward);
    EXPECT_TRUE(first.IsNewUser);
    EXPECT_EQ(first.Recipient.Id, "0");
    EXPECT_EQ(first.InsertedAt, sys_days(2024y / 5 / 6) + 7h + 8min + 9s);
    EXPECT_EQ(first.UpdatedAt, sys_days(2019y / 1 / 1) + 1h + 1min + 1s);
    const FriendRewardHistoryItem& second = history.List[1];
    EXPECT_EQ(second.Recipient.Id, "77");
    EXPECT_EQ(second.RewardId, "r2");
    ASSERT_TRUE(second.Reward);
    EXPECT_EQ(second.Reward->Reason, RewardReason::FriendInvite);
    EXPECT_EQ(second.Reward->ChipsAmount, 500);

    const RewardsListDTO rewards(R"({"data":[{"id":"x","reason":1,"obtained":true},{"id":"y"}]})");
    ASSERT_EQ(rewards.List.size(), 2u);
    EXPECT_EQ(rewards.List[0].Reason, RewardReason::FbLogin);
    EXPECT_TRUE(rewards.List[0].Obtained);
    EXPECT_EQ(rewards.List[1].Reason, RewardReason::None);
    EXPECT_EQ(Reward(std::string_view(R"({"id":"z","chips_amount":"25"})")).ChipsAmount, 25);
}

TEST_F(ServerRecordsTest, GiftsAreListedNewestFirst) {
    UserVirtualGiftsDTO gifts(R"({"data":[{"id":"a","inserted_at":"2024-01-01T10:00:00"},)"
                              R"({"id":"b","inserted_at":"2024-01-01T12:00:00"},)"
                              R"({"id":"c","inserted_at":"2024-01-01T11:00:00.250000"},)"
                              R"({"id":"d","inserted_at":"2024-01-01T13:00:00Z"}]})");
    const auto ids = [](const std::vector<UserVirtualGift>& list) {
        std::vector<std::string> ids;
        for (const UserVirtualGift& gift : list)
            ids.push_back(gift.Id);
        return ids;
    };
    // "d" has a date that does not read, so it is the oldest.
    EXPECT_EQ(ids(gifts.UserGifts), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(ids(gifts.GetFirst(2)), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(gifts.GetFirst(10).size(), 4u);
    EXPECT_TRUE(gifts.GetFirst(0).empty());

    gifts.Remove("nothing");
    EXPECT_EQ(gifts.UserGifts.size(), 4u);
    gifts.Remove("c");
    EXPECT_EQ(ids(gifts.UserGifts), (std::vector<std::string>{"b", "a", "d"}));

    UserVirtualGiftsDTO twins(R"({"data":[{"id":"t","count":1},{"id":"t","count":2}]})");
    twins.Remove("t");
    ASSERT_EQ(twins.UserGifts.size(), 1u);
    EXPECT_EQ(twins.UserGifts[0].Count, 2);
    EXPECT_EQ(twins.ToString(), R"({"data":[{"id":"t","count":1},{"id":"t","count":2}]})");
}

TEST_F(ServerRecordsTest, SettingsFlagsReadTrueWhenAbsent) {
    EXPECT_TRUE(WebSettingsDTO("{}").IsServerAvailable);
    EXPECT_FALSE(WebSettingsDTO(R"({"is_server_available":false})").IsServerAvailable);
    EXPECT_TRUE(Logs.Contains(R"(WebSettingsDTO: {"is_server_available":false})"));

    EXPECT_TRUE(ClientSettingsDTO(R"({"data":{}})").IsAvatarScaleEnabled);
    EXPECT_FALSE(ClientSettingsDTO(R"({"data":{"avatar_scale_enabled":false}})").IsAvatarScaleEnabled);
    const ClientSettingsDTO none(R"({"avatar_scale_enabled":true})");
    EXPECT_FALSE(none.IsAvatarScaleEnabled);
    EXPECT_EQ(none.ToString(), "null");
    EXPECT_EQ(ClientSettingsDTO(R"({"data":{"a":"1"}})").ToString(), R"({"a":"1"})");
}

TEST_F(ServerRecordsTest, StoreRecordsReadTheirMembers) {
    const CurrencyDTO chips(R"({"amount":900,"diff":"100","seconds":12.5,"refill":1000,"max":1000})");
    EXPECT_EQ(chips.Amount, 900);
    EXPECT_EQ(chips.Diff, 100);
    EXPECT_FLOAT_EQ(chips.Seconds, 12.5f);
    EXPECT_EQ(chips.Refill, 1000);
    EXPECT_EQ(CurrencyDTO("{}").Amount, 0);
    EXPECT_EQ(CurrencyDTO("oops").ToString(), "null");

    const UserCurrentSkin skin(R"({"data":{"user_id":5,"avatar_frame_id":"f2"}})");
    EXPECT_EQ(skin.UserId, "5");
    EXPECT_EQ(skin.AvatarFrameId, "f2");

    const AdsRewardDTO ads(R"({"data":{"chips":10,"ads_reward_counter":3,"ads_reward_last":"2024-02-03T04:05:06"}})");
    EXPECT_EQ(ads.Chips, 10);
    EXPECT_EQ(ads.AdsRewardCounter, 3);
    EXPECT_EQ(ads.AdsRewardLast, sys_days(2024y / 2 / 3) + 4h + 5min + 6s);
    EXPECT_EQ(AdsRewardDTO(R"({"chips":10})").Chips, 0);

    EXPECT_EQ(UserBoostersDTO(R"({"data":[{"id":"1"},{"id":"2"}]})").List.size(), 2u);
    EXPECT_TRUE(UserBoostersDTO("{}").List.empty());
    EXPECT_EQ(GamesCount(R"({"games_count":17})").Count, 17);

    const UserSpecialOffersList offers(R"({"data":[{"id":"o","views":2,"codename":"pack"}]})");
    ASSERT_EQ(offers.Items.size(), 1u);
    EXPECT_EQ(offers.Items[0].Views, 2);
    EXPECT_EQ(offers.Items[0].Codename, "pack");
    EXPECT_EQ(UserSpecialOffersList().ToString(), "{}");
    EXPECT_TRUE(UserSpecialOffersList().Items.empty());

    const UsersListDTO found(R"({"data":[{"id":"4","username":"Ann"}]})");
    ASSERT_EQ(found.List.size(), 1u);
    EXPECT_EQ(found.List[0].Username(), "Ann");
}

} // namespace
} // namespace qv::test
