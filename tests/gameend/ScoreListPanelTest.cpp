/*
 * Checks the panel around its rows: the column each seat gets, the motions that show and hide it,
 * the toggles that open a fourth header line, the header values and a cloned panel. Most tests
 * give the control or one view a small list, advance the harness clock by a set time and read
 * positions, active flags and texts straight from the UI objects. Times are chosen to fall inside
 * a motion or just past its end, so a changed duration needs changed Advance calls.
 */
#include "ScoreListFixture.h"
#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/scorelist/ScoreListAddTopLines.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/Templates.h"
#include "support/Fake.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

// With leader 2, seat 3 takes column 1, seat 1 column 2 and seat 2 column 3. ReOrder counts
// columns from 1 and IndexOf from 0, hence the subtraction in the second check.
TEST(ScoreColumnsTest, TheSeatAfterTheLeaderComesFirstAndTheLeaderLast) {
    const struct {
        int Leader;
        int Columns[3]; // Of seats 1, 2 and 3.
    } cases[] = {{1, {3, 1, 2}}, {2, {2, 3, 1}}, {3, {1, 2, 3}}};
    for (const auto& [leader, columns] : cases)
        for (int seat = 1; seat <= 3; ++seat) {
            EXPECT_EQ(ScoreListControl::ReOrder(seat, leader), columns[seat - 1]) << leader << " " << seat;
            EXPECT_EQ(ScoreColumns::IndexOf(seat, leader), columns[seat - 1] - 1);
        }
}

class ScoreColumnsLogTest : public Harness {};

TEST_F(ScoreColumnsLogTest, ASeatOrLeaderOutsideTheTableHasNoColumn) {
    EXPECT_EQ(ScoreListControl::ReOrder(1, 5), -1);
    // Both a bad leader and a bad seat give no column. The five pairs account for all five log
    // messages, so the ReOrder call above must not add one.
    for (const auto& [seat, leader] : {std::pair{1, 5}, {3, 5}, {0, 1}, {4, 2}, {2, 0}})
        EXPECT_EQ(ScoreColumns::IndexOf(seat, leader), std::nullopt) << seat << " " << leader;
    EXPECT_EQ(Logs.Count("has no column; skipped"), 5);
}

class ScoreListControlTest : public ScoreListFixture {
protected:
    ScoreListAnimations& Motion() { return *Control->Animations; }
    float ContainerY() { return Motion().Container->AnchoredPosition.y; }
    float BlackoutAlpha() { return Motion().Blackout->GetColor().a; }
    // The order is Simple, Standard, Alt; the expectations below rely on it.
    std::vector<bool> Shown() {
        return {Control->ScoreListSimple->Container->ActiveSelf(), Control->ScoreListStandard->Container->ActiveSelf(),
                Control->ScoreListAlt->Container->ActiveSelf()};
    }

    const ScoreList List = ListOf({Line({{.Score = 10, .Total = 10}})});
};

TEST_F(ScoreListControlTest, TheStoredStyleIsShownAndRebuiltWhileThePanelStaysOpen) {
    Control->UpdateList(Players({{1, "Ann"}}), List, 1);
    EXPECT_EQ(Preferences().ScoreListType(), ScoreListControl::Standard);
    EXPECT_THAT(Shown(), ElementsAre(false, true, false));
    // One complete line gives two Standard records, because an empty row follows the lines.
    EXPECT_EQ(RowsOf<ScoreListScrollerStandard>(*Control->ScoreListStandard).Records().size(), 2);

    // Style 5 belongs to no view, so the Standard view stays on screen with its old rows. Two
    // complete lines would have made three Standard records; the count of two shows that the new
    // list did not reach that view.
    Preferences().SetScoreListType(5);
    Control->UpdateList({}, ListOf({Line({}), Line({})}), 1);
    EXPECT_THAT(Shown(), ElementsAre(false, true, false));
    EXPECT_EQ(RowsOf<ScoreListScrollerStandard>(*Control->ScoreListStandard).Records().size(), 2);

    Control->Show();
    Advance(0.5);
    Preferences().SetScoreListType(ScoreListControl::Alt);
    // Alt has no closing empty row, so its two records are the two lines of the latest list. The
    // control therefore keeps a list even when the stored style cannot show it.
    Control->Reload();
    EXPECT_THAT(Shown(), ElementsAre(false, false, true));
    EXPECT_EQ(RowsOf<ScoreListScrollerAlt>(*Control->ScoreListAlt).Records().size(), 2);
    Step();
    // Changing the style under an open panel must not start the rise again: the container stays at
    // rest and the game stays locked.
    EXPECT_EQ(ContainerY(), 0);
    EXPECT_TRUE(Motion().GameLock->ActiveSelf());
}

