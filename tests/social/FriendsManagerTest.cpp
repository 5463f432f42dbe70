/*
 * Drives the friends manager through sign-in, account link and lobby events, then compares its
 * cache, its counts and the requests the scripted server saw. The manager keeps two lists, friends
 * and invitation rewards, with a path, a received flag and a change event apiece, and both feed a
 * single events count. The stored profile decides whether anything is sent and whose lists they
 * are. Time moves when a test advances it, so a check that nothing was sent comes after a pause.
 */
#include "social/FriendsManager.h"

#include "accounts/AuthManager.h"
#include "backend/socket/LobbyChannel.h"
#include "core/preferences/UserPreferenceManager.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

constexpr const char* ListPath = "/api/relationships/list";
constexpr const char* HistoryPath = "/api/reward/friend_rewards_history";

// Counters -2, 1 and 3 of friends, 5 of a pending request.
constexpr const char* FriendsJson = R"({"data": {"friends_amount": 3, "friends_amount_max": 50, "list": [
  {"id": "r1", "status": 2, "gift_counter": -2, "friend_id": "11", "friend": {"id": "11", "username": "Ann"}},
  {"id": "r2", "status": 2, "gift_counter": 1, "friend_id": "12", "friend": {"id": "12", "username": "Bob"}},
  {"id": "r3", "status": 1, "gift_counter": 5, "friend_id": "13", "friend": {"id": "13", "username": "Cid"}},
  {"id": "r4", "status": 2, "gift_counter": 3, "friend_id": "14", "friend": {"id": "14", "username": "Dee"}}]}})";

// Two rewards waiting, one claimed, one invitation without a reward.
constexpr const char* HistoryJson = R"({"data": {"list": [
  {"id": "h1", "reward_id": "w1", "reward": {"id": "w1", "obtained": false, "chips_amount": 500}},
  {"id": "h2", "reward_id": "w2", "reward": {"id": "w2", "obtained": false, "chips_amount": 500}},
  {"id": "h3", "reward_id": "w3", "reward": {"id": "w3", "obtained": true, "chips_amount": 500}},
  {"id": "h4"}]}})";

class FriendsManagerTest : public ServerHarness {
protected:
    // Nothing here asks for a list, so the tests count requests and events from zero. The answers
    // are scripted first because a raised event can send a request.
    FriendsManagerTest() {
        SignInDevice("friends-device");
        StoreProfile("1", false, true);
        server->Answer(ListPath, {.Body = FriendsJson});
        server->Answer(HistoryPath, {.Body = HistoryJson});
        Friends().OnEventsCountChanged.Subscribe([this] { ++countEvents; });
        Friends().OnFriensChanged.Subscribe([this] { ++friendsEvents; });
        Friends().OnFriendRewardsChanged.Subscribe([this] { ++rewardEvents; });
        Advance(0.2); // Subscribed to the lobby.
    }

    FriendsManager& Friends() { return *Registry().GetFriendsManager(); }

    // The id tells one user from another. The feature is on when it is not disabled and the user
    // is shown, so one flag is enough to switch it off. The rating and its "has" flag are set as a
    // pair.
    void StoreProfile(const std::string& id, bool disabled, bool shown) {
        UserRating rating(R"({"id": ")" + id + R"("})");
        rating.FriendSetting.DisableFriendsFeature = disabled;
        rating.FriendSetting.ShowInTheFriendsList = shown;
        Preferences().SetUserRating(rating);
        Preferences().SetHasUserRating(true);
    }

    // Raises the event by hand, with no request sent, so a test picks the outcome: 200 starts the
    // loading, 401 is ignored.
    void RaisePassed(int status = 200) {
        const HttpResponseResult result({"/api/users/sign_in_silent", platform::HttpRequestState::Finished},
                                        HttpResponseResult::Response{status, {}});
        Registry().Auth()->PassedAuthorization.Raise(result);
    }

    // A failed ASSERT leaves this helper and not the calling test, which goes on with its own
    // checks.
    void LoadBoth() {
        RaisePassed();
        ASSERT_TRUE(RunUntil([&] { return Friends().IsFriendsReceived() && Friends().IsFriendRewardsReceived(); }));
    }

    // The count runs over the whole test, so a repeated request shows up as 2.
    int Asked(std::string_view path) const { return static_cast<int>(RequestsTo(path).size()); }

    int countEvents = 0;
    int friendsEvents = 0;
    int rewardEvents = 0;
};

