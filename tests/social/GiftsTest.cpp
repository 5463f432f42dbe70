/*
 * Checks how received gifts are listed, detailed and deleted, and how new ones are picked and
 * priced, against scripted HTTP answers and the harness's small catalogue. A test scripts its
 * answer first, then opens a view, and waits with RunUntil where the result depends on a reply.
 * The expected numbers follow from catalogue gifts 60 to 63, of which 63 is marked deleted, and
 * from the fixed fields of GiftJson.
 */
#include "social/ProfileHarness.h"

#include "social/gifts/PickUserVirtualGiftView.h"
#include "social/gifts/UserVirtualGiftView.h"
#include "social/gifts/VirtualGiftCells.h"

namespace qv::test {
namespace {

using namespace platform;

// The receiver is fixed as user "1", and the count, the private flag and both dates are the values
// the detail test expects to read back. Arguments are spliced in unescaped, so they must not
// contain quotes.
std::string GiftJson(const std::string& id, const std::string& giftId, const std::string& sender = "2",
                     bool anon = false) {
    return R"({"id": ")" + id + R"(", "user_id": "1", "gift_id": ")" + giftId + R"(", "sender_id": ")" + sender +
           R"(", "count": 2, "private": true, "anon": )" + (anon ? "true" : "false") +
           R"(, "inserted_at": "2026-05-03T10:00:00", "expires_on": "2026-05-06T10:00:00"})";
}

class GiftsTest : public ProfileHarness {
protected:
    GiftsTest() {
        GameObject& root = ui::AddBox(*canvas, "Root");
        view = &ProfileBuilders::BuildProfileView(root, root, nullptr);
        view->UserVirtualGiftsView->GetRectTransform()->SizeDelta = {900, 600};
    }

    OtherUserProfileView* view = nullptr;
};

TEST_F(GiftsTest, TheFullListCountsEveryGiftButDrawsOnlyThoseTheCatalogueKnows) {
    std::string list;
    // Gift g3 alone refers to 63, the deleted one. The count label still says 7, while 6 cells are
    // drawn, which fill 2 rows of 3.
    for (int i = 0; i < 7; ++i)
        list += (i ? "," : "") + GiftJson("g" + std::to_string(i), i == 3 ? "63" : "60");
    server->Answer("/api/virtual_gifts/user", {.Body = R"({"data": [)" + list + "]}"});
    UserVirtualGiftsView& gifts = *view->UserVirtualGiftsView;
    gifts.NumberOfCellsPerRow = 3;
    gifts.Show("1");
    // Show returns before the reply is in; the optional stays empty until then, so the checks
    // below would be too early without this wait.
    ASSERT_TRUE(RunUntil([&] { return gifts.UserVirtualGiftsDTO.has_value(); }));
    EXPECT_EQ(gifts.Count->GetText(), "(7)");
    EXPECT_EQ(gifts.Cells().size(), 6u);
    EXPECT_EQ(gifts.Rows(), 2);
    EXPECT_NE(RequestsTo("/api/virtual_gifts/user").at(0).Target.find("?user_id=1"), std::string::npos);
}

