/*
 * Plays the skins shop as a user would and follows each choice to where it ends up: the
 * preferences, the back end's user data, the table scene and the profile block of the menu. The
 * helpers stack up: one opens a page, one finds a visible cell, one reads which control that cell
 * offers, and one buys and then chooses through those controls. The lists refill after purchases
 * and choices, so cells are looked up again before each use and never kept. Both tests must first
 * wait for the catalogue and the owned skins, without which the cells have nothing to offer.
 */
#include "store/ProductListManager.h"
#include "store/StoreHarness.h"
#include "store/skins/InfAvatarFramesView.h"
#include "store/show/CurrencyBar.h"
#include "store/show/CurrencyBarAnimations.h"
#include "store/skins/InfSkinsView.h"

#include "core/art/GameArt.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/SceneNames.h"
#include "core/selection/tabs/TabSwitcher.h"
#include "platform/scene/SceneManager.h"
#include "platform/sprites/SpriteLibrary.h"
#include "social/profile/UserProfileMenu.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "table/cards/CardBackBank.h"
#include "table/views/PlayerView.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The tabs and the pages both hang below this object, so the helpers share one prefix.
constexpr const char* PopupCard = "Canvas/Popups/Skins Store/Content/Card";

// From the first scene through a device sign-in to the skins popup, against the local back end in demo mode.
class SkinsEndToEndTest : public StoreHarness {
protected:
    // Runs before the first scene starts, so that the client finds the demo server and the sign-in
    // key in place when it does. The harness hands out the server by reference, and the fixture
    // keeps just a pointer to it.
    SkinsEndToEndTest() {
        demo = &StartDemo(Folder.Path() / "demo");
        ChangeSettings({{"DeviceSignInKeyDev", Key}});
    }

    // Moves game time by 0.05 s before each check, because the conditions depend on timers as well
    // as on answers from the server.
    void Wait(const std::function<bool()>& condition) {
        ASSERT_TRUE(PumpUntil([&] {
            Advance(0.05);
            return condition();
        }));
    }

    // Shows the popup only when it is closed, so a later call in the same test merely changes the
    // tab.
    void OpenPage(const std::string& tab) {
        if (!PopupController::Instance->GetPopup(PopupType::SkinsStore)->IsOpen())
            PopupController::Instance->ShowPopup(PopupType::SkinsStore);
        Step();
        Find(std::string(PopupCard) + "/Tabs/" + tab + " Tab").GetComponent<TabSwitcher>()->OnClickShow();
        // The page fills its list after a short delay, so game time has to pass before cells can
        // be found.
        Advance(0.1);
    }

    // The shown cell of a skin on a grid or list page.
    InfSkinsItem* Cell(const std::string& page, const std::string& codename) {
        // Inactive and unfilled cells may sit under the page too, so a cell must be active and
        // have data before its codename is read. Gives null when the skin has no visible cell.
        GameObject& root = Find(std::string(PopupCard) + "/Pages/" + page);
        for (InfSkinsItem* item : root.GetComponentsInChildren<InfSkinsItem>())
            if (item->GetGameObject().ActiveInHierarchy() && item->Data() && item->Data()->Skin.Codename == codename)
                return item;
        return nullptr;
    }

    // The control is "buy" or "install"; another word asks for the mark of a skin in use. A skin
    // without a cell offers nothing, which lets a wait poll while the list is being refilled.
    bool Offers(const std::string& page, const std::string& codename, const char* control) {
        InfSkinsItem* item = Cell(page, codename);
        if (!item)
            return false;
        if (std::string(control) == "buy")
            return item->PurchuseInternalButton->GetGameObject().ActiveSelf();
        if (std::string(control) == "install")
            return item->InstallButton->ActiveSelf();
        return item->InstalledMark->ActiveSelf();
    }

    void BuyAndChoose(const std::string& page, const std::string& codename) {
        Wait([&] { return Offers(page, codename, "buy"); });
        // The cell is looked up again after the wait instead of being kept, since a refill may
        // have given it to another skin.
        Click(Cell(page, codename)->PurchuseInternalButton->GetGameObject());
        Wait([&] { return Offers(page, codename, "install"); });
        Click(*Cell(page, codename)->InstallButton);
        // Two frames are enough here because choosing a card back or a table needs no answer from
        // the server. A frame choice does, so the other test waits for it.
        Step(2);
        EXPECT_TRUE(Offers(page, codename, "in use")) << codename;
    }

    // Null until the constructor has started the demo server.
    server::Server* demo = nullptr;
};

