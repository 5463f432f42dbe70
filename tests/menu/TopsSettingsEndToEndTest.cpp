/*
 * Walks one signed-in user through the tops popup, the hall of fame and the profile settings in a
 * single run against a seeded server. The constructor prepares the account and the preferences,
 * SignIn loads the menu and waits for authorisation and the socket, and the test then compares
 * what the screens show with what the server stored. Answers arrive at no fixed moment, so data is
 * awaited with PumpUntil, while Step, Frames and Advance cover animations and delayed drawing.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "backend/socket/WsWrapper.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/halloffame/HallOfFameScreen.h"
#include "menu/services/OwnProfileBlock.h"
#include "menu/settings/SetProfileSettings.h"
#include "menu/tops/Top20Popup.h"
#include "platform/graphics/Texture.h"
#include "platform/text/Localization.h"
#include "server/ServerHarness.h"
#include "server/Store.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The tops, the hall of fame and the profile settings against the seeded demo back end over loopback HTTP, with the
// lobby socket open.
class TopsSettingsEndToEndTest : public MenuFixture<ServerHarness> {
protected:
    TopsSettingsEndToEndTest() : demo(StartDemo(Folder.Path() / "demo")) {
        Service<Localization>().SetCurrentLanguage("Russian");
        // The sign-in has to come first, because the rating and the cached record below both need
        // the user id that it returns.
        const QSession session = SignInDevice("device-e2e");
        userId = session.UserId;
        // In the seeded division, below its first ten.
        demo.Data().SetUserValue(userId, "rating", "1031");
        Preferences().SetUserRating(UserRating(R"({"id":")" + userId + R"("})"));
        Preferences().SetCurrentLanguage(QLanguage::Russian);
        // The current and the last sent language agree, so the change to English further down is
        // the first difference to report.
        Preferences().SetLastSendedLanguage(QLanguage::Russian);
    }

    void SignIn() {
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->WS()->IsConnectionOpen(); })) << "the lobby socket";
    }

    template <class T>
    T& InPopup(PopupType type) {
        return *PopupController::Instance->GetPopup(type)->GetGameObject().GetComponentInChildren<T>(true);
    }
    // Switching the object off and on makes the view start again with the data now at hand; 0.05
    // covers its delayed drawing.
    void Activate(Component& view) {
        view.GetGameObject().SetActive(false);
        view.GetGameObject().SetActive(true);
        Advance(0.05);
    }

    server::Server& demo;
    std::string userId;
};

TEST_F(TopsSettingsEndToEndTest, TheTopsTheHallAndAProfileChangeGoThroughTheSeededBackEnd) {
    SignIn();

    // Tops: 20 rows and both temporary tops with their countdowns.
    Press("Canvas/Home/Container/Buttons/Tops");
    Top20Popup& tops = *PopupController::Instance->GetPopup(PopupType::Tops)->GetComponent<Top20Popup>();
    // Both temporary tops must have arrived before a view is activated, since a view draws what
    // has been fetched by then.
    ASSERT_TRUE(PumpUntil([&] { return tops.TopMonthlyView->HasTop() && tops.TopDailyView->HasTop(); }));
    Activate(*tops.Top20View);
    EXPECT_EQ(tops.Top20View->Top20Scroller->Items().size(), 20u);
    EXPECT_TRUE(tops.Top20View->MainItem->GetGameObject().ActiveSelf()) << "the user is not among the first 20";
    for (TopTempView* view : {tops.TopMonthlyView.Get(), tops.TopDailyView.Get()}) {
        Activate(*view);
        EXPECT_THAT(view->Timer->lblTimer->GetText(), testing::MatchesRegex(".*[0-9].*"));
        EXPECT_TRUE(view->Items[2]->GetGameObject().ActiveSelf());
        EXPECT_FALSE(view->TopTempScroller->Items().empty());
    }
    PopupController::Instance->HidePopup(PopupType::Tops);
    Advance(1);

    // The hall of fame: the user's division, the gap row and the own row in view.
    Press("Canvas/Home/Container/Buttons/Hall Of Fame");
    Frames(12);
    HallOfFameScreen& hall = *Find("Canvas/Hall Of Fame").GetComponent<HallOfFameScreen>();
    ASSERT_TRUE(PumpUntil([&] { return !hall.Rows().empty(); }));
    Step(3);
    EXPECT_EQ(hall.CurrentLeague(), static_cast<int>(QLeague::gold));
    EXPECT_EQ(hall.CurrentDivision(), 1);
    const auto& rows = hall.Rows();
    // Rows 0 to 9 are the first ten places, so the gap stands at index 10 and the own row comes
    // after it.
    EXPECT_EQ(rows[10].Type, HallOfFameItemData::Gap);
    EXPECT_GT(rows[10].Count, 0);
    const auto own = std::ranges::find(rows, HallOfFameItemData::Own, &HallOfFameItemData::Type);
    ASSERT_NE(own, rows.end());
    const int ownIndex = static_cast<int>(own - rows.begin());
    // Looking for the own index among the active cells tests the scroll position and not just the
    // data.
    const auto cells = hall.Scroller->ActiveCells();
    EXPECT_TRUE(std::ranges::any_of(cells, [&](CellView* cell) { return cell->DataIndex() == ownIndex; }));
    Animator().HallOfFameToProfile();
    Frames(12);

    // The profile block: a name, a country and a photo reach the back end; the own-profile block is asked to redraw
    // when the block closes; English is reported as "en".
    int redraws = 0;
    OwnProfileBlock::UpdateProfile = [&] { ++redraws; };
    Press("Canvas/Home/Container/Buttons/Settings");
    Step(20);
    auto& profile = InPopup<SetProfileSettings>(PopupType::Settings);
    Press(profile.FirstUsernameButton->GetGameObject());
    // The spaces, the hyphen and the digits are dropped and the first letter is raised, which
    // leaves "John".
    profile.UsernameInput->SetText("  jo-hn 123");
    Press(profile.UsernameOkButton->GetGameObject());
    ASSERT_TRUE(PumpUntil([&] { return demo.Data().FindUser(userId)->Username == "John"; }));

    profile.PickFlag->SetCountryCode("GEO");
    ASSERT_TRUE(PumpUntil([&] { return demo.Data().Country(userId) == "GEO"; }));

    Texture picked{.Name = "picked", .Width = 16, .Height = 12};
    // Four bytes for each pixel: 16 * 12 * 4 = 768.
    picked.Pixels.assign(16 * 12 * 4, 0x7f);
    profile.PickImageFinished(std::make_shared<const Texture>(std::move(picked)));
    ASSERT_TRUE(PumpUntil([&] { return demo.Data().UserValue(userId, "avatar_png").has_value(); }));
    // The photo can be stored before the client has its answer, so success in the log needs a wait
    // of its own.
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("ProfileSettings PickImageFinished Success: True"); }));

    profile.LanguageDropdown->SetValue(static_cast<int>(QLanguage::English));
    ASSERT_TRUE(PumpUntil([&] { return demo.Data().UserValue(userId, "locale") == "en"; }));

    // None of the four changes may ask for a redraw by itself; closing the popup does so once.
    EXPECT_EQ(redraws, 0);
    PopupController::Instance->HideImmediatelyPopup(PopupType::Settings);
    Step();
    EXPECT_EQ(redraws, 1);
    // The hook is static and its lambda refers to the local counter, so it must be cleared before
    // the test returns.
    OwnProfileBlock::UpdateProfile = nullptr;
}

} // namespace
} // namespace qv::test