TEST_F(GiftsTest, TheDetailNamesTheSenderOnlyWhenThereIsOneAndOffersDeletionToReceiverAndSender) {
    struct Case {
        const char* Name;
        std::string Me;
        std::string Sender;
        bool Anon;
        bool SenderLine;
        bool Delete;
    };
    // A sender of "0" or of blanks counts as no sender, which hides the line. Deletion is offered
    // when Me equals the receiver "1" or the sender, so user "7" sees the name "Boris" but no
    // button.
    const Case cases[] = {
        {"the receiver, a named sender", "1", "2", false, true, true},
        {"anonymous, sender hidden", "1", "0", true, false, true},
        {"the sender", "2", "2", false, true, true},
        {"a third user", "7", "2", false, true, false},
        {"blank sender", "7", "  ", false, false, false},
    };
    server->Answer("/api/users/rating_light", {.Body = R"({"data": {"id": "2", "username": "Boris"}})"});
    for (const Case& c : cases) {
        // Changes the user id on a copy and stores it back, so the session's other fields survive
        // from case to case.
        QSession session = Preferences().Session();
        session.UserId = c.Me;
        Preferences().SetSession(session);
        UserVirtualGiftRowCellData data{*Registry().Products()->GetUserVitrtualGift("60"),
                                        UserVirtualGift(JsonNode::Parse(GiftJson("g1", "60", c.Sender, c.Anon))),
                                        {}};
        popups->ShowPopup(PopupType::UserVirtualGift, std::make_shared<UserVirtualGiftArgs>(data, nullptr, nullptr));
        UserVirtualGiftView& detail = ContentOf<UserVirtualGiftView>(PopupType::UserVirtualGift);
        Advance(0.05);
        EXPECT_EQ(Shown(detail.SenderNameGO), c.SenderLine) << c.Name;
        EXPECT_EQ(Shown(detail.DeleteButton), c.Delete) << c.Name;
        EXPECT_EQ(detail.CountLabel->GetText(), "x2");
        EXPECT_EQ(detail.DateLabel->GetText(), "Received 03.05.2026, until 06.05.2026");
        EXPECT_TRUE(Shown(detail.PrivateLabel));
        EXPECT_EQ(Shown(detail.AnonLabel), c.Anon);
        // The gift record holds the sender's id but no name, so the name has to be waited for.
        if (c.SenderLine) {
            EXPECT_TRUE(RunUntil([&] { return detail.SenderNameLabel->GetText() == "Boris"; })) << c.Name;
        } else {
            // Counted with the detail popup already open, so an equal number afterwards means that
            // no profile opened on top.
            const int popupsOpen = popups->OpenCount();
            detail.ShowSenderProfile();
            EXPECT_EQ(popups->OpenCount(), popupsOpen) << "a tap where the line would be does nothing";
        }
        // Closes the detail at once, so the next case does not open over this one.
        popups->HideImmediatelyPopup(PopupType::UserVirtualGift);
    }
}

