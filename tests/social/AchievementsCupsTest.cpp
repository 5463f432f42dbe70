/*
 * Checks the achievement and cup parts of a profile, using small JSON records and views built on a
 * test canvas. The ordering test calls the sorting function alone, and the view tests then follow
 * the same data into the full list, the row of small icons and the detail view. Time passes only
 * when a test steps or advances it, so cells and animations are read after the frames they need.
 * The cup tests add a scripted server, because choosing a cup takes effect once the back end
 * accepts it.
 */
#include "platform/text/Localization.h"
#include "social/ProfileHarness.h"

#include "social/achievements/AchievementOrdering.h"
#include "social/achievements/AchievementsAnimation.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Keeps the list's order and duplicates, since the order is what the callers compare.
std::vector<std::string> Codenames(const std::vector<Achievement>& list) {
    std::vector<std::string> names;
    for (const Achievement& achievement : list)
        names.push_back(achievement.Codename);
    return names;
}

// A record holding the achievements with these ids.
UserRating Holding(const std::vector<const char*>& ids) {
    // Joins the entries with commas, none before the first, so an empty list of ids gives a valid
    // empty array. The size of 3 is what the detail view later shows as "x3".
    std::string held;
    for (const char* id : ids)
        held += std::string(held.empty() ? "" : ",") + R"({"achievement_id": ")" + id + R"(", "size": 3})";
    return UserRating(R"({"id": "9", "user_achievements": [)" + held + "]}");
}

TEST(AchievementOrderingTest, HeldGroupsComeFirstAndFamiliesKeepTheirPriorityOrder) {
    const std::vector<Achievement> catalogue = ServerProductList(ProductCatalogueJson).AchievementList;
    // Groups is the limit passed to the sort, and HeldCount is the number of listed achievements
    // that the record holds.
    struct Case {
        const char* Name;
        std::vector<const char*> Held;
        int Groups;
        std::vector<std::string> Order;
        int HeldCount;
    };
    // A group counts as held when one of its members is. Holding id 6 moves the whole pair to the
    // front, yet pair_low still stands before pair_high and the held count is 1. A limit of 10
    // leaves out "twelve", which 20 lets in. Holding the hidden id 8 changes neither the order nor
    // the count.
    const Case cases[] = {
        {"none held: by the lowest priority of each group",
         {},
         10,
         {"fam_a", "fam_b", "fam_c", "first_win", "pair_low", "pair_high"},
         0},
        {"a held single of priority 5 before a family 1-3 none held",
         {"1"},
         10,
         {"first_win", "fam_a", "fam_b", "fam_c", "pair_low", "pair_high"},
         1},
        {"a family placed by its 10 when only its 20 is held, 10 first",
         {"6"},
         10,
         {"pair_low", "pair_high", "fam_a", "fam_b", "fam_c", "first_win"},
         1},
        {"group 12 only with twenty groups",
         {},
         20,
         {"fam_a", "fam_b", "fam_c", "first_win", "pair_low", "pair_high", "twelve"},
         0},
        {"a hidden one never, held or not",
         {"8"},
         20,
         {"fam_a", "fam_b", "fam_c", "first_win", "pair_low", "pair_high", "twelve"},
         0},
    };
    for (const Case& c : cases) {
        const UserRating record = Holding(c.Held);
        const OrderedAchievements ordered = SortAchievements(catalogue, record, c.Groups);
        EXPECT_THAT(Codenames(ordered.Achievements), ElementsAreArray(c.Order)) << c.Name;
        EXPECT_EQ(ordered.Held, c.HeldCount) << c.Name;
        for (const Achievement& achievement : ordered.Achievements)
            EXPECT_EQ(achievement.Obtained, record.FindUserAchievement(achievement.Id) != nullptr) << c.Name;
    }
}

class AchievementViewsTest : public ProfileHarness {};

