/*
 * Runs the client from its first scene to the main menu and then compares what it has cached with
 * what the demo back end has stored. Purchases go through the in-app manager, whose events give
 * the outcome, and the popups and the log show how a failure was presented. Both tests first wait
 * for the catalogue and the owned skins to be cached, then take the back end away to see what the
 * client does alone. After StopBackEnd() the server's data can no longer be read.
 */
#include "store/CurrencyManager.h"
#include "store/InAppManager.h"
#include "store/ProductListManager.h"
#include "store/StoreHarness.h"
#include "store/scene/StoreBuilders.h"

#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// From the first scene through a device sign-in to purchases, against the local back end in demo mode.
class StoreEndToEndTest : public StoreHarness {
protected:
    StoreEndToEndTest() {
        demo = &StartDemo(Folder.Path() / "demo");
        ChangeSettings({{"DeviceSignInKeyDev", Key}});
    }

    // Installs a fresh LocalBackEnds in which no server has been started. Both pointers are
    // cleared with it, so everything needed from demo->Data() has to be read earlier.
    void StopBackEnd() {
        backEnds = &Engine::Current().Install<LocalBackEnds>(std::make_unique<LocalBackEnds>());
        demo = server = nullptr;
    }

    // Runs the frame loop, time passing, until `condition` holds.
    void Wait(const std::function<bool()>& condition) {
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return condition();
        }));
    }

    // A missing controller or popup counts as closed, so a check that a popup is not open means
    // something only once the popup is known to exist.
    bool Open(PopupType type) {
        const Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(type) : nullptr;
        return popup && popup->IsOpen();
    }

    // Buys and waits for the listeners.
    std::string Buy(const std::string& codename) {
        std::string heard;
        InAppManager& inApp = *Registry().InApp();
        // Both listeners are in place before the purchase starts, so an early answer is not
        // missed. They hold a reference to the local string and must be unsubscribed before it
        // goes out of scope. If neither fires, the result is empty.
        const auto bought =
            inApp.OnInternalProductPurchased.Subscribe([&](const std::string& c) { heard = "bought " + c; });
        const auto failed = inApp.OnInternalProductFail.Subscribe([&](const std::string& c) { heard = "failed " + c; });
        inApp.PurchaseInternalSkin(codename);
        EXPECT_TRUE(PumpUntil([&] {
            Step();
            return !heard.empty();
        }));
        inApp.OnInternalProductPurchased.Unsubscribe(bought);
        inApp.OnInternalProductFail.Unsubscribe(failed);
        return heard;
    }

    server::Server* demo = nullptr;
};

TEST_F(StoreEndToEndTest, TheCatalogueAndOwnedSkinsAreCachedAndABuyLowersTheBalancesOnBothSides) {
    ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
    Wait([&] { return Preferences().HasServerProductList() && Preferences().HasUserSkins(); });
    EXPECT_NE(Registry().Products()->GetSkin("card_back_red"), nullptr);
    const std::string userId = Preferences().Session().UserId;

    // The menu's profile block keeps the profile stored; here the back end's own copy stands in for it.
    if (!Preferences().HasUserRating()) {
        std::optional<UserRating> rating;
        // A failed request stores a default profile, so the wait below ends either way.
        Http().GetRating(
            [&](const HttpResponseResult&, const std::optional<UserRating>& r) { rating = r.value_or(UserRating()); });
        ASSERT_TRUE(PumpUntil([&] { return rating.has_value(); }));
        Preferences().SetUserRating(*rating);
    }
    const int chips = std::stoi(demo->Data().UserValue(userId, "chips").value_or("1000"));

    ASSERT_TRUE(PopupController::Instance);
    ASSERT_NE(PopupController::Instance->GetPopup(PopupType::NoGems), nullptr) << "the menu holds the no-gems popup";
    EXPECT_EQ(Buy("card_back_red"), "bought card_back_red");
    Wait([&] { return Preferences().GetUserRating().Chips() == chips - 200; });
    EXPECT_EQ(demo->Data().UserValue(userId, "chips"), std::to_string(chips - 200));

    EXPECT_EQ(Buy("frame_silver"), "bought frame_silver") << "10 gems of 10";
    // The frame took the last 10 gems, so the 5 gems for this skin are lacking, and its gems price
    // decides.
    EXPECT_EQ(Buy("card_back_classic"), "failed card_back_classic");
    Step(2);
    EXPECT_TRUE(Open(PopupType::NoGems));
    // Clears the no-gems popup, so the later checks can only see one opened by the purchase
    // without a back end.
    PopupController::Instance->HideImmediatelyAllPopups();

    StopBackEnd();
    EXPECT_EQ(Buy("card_back_classic"), "failed card_back_classic");
    Step(2);
    EXPECT_FALSE(Open(PopupType::NoGems));
    EXPECT_FALSE(Open(PopupType::NoChips));
    EXPECT_TRUE(Logs.Contains("Error. PurchaseInternalProduct: >card_back_classic<, responce: , error code: 0"));
}

TEST_F(StoreEndToEndTest, AnOfflineRestartUsesTheCachedCatalogue) {
    ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
    Wait([&] { return Preferences().HasServerProductList() && Preferences().HasUserSkins(); });
    const std::string cached = Preferences().GetServerProductList()->ToString();

    StopBackEnd();
    Restart();
    ProductListManager& products = *Registry().Products();
    // Nothing is pumped between the restart and this check, so a fetch has had no frames to finish
    // in.
    ASSERT_NE(products.Skins(), nullptr) << "at once, from the cache";
    EXPECT_NE(products.GetSkin("frame_wood"), nullptr);
    Advance(12);
    EXPECT_EQ(Preferences().GetServerProductList()->ToString(), cached) << "failed fetches keep it";
}

} // namespace
} // namespace qv::test