TEST_F(ScoreListControlTest, ShowRisesOnTheDefaultCurveAndRestartsFromBelowDuringAHide) {
    Control->Show();
    // Show places the container at its hidden position at once, before any time has passed.
    EXPECT_EQ(ContainerY(), ScoreListAnimations::HiddenY);
    EXPECT_TRUE(Motion().Blackout->GetGameObject().ActiveSelf());
    Advance(0.165);
    const float t = 0.5f; // Half of 0.33 s: 3t² - 2t³ is one half.
    // With t = 0.5 the curve gives 0.75 - 0.25 = 0.5, so the container is expected near -500. The
    // blackout runs on its own linear scale of 3 per second, which makes 0.495 at this moment.
    EXPECT_NEAR(ContainerY(), -1000 * (1 - (3 * t * t - 2 * t * t * t)), 2);
    EXPECT_NEAR(BlackoutAlpha(), 0.165f * 3, 0.02f);
    // 0.365 s have now passed, more than the 0.33 s of the rise, so both values must have landed
    // exactly on their ends.
    Advance(0.2);
    EXPECT_EQ(ContainerY(), 0);
    EXPECT_EQ(BlackoutAlpha(), 1);

    Control->Hide();
    Advance(0.1);
    EXPECT_LT(ContainerY(), 0);
    // The lock goes as soon as hiding starts, not when the container has reached the bottom.
    EXPECT_FALSE(Motion().GameLock->ActiveSelf());
    // Showing during a hide does not continue from the current height or alpha; both start over.
    Control->Show();
    EXPECT_EQ(ContainerY(), ScoreListAnimations::HiddenY);
    EXPECT_EQ(BlackoutAlpha(), 0);
    Advance(0.35);
    EXPECT_EQ(ContainerY(), 0);
    EXPECT_EQ(BlackoutAlpha(), 1);
    // 0.45 s have passed since the interrupted Hide, and a whole hide is over within 0.4 s, as the
    // last part of this test shows. A hide that was still running would have switched the blackout
    // off by now.
    EXPECT_TRUE(Motion().Blackout->GetGameObject().ActiveSelf());
    EXPECT_THAT(Fake<AudioRecorder>().PlayedNames(),
                ElementsAre("score list open", "score list close", "score list open"));

    Control->Hide();
    Advance(0.4);
    EXPECT_EQ(ContainerY(), ScoreListAnimations::HiddenY);
    EXPECT_FALSE(Motion().Blackout->GetGameObject().ActiveSelf());
    // An ordinary hide leaves the container's object active and only moves it away, whereas
    // HideForPodium below deactivates it.
    EXPECT_TRUE(Motion().Container->GetGameObject().ActiveSelf());
}

TEST_F(ScoreListControlTest, ThePodiumFormSwapsItsCaptionsOnlyWhenItsMotionEnds) {
    Control->ShowForPodium();
    EXPECT_TRUE(Motion().ShowScoreLabel->ActiveSelf());
    Advance(0.1);
    // Hiding at 0.1 s must also cancel the podium motion. If it ran on, its end would swap the
    // captions during the second that follows.
    Control->HideImmediately();
    Advance(1);
    EXPECT_TRUE(Motion().ShowScoreLabel->ActiveSelf());
    EXPECT_FALSE(Motion().ShowResultsLabel->ActiveSelf());
    EXPECT_EQ(ContainerY(), ScoreListAnimations::HiddenY);

    Control->ShowForPodium();
    Advance(0.5);
    EXPECT_EQ(ContainerY(), 0);
    EXPECT_EQ(Motion().BackToPodiumButton->AnchoredPosition.y, -42);
    EXPECT_FALSE(Motion().ShowScoreLabel->ActiveSelf());
    EXPECT_TRUE(Motion().ShowResultsLabel->ActiveSelf());
    // The podium form rises without the blackout that Show turns on.
    EXPECT_FALSE(Motion().Blackout->GetGameObject().ActiveSelf());

    Control->HideForPodium();
    Advance(0.5);
    EXPECT_FALSE(Motion().Container->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Motion().BackToPodiumButton->GetGameObject().ActiveSelf());
}

// The header toggles of the three views, and where each moves what it moves.
class ScoreListTopLinesTest : public ScoreListFixture {
protected:
    struct Expected {
        const char* Name;
        float Three;
        float Four;
    };