TEST_F(AchievementViewsTest, TheListCountsHiddenOnesInItsTotalAndTheMiniRowHidesWhatItCannotFill) {
    GameObject& root = ui::AddBox(*canvas, "Root");
    // Built before the profile view, which takes its address so that a tapped icon can open it.
    UserAchievementView& detail = ProfileBuilders::BuildAchievementDetail(root);
    OtherUserProfileView& view = ProfileBuilders::BuildProfileView(root, root, &detail);
    // The test attaches its own full list to the profile view, so one SetRating call fills the
    // list, the label and the icon row together.
    auto& list = root.AddComponent<UserAchievementsList>();
    list.AchievemetnsLabel = ui::AddLabel(root, "Label", ui::Fill());
    view.UserAchievementsList = list;
    // Id 1 is a visible achievement and id 8 a hidden one. Both labels still say 1 held, so the
    // hidden one adds nothing to that number.
    view.SetRating(Holding({"1", "8"}), false);

    std::vector<std::string> listed;
    for (const UserAchviementListItemData& item : list.Items())
        listed.push_back(item.achievement.Codename);
    // "twelve" is missing from the full list but present in the icon row below, the same
    // difference that a limit of 10 or 20 makes in the sort.
    EXPECT_THAT(listed, ElementsAre("first_win", "fam_a", "fam_b", "fam_c", "pair_low", "pair_high"));
    EXPECT_EQ(list.AchievemetnsLabel->GetText(), "Achievements held: 1 of 8, secret ones included")
        << "hidden ones count in the total";
    EXPECT_EQ(view.AchievemetnsLabel->GetText(), "Achievements 1 of 7") << "the profile's label leaves them out";

    const auto& minis = view.UserAchievementsPanel->AchievementMiniViews;
    // Fatal, because the icons are read by index below. There are eight icons for seven visible
    // achievements, so the last one has to be switched off.
    ASSERT_EQ(minis.size(), 8u);
    std::vector<std::string> row;
    for (const auto& mini : minis)
        if (mini->GetGameObject().ActiveSelf())
            row.push_back(mini->Shown()->Codename);
    EXPECT_THAT(row, ElementsAre("first_win", "fam_a", "fam_b", "fam_c", "pair_low", "pair_high", "twelve"));
    EXPECT_FALSE(minis[7]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(minis[0]->Blackout->ActiveSelf()) << "held";
    EXPECT_TRUE(minis[1]->Blackout->ActiveSelf()) << "not held";

    // The detail of a tapped icon: "—" without the achievement, x3 with it.
    struct Tap {
        std::size_t Icon;
        const char* Counter;
    };
    // The detail stays open between the two taps, so the second also shows that an open view is
    // refilled: "x3" must give way to the dash.
    for (const Tap tap : {Tap{0, "x3"}, Tap{1, "\u2014"}}) {
        minis[tap.Icon]->OnClick();
        EXPECT_TRUE(detail.IsShown());
        EXPECT_EQ(detail.Counter3->GetText(), tap.Counter);
    }
}

// A list has nothing that would start the fills later: its cells show the progress as they are filled.
TEST_F(AchievementViewsTest, TheFullListShowsEachCellsProgressAtOnce) {
    // Replaces the catalogue with two achievements that have progress. Only id 2 gets a counter,
    // and its 40 must appear as a fill of 0.4.
    Registry().Products()->SetCatalogue(ServerProductList(R"({"achievements": [
        {"id": "1", "codename": "first_win", "priority": 1, "has_progress": true},
        {"id": "2", "codename": "twelve", "priority": 2, "has_progress": true}]})"));
    UserAchievementsList& list = ProfileBuilders::BuildAchievementsList(*canvas, ui::Fill());
    Step();
    list.SetData(UserRating(R"({"id": "9", "achievement_counters": [{"achievement_id": "2", "progress": 40}]})"));
    list.ReloadData();
    Step(2);
    // Fills by displayed name. A disabled image is stored as -1, to tell a bar that is not shown
    // from one that is shown and empty.
    std::map<std::string, float> fills;
    // The search covers the whole canvas and may meet cells that are inactive or have no progress
    // image, so both are skipped.
    for (const UserAchviementListItem* cell : canvas->GetGameObject().GetComponentsInChildren<UserAchviementListItem>())
        if (cell->_userAchievementView && cell->_userAchievementView->Progress &&
            cell->GetGameObject().ActiveInHierarchy()) {
            const Image& fill = *cell->_userAchievementView->Progress;
            fills[cell->_userAchievementView->Name->GetText()] = fill.Enabled() ? fill.FillAmount() : -1;
        }
    // Has to come before the lookups: operator[] inserts 0 for a missing name, and a missing
    // first_win would then pass as an empty bar.
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[platform::Translate("Achievements/twelve_name")], 0.4f);
    EXPECT_FLOAT_EQ(fills[platform::Translate("Achievements/first_win_name")], 0)
        << "shown, and empty without a counter";
}