TEST_F(GiftsTest, DeletingFromTheStripDropsTheGiftFromTheRecordAndTheStrip) {
    StoreOwn(R"({"id": "1", "chat_settings": {"is_virtual_gifts_allowed": true}})");
    view->SetRating(UserRating(R"({"id": "1", "chat_settings": {"is_virtual_gifts_allowed": true}, "user_gifts": [)" +
                               GiftJson("g1", "60") + "," + GiftJson("g2", "61") + "]}"),
                    false);
    // Two gifts fill the first two cells of the strip. Once g1 is gone, g2 is the only one left
    // and the second cell must be hidden.
    ASSERT_TRUE(view->UserProfileGiftRowCellViews[1]->GetGameObject().ActiveSelf());
    server->Answer("/api/virtual_gifts/delete", {.Body = R"({"data": {}})"});
    view->UserProfileGiftRowCellViews[0]->OnClick();
    UserVirtualGiftView& detail = ContentOf<UserVirtualGiftView>(PopupType::UserVirtualGift);
    detail.Delete();
    detail.Delete(); // Busy: one request.
    // The gift leaves the record some time after Delete, so the record is polled before the strip
    // and the requests are checked.
    ASSERT_TRUE(RunUntil([&] { return view->Rating()->UserVirtualGifts.size() == 1; }));
    EXPECT_EQ(view->Rating()->UserVirtualGifts[0].Id, "g2");
    EXPECT_FALSE(view->UserProfileGiftRowCellViews[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(RequestsTo("/api/virtual_gifts/delete").size(), 1u);
    EXPECT_NE(RequestsTo("/api/virtual_gifts/delete")[0].Body.find("user_gift_id=g1"), std::string::npos);
}

class PickGiftTest : public ProfileHarness {
protected:
    PickUserVirtualGiftView& Open() {
        popups->ShowPopup(PopupType::PickUserVirtualGift, std::make_shared<PickUserVirtualGiftArgs>("2", nullptr));
        Step();
        return ContentOf<PickUserVirtualGiftView>(PopupType::PickUserVirtualGift);
    }
};

TEST_F(PickGiftTest, TheSliderCountsHalfToEvenAndTheDurationInWholeDays) {
    struct Count {
        float Slider;
        int Sent;
    };
    // A half goes to the even neighbour: 2.5 gives 2, where ordinary rounding up would give 3, and
    // 3.5 gives 4. Other values go to the nearest whole number, as 9.6 to 10.
    for (const Count c : {Count{2.5f, 2}, Count{3.5f, 4}, Count{1, 1}, Count{9.6f, 10}})
        EXPECT_EQ(PurchaseUserVirtualGiftView::CountOf(c.Slider), c.Sent) << c.Slider;

    PickUserVirtualGiftView& pick = Open();
    PurchaseUserVirtualGiftView& purchase = *pick.PurchaseUserVirtualGift;
    struct Duration {
        const char* Gift;
        const char* Shown;
    };
    // The catalogue gives these durations in hours, and a part of a day is dropped: 47 / 24 is 1
    // and 48 / 24 is 2. The label keeps the plural for one day.
    for (const Duration d : {Duration{"60", "Lasts 1 days"}, Duration{"61", "Lasts 2 days"}}) {
        purchase.Show("2", *Registry().Products()->GetUserVitrtualGift(d.Gift));
        EXPECT_EQ(purchase.DurationLabel->GetText(), d.Shown) << "47 h is 1 day, 48 h 2";
    }
    // The loop left gift 61 on show at 50 chips. The slider's 2.5 counts as 2, so the price is 2 x
    // 50 = 100; an unrounded count would give 125.
    purchase.CountSlider->SetValue(2.5f);
    EXPECT_EQ(purchase.CountLabel->GetText(), "2");
    EXPECT_EQ(purchase.PriceLabel->GetText(), "100");
}

TEST_F(PickGiftTest, TabsListTheirGiftsAndTheRecentTabLeavesOutWhatCannotBeOffered) {
    Preferences().AddLastChatGift("gift_star");   // Deleted in the catalogue.
    Preferences().AddLastChatGift("gift_nothing"); // Not in it.
    Preferences().AddLastChatGift("gift_heart");
    PickUserVirtualGiftView& pick = Open();
    PickUserVirtualGiftScroller& grid = *pick.PickUserVirtualGiftScroller;
    // Reads the codenames in cell order, so ElementsAre checks the order as well as the content.
    const auto codenames = [&] {
        std::vector<std::string> names;
        for (const ChatGiftRowCellData& cell : grid.Cells())
            names.push_back(cell.ProductDescription.Codename);
        return names;
    };
    // A null tag selects the recent gifts. Three were added, but only the heart is both in the
    // catalogue and not deleted.
    grid.UpdateList(nullptr);
    EXPECT_THAT(codenames(), testing::ElementsAre("gift_heart"));
    // Kept as a local copy because UpdateList takes a pointer, which stays valid here until the
    // test ends.
    const ChatTag romance = pick.DlcPackTabs->List().at(0);
    grid.UpdateList(&romance);
    EXPECT_THAT(codenames(), testing::ElementsAre("gift_heart", "gift_flower"));
    const ChatTag prizes = pick.DlcPackTabs->List().at(1);
    grid.UpdateList(&prizes);
    EXPECT_THAT(codenames(), testing::ElementsAre("gift_box")) << "a deleted gift is not offered";
    // A single cell in a row of 8 still takes a whole row, so the division must round up.
    grid.NumberOfCellsPerRow = 8;
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(GiftsTest, TwentyGiftsInRowsOfEightMakeThreeRowsTheLastOfFour) {
    std::string list;
    // All twenty use gift 60, which the catalogue knows, so none is left out and 20 cells make
    // rows of 8, 8 and 4.
    for (int i = 0; i < 20; ++i)
        list += (i ? "," : "") + GiftJson("g" + std::to_string(i), "60");
    server->Answer("/api/virtual_gifts/user", {.Body = R"({"data": [)" + list + "]}"});
    UserVirtualGiftsView& gifts = *view->UserVirtualGiftsView;
    gifts.NumberOfCellsPerRow = 8;
    gifts.Show("1");
    ASSERT_TRUE(RunUntil([&] { return gifts.UserVirtualGiftsDTO.has_value(); }));
    EXPECT_EQ(gifts.Rows(), 3);

    // The catalogue's grid family fills a row the same way.
    auto& row = ui::AddBox(*canvas, "Row").AddComponent<VirtualGiftCellView>();
    for (int i = 0; i < 8; ++i)
        row.rowCellViews.push_back(&ui::AddBox(row, "Cell " + std::to_string(i)).AddComponent<VirtualGiftRowCellView>());
    std::vector<VirtualGiftRowCellData> catalogue(20, {*Registry().Products()->GetUserVitrtualGift("62"), {}});
    // The second argument is the index of the row's first gift. From 16, gifts 16 to 19 remain, so
    // four cells show and the other four must be switched off.
    row.SetData(catalogue, 16);
    int shown = 0;
    for (const auto& cell : row.rowCellViews)
        shown += cell->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 4);
}

} // namespace
} // namespace qv::test