    // The entries come in the same order as the moves listed in the test, which compares them by
    // index. The first entry has to be a position that changes, because the halfway check uses it.
    static std::vector<std::pair<std::string, float>> Values(const ScoreListTopLinesToggle& toggle) {
        std::vector<std::pair<std::string, float>> values;
        const auto y = [&](const char* name, const RectTransform* rect) {
            values.emplace_back(name, rect->AnchoredPosition.y);
        };
        if (const auto* simple = dynamic_cast<const ScoreListAddTopLines*>(&toggle))
            y("TopHLine", simple->TopHLine);
        if (const auto* alt = dynamic_cast<const ScoreListAddTopLinesAlt*>(&toggle)) {
            y("TopH1Line", alt->TopH1Line);
            y("TopH2Line", alt->TopH2Line);
            for (const auto& bid : alt->Bids)
                y("Bids", bid);
        }
        y("MidContainer", toggle.MidContainer);
        values.emplace_back("MidContainer size", toggle.MidContainer->SizeDelta.y);
        return values;
    }

    // The three cells must switch together, so the first one can answer for them all.
    static bool CellsShown(const ScoreListTopLinesToggle& toggle) {
        const bool first = toggle.Cell1->ActiveSelf();
        EXPECT_EQ(toggle.Cell2->ActiveSelf(), first);
        EXPECT_EQ(toggle.Cell3->ActiveSelf(), first);
        return first;
    }
};

TEST_F(ScoreListTopLinesTest, TheFourthLineMovesTheRulesAndTheRowsIn100Milliseconds) {
    // In each view the middle container moves down by half of the height it loses, and that loss
    // equals the move of the line above. For Simple the line moves by 35.9, the height shrinks by
    // 35.9 and the container moves by 17.95; for Alt the figures are 40, 40 and 20.
    const struct {
        ScoreListStyleView* View;
        std::vector<Expected> Moves;
    } cases[] = {
        {Control->ScoreListSimple,
         {{"TopHLine", -198, -233.9f}, {"MidContainer", -48, -65.95004f}, {"MidContainer size", -296, -331.8999f}}},
        {Control->ScoreListStandard,
         {{"TopHLine", -198, -233.9f}, {"MidContainer", -98, -115.95004f}, {"MidContainer size", -196, -231.8999f}}},
        {Control->ScoreListAlt,
         {{"TopH1Line", -208, -248},
          {"TopH2Line", -238, -278},
          {"Bids", 0, -40},
          {"Bids", 0, -40},
          {"Bids", 0, -40},
          {"MidContainer", -69, -89},
          {"MidContainer size", -338, -378}}},
    };
    for (const auto& [view, moves] : cases) {
        auto& toggle = *view->GetGameObject().GetComponent<ScoreListTopLinesToggle>();
        // The toggle may change only the height, so the width is kept for comparison after the
        // motion.
        const float width = toggle.MidContainer->SizeDelta.x;
        const auto expect = [&](bool four) {
            const auto values = Values(toggle);
            ASSERT_EQ(values.size(), moves.size());
            for (std::size_t i = 0; i < moves.size(); ++i) {
                EXPECT_EQ(values[i].first, moves[i].Name);
                EXPECT_FLOAT_EQ(values[i].second, four ? moves[i].Four : moves[i].Three) << moves[i].Name;
            }
        };
        expect(false);
        EXPECT_FALSE(CellsShown(toggle));
        toggle.Switch();
        Advance(0.05);
        // On the way to four lines the cells appear only once the motion has ended; on the way
        // back they vanish at the press.
        EXPECT_FALSE(CellsShown(toggle));
        const float half = Values(toggle)[0].second;
        EXPECT_NEAR(half, (moves[0].Three + moves[0].Four) / 2, 0.5f); // Linear.
        Advance(0.06);
        expect(true);
        EXPECT_TRUE(CellsShown(toggle));
        EXPECT_EQ(toggle.MidContainer->SizeDelta.x, width);

        toggle.Switch();
        EXPECT_FALSE(CellsShown(toggle));
        Advance(0.11);
        expect(false);
        EXPECT_TRUE(toggle.Is3Lines());

        // A second press stops the first motion: its end never shows the cells.
        toggle.Show4Lines();
        Advance(0.03);
        toggle.Show3Lines();
        Advance(0.2);
        expect(false);
        EXPECT_FALSE(CellsShown(toggle));
    }
    // The immediate forms are checked with no Advance in between, so positions and cells must be
    // right when the call returns.
    auto& simple = *Control->ScoreListSimple->GetGameObject().GetComponent<ScoreListAddTopLines>();
    simple.Show4LinesImmediately();
    EXPECT_FLOAT_EQ(simple.TopHLine->AnchoredPosition.y, -233.9f);
    EXPECT_TRUE(CellsShown(simple));
    simple.Show3LinesImmediately();
    EXPECT_FLOAT_EQ(simple.MidContainer->SizeDelta.y, -296);
    EXPECT_FALSE(CellsShown(simple));
}

class ScoreListHeaderTest : public ScoreListFixture {};

