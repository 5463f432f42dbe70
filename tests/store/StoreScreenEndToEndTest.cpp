/*
 * Plays the store through its own buttons, with a scripted video SDK in place of real ads, and
 * checks the outcome in the demo back end's data. Menu() has to run first, since it reaches the
 * main menu and fills the user id by which chips and boosters are looked up. OpenStore() then
 * brings up the shop and its video cell. The video tests change how the SDK behaves before Menu(),
 * while the boosters test goes on to another tab and follows one booster copy by its id.
 */
#include "accounts/AuthManager.h"
#include "core/popups/PopupController.h"
#include "core/popups/PopupStoreArgs.h"
#include "platform/native/fake/FakeAdMediation.h"
#include "server/ServerHarness.h"
#include "store/AdsMediationManager.h"
#include "store/boosters/BoostersControl.h"
#include "store/view/RewardAdsItem.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// From the first scene through a device sign-in to the store's video cell and the boosters, against the local back
// end in demo mode, with the scripted video SDK.
class StoreScreenEndToEndTest : public ServerHarness {
protected:
    StoreScreenEndToEndTest() {
        demo = &StartDemo(Folder.Path() / "demo");
        ChangeSettings({{"DeviceSignInKeyDev", Key}});
    }

    void Wait(const std::function<bool()>& condition) {
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return condition();
        }));
    }
    // The session's user id is read only after authorization, because the back end lookups below
    // use it as their key.
    void Menu() {
        ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
        Wait([] { return Managers::Instance()->Auth()->IsAuthorized(); });
        userId = Preferences().Session().UserId;
    }
    bool Open(PopupType type) {
        const Popup* popup = PopupController::Instance ? PopupController::Instance->GetPopup(type) : nullptr;
        return popup && popup->IsOpen();
    }
    RewardAdsItem& Cell() {
        return *Find("Canvas/Popups/Shop/Content/Background/Pane1/Row/Cells/Video").GetComponent<RewardAdsItem>();
    }
    // Starts from the home screen's button. The cell is looked up only once the shop counts as
    // open, as && stops at the first false condition.
    void OpenStore() {
        Press("Canvas/Home/Store");
        Wait([&] { return Open(PopupType::Shop) && Cell().GetGameObject().ActiveInHierarchy(); });
        Advance(0.5);
    }
    int BackEndChips() { return std::stoi(demo->Data().UserValue(userId, "chips").value_or("1000")); }
    // ActiveSelf ignores the parents, so the answer does not depend on whether the shop is
    // showing.
    bool Countdown() { return Cell().RewardTimer->lblTimer->GetGameObject().ActiveSelf(); }

    server::Server* demo = nullptr;
    std::string userId;
};

TEST_F(StoreScreenEndToEndTest, EachWatchedVideoPaysOnTheBackEndAndTheThirdLeavesTheCountdown) {
    Menu();
    OpenStore();
    Wait([&] { return Cell().Container->ActiveSelf() && Cell().ObtainButton->Interactable(); });
    const int chips = BackEndChips();
    for (int video = 1; video <= 3; ++video) {
        // The reward popup takes the shop's place, so later rounds may have to open it again.
        if (!Open(PopupType::Shop))
            OpenStore();
        Wait([&] { return Cell().Container->ActiveSelf() && Registry().Ads()->IsReadyRewarded(); });
        Press(*Cell().ObtainButton);
        Wait([&] { return Open(PopupType::AdsRewardObtained); });
        // The balance is read without a further wait, so the payment must have reached the back
        // end by the time the popup opens. From the starting chips it grows by 35, 70 and then
        // 105.
        EXPECT_EQ(BackEndChips(), chips + 35 * video);
        EXPECT_FALSE(Open(PopupType::Shop));
        Press("Canvas/Popups/Ads Reward Obtained/Card/Take");
        Wait([&] { return !Open(PopupType::AdsRewardObtained); });
        Advance(2);
    }
    EXPECT_TRUE(Countdown()) << "no video is left";
    EXPECT_FALSE(Cell().ObtainButton->Interactable());
    OpenStore();
    Wait([&] { return Cell().Container->ActiveSelf() && Countdown(); });
    EXPECT_EQ(BackEndChips(), chips + 105);
}

TEST_F(StoreScreenEndToEndTest, ASkippedVideoOrAFailedLoadClaimsNothing) {
    Fake<FakeAdMediation>().Viewing.Automatic = AdEnding::Skipped;
    Menu();
    OpenStore();
    Wait([&] { return Cell().Container->ActiveSelf(); });
    const int chips = BackEndChips();
    Press(*Cell().ObtainButton);
    // There is no event to wait for when nothing should happen, so a fixed time passes before the
    // balance is compared.
    Advance(2);
    EXPECT_EQ(BackEndChips(), chips);
    EXPECT_FALSE(Open(PopupType::AdsRewardObtained));
    EXPECT_TRUE(Open(PopupType::Shop));
}

TEST_F(StoreScreenEndToEndTest, WithoutALoadedVideoTheCellWaitsAndPaysNothing) {
    // Set before the first scene, so no video has loaded by the time the cell is seen.
    Fake<FakeAdMediation>().Loading.FailWith("no fill");
    Menu();
    OpenStore();
    Advance(2);
    EXPECT_TRUE(Cell().ContainerLoading->ActiveSelf());
    EXPECT_FALSE(Cell().Container->ActiveSelf());
    const int chips = BackEndChips();
    // Calls the claim directly, because the container with its contents is hidden. Even then no
    // chips may arrive.
    Cell().ObtainCurrency();
    Advance(2);
    EXPECT_EQ(BackEndChips(), chips);
}

TEST_F(StoreScreenEndToEndTest, InstallingIntoSlotTwoAndUninstallingChangeTheBackEndsBoosters) {
    Menu();
    OpenStore();
    Press("Canvas/Popups/Shop/Content/Background/Tabs/Tab2");
    Advance(0.5);
    Press("Canvas/Popups/Shop/Content/Background/Pane2/Row/Cells/Boosters");
    Wait([&] { return Open(PopupType::Boosters); });
    auto& control =
        *PopupController::Instance->GetPopup(PopupType::Boosters)->Container->GetComponent<BoostersControl>();
    Wait([&] {
        return std::ranges::any_of(control.BoosterViews, [](BoosterView* row) { return row->Copy().has_value(); });
    });
    // Switchers count from zero, so index 1 is slot two, the value the back end is expected to
    // store.
    Press(*control.Switchers[1]->GetGameObject().Find("Button"));
    Advance(0.2);
    BoosterView* counted = nullptr;
    for (BoosterView* row : control.BoosterViews)
        if (row->Copy() && row->Copy()->Size == 5)
            counted = row;
    ASSERT_TRUE(counted);
    const std::string copy = counted->Copy()->Id;
    // Reads the copy's slot from the back end: 2 once installed, 0 once uninstalled. A copy that
    // is gone gives -1, so it cannot pass for an uninstalled one.
    const auto stored = [&] {
        const Json copies = *ParseJson(demo->Data().UserValue(userId, "boosters").value_or("[]"));
        for (const Json& c : copies)
            if (c.value("id", "") == copy)
                return c.value("active", -1);
        return -1;
    };
    Press(*counted->InstallButton);
    Wait([&] { return stored() == 2; });
    // The back end changes first and the row may lag behind, so its state is awaited before the
    // installed label is pressed.
    Wait([&] { return counted->State() == BoosterView::ItemState::installed; });
    Press(*counted->InstalledLabel);
    Wait([&] { return stored() == 0; });
}

} // namespace
} // namespace qv::test