TEST_F(AchievementViewsTest, TheExpandAnimationRunsOnceForTwoShowsAndCollapsesAtOnce) {
    GameObject& root = ui::AddBox(*canvas, "Panel");
    auto& animation = root.AddComponent<AchievementsAnimation>();
    animation.Backgroud = ui::AddBox(root, "Background").GetRectTransform();
    animation.Content1 = ui::AddBox(root, "Mini").AddComponent<CanvasGroup>();
    animation.Content2 = ui::AddBox(root, "Full").AddComponent<CanvasGroup>();
    // Called once the fields are set, to put the panel in its collapsed state without letting any
    // time pass.
    animation.HideImmediately();
    EXPECT_EQ(animation.Backgroud->AnchorMin, animation.AnchorMinMini);
    EXPECT_FALSE(animation.Content2->GetGameObject().ActiveSelf());

    animation.Show();
    Advance(0.5);
    animation.Show(); // Ignored: already expanded.
    // By now 1.1 seconds have passed since the first Show and 0.6 since the second. Had the second
    // call restarted the animation, it would be only 0.6 seconds in when the end state is checked.
    Advance(0.6);
    EXPECT_EQ(animation.Backgroud->AnchorMin, animation.AnchorMinFull);
    EXPECT_EQ(animation.Backgroud->AnchorMax, animation.AnchorMaxFull);
    EXPECT_FALSE(animation.Content1->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(animation.Content2->Alpha(), 1);

    // The way back mirrors the expansion: the small content ends active and opaque, and the full
    // content is switched off.
    animation.Hide();
    Advance(1.3);
    EXPECT_EQ(animation.Backgroud->AnchorMax, animation.AnchorMaxMini);
    EXPECT_FALSE(animation.Content2->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(animation.Content1->Alpha(), 1);
}

class CupsTest : public ProfileHarness {
protected:
    // Builds a profile without an achievement detail and keeps a pointer to its cups part, which
    // lives on the fixture's canvas.
    CupsTest() {
        GameObject& root = ui::AddBox(*canvas, "Root");
        OtherUserProfileView& view = ProfileBuilders::BuildProfileView(root, root, nullptr);
        cups = view.ProfileCups.Get();
        // The profiles' layouts show one count, the list's; the compact cup's own title is tested here.
        EXPECT_FALSE(cups->TitleMini);
        cups->TitleMini = ui::AddLabel(root, "Title Mini", ui::Fill());
    }

    // The three cups of the example, and the selected id.
    static std::vector<UserCup> Cups() {
        // Cups 50 and 52 share a day and differ in the hour, so picking the latest needs the time
        // as well as the date. By age the order is 51, 50, 52, shown as Autumn, Spring and Winter.
        const UserRating record(R"({"user_cups": [
            {"cup_id": "50", "obtained_at": "2026-05-03T09:00:00"},
            {"cup_id": "51", "obtained_at": "2026-03-01T09:00:00"},
            {"cup_id": "52", "obtained_at": "2026-05-03T18:00:00"}]})");
        return record.UserCups;
    }

    // Steps a frame first so that the scroller has its cells, then returns each name with whether
    // the colour-removing effect is on. False therefore marks the chosen cup. Each cell's opacity
    // is checked on the way: full if selected, faded otherwise.
    std::vector<std::pair<std::string, bool>> Cells() {
        Step();
        std::vector<std::pair<std::string, bool>> cells;
        for (CellView* cell : cups->CupsScroller->Scroller->ActiveCells()) {
            auto& element = static_cast<CupElement&>(*cell);
            cells.emplace_back(element.NameLabel->GetText(), element.BlendModeEffect->Enabled());
            EXPECT_FLOAT_EQ(element.RawImage->GetColor().a, element.IsSelected() ? 1.0f : CupElement::FadedAlpha);
        }
        return cells;
    }

    ProfileCups* cups = nullptr;
};

