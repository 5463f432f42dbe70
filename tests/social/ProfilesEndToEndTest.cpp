/*
 * Plays the profile features through against a demo back end that runs in the test process. The
 * fixture starts that server, signs a device in, waits for the gift pack and the product
 * catalogue, and only then builds the popups. The tests act through the client's views and
 * afterwards check the outcome on the server side, either by a new request or in the demo's own
 * data. Since answers come back over HTTP, nearly each action is followed by a wait for a state
 * that shows it has finished.
 */
#include "server/ServerHarness.h"

#include "accounts/AuthManager.h"
#include "backend/packs/DlcManager.h"
#include "core/popups/PopupController.h"
#include "core/preferences/UserPreferenceManager.h"
#include "platform/data/Json.h"
#include "server/Store.h"
#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/gifts/UserVirtualGiftView.h"
#include "social/profile/PopupProfileArgs.h"
#include "social/scene/ProfileBuilders.h"
#include "store/ProductListManager.h"
#include "support/Pictures.h"

#include <gmock/gmock.h>

#include <thread>

namespace qv::test {
namespace {

using namespace platform;

// The profiles against the demo back end, over real loopback HTTP.
class ProfilesEndToEndTest : public ServerHarness {
protected:
    // The order is required: signing in needs the running server, and the gift cells need both the
    // pack and the catalogue before a popup draws them.
    ProfilesEndToEndTest() {
        demo = &StartDemo(Folder.Path() / "demo");
        me = SignInDevice("profiles-e2e");
        EXPECT_TRUE(RunUntil([&] { return Registry().DLC()->IsDone() && Registry().DLC()->Gifts(); }));
        EXPECT_TRUE(RunUntil([&] { return Registry().Products()->HasCatalogue(); }));
        canvas = &ui::AddCanvas("Canvas");
        popups = &ui::Add<PopupController>(*canvas, "Popups");
        ProfileBuilders::AddPopups(*popups);
    }

    // Asks the back end each time instead of reading a stored rating, so a difference between two
    // calls is what the server really charged. A failed request is not handled: the result is
    // dereferenced as it is.
    int Chips() {
        return Ask<UserRating>([](HttpWrapper& h, auto done) { h.GetRating(done); }).second->Chips();
    }

    std::vector<UserVirtualGift> GiftsOf(const std::string& id) {
        return Ask<UserVirtualGiftsDTO>([&](HttpWrapper& h, auto done) { h.UserVirtualGiftsList(id, done); })
            .second->UserGifts;
    }

    template <class T>
    T& ContentOf(PopupType type) {
        return *popups->GetPopup(type)->Container->GetGameObject().template GetComponent<T>();
    }

    server::Server* demo = nullptr;
    QSession me;
    Canvas* canvas = nullptr;
    PopupController* popups = nullptr;
};

TEST_F(ProfilesEndToEndTest, TheBlockDrawsTheProfileKeepsTheAvatarAndShowsAChosenCupAfterTheNextLoad) {
    std::optional<bool> pictured;
    Http().SetAvatar(std::optional<Bytes>(SolidPng(8, 8)), [&](const HttpResponseResult&, bool ok) { pictured = ok; });
    ASSERT_TRUE(Await(pictured));
    // The cups are written straight into the server's data. Cup 51 was obtained later than 50, so
    // it is the one shown as long as none is chosen.
    demo->Data().SetUserValue(me.UserId, "cups", R"([{"cup_id": "50", "obtained_at": "2026-01-01T00:00:00"},
                                                     {"cup_id": "51", "obtained_at": "2026-02-01T00:00:00"}])");

    GameObject& root = ui::AddBox(*canvas, "Block");
    auto& block = root.AddComponent<UserProfileMenu>();
    OtherUserProfileView& view = ProfileBuilders::BuildProfileView(root, root, nullptr);
    block.UserProfileView = view;
    block.Avatar = view.Avatar;
    Step();
    block.UpdateProfile();
    ASSERT_TRUE(RunUntil([&] { return block.Rating() && Preferences().UserAvatar(); }));
    EXPECT_EQ(view.ScreenNameMini->GetText(), Preferences().GetUserRating().Username());
    EXPECT_EQ(Preferences().UserAvatar()->Width, 8) << "kept as avatar.png";
    EXPECT_EQ(view.ProfileCups->CupMiniView->NameLabel->GetText(), "Autumn cup") << "the latest, none chosen";

