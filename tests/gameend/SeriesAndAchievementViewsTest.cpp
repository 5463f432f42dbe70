/*
 * Checks how a promotion series and an achievement icon turn their data into what the player sees.
 * The series view gets a history, a league and a division and picks one of two strips, a row of
 * marks, a hint and a glow. The icon looks its achievement up in the catalogue, and a tap hands it
 * to a details object, which a recording class replaces here.
 */
#include "PodiumFixture.h"
#include "gameend/views/AchivmentView.h"
#include "gameend/views/PromoSeriesViewBuilder.h"
#include "core/art/GameArt.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv::test {
namespace {

using namespace platform;

class SeriesViewTest : public PodiumFixture {
protected:
    SeriesViewTest() {
        Build([this] { View = &BuildPromoSeriesView(ui::AddCanvas("Series Canvas"), "Series", ui::Sized(420, 80), true); });
    }

    // Reads three parallel lists by one index, so they need equal lengths. A win hides a loss and
    // a loss hides a next mark in the result, and a dot stands for a place with none of them
    // active.
    static std::string Marks(const PromoSeriesView& view, bool division) {
        const auto& wins = division ? view.WinsDivision : view.WinsLegion;
        const auto& losses = division ? view.LoosesDivision : view.LoosesLegion;
        const auto& next = division ? view.NextDivision : view.NextLegion;
        std::string marks;
        for (std::size_t i = 0; i < wins.size(); ++i)
            marks += wins[i]->ActiveSelf() ? 'W' : losses[i]->ActiveSelf() ? 'L' : next[i]->ActiveSelf() ? 'N' : '.';
        return marks;
    }

    PromoSeriesView* View = nullptr;
};

TEST_F(SeriesViewTest, MarksFollowTheHistoryAndTheHintNamesWhatTheSeriesIsFor) {
    const struct {
        Json Series;
        QLeague League;
        int Division;
        const char* Marks; // Of the strip that shows.
        bool DivisionStrip;
        const char* Hint; // Null: hidden.
        bool Glow;
    } cases[] = {
        {Series(3, 0, {}), QLeague::silver, 1, "N..", true, "Series for division 3: win 2 of 3", false},
        {Series(3, 0, {1, 0}), QLeague::silver, 0, "LWN", true, "Series for division 2: win 2 of 3", true},
        {Series(5, 1, {0, 1, 1}, 3), QLeague::gold, 0, "WWLN.", false, "Series for the Platinum league: win 3 of 5",
         false},
        {Series(5, 1, {1}, 3), QLeague::dovra, 0, "WN...", false, nullptr, true},
    };
    // The strip shows the history reversed: {0, 1, 1} gives "WWLN.", the later wins first, then
    // the loss, then the game to come. One view serves each case in turn, so marks left over from
    // a longer history would show up as a mismatch.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Marks);
        View->Set(PromoParams(JsonNode(c.Series)), c.League, c.Division);
        EXPECT_EQ(View->PromoDivision->ActiveSelf(), c.DivisionStrip);
        EXPECT_EQ(View->PromoLegion->ActiveSelf(), !c.DivisionStrip);
        EXPECT_EQ(Marks(*View, c.DivisionStrip), c.Marks);
        EXPECT_EQ(View->HintLabel->GetGameObject().ActiveSelf(), c.Hint != nullptr);
        if (c.Hint)
            EXPECT_EQ(View->HintLabel->GetText(), c.Hint);
        EXPECT_EQ(View->PromoGlow->ActiveSelf(), c.Glow);
    }
}

TEST_F(SeriesViewTest, WithoutASeriesEverythingHides) {
    View->Set(PromoParams(JsonNode(Series(3, 0, {1}))), QLeague::silver, 1);
    // The strip has to be on before the second Set, or the checks below would pass on a view that
    // had shown nothing.
    ASSERT_TRUE(View->PromoDivision->ActiveSelf());
    // With a size but no other series data the view takes it that there is no series, and hides
    // both strips, the hint and the glow.
    View->Set(PromoParams(JsonNode(Json{{"promo_size", 3}})), QLeague::silver, 1);
    EXPECT_FALSE(View->PromoDivision->ActiveSelf() || View->PromoLegion->ActiveSelf() ||
                 View->HintLabel->GetGameObject().ActiveSelf() || View->PromoGlow->ActiveSelf());
}

// Notes what the icon opened.
class RecordingDetails : public AchievementDetails {
public:
    std::vector<std::string> Opened;
    // Builds the whole note during the call, so neither pointer is kept. A null `earned` is noted
    // as "-", and a null `source` leaves the ending out.
    void ShowAchievement(const Achievement& achievement, bool held, const UserAchievement* earned,
                         Ref<RectTransform> source) override {
        Opened.push_back(achievement.Codename + (held ? " held " : " ") + (earned ? earned->AchievementId : "-") +
                         (source ? " from the icon" : ""));
    }
};

class AchievementIconTest : public PodiumFixture {};

TEST_F(AchievementIconTest, TheIconShowsTheCatalogueSpriteAndOpensTheDetailsWhenTapped) {
    AchivmentView* icon = nullptr;
    RecordingDetails* details = nullptr;
    Build([&] {
        Image& image = ui::AddImage(ui::AddCanvas("Icons"), "Icon", ui::Sized(40, 40));
        // The component sits on the same object as its picture, and its atlas and picture are
        // wired by hand before the first Set.
        icon = &image.GetGameObject().AddComponent<AchivmentView>();
        icon->AchivmentsAtlas = Service<SpriteLibrary>().GetAtlas(GameArt::Achievements);
        icon->Achivment = image;
        details = &GameObject::Create("Details").AddComponent<RecordingDetails>();
    });
    UserAchievement earned(JsonNode(Json{{"achievement_id", "a2"}, {"user_id", "u-Ann"}}));
    EXPECT_TRUE(icon->Set(earned, details));
    EXPECT_EQ(icon->Achivment->GetSprite()->Name, "marathon");
    icon->ShowDescription();
    EXPECT_EQ(details->Opened, std::vector<std::string>{"marathon held a2 from the icon"});

    // An id the catalogue lacks makes Set return false and log it. The old picture stays, but the
    // achievement behind it is dropped, so the tap below opens nothing and the count remains 1.
    earned.AchievementId = "gone";
    EXPECT_FALSE(icon->Set(earned, details));
    EXPECT_EQ(icon->Achivment->GetSprite()->Name, "marathon"); // Unchanged.
    EXPECT_TRUE(Logs.Contains("AchivmentView. achivment is NULL! id: gone"));
    icon->ShowDescription();
    EXPECT_EQ(details->Opened.size(), 1u);
}

} // namespace
} // namespace qv::test