TEST_F(CupsTest, TheLatestCupStandsInForNoChoiceAndTheListRunsOldestFirstWithOnlyTheChosenInColour) {
    // "0" means that the user chose no cup, so the latest one, 52, is shown and highlighted in its
    // place.
    cups->SetMiniState(Cups(), "0");
    cups->SetListState(Cups(), "0", false);
    cups->CupsScroller->Reload();
    EXPECT_EQ(cups->CupMiniView->NameLabel->GetText(), "Winter cup") << "the later of the two 3 May cups";
    EXPECT_EQ(cups->TitleMini->GetText(), "Cups (3)");
    using Cell = std::pair<std::string, bool>;
    EXPECT_THAT(Cells(), ElementsAre(Cell{"Autumn cup", true}, Cell{"Spring cup", true}, Cell{"Winter cup", false}));

    // An id that is not among the cups is a different case from "0": the latest does not stand in,
    // the small view is hidden and no cell is highlighted.
    cups->SetMiniState(Cups(), "99");
    cups->SetListState(Cups(), "99", false);
    cups->CupsScroller->Reload();
    EXPECT_FALSE(cups->CupMiniView->GetGameObject().ActiveSelf()) << "a cup the user lacks";
    EXPECT_THAT(Cells(), ElementsAre(Cell{"Autumn cup", true}, Cell{"Spring cup", true}, Cell{"Winter cup", true}));

    // Without cups the title still gives a count, both "no cups" notes appear, and the entries of
    // the earlier calls must be gone.
    cups->SetMiniState({}, "0");
    cups->SetListState({}, "0", false);
    EXPECT_EQ(cups->TitleMini->GetText(), "Cups (0)");
    EXPECT_TRUE(cups->NoCupsLabelMini->ActiveSelf());
    EXPECT_TRUE(cups->NoCupsLabel->ActiveSelf());
    EXPECT_TRUE(cups->CupsScroller->Data().empty());
}

TEST_F(CupsTest, TappingTheChosenCupSendsNothingAndAnotherMovesTheHighlightOnceTheBackEndTakesIt) {
    cups->SetMiniState(Cups(), "0");
    cups->SetListState(Cups(), "0", false);
    cups->CupsScroller->Reload();
    Step();
    // Looks the cell up again at each use, because the scroller's cells may change after a
    // selection. Indices run oldest first: 0 is cup 51, 1 is cup 50 and 2 is cup 52.
    const auto cell = [&](std::size_t i) {
        return static_cast<CupElement*>(cups->CupsScroller->Scroller->ActiveCells().at(i));
    };
    ASSERT_EQ(cups->CupsScroller->Scroller->ActiveCells().size(), 3u);

    cell(2)->OnClick();
    EXPECT_FALSE(cups->IsBusy()) << "the chosen one";
    // The first attempt is refused, which must leave the selection as it was and end the busy
    // state, so that a later tap works.
    server->Answer("/api/users/selected_cup", {.Status = 422, .Body = R"({"error": "no"})"});
    cell(0)->OnClick();
    cell(1)->OnClick(); // Busy: dropped.
    ASSERT_TRUE(RunUntil([&] { return !cups->IsBusy(); }));
    // The stored choice was "0", yet the selected id is "52": the cup standing in counts as the
    // selection.
    EXPECT_EQ(cups->SelectedCupId(), "52") << "a refusal changes nothing";

    server->ClearAnswer("/api/users/selected_cup");
    server->Answer("/api/users/selected_cup", {.Body = R"({"data": {}})"});
    cell(0)->OnClick();
    ASSERT_TRUE(RunUntil([&] { return !cups->IsBusy(); }));
    EXPECT_EQ(cups->SelectedCupId(), "51");
    EXPECT_EQ(cups->CupMiniView->NameLabel->GetText(), "Autumn cup");
    EXPECT_FALSE(cell(0)->BlendModeEffect->Enabled());
    EXPECT_TRUE(cell(2)->BlendModeEffect->Enabled());
    const auto sent = RequestsTo("/api/users/selected_cup");
    // Two requests in all, the refused one and the accepted one. That proves that the tap on the
    // chosen cup and the tap made while busy sent nothing. It also guards sent[1].
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].Body.find("cup_id=51"), std::string::npos);
}

} // namespace
} // namespace qv::test
