/*
 * Draws one fixed record in the wide profile view and compares the widgets with values worked out
 * from it: bars, captions, sprites, achievement icons, the swinging arrow and the description
 * panel. Build sets the screen size, creates the view and lets a frame pass so that it starts; the
 * tests then hand over the record through SetRating. Screen size and language live in shared
 * services, so whatever a test changes there is put back.
 */
#include "social/ProfileHarness.h"

#include "platform/graphics/Screen.h"
#include "platform/text/Localization.h"

namespace qv::test {
namespace {

using namespace platform;

// The expected texts derive from these numbers. The rating of 350 lies 50 into a division 100
// wide, and before the loss of 30 it was 380, or 80 into it. The four places add up to 8 games.
// The ranks count from zero, and the country code has no flag.
constexpr const char* Record = R"({"id": "1", "username": "Ann", "country": "XXX", "coins": 40, "chips": 2500,
    "rating": 350, "rating_diff": -30, "league": 3, "division": 2, "division_rank": 4, "total_rank": 57,
    "division_details": {"min": 300, "max": 400}, "place_1": 3, "place_2": 3, "place_3": 1, "place_4": 1,
    "user_achievements": [{"achievement_id": "1", "size": 3}, {"achievement_id": "6", "size": 1}],
    "user_boosters": [{"id": "b", "booster_id": "1", "active": 2}]})";

class WideProfileTest : public ProfileHarness {
protected:
    ~WideProfileTest() override { Service<Screen>().SetSize(1334, 750); }

    UserProfileView& Build(int width, int height) {
        // The size comes before the view, since the layout follows the width the view finds when
        // it is built and started.
        Service<Screen>().SetSize(width, height);
        UserProfileView& view = ProfileBuilders::BuildUserProfileView(*canvas);
        Step(); // Started.
        return view;
    }

    // Gives one name per child, with "none" for a child that has no icon or no sprite, so a
    // leftover or empty child shows up in the comparison.
    static std::vector<std::string> Icons(const GameObject& root) {
        std::vector<std::string> names;
        for (const GameObject* child : root.Children()) {
            const auto* icon = child->GetComponent<AchivmentView>();
            const SpritePtr sprite = icon && icon->Achivment ? icon->Achivment->GetSprite() : nullptr;
            names.push_back(sprite ? sprite->Name : "none");
        }
        return names;
    }
};

TEST_F(WideProfileTest, ANarrowScreenHidesTheArrowAndThePointsCaptionAndShrinksTheStatisticCaptions) {
    struct Case {
        int Width;
        bool Wide;
        float Caption;
    };
    for (const Case c : {Case{1000, false, 14}, Case{1334, true, 18}}) {
        UserProfileView& view = Build(c.Width, 750);
        EXPECT_EQ(view.ProfileArrowContainer->ActiveSelf(), c.Wide) << c.Width;
        EXPECT_EQ(view.PointsLabel->ActiveSelf(), c.Wide) << c.Width;
        for (const auto& caption : {view.PlaceLabel, view.GamesTotalLabel, view.WinsTotalLabel, view.FirstPlaceLabel})
            EXPECT_FLOAT_EQ(caption->FontSize, c.Caption) << c.Width;
        // The view goes at once, so the next width is checked with no earlier view left on the
        // canvas.
        view.GetGameObject().DestroyImmediate();
    }
}

TEST_F(WideProfileTest, TheRecordDrawsWithTwentyUnitBarsAFlagFallbackAndEachHeldAchievementTwice) {
    UserProfileView& view = Build(1334, 750);
    view.SetRating(UserRating(Record), false);
    const float width = view.Progress->GetRectTransform()->LocalRect().width;
    // After a loss NewProgress reaches to the former rating, 80 of 100, and OldProgress to the
    // present one, 50 of 100.
    EXPECT_FLOAT_EQ(view.NewProgress->SizeDelta.x, OtherUserProfileView::BarSizeDelta(width, 80, 100, 20));
    EXPECT_FLOAT_EQ(view.OldProgress->SizeDelta.x, OtherUserProfileView::BarSizeDelta(width, 50, 100, 20));
    // A negative amount is held at the shortest bar: with a width of 200 the delta is 20 - 200 =
    // -180.
    EXPECT_FLOAT_EQ(OtherUserProfileView::BarSizeDelta(width, -10, 100, 20), 20 - width) << "the shortest bar";
    // The division rank of 4 is shown as place 5, just as the total rank of 57 becomes 58 below.
    EXPECT_EQ(view.Division->GetText(), Translate("MainMenu/Profile/Division", 3, 5));
    EXPECT_EQ(view.Place->GetText(), "58");
    // Three first places in 8 games are 37.5%, rounded to 38.
    EXPECT_EQ(view.FirstPlace->GetText(), "38%");
    EXPECT_EQ(view.PointsChange->GetText(), "-30");
    EXPECT_TRUE(view.PointsChangeGO->ActiveSelf());
    EXPECT_EQ(view.CountryMini->GetSprite(), view.FlagsAtlas->GetSprite("RUS")) << "no flag for the code";
    EXPECT_EQ(view.LeagueFrameMini->GetSprite(), view.LeaguesAtlas->GetSprite("league frame gold"));
    EXPECT_EQ(view.CoinsMini->GetText(), "40");
    // The record's only booster is active in slot 2, which is index 1; the free first slot keeps
    // the picture for adding one.
    EXPECT_EQ(view.BoosterIcons[0]->GetSprite(), view.AddBoosterSprite);
    EXPECT_EQ(view.BoosterIcons[1]->GetSprite(), view.BoostersAtlas->GetSprite("booster_counted"));

    const std::vector<std::string> held = {"first_win", "pair_high"};
    EXPECT_EQ(Icons(*view.AchivmentsProfileRoot), held);
    EXPECT_EQ(Icons(*view.AchivmentsGratitudeRoot), held);
    view.SetRating(UserRating(Record), false);
    Step(); // Destroyed copies go.
    EXPECT_EQ(Icons(*view.AchivmentsProfileRoot), held) << "a redraw replaces the icons";

    // Drawn again in the new language.
    ASSERT_TRUE(Service<Localization>().SetCurrentLanguage("Russian"));
    // SetRating is not called again here: the view redraws by itself from the record it holds when
    // the language changes.
    EXPECT_EQ(view.Division->GetText(), "Дивизион 3, место 5");
    Service<Localization>().SetCurrentLanguage("English");
}

