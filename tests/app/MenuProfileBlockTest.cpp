#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/ui/controls/InputField.h"
#include "server/ServerHarness.h"
#include "store/CurrencyManager.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// A new device signs in from the first scene and comes to the main menu that the loader builds.
class MenuProfileBlockTest : public ServerHarness {
protected:
    MenuProfileBlockTest() { ChangeSettings({{"DebugLog", true}, {"DeviceSignInKeyDev", Key}}); }

    ::testing::AssertionResult ComeToTheMenu() {
        if (::testing::AssertionResult menu = RunFromFirstSceneUntil("main menu"); !menu)
            return menu;
        if (!RunUntil(
                [&] { return Strip("Name") == Preferences().GetUserRating().Username() && !Strip("Name").empty(); }))
            return ::testing::AssertionFailure() << "the profile block shows \"" << Strip("Name") << "\"";
        return ::testing::AssertionSuccess();
    }

    std::string Strip(const char* label) {
        return Find(std::string("Canvas/User Profile/Strip/") + label).GetComponent<Text>()->GetText();
    }
    std::string UserId() { return Preferences().Session().UserId; }
};

TEST_F(MenuProfileBlockTest, TheBalancesFollowTheCurrencyManagerAfterAPurchase) {
    ASSERT_TRUE(ComeToTheMenu());
    EXPECT_EQ(Strip("Chips"), std::to_string(Preferences().GetUserRating().Chips()));
    server->Data().SetUserValue(UserId(), "chips", "4321");
    server->Data().SetUserValue(UserId(), "gems", "77");

    // A game's bet is shown by the waiting room's own counters: the labels keep their number.
    Registry().Currency()->JoinRatingGame();
    ASSERT_TRUE(RunUntil([&] { return Preferences().GetUserRating().Chips() == 4321; }, 5));
    EXPECT_NE(Strip("Chips"), "4321");

    // A skin costs chips and gems; both labels show what is left.
    Registry().Currency()->ProcessVirtualProductPurchased("table_blue");
    EXPECT_TRUE(RunUntil([&] { return Strip("Chips") == "4321" && Strip("Gems") == "77"; }, 5))
        << Strip("Chips") << " " << Strip("Gems");
}

TEST_F(MenuProfileBlockTest, ANameSavedByTheWelcomePopupShowsInTheProfileBlock) {
    Preferences().NewGuestProfile = true; // As a sign-in that made a new guest account leaves it.
    ASSERT_TRUE(ComeToTheMenu());
    const Popup& welcome = *PopupController::Instance->GetPopup(PopupType::GuestAuth);
    ASSERT_TRUE(welcome.IsOpen());
    Advance(0.5);
    auto& input = *Find("Canvas/Popups/Guest Auth/Card/Username Input").GetComponent<InputField>();
    input.SetText("Mira");
    Press("Canvas/Popups/Guest Auth/Card/Confirm");
    EXPECT_TRUE(RunUntil([&] { return Strip("Name") == "Mira"; }, 10)) << Strip("Name");
    EXPECT_FALSE(welcome.IsOpen());
    EXPECT_TRUE(Logs.Contains("AnalyticsManager welcome_popup_closed, data_changed: True"));
}

} // namespace
} // namespace qv::test
