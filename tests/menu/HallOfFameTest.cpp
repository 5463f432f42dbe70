/*
 * Runs the menu's hall of fame screen against a scripted loopback server and checks the rows, the
 * slider and the division buttons it derives from the answers. Plain functions build the hall
 * record as JSON, the fixture scripts it for the hall path, and a test then opens the screen and
 * reads back its rows, active cells and request counts. The signed-in user's id is shared through
 * a file-level variable that the fixture constructor sets, so records holding the own row can only
 * be built inside a test. A test signs in before it opens the screen, and slides the screen out
 * again before opening it a second time.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "menu/halloffame/HallOfFameScreen.h"
#include "platform/text/Localization.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The path without its query: requests ending in "?league=3&division=1" are still counted under
// it.
constexpr const char* HallPath = "/api/users/hall";
constexpr const char* RatingPath = "/api/users/rating";

// Builds count consecutive profiles whose ids, names and ratings follow from firstId, so a rank
// can be read off a name. ownAt is an index into this list, not a rank, and -1 leaves the own user
// out. The rating change cycles through -1, 0 and 1, and even indexes have an empty country.
Json Users(int count, int firstId, const std::string& ownId = "", int ownAt = -1) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", i == ownAt ? ownId : "u" + std::to_string(firstId + i)},
                        {"username", "P" + std::to_string(firstId + i)},
                        {"rating", 1100 - firstId - i},
                        {"rating_diff", i % 3 - 1},
                        {"games_total", 10 + i},
                        {"country", i % 2 ? "GEO" : ""}});
    return list;
}

// The signed-in user's id, as the sign-in caches it.
std::string ownId;

// The back end sends each profile of the lists as a string.
std::string Encoded(Json hall) {
    // The record is taken by value, so replacing its profiles with strings leaves the caller's
    // copy alone.
    for (const char* list : {"top", "segment"})
        for (Json& user : hall[list])
            user = WriteJson(user);
    return WriteJson(hall);
}

// The own user can only be placed in the segment: with segmentFirst 40 and ownAt 20 he holds place
// 60.
Json HallRecord(int top, int segmentFirst, int segment, int divisionSize, int ownAt = -1) {
    return Json{{"top_first_rank", 1},
                {"top", Users(top, 1)},
                {"segment_first_rank", segmentFirst},
                {"segment", Users(segment, segmentFirst, ownId, ownAt)},
                {"division_size", divisionSize}};
}

std::string Hall(int top, int segmentFirst, int segment, int divisionSize, int ownAt = -1) {
    return Encoded(HallRecord(top, segmentFirst, segment, divisionSize, ownAt));
}

// The hall of fame of the menu against the scripted back end over loopback.
class HallOfFameTest : public MenuFixture<ServerHarness> {
protected:
    // The session is stored before any test loads the menu, and ownId is set before OwnRating,
    // which writes it into its answer. GoogleTest constructs the fixture anew for each test, so
    // the id is fresh each time.
    HallOfFameTest() {
        const server::User user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        ownId = user.Id;
        Service<Localization>().SetCurrentLanguage("English");
        OwnRating(1040, 3, 1);
    }

    // Replaces the scripted rating answer. Call it before Open, or before SignIn, for the screen
    // to show the new values.
    void OwnRating(int rating, int league, int division) {
        server->Answer(RatingPath, {.Body = WriteJson(Json{{"data",
                                                            {{"id", ownId},
                                                             {"username", "Ann"},
                                                             {"rating", rating},
                                                             {"league", league},
                                                             {"division", division}}}})});
    }

    void SignIn() {
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
    }

    // Slides the screen in and waits for both answers.
    void Open(const std::string& hall) {
        server->Answer(HallPath, {.Body = hall});
        // Counted before the press, so requests from an earlier opening don't satisfy the wait.
        // The wait also needs at least one row, so a hall that yields none would fail here.
        const std::size_t asked = RequestsTo(HallPath).size();
        Press("Canvas/Home/Container/Buttons/Hall Of Fame");
        Frames(12);
        ASSERT_TRUE(PumpUntil([&] { return RequestsTo(HallPath).size() > asked && !Screen().Rows().empty(); }));
        Step(3);
    }

    HallOfFameScreen& Screen() { return *Find("Canvas/Hall Of Fame").GetComponent<HallOfFameScreen>(); }
    std::vector<int> Types() {
        std::vector<int> types;
        for (const HallOfFameItemData& row : Screen().Rows())
            types.push_back(row.Type);
        return types;
    }
    // Returns the count of the first gap row, with 0 standing for no gap row.
    int GapCount() {
        for (const HallOfFameItemData& row : Screen().Rows())
            if (row.Type == HallOfFameItemData::Gap)
                return row.Count;
        return 0;
    }
};

// Between two filled lists the gap is the segment's first rank minus the top's size minus one: 40
// - 10 - 1 = 29, and 0 when the segment starts at 11. With an empty segment it counts the rest of
// the division, 60 - 10 = 50. An empty top gives no gap row even though the segment starts at 40.
TEST_F(HallOfFameTest, TheGapRowCountsThePlayersBetweenTheTopAndTheSegment) {
    struct Case {
        const char* Name;
        int Top, SegmentFirst, Segment, DivisionSize;
        int Gap; // 0: no gap row.
        std::size_t Rows;
    };
    // Rows are the top, the gap row if there is one, and the segment: 10 + 1 + 5 = 16. The long
    // segment expects 111, which is 10 + 1 + 100, so only 100 of its 150 profiles become rows.
    const Case cases[] = {
        {"segment from 40", 10, 40, 5, 60, 29, 16},
        {"segment from 11", 10, 11, 5, 60, 0, 15},
        {"empty segment", 10, 11, 0, 60, 50, 11},
        {"empty top", 0, 40, 5, 60, 0, 5},
        {"long segment", 10, 40, 150, 300, 29, 111},
    };
    SignIn();
    for (const Case& c : cases) {
        Open(Hall(c.Top, c.SegmentFirst, c.Segment, c.DivisionSize));
        EXPECT_EQ(Screen().Rows().size(), c.Rows) << c.Name;
        EXPECT_EQ(GapCount(), c.Gap) << c.Name;
        if (c.Gap > 0) {
            // Indexes start at 0, so the row right after the top has the top's size as its index.
            EXPECT_EQ(Screen().Rows()[c.Top].Type, HallOfFameItemData::Gap) << "after the top: " << c.Name;
            EXPECT_EQ(Screen().Rows()[c.Top].League, QLeague::gold) << c.Name;
        }
        // Leaves the screen so that the next Open can slide it in from the home screen again.
        Animator().HallOfFameToProfile();
        Frames(12);
    }
}

TEST_F(HallOfFameTest, TheOwnRowIsMarkedAndScrolledIntoView) {
    SignIn();
    // Ten top rows, one gap row and 30 segment rows make 41, and the own row lands at 10 + 1 + 20
    // = 31.
    Open(Hall(10, 40, 30, 100, 20));
    const std::vector<int> types = Types();
    ASSERT_EQ(types.size(), 41u);
    EXPECT_EQ(types[31], HallOfFameItemData::Own);
    EXPECT_EQ(std::ranges::count(types, HallOfFameItemData::Own), 1);
    HallOfFameScreen& hall = Screen();
    EXPECT_GT(hall.Scroller->ScrollPosition(), 0) << "jumped";
    const auto cells = hall.Scroller->ActiveCells();
    const bool shown = std::ranges::any_of(cells, [](CellView* cell) { return cell->DataIndex() == 31; });
    EXPECT_TRUE(shown) << "the own row is in view";
    // 2.8 rows below the top of the visible list.
    EXPECT_NEAR(31 * HallOfFameScreen::CellSize - hall.Scroller->ScrollPosition(), 2.8f * HallOfFameScreen::CellSize,
                1.0f);

    auto* own = static_cast<HallOfFameItemView*>(*std::ranges::find_if(cells, [](CellView* c) { return c->DataIndex() == 31; }));
    EXPECT_TRUE(own->MainBackground->ActiveSelf());
    EXPECT_FALSE(own->OtherBackground->ActiveSelf());
    // The scripted profiles carry no online field, yet the own row is expected to show as online.
    EXPECT_TRUE(own->StatusOnline->ActiveSelf());
    // The place is the rank in the division, 40 + 20, and not the row index 31.
    EXPECT_EQ(own->DivisionPlace->GetText(), "60");
    EXPECT_EQ(own->GetGameObject().Name(), "Cell 31");

    // Only another user's row opens the profile popup.
    for (CellView* cell : cells) {
        auto& row = *static_cast<HallOfFameItemView*>(cell);
        row.ShowProfile();
        const bool other = row.Data().Type == HallOfFameItemData::Other;
        EXPECT_EQ(PopupOpen(PopupType::UserProfile), other) << cell->DataIndex();
        // Closed after each row, or a popup left open by one row would be counted for the next.
        PopupController::Instance->HideImmediatelyAllPopups();
    }

    Animator().HallOfFameToProfile();
    Frames(12);
    // First in the list: no jump.
    Open(Hall(0, 1, 30, 30, 0));
    EXPECT_EQ(Types()[0], HallOfFameItemData::Own);
    EXPECT_EQ(Screen().Scroller->ScrollPosition(), 0);
}

TEST_F(HallOfFameTest, ARowShowsTheRatingChangeInItsColourAndThePromotionSeriesInsteadOfTheStatistics) {
    SignIn();
    // Three top rows, no segment and a division of three leave no gap row, so cells 0 to 2 are the
    // three profiles edited below. The edits come before Encoded, which turns the profiles into
    // strings that have no fields to set.
    Json hall = HallRecord(3, 4, 0, 3);
    hall["top"][0]["rating_diff"] = 12;
    hall["top"][1]["rating_diff"] = -7;
    hall["top"][2]["rating_diff"] = 0;
    hall["top"][2]["promo_game"] = true;
    hall["top"][2]["promo_size"] = 3;
    Open(Encoded(hall));
    auto cells = Screen().Scroller->ActiveCells();
    ASSERT_GE(cells.size(), 3u);
    auto* up = static_cast<HallOfFameItemView*>(cells[0]);
    auto* down = static_cast<HallOfFameItemView*>(cells[1]);
    auto* plain = static_cast<HallOfFameItemView*>(cells[2]);
    EXPECT_EQ(up->PointsChange->GetText(), "<color=#18FF00FF>(+12)</color>");
    EXPECT_EQ(down->PointsChange->GetText(), "<color=#FF0000FF>(-7)</color>");
    EXPECT_TRUE(up->PointsChangeCell->ActiveSelf());
    // The two cells exclude each other: a non-zero change shows the change cell, a zero change the
    // plain one.
    EXPECT_FALSE(up->PointsCell->ActiveSelf());
    EXPECT_TRUE(plain->PointsCell->ActiveSelf());
    EXPECT_FALSE(plain->PointsChangeCell->ActiveSelf());
    // Index 0 has an empty country and falls back to this sprite, while index 1 keeps its own.
    EXPECT_EQ(up->Country->GetSprite()->Name, "RUS") << "no country";
    EXPECT_EQ(down->Country->GetSprite()->Name, "GEO");
    EXPECT_FALSE(up->ScreenName->RichText);
    EXPECT_FALSE(up->PromoCell->ActiveSelf());
    EXPECT_TRUE(up->GamesTotalCell->ActiveSelf());
    EXPECT_TRUE(plain->PromoCell->ActiveSelf()) << "a promotion series";
    for (const auto& cell : {plain->GamesTotalCell, plain->MedalsCell, plain->CountryCell, plain->StatusCell})
        EXPECT_FALSE(cell->ActiveSelf());
}

TEST_F(HallOfFameTest, TheSliderShowsTheRatingOnAScaleOf12000) {
    struct Case {
        int Rating;
        float Slider;
    };
    // The slider is the rating divided by 12000 and held between 0 and 1: 6000 gives 0.5, 15000
    // would give 1.25 and stops at 1, and -20 stops at 0.
    const Case cases[] = {{15000, 1}, {-20, 0}, {6000, 0.5f}, {0, 0}};
    SignIn();
    for (const Case& c : cases) {
        OwnRating(c.Rating, 3, 1);
        Open(Hall(3, 4, 2, 5));
        EXPECT_FLOAT_EQ(Screen().ProgressSlider->Value(), c.Slider) << c.Rating;
        Animator().HallOfFameToProfile();
        Frames(12);
    }
}

TEST_F(HallOfFameTest, TheDivisionButtonsStayInsideTheLeagueAndWaitForTheAnswer) {
    OwnRating(1040, 3, 0);
    SignIn();
    Open(Hall(3, 4, 2, 5));
    HallOfFameScreen& hall = Screen();
    EXPECT_EQ(hall.CurrentDivision(), 0);
    // Divisions count from 0 in the code and from 1 on the label.
    EXPECT_EQ(hall.DivisionLabel->GetText(), "Division 1");
    EXPECT_TRUE(hall.LeagueMarks[3]->ActiveSelf());
    EXPECT_EQ(std::ranges::count_if(hall.LeagueMarks, [](const auto& mark) { return mark->ActiveSelf(); }), 1);
    const std::size_t asked = RequestsTo(HallPath).size();
    hall.PrevDivision();
    // Gives an unwanted request time to reach the server before the count is compared.
    Step(5);
    EXPECT_EQ(RequestsTo(HallPath).size(), asked) << "no division below 0";

    hall.NextDivision();
    hall.NextDivision();
    ASSERT_TRUE(PumpUntil([&] { return hall.CurrentDivision() == 1; }));
    Step(5);
    EXPECT_EQ(RequestsTo(HallPath).size(), asked + 1) << "the second press is dropped while the first is pending";
    EXPECT_THAT(RequestsTo(HallPath).back().Target, testing::EndsWith("/api/users/hall?league=3&division=1"));

    // Waits after each press, because a press made while an answer is pending is dropped.
    for (int division = 2; division <= 4; ++division) {
        hall.NextDivision();
        ASSERT_TRUE(PumpUntil([&] { return hall.CurrentDivision() == division; }));
    }
    const std::size_t atTop = RequestsTo(HallPath).size();
    hall.NextDivision();
    Step(5);
    EXPECT_EQ(RequestsTo(HallPath).size(), atTop) << "no division above 4";

    // A failed answer keeps the header, the rows and the division.
    server->Answer(HallPath, {.Status = 500, .Body = R"({"error":"x"})"});
    const std::size_t rows = hall.Rows().size();
    hall.PrevDivision();
    // The division doesn't change on a failure, so the wait is for the request itself, and the
    // steps after it let the answer be handled.
    ASSERT_TRUE(PumpUntil([&] { return RequestsTo(HallPath).size() == atTop + 1; }));
    Step(5);
    EXPECT_EQ(hall.CurrentDivision(), 4);
    EXPECT_EQ(hall.Rows().size(), rows);

    // Replaces the failing answer first, since the league only changes once a good answer arrives.
    server->Answer(HallPath, {.Body = Hall(3, 4, 2, 5)});
    hall.SetLeague(7);
    ASSERT_TRUE(PumpUntil([&] { return hall.CurrentLeague() == 7; }));
    EXPECT_FALSE(hall.DeivisionSwitcher->ActiveSelf()) << "the top league has no divisions";
    // The division is kept while its switcher is hidden.
    EXPECT_EQ(hall.CurrentDivision(), 4);
    hall.SetLeague(5);
    ASSERT_TRUE(PumpUntil([&] { return hall.CurrentLeague() == 5; }));
    EXPECT_TRUE(hall.DeivisionSwitcher->ActiveSelf());
}

} // namespace
} // namespace qv::test
