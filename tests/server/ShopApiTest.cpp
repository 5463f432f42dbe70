/*
 * Exercises the store screen's calls, from video rewards and boosters to special offers, against a
 * demo server started for each test. A device signs in first, and its user id then lets a test
 * read or prepare that user's values directly in the server's store. Calls return the raw result
 * together with the parsed record, which is empty when the call was refused. Recharge times and
 * end dates are reached by stepping the clock.
 */
#include "server/ShopApi.h"
#include "backend/http/HttpWrapper.h"
#include "platform/data/Json.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using server::ShopApi;

// The store screen's calls of the demo back end, over real loopback.
class ShopApiTest : public ServerHarness {
protected:
    ShopApiTest() {
        // The demo server has to run before the device signs in, because the account is made there
        // and `userId` must belong to the store that the tests look into.
        demo = &StartDemo(Folder.Path() / "demo");
        userId = SignInDevice("shop-device").UserId;
    }

    std::pair<HttpResponseResult, std::optional<AdsRewardDTO>> Reward(bool claim) {
        return Ask<AdsRewardDTO>([claim](HttpWrapper& h, auto done) {
            // Without `claim` the reward is only looked at, which must change neither the counter
            // nor the chips.
            claim ? h.ObtainAdsReward(std::move(done)) : h.GetAdsReward(std::move(done));
        });
    }
    std::pair<HttpResponseResult, std::optional<UserBoostersDTO>> Install(int slot, const std::string& copy) {
        return Ask<UserBoostersDTO>([&](HttpWrapper& h, auto done) { h.InstallBooster(slot, copy, std::move(done)); });
    }
    std::optional<UserBoostersDTO> Boosters() {
        return Ask<UserBoostersDTO>([](HttpWrapper& h, auto done) { h.GetUserBoosters(std::move(done)); }).second;
    }
    // A user without a stored amount counts as having 1000 chips.
    int Chips() { return std::stoi(demo->Data().UserValue(userId, "chips").value_or("1000")); }

    server::Server* demo = nullptr;
    std::string userId;
};

TEST_F(ShopApiTest, ThreeVideosPay35ChipsEachThenNothingUntilTheRechargeIsOver) {
    const auto first = Reward(false);
    ASSERT_TRUE(first.second);
    EXPECT_EQ(first.second->AdsRewardCounter, 3);
    EXPECT_EQ(first.second->AdsRewardValueChips, 35);
    EXPECT_EQ(first.second->AdsRewardRecharge, 4);
    const int chips = Chips();
    for (int left : {2, 1, 0}) {
        const auto claimed = Reward(true);
        ASSERT_TRUE(claimed.second) << left;
        EXPECT_EQ(claimed.second->ChipsDiff, 35);
        EXPECT_EQ(claimed.second->AdsRewardCounter, left);
        // The total grows by 35 with each claim: with 2, 1 and 0 left it is 35, 70 and 105 above
        // the start.
        EXPECT_EQ(claimed.second->Chips, chips + 35 * (3 - left));
        EXPECT_LE(std::chrono::abs(claimed.second->AdsRewardLast - Service<Clock>().UtcNow()), std::chrono::seconds(1));
    }
    const auto refused = Reward(true);
    EXPECT_FALSE(refused.second) << "a fourth claim in the window";
    EXPECT_EQ(refused.first.StatusCode, 422);
    // Still only the three paid claims: the refused one must not add chips.
    EXPECT_EQ(Chips(), chips + 105);

    // The recharge of 4 is in hours, so 14,400 seconds bring the counter back to 3.
    Step(1, 4 * 3600);
    const auto recharged = Reward(false);
    ASSERT_TRUE(recharged.second);
    EXPECT_EQ(recharged.second->AdsRewardCounter, 3);
    EXPECT_TRUE(Reward(true).second);
}

