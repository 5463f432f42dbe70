/*
 * Opens the user profile popup on canned rating answers and checks what its view draws. Each test
 * stores the own record, sets the answer for /api/users/rating, opens the popup and runs the loop
 * until the popup holds a rating, after which labels, bars and cells can be read. The formulas
 * behind the shares and bars are also called directly. Tests that go through several cases hide
 * the popup between them, so that each case opens it again.
 */
#include "social/ProfileHarness.h"

#include "core/screen/CameraScaler.h"
#include "social/profile/PopupProfileArgs.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr const char* Own = R"({"id": "1", "username": "Me", "chat_settings": {"is_game_phrases_allowed": true,
    "is_game_smiles_allowed": true, "is_virtual_gifts_allowed": true}})";

// The tests rely on these figures: places 3 + 3 + 1 + 1 make 8 games, and 350 in a division from
// 300 to 400 stands 50 points into a range of 100. The markup in the name makes escaping visible.
// Text passed as more lands just before the closing brace, so it has to begin with a comma.
std::string Other(const std::string& id, bool gifts = true, const std::string& more = "") {
    return R"({"id": ")" + id + R"(", "username": "<b>Lev</b>", "rating": 350, "rating_diff": -30,
        "division_details": {"min": 300, "max": 400}, "place_1": 3, "place_2": 3, "place_3": 1, "place_4": 1,
        "chat_settings": {"is_game_phrases_allowed": true, "is_game_smiles_allowed": true,
        "is_virtual_gifts_allowed": )" + (gifts ? "true" : "false") + "}" + more + "}";
}

class ProfilePopupTest : public ProfileHarness {
protected:
    // Returns without waiting for the fetch, so the view may still show its placeholder.
    OtherUserProfile& Open(const std::string& uid) {
        popups->ShowPopup(PopupType::UserProfile, std::make_shared<PopupProfileArgs>(uid));
        return ContentOf<OtherUserProfile>(PopupType::UserProfile);
    }

    // The popup's rating stays empty until an answer is accepted, which makes it the signal to
    // wait for. A timeout is recorded with EXPECT_TRUE because an ASSERT macro returns void and
    // cannot be used in a method that returns a reference.
    OtherUserProfile& OpenLoaded(const std::string& uid) {
        OtherUserProfile& popup = Open(uid);
        EXPECT_TRUE(RunUntil([&] { return popup.Rating().has_value(); }));
        return popup;
    }
};

TEST_F(ProfilePopupTest, TheButtonsShowOnlyWhenBothUsersAllowAndNeverOnTheOwnProfile) {
    struct Case {
        const char* Name;
        const char* OwnJson;
        std::string Shown;
        bool Phrases;
        bool Gifts;
        bool GiftsDisabledLabel;
    };
    const std::string ownNoGifts = R"({"id": "1", "chat_settings": {"is_game_phrases_allowed": true,
        "is_game_smiles_allowed": true, "is_virtual_gifts_allowed": false}})";
    const Case cases[] = {
        {"own profile", Own, Other("1"), false, false, false},
        {"both allow", Own, Other("2"), true, true, false},
        {"the other refuses gifts", Own, Other("2", false), true, false, true},
        {"the own record refuses gifts", ownNoGifts.c_str(), Other("2"), true, false, true},
    };
    for (const Case& c : cases) {
        StoreOwn(c.OwnJson);
        AnswerRating(c.Shown);
        // The id is parsed from the JSON of the case, so the user asked for is the one described.
        // Id 1 equals the own id and turns the popup into the own profile.
        OtherUserProfile& popup = OpenLoaded(UserRating(c.Shown).Id);
        EXPECT_EQ(Shown(popup.GamePhrases), c.Phrases) << c.Name;
        EXPECT_EQ(Shown(popup.VirtualGifts), c.Gifts) << c.Name;
        EXPECT_EQ(Shown(popup.UserProfileView->GiftsDisabledLabel), c.GiftsDisabledLabel) << c.Name;
        EXPECT_EQ(popup.UserProfileView->ProfileCups->AllowSelect, UserRating(c.Shown).Id == "1")
            << c.Name << ": cups are chosen on the own profile only";
        popups->HideImmediatelyPopup(PopupType::UserProfile);
    }
}

