/*
 * Drives the currency manager against a scripted server and checks when it asks for balances, what
 * it stores in the user's rating, and what it announces to subscribers and labels. The main
 * fixture stores a rating of 100 chips and scripts a reply of 250, so a changed number can only
 * have come from a reply. Tests advance the clock to pass the manager's own delays, then wait on a
 * condition for the reply, and often advance once more so that a surplus request would show up in
 * the count. A second, bare fixture covers the moments before the manager has subscribed to
 * sign-ins.
 */
#include "store/CurrencyManager.h"
#include "store/ChipsBalance.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/StoreHarness.h"

#include "core/preferences/UserPreferenceManager.h"
#include "platform/ui/Builders.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Pair;

// The main fixture has members with these same names, which hide the constants inside its tests.
// That is why the paths are written there as ::qv::test::Chips and ::qv::test::Gems.
constexpr const char* Chips = "/api/users/chips";
constexpr const char* Gems = "/api/users/gems";

class CurrencyManagerTest : public StoreHarness {
protected:
    CurrencyManagerTest() {
        StoreRating(100, 7);
        Currency().OnChipsChanged.Subscribe([this](int amount, bool visible) { Chips.emplace_back(amount, visible); });
        Currency().OnGemsChanged.Subscribe([this](int amount, bool visible) { Gems.emplace_back(amount, visible); });
        server->Answer(::qv::test::Chips, {.Body = R"({"amount": 250})"});
        server->Answer(::qv::test::Gems, {.Body = R"({"amount": 12})"});
        Advance(0.6); // Subscribed.
    }

    CurrencyManager& Currency() { return *Registry().Currency(); }

    ChipsBalance& AddLabel() {
        const BuildScope building;
        auto& balance = ui::Add<ChipsBalance>(ui::AddCanvas("Canvas"), "Balance");
        balance.ValueText = ui::AddLabel(balance, "Value", ui::Fill());
        return balance;
    }

    // Announcements in the order they were heard, each as the amount and the visible flag.
    std::vector<std::pair<int, bool>> Chips;
    std::vector<std::pair<int, bool>> Gems;
};

TEST_F(CurrencyManagerTest, ARatingGameJoinStoresTheChipsButLabelsKeepTheOldNumber) {
    ChipsBalance& label = AddLabel();
    Step();
    EXPECT_EQ(label.ValueText->GetText(), "100");
    Currency().JoinRatingGame();
    // The reply is announced with visible false: the stored rating moves to 250 while the active
    // label stays at 100.
    Until([&] { return !Chips.empty(); });
    EXPECT_THAT(Chips, ElementsAre(Pair(250, false)));
    EXPECT_EQ(Preferences().GetUserRating().Chips(), 250);
    EXPECT_EQ(Currency().GetChips(), 250);
    EXPECT_EQ(label.ValueText->GetText(), "100") << "the gain is someone else's to show";

    label.GetGameObject().SetActive(false);
    label.GetGameObject().SetActive(true);
    EXPECT_EQ(label.ValueText->GetText(), "250") << "an active label picks up the stored amount";

    server->Answer(::qv::test::Chips, {.Body = R"({"amount": 260})"});
    Currency().LeaveRatingGame();
    Advance(0.25);
    // The one request counted is still the join's. A leave waits before it asks, and 0.25 s is not
    // yet enough; the next 0.1 s takes it past the delay.
    EXPECT_EQ(Asked(::qv::test::Chips), 1);
    Advance(0.1);
    Until([&] { return Chips.size() == 2; });
    EXPECT_THAT(Chips.back(), Pair(260, true));
    EXPECT_EQ(label.ValueText->GetText(), "260");
}

TEST_F(CurrencyManagerTest, JoiningWithinTheDelayOfALeaveCancelsItsRequest) {
    Currency().LeaveRatingGame();
    Advance(0.2);
    Currency().JoinRatingGame();
    Until([&] { return Chips.size() == 1; });
    // Longer than the leave's delay, so a request that had not been cancelled would have been sent
    // and counted by now.
    Advance(1);
    EXPECT_EQ(Asked(::qv::test::Chips), 1) << "only the join's";
    EXPECT_THAT(Chips, ElementsAre(Pair(250, false)));
}