TEST_F(WideProfileTest, TheArrowSwingsBetweenItsTwoAnglesWithoutEnd) {
    UserProfileView& view = Build(1334, 750);
    view.SetRating(UserRating(Record), false);
    EXPECT_FLOAT_EQ(view.ProfileArrow->LocalEulerAngles().z, UserProfileView::ArrowFrom);
    // One leg of the swing takes 0.2 s, so the arrow is at its far angle now and back at the first
    // one after 0.4 s. The tolerance allows for the frame steps.
    Advance(0.2);
    EXPECT_NEAR(view.ProfileArrow->LocalEulerAngles().z, UserProfileView::ArrowTo, 0.05);
    Advance(0.2);
    EXPECT_NEAR(view.ProfileArrow->LocalEulerAngles().z, UserProfileView::ArrowFrom, 0.05);
    Advance(10);
    EXPECT_TRUE(view.IsArrowMoving());
    view.SetRating(UserRating(Record), false);
    EXPECT_FLOAT_EQ(view.ProfileArrow->LocalEulerAngles().z, UserProfileView::ArrowFrom) << "restarted";
}

TEST_F(WideProfileTest, AnIconPopsUpItsDescriptionBesideItAndTheBackgroundClosesIt) {
    UserProfileView& view = Build(1334, 750);
    view.SetRating(UserRating(Record), false);
    Step();
    GameObject& icon = *view.AchivmentsProfileRoot->GetChild(0);
    icon.GetComponent<AchivmentView>()->ShowDescription();
    const AchivmentDescription& description = *view.AchivmentDescription;
    ASSERT_TRUE(description.Panel->GetGameObject().ActiveSelf());
    const Vector3 at = icon.GetTransform().Position();
    EXPECT_FLOAT_EQ(description.Panel->Position().x, at.x - 8);
    EXPECT_FLOAT_EQ(description.Panel->Position().y, at.y + 50);
    // No frame has passed since the call, so this is the scale the growth starts from.
    EXPECT_FLOAT_EQ(description.Panel->LocalScale().x, 0.1f);
    EXPECT_EQ(description.LblName->GetText(), Translate("Achievements/first_win_name"));
    EXPECT_EQ(description.LblCount->GetText(), Translate("Profile/AchievmentCounterLabel", 3));
    EXPECT_FLOAT_EQ(description.Background->GetColor().a, 0);

    Advance(AchivmentDescription::GrowSeconds);
    // The panel first grows past its full size to 1.07 and then settles at 1, while the background
    // fades in to an alpha of about 0.35.
    EXPECT_NEAR(description.Panel->LocalScale().x, 1.07f, 0.001);
    Advance(AchivmentDescription::SettleSeconds + 0.01);
    EXPECT_NEAR(description.Panel->LocalScale().x, 1, 0.001);
    EXPECT_NEAR(description.Background->GetColor().a, 90.0f / 255, 0.001);

    description.Background->GetComponent<Button>()->Clicked.Raise();
    EXPECT_FALSE(description.Panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(description.Background->GetGameObject().ActiveSelf());

    // An id the catalogue lacks leaves the icon as it was and pops nothing up.
    auto& unknown = *icon.GetComponent<AchivmentView>();
    const SpritePtr before = unknown.Achivment->GetSprite();
    EXPECT_FALSE(unknown.Set(UserAchievement(JsonNode::Parse(R"({"achievement_id": "99"})")),
                             Ref<AchievementDescriptionPanel>(view.AchivmentDescription.Get())));
    EXPECT_EQ(unknown.Achivment->GetSprite(), before);
    // This same icon opened the panel above. After a failed Set it keeps its picture but no longer
    // opens a description.
    unknown.ShowDescription();
    EXPECT_FALSE(description.Panel->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace qv::test