TEST_F(ProfilePopupTest, ThePlaceholderDrawsFirstAndALateAnswerForAnotherUserIsDropped) {
    StoreOwn(Own);
    // The answer for user 2 is held back for a second, so the popup can be read while it has no
    // record and another user can be asked for in the meantime.
    server->Answer("/api/users/rating", {.Body = R"({"data": )" + Other("2") + "}", .Delay = 1});
    OtherUserProfile& popup = Open("2");
    EXPECT_FALSE(popup.Rating());
    const OtherUserProfileView& view = *popup.UserProfileView;
    ASSERT_TRUE(view.Rating());
    EXPECT_EQ(view.Rating()->Id, "0");
    EXPECT_EQ(view.LegaueName->GetText(), "Bronze");
    EXPECT_EQ(view.ScreenNameMini->GetText(), "");

    // The request for 2 has to be on its way before the answers are swapped; otherwise it could be
    // served the record of 3, and no late answer would exist to be dropped.
    ASSERT_TRUE(RunUntil([&] { return RequestsTo("/api/users/rating").size() == 1; }));
    server->ClearAnswer("/api/users/rating");
    AnswerRating(Other("3"));
    popup.UpdateProfile("3"); // B is asked for while A's answer is on its way.
    ASSERT_TRUE(RunUntil([&] { return popup.Rating().has_value(); }));
    EXPECT_EQ(popup.Rating()->Id, "3");
    Advance(1.5); // A's late answer.
    for (int i = 0; i < 40; ++i) {
        FinishBackgroundWork();
        Step(1, 0.05);
    }
    EXPECT_EQ(popup.Rating()->Id, "3");
    EXPECT_EQ(view.Rating()->Id, "3");
    EXPECT_EQ(view.ScreenNameMini->GetText(), "<lt>b>Lev<lt>/b>") << "names reach labels escaped";
}

TEST_F(ProfilePopupTest, SharesRoundHalfToEvenAndBarsShowTheLastLoss) {
    // 3/8 is 37.5 percent and goes up to the even 38, while 1/8 is 12.5 and goes down to the even
    // 12. With no games at all the share is 0% and nothing is divided by zero.
    EXPECT_EQ(OtherUserProfileView::FirstPlaceShare(3, 8), "38%");
    EXPECT_EQ(OtherUserProfileView::FirstPlaceShare(1, 8), "12%");
    EXPECT_EQ(OtherUserProfileView::FirstPlaceShare(0, 8), "0%");
    EXPECT_EQ(OtherUserProfileView::FirstPlaceShare(0, 0), "0%");
    struct Bar {
        int Value;
        int Range;
        float Spans; // Of a bar 428 wide.
    };
    // A bar keeps at least 28 and the value spreads over the remaining 400, so 50 of 100 spans 28
    // + 200 = 228. A negative value counts as 0, a value above the range fills the bar, and so
    // does a range of 0. BarSizeDelta gives the difference from the full width, which is why 428
    // is added.
    for (const Bar bar : {Bar{-5, 100, 28}, Bar{0, 100, 28}, Bar{50, 100, 228}, Bar{150, 100, 428}, Bar{10, 0, 428}})
        EXPECT_FLOAT_EQ(428 + OtherUserProfileView::BarSizeDelta(428, bar.Value, bar.Range), bar.Spans)
            << bar.Value << " of " << bar.Range;

    StoreOwn(Own);
    AnswerRating(Other("2"));
    OtherUserProfile& popup = OpenLoaded("2");
    const OtherUserProfileView& view = *popup.UserProfileView;
    const float width = view.Progress->GetRectTransform()->LocalRect().width;
    // The change was -30, so the rating before it was 380, which is 80 points above the division's
    // minimum of 300.
    EXPECT_FLOAT_EQ(view.NewProgress->SizeDelta.x, OtherUserProfileView::BarSizeDelta(width, 80, 100))
        << "the long bar is the rating before the loss";
    EXPECT_FLOAT_EQ(view.OldProgress->SizeDelta.x, OtherUserProfileView::BarSizeDelta(width, 50, 100));
    EXPECT_EQ(view.NewProgressImage->GetSprite(), view.NegativeDiffSprite);
    EXPECT_EQ(view.FirstPlace->GetText(), "38%");
    EXPECT_EQ(view.GamesTotal->GetText(), "8");
    EXPECT_EQ(view.PointsChange->GetText(), "-30");
    EXPECT_TRUE(Shown(view.PointsChangeGO));
}