TEST_F(ScoreListHeaderTest, NamesCountersAndTotalsStandInTheColumnsOfTheirSeats) {
    ScoreList list = ListOf({}, {{1, 1000}, {2, 880}, {3, -20}});
    list.Bolts() = {{1, 2}, {2, 0}, {3, 1}};
    list.SurenderBolts() = {{1, 0}, {2, 3}, {3, 0}};
    // Only seat 2 has barrel entries; a seat missing from these maps must show "0".
    list.BarrelsAttempts() = {{2, 2}};
    list.BarrelsFailed() = {{2, 1}};
    // Seat 2 has no player and gets an empty name. Seat 3 is listed twice and the later entry, Cy,
    // wins. Ann's tags must appear as typed, which is why RichText has to be off.
    const ScoreListPlayers players = Players({{1, "<b>Ann</b>"}, {3, "Old"}, {3, "Cy"}});
    ScoreListStyleView& view = *Control->ScoreListSimple;
    view.UpdateList(players, list, 2); // Columns: seat 3, seat 1, seat 2.

    const struct {
        int Column;
        const char* Name;
        const char* Bolts;
        const char* Surrs;
        const char* Barrels;
        const char* Falls;
        bool Barrel;
        // Null where the barrel marker stands in place of the total.
        const char* Total;
        Color Ink;
    } cases[] = {
        {0, "Cy", "1", "0", "0", "0", false, "-20", ScoreListStyleView::TotalColor},
        {1, "<b>Ann</b>", "2", "0", "0", "0", false, "1000", ScoreListStyleView::RecordTotalColor},
        {2, "", "0", "3", "2", "1", true, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Column);
        EXPECT_EQ(view.Usernames[c.Column]->GetText(), c.Name);
        EXPECT_FALSE(view.Usernames[c.Column]->RichText);
        EXPECT_EQ(view.Bolts[c.Column]->GetText(), c.Bolts);
        EXPECT_EQ(view.Surrs[c.Column]->GetText(), c.Surrs);
        EXPECT_EQ(view.Barrels[c.Column]->GetText(), c.Barrels);
        EXPECT_EQ(view.BarrelFails[c.Column]->GetText(), c.Falls);
        EXPECT_EQ(view.TotalsBarrel[c.Column]->ActiveSelf(), c.Barrel);
        EXPECT_EQ(view.TotalsNormal[c.Column]->ActiveSelf(), !c.Barrel);
        if (c.Total) {
            EXPECT_EQ(view.Totals[c.Column]->GetText(), c.Total);
            EXPECT_EQ(view.Totals[c.Column]->GetColor(), c.Ink);
        }
    }
    // The barrel marker leaves the total as it was, and goes once the total changes.
    const std::string before = view.Totals[2]->GetText();
    EXPECT_NE(before, "880");
    // The barrel attempts of seat 2 stay at 2 here, so attempts alone do not keep the marker: with
    // a total of 760 the number must return.
    list.TotalScore()[2] = 760;
    view.UpdateList(players, list, 2);
    EXPECT_FALSE(view.TotalsBarrel[2]->ActiveSelf());
    EXPECT_EQ(view.Totals[2]->GetText(), "760");
    EXPECT_EQ(view.Totals[2]->GetColor(), ScoreListStyleView::TotalColor);
}

TEST_F(ScoreListControlTest, AClonedPanelFromTheTemplateIsWiredToItsOwnViews) {
    GameObject* copy = Service<Templates>().Instantiate(ScoreListPanel::TemplateName, &Control->GetGameObject());
    ASSERT_NE(copy, nullptr);
    Step();
    auto& cloned = *copy->GetComponent<ScoreListControl>();
    // References inside the copy have to point to the copy's own children. If they still pointed
    // to the source panel, updating the clone would fill the original instead.
    EXPECT_NE(cloned.ScoreListStandard.Get(), Control->ScoreListStandard.Get());
    EXPECT_EQ(cloned.ScoreListStandard->GetGameObject().GetComponentInParent<ScoreListControl>(), &cloned);
    cloned.UpdateList(Players({{2, "Bo"}}), List, 1);
    // With leader 1, seat 2 stands in the first column.
    EXPECT_EQ(cloned.ScoreListStandard->Usernames[0]->GetText(), "Bo");
    EXPECT_EQ(Control->ScoreListStandard->Usernames[0]->GetText(), "");
    cloned.Show();
    Advance(0.4);
    EXPECT_EQ(cloned.Animations->Container->AnchoredPosition.y, 0);
    // The clone's motion must leave the original panel in its hidden position.
    EXPECT_EQ(ContainerY(), ScoreListAnimations::HiddenY);
}

} // namespace
} // namespace qv::test