TEST_F(FriendsManagerTest, CountsGiftsOfAcceptedFriendsAndUnobtainedRewards) {
    EXPECT_EQ(Friends().GetEventsCount(), 0);
    EXPECT_EQ(Friends().GetRel("r2"), nullptr) << "nothing loaded yet";
    LoadBoth();
    // In the history, w3 is already obtained and h4 carries no reward, so neither adds to the 2.
    EXPECT_EQ(Friends().GetEventsCount(), 6) << "1 + 3 gifts, the -2 and the pending request's 5 left out, 2 rewards";
    EXPECT_EQ(Friends().GetFriendRewardsEventsCount(), 2);
    EXPECT_EQ(friendsEvents, 1);
    EXPECT_EQ(rewardEvents, 1);
    EXPECT_EQ(countEvents, 2);

    ASSERT_NE(Friends().GetRel("r2"), nullptr);
    EXPECT_EQ(Friends().GetRel("r2")->FriendId, "12");
    EXPECT_EQ(Friends().GetRel("r3"), nullptr) << "a pending request is no friend";
    // AllRels keeps the pending r3 as well, although GetRel does not find it.
    EXPECT_EQ(Friends().FriendsList()->AllRels.size(), 4u);
    EXPECT_EQ(Friends().FriendsList()->FriendsAmountMax, 50);
}

TEST_F(FriendsManagerTest, ASecondSignInSendsNothingButTheLobbyEventsForceTheirList) {
    LoadBoth();
    RaisePassed();
    // Gives an unwanted request time to reach the server before the counts are read.
    Advance(0.5);
    EXPECT_EQ(Asked(ListPath), 1);
    EXPECT_EQ(Asked(HistoryPath), 1);

    LobbyChannel::Lists().OnFriendsListChanged.Raise(NotificationData());
    ASSERT_TRUE(RunUntil([&] { return friendsEvents == 2; }));
    EXPECT_EQ(Asked(ListPath), 2);
    EXPECT_EQ(Asked(HistoryPath), 1) << "the history was received before";

    LobbyChannel::Lists().OnFriendRewardsHistoryListChanged.Raise(NotificationData());
    ASSERT_TRUE(RunUntil([&] { return rewardEvents == 2; }));
    EXPECT_EQ(Asked(ListPath), 2);
    EXPECT_EQ(Asked(HistoryPath), 2);
}

TEST_F(FriendsManagerTest, TheListEventAsksForAHistoryNeverReceived) {
    server->Answer(HistoryPath, {.Status = 500, .Body = "{}"});
    // No sign-in was raised, so this one event has to ask for both lists by itself.
    LobbyChannel::Lists().OnFriendsListChanged.Raise(NotificationData());
    ASSERT_TRUE(RunUntil([&] { return Friends().IsFriendsReceived() && Asked(HistoryPath) == 1; }));
    Advance(0.5);
    EXPECT_FALSE(Friends().IsFriendRewardsReceived()) << "a failed load changes nothing";
    EXPECT_EQ(rewardEvents, 0);
    EXPECT_EQ(Friends().FriendRewardsList(), nullptr);
}

TEST_F(FriendsManagerTest, NothingIsSentWhileTheFeatureIsOff) {
    struct Case {
        bool Disabled;
        bool Shown;
    };
    // The two cases turn the feature off by different flags. The request count covers both rounds,
    // so it must still be 0 after the second.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        StoreProfile("1", c.Disabled, c.Shown);
        RaisePassed();
        Friends().ForceUpdateFriendsList();
        Friends().ForceUpdateFriendRewardsHistory();
        Friends().TryToUpdate();
        LobbyChannel::Lists().OnFriendsListChanged.Raise(NotificationData());
        LobbyChannel::Lists().OnFriendRewardsHistoryListChanged.Raise(NotificationData());
        Advance(0.5);
        EXPECT_EQ(Asked(ListPath) + Asked(HistoryPath), 0) << c.Disabled << c.Shown;
    }
    Preferences().SetUserRating(std::nullopt);
    Preferences().SetHasUserRating(false);
    Friends().ForceUpdateFriendsList();
    Advance(0.5);
    EXPECT_EQ(Asked(ListPath), 0) << "no stored profile";
}