TEST_F(SkinsEndToEndTest, BoughtAndChosenSkinsAreDrawnAtTheTable) {
    ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
    // The cells show no control while the owned list is unknown, so both lists must have arrived
    // before a page is opened.
    Wait([&] { return Preferences().HasServerProductList() && Preferences().HasUserSkins(); });
    const std::string userId = Preferences().Session().UserId;

    OpenPage("Card Backs");
    ASSERT_TRUE(CurrencyBar::Instance);
    const RectTransform& bar = *CurrencyBar::Instance->Animations->ContainerRect;
    Advance(0.3);
    // A lower y than the hidden one means that the bar has come down from above the screen's edge.
    EXPECT_LT(bar.AnchoredPosition.y, CurrencyBarAnimations::HiddenY) << "the bar comes with the popup";
    EXPECT_TRUE(Offers("Card Backs", "card_back_forest", "install")) << "the demo's new user owns it";
    BuyAndChoose("Card Backs", "card_back_red");
    EXPECT_EQ(Preferences().CurrentCardBack(), "card_back_red");
    OpenPage("Tables");
    BuyAndChoose("Tables", "table_teal");
    EXPECT_EQ(Preferences().CurrentTable(), "table_teal");
    EXPECT_EQ(demo->Data().UserValue(userId, "chips"), "400") << "1000 less 200 and 400";

    PopupController::Instance->HidePopup(PopupType::SkinsStore);
    Advance(0.5);
    EXPECT_FLOAT_EQ(bar.AnchoredPosition.y, CurrencyBarAnimations::HiddenY) << "and goes with it";
    PopupController::Instance->HideImmediatelyAllPopups();
    // The table scene reads these settings, so they are written before it loads. A single-player
    // game deals without waiting for other people.
    Preferences().SetSingleplayerGameOptions("new");
    Preferences().SetSingleplayerEnabled(true);
    Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
    // The scene is ready for the checks once another player holds cards, whose backs the user
    // sees.
    ASSERT_TRUE(StepUntil([] { return Quorvane::Instance && !Quorvane::Instance->Players[1]->Hand->Cards().empty(); },
                          20));
    ASSERT_TRUE(CardBackBank::Instance);
    const Card& other = *Quorvane::Instance->Players[1]->Hand->Cards().front();
    EXPECT_EQ(other.GetBackSprite(), CardBackBank::Instance->GetCardBack("card_back_red"));
    // Only the chosen table may be in the scene; the standard one must not lie underneath it.
    EXPECT_NE(GameObject::FindInScene("TablesRoot/table_teal"), nullptr);
    EXPECT_EQ(GameObject::FindInScene("TablesRoot/table_standard"), nullptr);
}

TEST_F(SkinsEndToEndTest, AChosenFrameReachesTheBackEndAndTheMenusProfileBlock) {
    ASSERT_TRUE(RunFromFirstSceneUntil("main menu"));
    // The rating and the profile block are needed as well, because the test reads the chosen frame
    // from both.
    Wait([&] { return Preferences().HasServerProductList() && Preferences().HasUserSkins() &&
                      Preferences().HasUserRating() && UserProfileMenu::Instance; });
    const std::string userId = Preferences().Session().UserId;
    OpenPage("Frames");
    Wait([&] { return Offers("Frames", "frame_bronze", "install"); });
    EXPECT_TRUE(Offers("Frames", "avatar_frame_default", "in use"));
    EXPECT_FALSE(Offers("Frames", "frame_gold", "buy")) << "sold out";

    Click(*Cell("Frames", "frame_bronze")->InstallButton);
    // The mark moves only after the back end has accepted the frame, hence a wait instead of a few
    // frames.
    Wait([&] { return Offers("Frames", "frame_bronze", "in use"); });
    EXPECT_EQ(demo->Data().UserValue(userId, "avatar_frame"), "43");
    EXPECT_EQ(Preferences().GetUserRating().AvatarFrameId(), "43");
    // Reads the picture in the menu behind the popup, which shows that the choice travels beyond
    // the shop.
    const Image& frame = *UserProfileMenu::Instance->UserProfileView->LeagueFrameMini;
    EXPECT_EQ(frame.GetSprite(), Service<SpriteLibrary>().GetAtlas(GameArt::AvatarFrames)->GetSprite("frame_bronze"));

    // A frame that the user neither owns nor gets free is refused on the back end.
    std::optional<HttpResponseResult> refused;
    // Sent directly instead of through the popup, so the refusal is the back end's own and not the
    // work of a hidden button.
    Http().SetCurrentAvatarFrame("40", [&](const HttpResponseResult& result, const auto&) { refused = result; });
    EXPECT_FALSE(Await(refused).Success);
    EXPECT_EQ(demo->Data().UserValue(userId, "avatar_frame"), "43");
}

} // namespace
} // namespace qv::test