TEST_F(ProfilePopupTest, ASeriesShowsItsGamesTheNextOneAndTheGlowOnTheLastWin) {
    StoreOwn(Own);
    AnswerRating(Other("2", true, R"(, "league": 6, "promo_game": true, "promo_size": 5, "promo_type": 1,
        "promo_win_count": 3, "promo_history": [1, 0, 1])"));
    OtherUserProfile& popup = OpenLoaded("2");
    const PromoSeriesView& series = *popup.UserProfileView->PromoSeries;
    EXPECT_FALSE(Shown(popup.UserProfileView->Progress));
    EXPECT_TRUE(series.GetGameObject().ActiveSelf());
    std::vector<std::string> marks;
    // A cell is named after the first mark found shown. The history 1, 0, 1 settles cells 0 to 2,
    // the coming game takes cell 3, and cell 4 of the series of five has no mark.
    for (std::size_t i = 0; i < 5; ++i)
        marks.push_back(Shown(series.WinsLegion[i]) ? "win" : Shown(series.LoosesLegion[i]) ? "loss"
                                                         : Shown(series.NextLegion[i])      ? "next"
                                                                                            : "empty");
    EXPECT_THAT(marks, ElementsAre("win", "loss", "win", "next", "empty"));
    ASSERT_TRUE(Shown(series.PromoGlow));
    EXPECT_EQ(series.PromoGlow->GetTransform().Position(), series.WinsLegion[2]->GetTransform().Position());
    EXPECT_NE(series.HintLabel->GetText().find("Dovra"), std::string::npos) << series.HintLabel->GetText();
}

TEST_F(ProfilePopupTest, TheStripSkipsGiftsItCannotDrawAndOffersTheFullListFromFive) {
    StoreOwn(Own);
    // The two entries that get no cell stand first and carry no count of 2, so reading x2 from the
    // first cell also proves that skipped gifts leave no gap at the front.
    const auto gifts = [](int drawable) {
        std::string list = R"(, "user_gifts": [{"id": "x", "gift_id": "63", "count": 1}, {"id": "y", "gift_id": "99"})";
        for (int i = 0; i < drawable; ++i)
            list += R"(, {"id": "g)" + std::to_string(i) + R"(", "gift_id": "60", "count": 2})";
        return list + "]";
    };
    struct Case {
        int Drawable;
        bool More;
        bool NoGifts;
    };
    for (const Case c : {Case{5, true, false}, Case{4, false, false}, Case{0, false, true}}) {
        AnswerRating(Other("2", true, gifts(c.Drawable)));
        OtherUserProfile& popup = OpenLoaded("2");
        const OtherUserProfileView& view = *popup.UserProfileView;
        int shown = 0;
        for (const auto& cell : view.UserProfileGiftRowCellViews)
            shown += cell->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.Drawable);
        EXPECT_EQ(Shown(view.OtherGiftsButton), c.More) << c.Drawable;
        EXPECT_EQ(Shown(view.NoGiftsLabel), c.NoGifts) << c.Drawable;
        if (c.Drawable > 0)
            EXPECT_EQ(view.UserProfileGiftRowCellViews[0]->CountLabel->GetText(), "x2");
        popups->HideImmediatelyPopup(PopupType::UserProfile);
        server->ClearAnswer("/api/users/rating");
    }
}

} // namespace
} // namespace qv::test