TEST_F(FriendsManagerTest, AFailedSignInIsIgnoredAndAnAccountLinkLoadsFiveSecondsLater) {
    RaisePassed(401);
    Advance(0.5);
    EXPECT_EQ(Asked(ListPath), 0);

    const HttpResponseResult linked({"/api/users/append", platform::HttpRequestState::Finished},
                                    HttpResponseResult::Response{200, {}});
    Registry().Auth()->AppendResult.Raise(linked);
    // 4.9 seconds fall short of the five-second wait; the next 0.2 bring the total to 5.1, past
    // it.
    Advance(4.9);
    EXPECT_EQ(Asked(ListPath), 0);
    Advance(0.2);
    ASSERT_TRUE(RunUntil([&] { return Friends().IsFriendsReceived() && Friends().IsFriendRewardsReceived(); }));
    EXPECT_EQ(Asked(ListPath), 1);
    EXPECT_EQ(Asked(HistoryPath), 1);
}

TEST_F(FriendsManagerTest, AnotherUsersSignInDropsTheCacheThenLoadsTheirs) {
    LoadBoth();
    server->Answer(ListPath, {.Body = R"({"data": {"list": []}})"});
    server->Answer(HistoryPath, {.Body = R"({"data": {"list": []}})"});
    StoreProfile("2", false, true);
    // The sign-in finds user 2 stored while the cache belongs to user 1. The drop happens inside
    // the raise, before any time passes, and raises both change events, which takes their counters
    // from 1 to 2.
    RaisePassed();
    EXPECT_EQ(Friends().FriendsList(), nullptr) << "dropped at once";
    EXPECT_EQ(Friends().GetEventsCount(), 0);
    EXPECT_EQ(friendsEvents, 2);
    EXPECT_EQ(rewardEvents, 2);
    ASSERT_TRUE(RunUntil([&] { return Friends().IsFriendsReceived() && Friends().IsFriendRewardsReceived(); }));
    EXPECT_EQ(Asked(ListPath), 2);
    EXPECT_TRUE(Friends().FriendsList()->AllRels.empty());
}

TEST_F(FriendsManagerTest, AnAnswerForTheUserSignedOutIsDropped) {
    server->Answer(ListPath, {.Body = FriendsJson, .Delay = 1});
    Friends().ForceUpdateFriendsList();
    // The profile changes while the answer is held back for a second, so user 1's list arrives
    // when user 2 is stored.
    StoreProfile("2", false, true);
    Advance(1.1);
    // Proves that the request went out; without it the last check would hold even if nothing had
    // been asked.
    ASSERT_TRUE(RunUntil([&] { return Asked(ListPath) == 1; }));
    Advance(0.5);
    EXPECT_FALSE(Friends().IsFriendsReceived());
}

TEST_F(FriendsManagerTest, LocalChangesEditTheCacheAndRaiseTheCount) {
    LoadBoth();
    const int before = countEvents;

    Relationship& bob = *Friends().GetRel("r2");
    Friends().ObtainValualbeGift(bob);
    EXPECT_EQ(Friends().GetRel("r2")->GiftCounter, 0);
    EXPECT_EQ(Friends().GetEventsCount(), 5);

    // A copy under an id the cache does not know: its own counter goes from 3 to 2, and the cached
    // r4 stays at 3.
    Relationship gone = *Friends().GetRel("r4");
    gone.RelationshipId = "r9";
    Friends().ObtainValualbeGift(gone);
    EXPECT_EQ(gone.GiftCounter, 2) << "an object no longer cached still drops";
    EXPECT_EQ(Friends().GetRel("r4")->GiftCounter, 3);

    Friends().RemoveRel(*Friends().GetRel("r4"));
    EXPECT_EQ(Friends().GetRel("r4"), nullptr);
    EXPECT_EQ(Friends().FriendsList()->FriendsAmount, 2);
    // The count was 5; r4 takes its 3 gifts with it, which leaves the two rewards.
    EXPECT_EQ(Friends().GetEventsCount(), 2);

    FriendRewardHistoryItem claimed = Friends().FriendRewardsList()->List[0];
    claimed.Reward->Obtained = true;
    Friends().FriendRewardBonusObtained(claimed);
    EXPECT_EQ(Friends().GetFriendRewardsEventsCount(), 1);
    // Four calls since the saved value: two gifts, the removal and the claim. The gift on the
    // uncached object counts as well.
    EXPECT_EQ(countEvents, before + 4);

    Friends().SettingChanged();
    EXPECT_EQ(countEvents, before + 5);
    Advance(0.5);
    EXPECT_EQ(Asked(ListPath), 1) << "both lists were received";
}

} // namespace
} // namespace qv::test
