/*
 * Checks when the menu asks for the reward list, which rewards it offers and how a claim runs
 * through popup, request, balance and wallet. The tests grant rewards on the local back end, open
 * the menu and then move the clock in steps that end just before and just after each expected
 * moment. The count of list requests stands for the number of checks that got as far as the back
 * end. Rewards are granted before the menu opens, so that its first list already holds them.
 */
#include "NotificationsFixture.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/rewards/MenuRewardChecker.h"
#include "menu/rewards/MiniWallet.h"
#include "menu/rewards/ObtainRewardPopup.h"
#include "platform/animation/Animator.h"
#include "platform/base/Bytes.h"
#include "server/SocialApi.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

class RewardsTest : public NotificationsFixture {
protected:
    Popup& RewardPopup() { return *PopupController::Instance->GetPopup(PopupType::ObtainReward); }
    ObtainRewardPopup& Reward() { return *RewardPopup().GetGameObject().GetComponent<ObtainRewardPopup>(); }
    std::string Amount() { return Reward().ChipsAmount->GetText(); }
    int Lists() const { return static_cast<int>(RequestsTo("/api/reward/list").size()); }
    // A user without a stored chips value counts as having 1000.
    int Balance() { return std::stoi(server->Data().UserValue(user.Id, "chips").value_or("1000")); }
};

TEST_F(RewardsTest, SignedOutTheCheckRepeatsEveryTwoSecondsAndTheListFollowsTheSignIn) {
    user = server->Data().CreateUser("Ann");
    StoreSession(user.Id, server->TokenFor(user.Id));
    // The stored session cannot be verified while this answer stands, so the check repeats without
    // asking for the list.
    server->Answer("/api/users/verify_token", {.Status = 503, .Body = "{}"});
    Registry();
    RealtimeChannels::Create();
    LoadMenu();
    // The first check is due at 1.5 s: nothing at 1.45, one at 1.55.
    Advance(1.45);
    EXPECT_EQ(Logs.Count("MenuRewardChecker CheckRewards"), 0);
    Advance(0.1);
    EXPECT_EQ(Logs.Count("MenuRewardChecker CheckRewards"), 1);
    // Each round starts 0.05 s after a check. The next is due 2 s after the last, so 1.9 s is too
    // early and 0.1 s more is enough: with the first at 1.5 s, the second falls between 3.45 and
    // 3.55.
    for (int check = 2; check <= 4; ++check) {
        Advance(1.9);
        EXPECT_EQ(Logs.Count("MenuRewardChecker CheckRewards"), check - 1);
        Advance(0.1);
        EXPECT_EQ(Logs.Count("MenuRewardChecker CheckRewards"), check);
    }
    EXPECT_EQ(Lists(), 0);

    server->ClearAnswer("/api/users/verify_token");
    // The condition moves the clock itself, 0.05 s a turn, so that the repeating check comes round
    // while the sign-in is still being answered.
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return Lists() == 1;
    }));
    EXPECT_TRUE(Registry().Auth()->IsAuthorized());
}