TEST_F(ShopApiTest, ACopyGoesIntoSlotsOneToThreeByItsOwnerAndLeavesByItsOwnSlot) {
    const auto seeded = Boosters();
    ASSERT_TRUE(seeded);
    ASSERT_EQ(seeded->List.size(), 3u);
    // The ids are told apart by their place in the seeded list: a counted copy with 5 uses, one
    // with none left and a timed one. A change in the order of the seeds breaks the rest of the
    // test.
    const std::string counted = seeded->List[0].Id, empty = seeded->List[1].Id, timed = seeded->List[2].Id;
    EXPECT_EQ(seeded->List[0].Size, 5);
    EXPECT_EQ(seeded->List[1].Size, 0);
    const auto left = seeded->List[2].EndDate - Service<Clock>().UtcNow();
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    // The tolerance of 0.01 hours is 36 seconds, which leaves room for the time between the
    // seeding and this check.
    EXPECT_NEAR(Hours(left).count(), 53, 0.01) << "2 days and 5 hours";

    const auto installed = Install(2, counted);
    ASSERT_TRUE(installed.second);
    EXPECT_EQ(installed.second->List[0].Active, 2);
    EXPECT_EQ(Boosters()->List[0].Active, 2) << "kept";
    // Slot 2 is taken by the counted copy, so putting the timed one there must set the first one's
    // Active back to 0.
    const auto moved = Install(2, timed);
    ASSERT_TRUE(moved.second);
    EXPECT_EQ(moved.second->List[0].Active, 0) << "one copy a slot";
    EXPECT_EQ(moved.second->List[2].Active, 2);
    // The same call a second time works as a switch: a copy that is already in the slot named is
    // taken out.
    const auto out = Install(2, timed);
    ASSERT_TRUE(out.second);
    EXPECT_EQ(out.second->List[2].Active, 0) << "its own slot takes it out";

    struct Refusal {
        int Slot;
        std::string Copy;
        int Status;
        int Code;
    };
    // Slots 0 and 4 lie just outside 1 to 3. Code 1 is for a copy that has nothing left to give,
    // while an id that is not among the user's copies gives 404.
    const Refusal refusals[] = {
        {0, counted, 422, 0}, {4, counted, 422, 0}, {1, empty, 422, 1}, {1, "someone-else-b1", 404, 0}};
    for (const Refusal& r : refusals) {
        const auto refused = Install(r.Slot, r.Copy);
        EXPECT_FALSE(refused.second) << r.Slot << " " << r.Copy;
        EXPECT_EQ(refused.first.StatusCode, r.Status) << r.Slot << " " << r.Copy;
        EXPECT_EQ(refused.first.Error.Code, r.Code) << r.Slot << " " << r.Copy;
    }
    // 54 hours are one more than the 53 the timed copy had, so it has run out although it was
    // never used up by count.
    Step(1, 54 * 3600);
    const auto ended = Install(1, timed);
    EXPECT_EQ(ended.first.Error.Code, 1) << "the timed copy has ended";
}

// The catalogue's booster tells the kind: a timed copy without an end runs on, a counted one needs uses left.
TEST_F(ShopApiTest, WhetherACopyMayGoInIsReadByItsBoostersKind) {
    struct Case {
        const char* Booster;
        int Size;
        std::string EndDate;
        bool Installs;
    };
    // A timed copy goes in with size 0, so its size must not be read; a counted one is judged by
    // its size alone, whatever its end date says.
    const Case cases[] = {
        {"2", 0, "", true},                     // timed, no end date
        {"2", 0, "2020-01-01T00:00:00", false}, // timed, ended
        {"2", 0, "2999-01-01T00:00:00", true},  // timed, still running
        {"1", 0, "", false},                    // counted, no uses left
        {"1", 0, "2999-01-01T00:00:00", false}, // counted, an end date does not add uses
        {"1", 2, "", true},                     // counted, uses left
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.Booster) + " " + std::to_string(test.Size) + " '" + test.EndDate + "'");
        // The whole list is replaced for each case, with the copy in no slot, so an installation
        // from the case before cannot turn this one into a removal.
        demo->Data().SetUserValue(userId, "boosters",
                                  WriteJson(Json::array({{{"id", "mine"},
                                                          {"booster_id", test.Booster},
                                                          {"size", test.Size},
                                                          {"active", 0},
                                                          {"end_date", test.EndDate}}})));
        const auto answer = Install(1, "mine");
        EXPECT_EQ(answer.second.has_value(), test.Installs);
        if (answer.second)
            EXPECT_EQ(answer.second->List.at(0).Active, 1);
        else
            EXPECT_EQ(answer.first.Error.Code, 1);
    }
}

TEST_F(ShopApiTest, TheSpecialOffersAreAnEmptyList) {
    std::optional<std::pair<bool, std::size_t>> current;
    // Success and size are kept together, because an empty list alone could also come from a call
    // that failed.
    Http().OffersCurrent([&](const HttpResponseResult& r, const UserSpecialOffersList& offers) {
        current.emplace(r.Success, offers.Items.size());
    });
    ASSERT_TRUE(PumpUntil([&] { return current.has_value(); }));
    EXPECT_TRUE(current->first);
    EXPECT_EQ(current->second, 0u);
    std::optional<bool> viewed;
    // Offer "7" is not in the list, which is empty, yet counting a view of it must succeed.
    Http().OffersIncViews("7", [&](const HttpResponseResult&, bool ok) { viewed = ok; });
    ASSERT_TRUE(PumpUntil([&] { return viewed.has_value(); }));
    EXPECT_TRUE(*viewed);
}

} // namespace
} // namespace qv::test