    // A choice is sent to the back end and the view is busy until the answer. Both waits are
    // needed, so that the second choice is not made during the first and the reload does not
    // overtake either.
    view.ProfileCups->OnSelectCup("50");
    ASSERT_TRUE(RunUntil([&] { return !view.ProfileCups->IsBusy(); }));
    view.ProfileCups->OnSelectCup("52"); // Not the user's: the back end refuses it.
    ASSERT_TRUE(RunUntil([&] { return !view.ProfileCups->IsBusy(); }));
    block.UpdateProfile();
    // The refused cup must not replace the accepted one: the reloaded record still names 50, and
    // the shown cup goes from Autumn to Spring.
    ASSERT_TRUE(RunUntil([&] { return block.Rating()->SelectedCupId == "50"; }));
    EXPECT_EQ(view.ProfileCups->CupMiniView->NameLabel->GetText(), "Spring cup");
}

TEST_F(ProfilesEndToEndTest, ThreeGiftsFromAnotherUsersProfileCostThreePricesReachTheReceiverAndCanBeDeleted) {
    // Taken before anything is bought, as the base for the price check.
    const int before = Chips();
    popups->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>("1"));
    OtherUserProfile& profile = ContentOf<OtherUserProfile>(PopupType::UserProfile);
    ASSERT_TRUE(RunUntil([&] { return profile.Rating().has_value(); }));
    ASSERT_TRUE(profile.VirtualGifts->ActiveSelf());
    profile.PickVirtualGift();
    Step();
    PickUserVirtualGiftView& pick = ContentOf<PickUserVirtualGiftView>(PopupType::PickUserVirtualGift);
    const auto& cells = pick.PickUserVirtualGiftScroller->Cells();
    // The gift is looked up by its codename, so the test depends neither on its place in the
    // picker nor on a fixed price.
    const auto heart = std::ranges::find_if(
        cells, [](const ChatGiftRowCellData& cell) { return cell.ProductDescription.Codename == "gift_heart"; });
    ASSERT_NE(heart, cells.end());
    const int price = heart->ProductDescription.PriceChips;
    pick.OnClick(*heart, nullptr);
    PurchaseUserVirtualGiftView& purchase = *pick.PurchaseUserVirtualGift;
    purchase.CountSlider->SetValue(3);
    purchase.Send();
    purchase.Send(); // Busy until the answer: chips are spent once.
    ASSERT_TRUE(RunUntil([&] { return !purchase.IsBusy(); }));
    // The exact sum covers two things: the price is multiplied by the count of 3, and the second
    // Send did not buy another three.
    EXPECT_EQ(Chips(), before - 3 * price);
    const auto received = GiftsOf("1");
    // The result is an iterator into received, and its id is used until the end of the test, so
    // that vector has to stay alive and unchanged.
    const auto mine = std::ranges::find(received, me.UserId, &UserVirtualGift::SenderId);
    ASSERT_NE(mine, received.end());
    EXPECT_EQ(mine->Count, 3);
    EXPECT_EQ(mine->GiftId, "60");
    // After the purchase the receiver's profile opens again by itself, and the rest of the test
    // goes on from there.
    ASSERT_TRUE(RunUntil([&] { return profile.Rating() && popups->GetPopup(PopupType::UserProfile)->IsOpen(); }));

    // From the full list of the receiver's gifts, the sender deletes it.
    ASSERT_TRUE(RunUntil([&] { return profile.Rating().has_value(); }));
    OtherUserProfileView& view = *profile.UserProfileView;
    view.ShowAllUserVirtualGifts();
    UserVirtualGiftsView& list = *view.UserVirtualGiftsView;
    // The full list is loaded by a request of its own; its cells can be searched only after that
    // answer.
    ASSERT_TRUE(RunUntil([&] { return list.UserVirtualGiftsDTO.has_value(); }));
    const auto cell = std::ranges::find_if(list.Cells(), [&](const UserVirtualGiftRowCellData& data) {
        return data.UserVirtualGift->Id == mine->Id;
    });
    ASSERT_NE(cell, list.Cells().end());
    list.OnClickCell(*cell, nullptr);
    UserVirtualGiftView& detail = ContentOf<UserVirtualGiftView>(PopupType::UserVirtualGift);
    Advance(0.05);
    ASSERT_TRUE(detail.DeleteButton->ActiveSelf());
    detail.Delete();
    // The list marks itself changed once the deletion has gone through. Hiding it afterwards
    // brings the view's own record up to date, so the gift is missing there as well as on the
    // server.
    ASSERT_TRUE(RunUntil([&] { return list.HasChanges; }));
    view.HideUserVirtualGifts();
    const auto left = GiftsOf("1");
    EXPECT_EQ(std::ranges::find(left, mine->Id, &UserVirtualGift::Id), left.end());
    EXPECT_EQ(std::ranges::find(view.Rating()->UserVirtualGifts, mine->Id, &UserVirtualGift::Id),
              view.Rating()->UserVirtualGifts.end());
}

TEST_F(ProfilesEndToEndTest, DeletingTheAccountSignsOutAndOpensTheConfirmation) {
    popups->ShowPopup(PopupType::DeleteProfile);
    Step();
    auto* deletion = popups->GetPopup(PopupType::DeleteProfile)->GetGameObject().GetComponentInChildren<DeleteProfilePopup>(true);
    ASSERT_TRUE(deletion);
    deletion->DeleteProfile();
    // The confirmation opens after the server has answered, so it is the event to wait for before
    // the session and the closed popup are checked.
    ASSERT_TRUE(RunUntil([&] { return popups->GetPopup(PopupType::ProfileDeleted)->IsOpen(); }));
    EXPECT_FALSE(popups->GetPopup(PopupType::DeleteProfile)->IsOpen());
    EXPECT_FALSE(Preferences().HasSession());
    // Read from the demo's data, because the client is signed out by now and its own state says
    // nothing about what the server recorded.
    EXPECT_EQ(demo->Data().UserValue(me.UserId, "delete_status"), "1");
}

} // namespace
} // namespace qv::test