TEST_F(RewardsTest, OnlyFacebookRewardsAreOfferedOneAtATimeAndTheClaimedChipsReachTheBackEnd) {
    user = server->Data().CreateUser("Ann");
    // The reward of the other kind is granted first, so that 500 in the popup, not 300, shows it
    // was passed over.
    server->Social().GrantReward(user.Id, 2, 300);
    const std::string first = server->Social().GrantReward(user.Id, 1, 500);
    const std::string second = server->Social().GrantReward(user.Id, 1, 700);
    OpenMenu();
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return RewardPopup().IsOpen();
    }));
    EXPECT_EQ(Reward().Title->GetText(), "FB LOGIN REWARD!");
    EXPECT_EQ(Amount(), "500");
    const int before = Balance();

    // The press starts the claim and the direct call follows while it is still running, so one
    // request must come out of the two.
    Press("Canvas/Popups/Obtain Reward/Card/Obtain");
    Reward().Obtain();
    ASSERT_TRUE(PumpUntil([&] { return !Reward().Busy(); }));
    const auto claims = RequestsTo("/api/reward/obtain");
    ASSERT_EQ(claims.size(), 1u) << "a second press while the claim runs does nothing";
    EXPECT_THAT(claims[0].Body, testing::HasSubstr("reward_id=" + first));
    EXPECT_EQ(Balance(), before + 500);
    ASSERT_TRUE(MiniWallet::Instance);
    EXPECT_TRUE(MiniWallet::Instance->Animator->GetBool(MiniWallet::IsOpen));
    EXPECT_EQ(MiniWallet::Instance->ShownAmount(), 500);

    // Brackets the close at 0.6 s: 0.55 s after the answer the popup is open, at 0.65 s it is
    // closed.
    Advance(0.55);
    EXPECT_TRUE(RewardPopup().IsOpen());
    Advance(0.1);
    Step(3);
    EXPECT_FALSE(RewardPopup().IsOpen()) << "closed 0.6 s after the answer";
    Advance(1.5);
    EXPECT_TRUE(MiniWallet::Instance->Animator->GetBool(MiniWallet::IsOpen));
    Advance(0.1);
    EXPECT_FALSE(MiniWallet::Instance->Animator->GetBool(MiniWallet::IsOpen)) << "the wallet closes after 2.25 s";
    // Counted from the close at 0.6 s, about 2.85 s have now passed, still short of the 3 s pause;
    // the next 0.2 s cross it.
    Advance(1.2);
    EXPECT_FALSE(RewardPopup().IsOpen());
    Advance(0.2);
    EXPECT_TRUE(RewardPopup().IsOpen()) << "the next offered 3 s after the popup closed";
    EXPECT_EQ(Amount(), "700");

    server->Answer("/api/reward/obtain", {.Status = 422, .Body = R"({"error":{"code":0}})"});
    Reward().Obtain();
    ASSERT_TRUE(PumpUntil([&] { return !Reward().Busy(); }));
    Advance(0.65);
    Step(30);
    EXPECT_FALSE(RewardPopup().IsOpen()) << "a failed claim still closes the popup";
    EXPECT_FALSE(MiniWallet::Instance->Animator->GetBool(MiniWallet::IsOpen)) << "and shows no wallet";
    // Longer than the 3 s pause between two offers, so another reward would have appeared by now.
    Advance(3.5);
    EXPECT_FALSE(RewardPopup().IsOpen()) << "nothing after the last Facebook reward";
    static_cast<void>(second);
}

TEST_F(RewardsTest, FriendsListChangesWithinAMomentMakeOneCheckHalfASecondAfterTheLast) {
    OpenMenu();
    // Past the menu's first check at 1.5 s, which accounts for the first list request.
    Advance(1.6);
    ASSERT_TRUE(PumpUntil([&] { return Lists() == 1; }));
    EXPECT_FALSE(RewardPopup().IsOpen()) << "an empty list offers nothing";
    // The changes come 0.2 s apart and each restarts the half second. When the loop ends, 0.6 s
    // have passed since the first change but only 0.2 s since the last, so a delay counted from
    // the first would already have asked.
    for (int change = 0; change < 3; ++change) {
        server->NotifyUser(user.Id, "event:friends_list_changed", Json{{"event_data", Json::object()}});
        ASSERT_TRUE(PumpUntil([&] { return Logs.Count("LobbyChannel event:friends_list_changed") == change + 1; }));
        Advance(0.2);
    }
    // 0.45 s after the last change there is still one request; 0.1 s more passes the half second.
    Advance(0.25);
    EXPECT_EQ(Lists(), 1);
    Advance(0.1);
    ASSERT_TRUE(PumpUntil([&] { return Lists() == 2; }));
    Advance(2);
    EXPECT_EQ(Lists(), 2) << "one check";
}

TEST_F(RewardsTest, ALinkedAccountChecksAgainFiveSecondsLaterAndAnObtainedRewardIsPassedOver) {
    user = server->Data().CreateUser("Ann");
    const std::string taken = server->Social().GrantReward(user.Id, 1, 100);
    OpenMenu();
    ASSERT_TRUE(PumpUntil([&] {
        Step(1, 0.05);
        return RewardPopup().IsOpen();
    }));
    Reward().Obtain();
    ASSERT_TRUE(PumpUntil([&] { return !Reward().Busy(); }));
    Advance(0.7);
    Step(30);
    ASSERT_FALSE(RewardPopup().IsOpen());
    // Taken after the claim is over, so that only the check caused by the linked account is
    // counted.
    const int lists = Lists();

    // Stands in for the answer to linking an account. It is raised on the event directly, so no
    // such request goes to the server.
    const HttpResponseResult linked({"/api/users/append", HttpRequestState::Finished},
                                    HttpResponseResult::Response{200, ToBytes(R"({"data":{}})")});
    ASSERT_TRUE(linked.Success);
    Registry().Auth()->AppendResult.Raise(linked);
    // The check is due at 5 s: nothing at 4.9, the request after 5.1.
    Advance(4.9);
    EXPECT_EQ(Lists(), lists);
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return Lists() == lists + 1; }));
    Advance(3.5);
    EXPECT_FALSE(RewardPopup().IsOpen()) << "the new list is walked from its start, past the obtained reward";
    static_cast<void>(taken);
}

} // namespace
} // namespace qv::test