TEST_F(CurrencyManagerTest, TheFlagIsReadWhenTheReplyArrives) {
    server->Answer(::qv::test::Chips, {.Body = R"({"amount": 250})", .Delay = 1});
    Currency().JoinRoom();        // Visible, but the reply is late...
    Currency().RewardAdsShowed(); // ...and this one hides both.
    Advance(1.1);
    Until([&] { return Chips.size() == 2; });
    // If the flag were captured with each request, the first pair would be (250, true), since
    // JoinRoom alone is visible.
    EXPECT_THAT(Chips, ElementsAre(Pair(250, false), Pair(250, false)));
}

TEST_F(CurrencyManagerTest, APurchaseAsksForTheBalancesItsPricesTouch) {
    Registry().Products()->SetCatalogue(
        ServerProductList(R"({"virtual_gifts": [{"id": "g", "codename": "rose", "price_chips": 100},
                                                {"id": "h", "codename": "crown", "price_chips": 10, "price_gems": 3},
                                                {"id": "i", "codename": "free"}],
                              "skins": [{"id": "s", "codename": "card_back_red", "price_chips": 10}]})"));
    struct Case {
        const char* Codename;
        int ChipsAsked;
        int GemsAsked;
    };
    InAppManager& inApp = *Registry().InApp();
    // The gifts follow their prices: chips only, both, or neither. The skin has only a chips price
    // yet asks for both balances, so skins do not follow that rule.
    for (const Case& c : {Case{"rose", 1, 0}, Case{"crown", 1, 1}, Case{"free", 0, 0}, Case{"card_back_red", 1, 1}}) {
        server->ForgetRecorded();
        inApp.RiseInternalProductPurchasedEvent(c.Codename);
        Advance(0.1);
        // With "free" this condition holds at once, so the fixed advances around it are what give
        // an unwanted request time to appear.
        Until([&] { return Asked(::qv::test::Chips) == c.ChipsAsked && Asked(::qv::test::Gems) == c.GemsAsked; });
        Advance(0.2);
        EXPECT_EQ(Asked(::qv::test::Chips), c.ChipsAsked) << c.Codename;
        EXPECT_EQ(Asked(::qv::test::Gems), c.GemsAsked) << c.Codename;
    }
}

TEST_F(CurrencyManagerTest, FailedRepliesAndRepliesWithoutAProfileChangeNothing) {
    server->Answer(::qv::test::Chips, {.Status = 500, .Body = "{}"});
    Currency().JoinRoom();
    Advance(0.1);
    Until([&] { return Asked(::qv::test::Chips) == 1; });
    Advance(0.5);
    EXPECT_EQ(Preferences().GetUserRating().Chips(), 100);

    server->Answer(::qv::test::Chips, {.Body = R"({"amount": 250})"});
    // With the profile removed, a good reply has nowhere to go. It must not create a profile or be
    // announced, and the chips then read as 0.
    Preferences().SetUserRating(std::nullopt);
    Currency().LeaveRoom();
    Until([&] { return Asked(::qv::test::Chips) == 2; });
    Advance(0.5);
    EXPECT_TRUE(Chips.empty());
    EXPECT_EQ(Currency().GetChips(), 0);
    EXPECT_FALSE(Preferences().HasUserRating());
}

TEST_F(CurrencyManagerTest, ASignInAsksForTheChipsAndTheLightProfile) {
    SignIn();
    // Drops whatever the sign-in itself requested, so the counts below belong to the raised event
    // alone.
    server->ForgetRecorded();
    RaisePassed();
    Until([&] { return Currency().UserRatingAuth().has_value(); });
    EXPECT_EQ(Asked(::qv::test::Chips), 1);
    EXPECT_EQ(Asked("/api/users/rating_light"), 1);
}

} // namespace
} // namespace qv::test

namespace qv::test {
namespace {

class CurrencyStartTest : public StoreHarness {};

// The two sign-ins fall at 0.4 s and 0.6 s, on either side of the moment the manager starts
// listening. Were the first one heard too, the count of chips requests would be 2.
TEST_F(CurrencyStartTest, ASignInBeforeTheDelayedSubscriptionAsksForNothing) {
    server->Answer(Chips, {.Body = R"({"amount": 250})"});
    Registry().Currency();
    Advance(0.4);
    RaisePassed();
    Advance(0.2);
    RaisePassed();
    // Waiting for "at least one" lets a duplicate through to the exact check below, after another
    // half second in which it could arrive.
    Until([&] { return Asked(Chips) >= 1 && Asked("/api/users/rating_light") >= 1; });
    Advance(0.5);
    EXPECT_EQ(Asked(Chips), 1) << "only the second sign-in's";
}

} // namespace
} // namespace qv::test
