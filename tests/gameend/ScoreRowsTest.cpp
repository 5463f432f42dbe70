/*
 * Checks how score lines become rows and cells in the three list styles. A list is loaded into a
 * view, whose scroller first derives records from the lines, adding rows for special events or
 * leaving lines out by its own rules; the row views then draw those records with seats placed by
 * the game leader. Tests compare the record types first and the cells after that, while the format
 * and mark tables work on a single line without loading a list. Further tests cover scrolling to
 * the end, a whole stored game and a leader that matches no seat.
 */
#include "gameend/scorelist/ScoreColumns.h"
#include "gameend/scorelist/ScoreTerms.h"
#include "platform/text/Format.h"

#include "ScoreListFixture.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class ScoreRowsTest : public ScoreListFixture {
protected:
    // Loads the list into a view and puts its rows on screen.
    void Show(ScoreListStyleView& view, const ScoreList& list, int leader = 1) {
        // All three seats have names, so an empty username in a test points to a missing column
        // and not to a missing player.
        view.UpdateList(Players({{1, "A"}, {2, "B"}, {3, "C"}}), list, leader);
        view.Reload();
        Step();
    }

    // Generic because each scroller is read through its own record type; all that is needed is a
    // Type field.
    static std::vector<std::string> Types(const auto& records) {
        std::vector<std::string> types;
        for (const auto& record : records)
            types.push_back(record.Type);
        return types;
    }
};

TEST_F(ScoreRowsTest, SimpleRowsShowEachDealsScoreAndOneRowPerGoldenFailure) {
    ScoreListStyleView& view = *Control->ScoreListSimple;
    // Two seats carry gold_fail on the second line, yet only one extra row follows it. The third
    // line is incomplete and still gets a row in this style.
    const ScoreList list = ListOf({
        Line({{.Score = 120}, {.Score = -60}, {.Score = 0}}),
        Line({{.Score = -120, .Reason = "gold_fail"}, {.Reason = "gold_fail"}, {}}),
        Line({{}, {}, {}}, false),
    });
    Show(view, list);
    const auto& rows = RowsOf<ScoreListScrollerSimple>(view);
    EXPECT_THAT(Types(rows.Records()), ElementsAre("normal", "normal", "gold_fail", "normal"));

    const auto views = RowViews<ScoreRowSimple>(view);
    ASSERT_EQ(views.size(), 4);
    // Finds the cell by seat, with leader 1 as in Show's default: seat 2 is at index 0, seat 3 at
    // 1 and seat 1 at 2. The index is dereferenced unchecked, so the seat must be 1 to 3.
    const auto cell = [&](int row, int seat) { return views[row]->Cells[*ScoreColumns::IndexOf(seat, 1)]; };
    const Color blue = cell(0, 1)->BlueColor, red = cell(0, 1)->RedColor;
    const struct {
        int Row, Seat;
        const char* Text;
        Color Ink;
    } cases[] = {{0, 1, "120", blue}, {0, 2, "-60", red}, {0, 3, "—", blue}, {3, 1, "—", blue}, {3, 2, "—", blue}};
    // A zero score is written as a dash in blue, the same as in an incomplete line; of these cases
    // only the negative score is red.
    for (const auto& c : cases) {
        EXPECT_EQ(cell(c.Row, c.Seat)->ResultValue->GetText(), c.Text) << c.Row << " " << c.Seat;
        EXPECT_EQ(cell(c.Row, c.Seat)->ResultValue->GetColor(), c.Ink) << c.Row << " " << c.Seat;
    }
    const std::string golden = ScoreCellSimple::GoldFailText();
    EXPECT_THAT(golden, testing::HasSubstr("(" + ScoreTerms::Translate(ScoreTerms::GoldenRoundFailed) + ")"));
    // The golden failure text fills every column, including seat 3, whose point has no such
    // reason.
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(cell(2, seat)->ResultValue->GetText(), golden);
    EXPECT_EQ(views[0]->GetGameObject().Name(), "Cell 0");
}

class ScoreCellStandardTest : public ClientHarness {};

TEST_F(ScoreCellStandardTest, EachCaseHasItsFormatAndPictures) {
    // The expected fall texts are built from this translation, so the assertion stops the test
    // early if another text or language is loaded.
    const std::string autoFall = ScoreTerms::Translate(ScoreTerms::AutoFall555);
    ASSERT_EQ(autoFall, "555: to zero");
    // In these patterns {0} is the bracketed mark and {1} the seat's total after the deal. This
    // one and the next differ only in the ink of the bracketed part.
    const std::string penalty =
        "<size=30><color=#C421007F>({0})</color></size><size=36><color=#0F2D80B2> {1}</color></size>";
    const std::string marks =
        "<size=30><color=#0F2D807F>({0})</color></size><size=36><color=#0F2D80B2> {1}</color></size>";
    const std::string fall = "<size=30><color=#C421007F>({0})</color><size=36><color=#0F2D80B2> {1}</color></size>";
    const std::string surrenderMarks =
        "<size=30><color=#0F2D807F>({0})</color></voffset></size><size=36><color=#0F2D80B2> {1}</color></size>";
    const std::string surrenderPenalty =
        "<size=30><color=#C421007F>({0})</color></voffset></size><size=36><color=#0F2D80B2> {1}</color></size>";
    // Marks are repeated sprites, three at the most: 2 barrel attempts draw two and 7 draw three.
    // For bolt_3 and surrender_bolt_3 the running total is already back at 0, so the three marks
    // must come from the reason and not from the count. When no special case applies, the brackets
    // hold bid and score, with a dash for zero.
    const struct {
        Cell Point;
        // The flag and a bid are both needed for the surrender form. With the flag but no bid the
        // cell shows plain dashes, and with the reason surrender_bolt_3 but no flag it shows 100 /
        // 100.
        bool Surrender;
        std::string Text;
    } cases[] = {
        {{.Bid = 120, .Taken = 100, .Score = -120, .Total = 230},
         false,
         "<size=30><color=#C421007F>(120 / -120)</color></size><size=36><color=#0F2D80B2> 230</color></size>"},
        {{.Bid = 0, .Score = 15, .Total = 215},
         false,
         "<size=30><color=#0F2D807F>(— / 15)</color></size><size=36><color=#0F2D80B2> 215</color></size>"},
        {{.Bid = 0, .Score = 0, .Total = 215},
         true,
         "<size=30><color=#0F2D807F>(— / —)</color></size><size=36><color=#0F2D80B2> 215</color></size>"},
        {{.Total = 0, .Reason = "auto_fall_555"}, false, Format(penalty, autoFall, 0)},
        {{.Total = 0, .Reason = "auto_fall_555_negative"}, false, Format(penalty, autoFall, 0)},
        {{.Total = 760, .Reason = "barrel_fail_3", .BarrelFails = 3},
         false,
         Format(penalty, "<sprite=7><sprite=7><sprite=7>", 760)},
        {{.Total = 760, .Reason = "barrel_fail", .BarrelFails = 2}, false, Format(fall, "<sprite=7><sprite=7>", 760)},
        {{.Total = 880, .BarrelAttempts = 2}, false, Format(marks, "<sprite=6><sprite=6>", 880)},
        {{.Total = 880, .BarrelAttempts = 7}, false, Format(marks, "<sprite=6><sprite=6><sprite=6>", 880)},
        {{.Total = -120, .Reason = "bolt_3", .Bolt = 1, .BoltTotal = 0},
         false,
         Format(penalty, "<sprite=11><sprite=11><sprite=11>", -120)},
        {{.Total = 40, .Bolt = 1, .BoltTotal = 2}, false, Format(marks, "<sprite=10><sprite=10>", 40)},
        {{.Bid = 100, .Total = 40, .Reason = "surrender_bolt_3", .SurrTotal = 0},
         true,
         Format(surrenderPenalty, "<sprite=9><sprite=9><sprite=9>", 40)},
        {{.Bid = 100, .Total = 40, .SurrenderBolt = 1, .SurrTotal = 1}, true, Format(surrenderMarks, "<sprite=8>", 40)},
        {{.Bid = 100, .Total = 40, .SurrTotal = 0}, true, Format(surrenderMarks, "", 40)},
        {{.Bid = 100, .Taken = 120, .Score = 100, .Total = 40, .Reason = "surrender_bolt_3"},
         false,
         "<size=30><color=#0F2D807F>(100 / 100)</color></size><size=36><color=#0F2D80B2> 40</color></size>"},
    };
    for (const auto& c : cases) {
        // The point is put at seat 2 between two default cells, so reading the wrong seat would
        // give a different text.
        const ScoreLine line = Line({{}, c.Point, {}}, true, false, c.Surrender);
        EXPECT_EQ(ScoreCellStandard::NormalText(line, 2), c.Text);
    }
}

TEST_F(ScoreRowsTest, StandardRowsAreTheCompleteLinesThenOneEmptyRow) {
    ScoreListStyleView& view = *Control->ScoreListStandard;
    auto& rows = RowsOf<ScoreListScrollerStandard>(view);
    // An incomplete line gets no row of its own here, which leaves just the empty one.
    Show(view, ListOf({Line({}, false)}));
    ASSERT_EQ(rows.Records().size(), 1);
    EXPECT_TRUE(rows.Records()[0].IsEmpty);

    Show(view, ListOf({
                   Line({{.Bid = 120, .Taken = 130, .Score = 120, .Total = 120}}, true, true),
                   Line({{.Bid = 100, .Score = -100, .Reason = "gold_fail"}, {.Reason = "gold_fail"}}, true, true),
                   Line({{.Bid = 120}}, false),
               }));
    // Three lines give four records: the two complete ones, the golden failure after the second,
    // and the empty row. The incomplete third line is left out.
    EXPECT_THAT(Types(rows.Records()), ElementsAre("normal", "normal", "gold_fail", ""));
    const auto& last = rows.Records()[1];
    // The last line is the last complete one. Neither the golden failure row after it nor the
    // incomplete line takes the mark away from it.
    EXPECT_TRUE(last.IsLastLine);
    EXPECT_FALSE(rows.Records()[0].IsLastLine);
    EXPECT_TRUE(rows.Records().back().IsEmpty);

    const auto views = RowViews<ScoreRowStandard>(view);
    ASSERT_EQ(views.size(), 4);
    const int seat1 = *ScoreColumns::IndexOf(1, 1), seat2 = *ScoreColumns::IndexOf(2, 1);
    EXPECT_FALSE(views[0]->LastLineBG->ActiveSelf());
    EXPECT_TRUE(views[1]->LastLineBG->ActiveSelf());
    // A cell has two text objects for its value, and the highlighted last row must switch from one
    // to the other so that they never overlap.
    EXPECT_TRUE(views[1]->Cells[seat1]->ResultValueLast->GetGameObject().ActiveSelf());
    EXPECT_FALSE(views[1]->Cells[seat1]->ResultValueRegular->GetGameObject().ActiveSelf());
    EXPECT_TRUE(views[0]->Cells[seat1]->GoldIcon->ActiveSelf());  // Bid on a golden deal.
    EXPECT_FALSE(views[0]->Cells[seat2]->GoldIcon->ActiveSelf()); // No bid.
    // A golden failure row is drawn as a regular row even though it follows the last line. It has
    // no gold icon either, although seat 1 did bid on this golden deal.
    const ScoreCellStandard& golden = *views[2]->Cells[seat1];
    EXPECT_TRUE(golden.ResultValueRegular->GetGameObject().ActiveSelf());
    EXPECT_FALSE(golden.ResultValueLast->GetGameObject().ActiveSelf());
    EXPECT_FALSE(golden.GoldIcon->ActiveSelf());
    EXPECT_EQ(golden.ResultValueRegular->GetText(), ScoreCellStandard::GoldFailText());
    EXPECT_FALSE(views[2]->LastLineBG->ActiveSelf());
    // The empty row hides its divider and values; the divider of the row above it stays.
    EXPECT_FALSE(views[3]->VLine->ActiveSelf());
    EXPECT_FALSE(views[3]->Cells[0]->ResultValueRegular->GetGameObject().ActiveSelf());
    EXPECT_TRUE(views[2]->VLine->ActiveSelf());
}

TEST_F(ScoreRowsTest, AltRowsShowEveryLineAndAfterItAGoldenFailureOrTheFirstFallAt555) {
    ScoreListStyleView& view = *Control->ScoreListAlt;
    auto& rows = RowsOf<ScoreListScrollerAlt>(view);
    Show(view, ListOf({
                   Line({{.Bid = 120, .Reason = "bolt_3", .Bolt = 1, .BoltTotal = 0},
                         {.Reason = "auto_fall_555"},
                         {.Reason = "auto_fall_555_negative"}}),
                   Line({{.Reason = "barrel"}, {.Reason = "gold_fail"}, {}}),
                   Line({{}, {}, {.Reason = "auto_fall_555_negative"}}),
                   Line({{.Bid = 100}}, false),
               }));
    // The first line has two falls at 555 but gets one extra row, for seat 2, the first of them.
    // Its bolt_3 adds no row, and the incomplete fourth line is shown, unlike in the Standard
    // style.
    EXPECT_THAT(Types(rows.Records()), ElementsAre("normal", "auto_fall_555", "normal", "gold_fail", "normal",
                                                   "auto_fall_555_negative", "normal"));
    EXPECT_EQ(rows.Records()[1].Position, 2);
    // A fall belongs to one seat, whose number the record keeps; a golden failure concerns the
    // whole table and keeps -1.
    EXPECT_EQ(rows.Records()[3].Position, -1);
    EXPECT_EQ(rows.Records()[5].Position, 3);

    const auto views = RowViews<ScoreRowAlt>(view);
    ASSERT_GE(views.size(), 7);
    const auto cell = [&](int row, int seat) -> ScoreCellAlt& {
        return *views[row]->Cells[*ScoreColumns::IndexOf(seat, 1)];
    };
    // In a fall row just the seat concerned has content and the normal content is off, while a
    // golden failure shows in all three cells.
    for (int seat = 1; seat <= 3; ++seat) {
        EXPECT_EQ(cell(1, seat).AutoFallContent->ActiveSelf(), seat == 2) << seat;
        EXPECT_FALSE(cell(1, seat).NormalContent->ActiveSelf());
        EXPECT_TRUE(cell(3, seat).GoldenFailContent->ActiveSelf());
        EXPECT_EQ(cell(5, seat).AutoFallContent->ActiveSelf(), seat == 3);
    }
    // The sign is the opposite of what the reason suggests: auto_fall_555 shows -555 and
    // auto_fall_555_negative shows 555.
    EXPECT_EQ(cell(1, 2).AutoFallValue->GetText(), "-555");
    EXPECT_EQ(cell(5, 3).AutoFallValue->GetText(), "555");

    ScoreCellAlt& bolt = cell(0, 1);
    EXPECT_TRUE(bolt.BoltIcon->ActiveSelf());
    // BoltTotal is 0 on this point, so the third dot has to come from the reason bolt_3. One dot
    // is lit, not a row of three.
    EXPECT_THAT((std::vector{bolt.Dots[0]->ActiveSelf(), bolt.Dots[1]->ActiveSelf(), bolt.Dots[2]->ActiveSelf()}),
                ElementsAre(false, false, true));
    // For the deal still being played the bid is already shown, and the missing result is a dash.
    EXPECT_EQ(cell(6, 1).BiddedValue->GetText(), "100");
    EXPECT_EQ(cell(6, 1).RusultValue->GetText(), "—");
}

TEST_F(ScoreRowsTest, AltCellsMarkTheBarrelBoltsAndSurrenders) {
    // One dot gives the count, up to the third: a BoltTotal of 5 still lights dot 3. A surrender
    // lights a dot for SurrenderBolt or for surrender_bolt_3; with SurrTotal 2 alone the icon
    // stands without one. The surrender flag without a bid gives no mark at all.
    const struct {
        Cell Point;
        bool Surrender;
        const char* Mark; // "Barrel", "Bolt", "Surrender", "BarrelFail" or "".
        int Dot;          // 1 to 3, or 0 for none.
        // Null, like Result, where the barrel failure replaces the normal content and there is no
        // bid to compare.
        const char* Bid;
        const char* Result;
    } cases[] = {
        {{.Bid = 0, .Score = 0, .Reason = "barrel", .BarrelAttempts = 2}, false, "Barrel", 2, "—", "—"},
        {{.Bid = 120, .Score = -120, .Reason = "barrel_fail", .BarrelAttempts = 1}, false, "Barrel", 1, "120", "-120"},
        {{.Reason = "barrel_fail_3"}, false, "BarrelFail", 0, nullptr, nullptr},
        {{.Bid = 100, .Score = -100, .Bolt = 1, .BoltTotal = 5}, false, "Bolt", 3, "100", "-100"},
        {{.Bid = 100, .Score = -100, .SurrenderBolt = 1, .SurrTotal = 2}, true, "Surrender", 2, "100", "-100"},
        {{.Bid = 100, .Score = -100, .SurrTotal = 2}, true, "Surrender", 0, "100", "-100"},
        {{.Bid = 100, .Score = -100, .Reason = "surrender_bolt_3"}, true, "Surrender", 3, "100", "-100"},
        {{.Bid = 0, .Score = 15}, true, "", 0, "—", "15"},
    };
    // This cell belongs to the row template and is reused for every case, so each Set must also
    // clear the mark and dot left by the case before.
    ScoreCellAlt& cell = *RowsOf<ScoreListScrollerAlt>(*Control->ScoreListAlt).CellViewTemplate->Cells[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mark);
        const ScoreLine line = Line({c.Point}, true, false, c.Surrender);
        cell.Set("normal", 0, &line, 1);
        const std::string mark = c.Mark;
        EXPECT_EQ(cell.BarrelIcon->ActiveSelf(), mark == "Barrel");
        EXPECT_EQ(cell.BoltIcon->ActiveSelf(), mark == "Bolt");
        EXPECT_EQ(cell.SurrIcon->ActiveSelf(), mark == "Surrender");
        EXPECT_EQ(cell.BarrelFailContent->ActiveSelf(), mark == "BarrelFail");
        EXPECT_EQ(cell.NormalContent->ActiveSelf(), mark != "BarrelFail");
        // A dot counts as visible only if its container is active too. Dot 0 makes the wanted
        // index -1, which matches no dot.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cell.DotsContainer->GetGameObject().ActiveSelf() && cell.Dots[i]->ActiveSelf(), i == c.Dot - 1)
                << i;
        if (mark == "Barrel") {
            // The barrel picture depends on the reason: barrel_fail takes the red one and barrel
            // the gold one. Both keep the dot for the attempt.
            EXPECT_EQ(cell.BarrelImage->GetSprite(),
                      c.Point.Reason == "barrel_fail" ? cell.RedBarrel : cell.GoldBarrel);
            EXPECT_EQ(cell.DotsContainer->AnchoredPosition, (Vector2{-1, 0}));
        }
        if (c.Bid) {
            EXPECT_EQ(cell.BiddedValue->GetText(), c.Bid);
            EXPECT_EQ(cell.RusultValue->GetText(), c.Result);
        }
    }
}

TEST_F(ScoreRowsTest, TheListJumpsToItsLastRowOrStaysAtItsStart) {
    std::vector<ScoreLine> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(Line({{.Score = i}}));
    for (ScoreListStyleView* view : {Control->ScoreListSimple.Get(), Control->ScoreListAlt.Get()}) {
        VirtualList& list = *view->Scroller->Scroller;
        Show(*view, ListOf({Line({}), Line({})}));
        // Two rows leave nothing to scroll, so the jump must not move the list.
        EXPECT_EQ(list.ScrollPosition(), 0);
        EXPECT_TRUE(view->BotShadow->IsActive);

        // Under four rows high, so that where the last row ends up is not only the end of the range.
        view->Scroller->Scroller->GetGameObject().Parent()->GetRectTransform()->SizeDelta.y = 150 - 720;
        Show(*view, ListOf(lines));
        ASSERT_NEAR(list.ViewportSize().y, 150, 0.5f);
        const float pitch = ScoreListScroller::RowHeight + list.Spacing;
        const float last = 39 * pitch;
        const float offset = view == Control->ScoreListAlt.Get() ? ScoreListScrollerAlt::LastRowOffset : 0;
        // The target is the top of row 39, the last of 40, plus the style's offset in row pitches,
        // cut off at the end of the scroll range. The jump may therefore never pass that end.
        const float expected = std::min(last + offset * pitch, list.Range().y);
        EXPECT_NEAR(list.ScrollPosition(), expected, 0.5f);
        // The shadow means that there is more below; it goes once the list is within the last
        // hundredth of its range.
        EXPECT_EQ(view->BotShadow->IsActive, !(list.NormalizedScrollPosition() > 0.99f));
    }
    VirtualList& alt = *Control->ScoreListAlt->Scroller->Scroller;
    // This leaves out Spacing, so it holds only while the Alt list has next to none. Alt stops
    // short of its end and keeps the shadow, whereas Simple below reaches the end and loses it.
    EXPECT_NEAR(alt.ScrollPosition(), (39 + ScoreListScrollerAlt::LastRowOffset) * ScoreListScroller::RowHeight, 0.5f);
    EXPECT_LT(alt.ScrollPosition(), alt.Range().y);
    EXPECT_TRUE(Control->ScoreListAlt->BotShadow->IsActive);
    VirtualList& simple = *Control->ScoreListSimple->Scroller->Scroller;
    EXPECT_FLOAT_EQ(simple.ScrollPosition(), simple.Range().y);
    EXPECT_FALSE(Control->ScoreListSimple->BotShadow->IsActive);
}

TEST_F(ScoreRowsTest, AFinishedGameShowsItsTotalsInEveryStyle) {
    const GameCommand game = LoadGame("Demo/ScoreLists/seed-2435");
    ASSERT_EQ(game.ScoreList.List().size(), 38);
    for (int style : {ScoreListControl::Simple, ScoreListControl::Standard, ScoreListControl::Alt}) {
        Preferences().SetScoreListType(style);
        Control->UpdateList(game.Players, game.ScoreList, game.GameLeader);
        const ScoreListStyleView* views[] = {Control->ScoreListSimple, Control->ScoreListStandard,
                                             Control->ScoreListAlt};
        // The style value is used as an index, so the array must follow the numbering of the style
        // constants.
        const ScoreListStyleView& view = *views[style];
        // Leader 3: seats 1, 2, 3 from left to right.
        EXPECT_EQ(view.Totals[0]->GetText(), "755");
        EXPECT_EQ(view.Totals[1]->GetText(), "-345");
        EXPECT_EQ(view.Totals[2]->GetText(), "1000");
        EXPECT_EQ(view.Totals[2]->GetColor(), ScoreListStyleView::RecordTotalColor);
    }
    // One golden failure, and the fall at 555 as its own row in Alt.
    EXPECT_EQ(RowsOf<ScoreListScrollerSimple>(*Control->ScoreListSimple).Records().size(), 39);
    // Standard reaches 40 in another way than Alt: 38 lines, the golden failure and the closing
    // empty row. The loop above has shown every style once, which is what filled all three
    // scrollers before these counts.
    EXPECT_EQ(RowsOf<ScoreListScrollerStandard>(*Control->ScoreListStandard).Records().size(), 40);
    EXPECT_EQ(RowsOf<ScoreListScrollerAlt>(*Control->ScoreListAlt).Records().size(), 40);
}

TEST_F(ScoreRowsTest, ALeaderOutsideTheTableFillsNoColumn) {
    // The two reasons make extra rows as well, so special rows also meet the unknown leader.
    const ScoreList list = ListOf({Line({{.Score = 10, .Reason = "gold_fail"}, {.Reason = "auto_fall_555"}})},
                                  {{1, 10}, {2, 20}, {3, 30}});
    for (ScoreListStyleView* view :
         {Control->ScoreListSimple.Get(), Control->ScoreListStandard.Get(), Control->ScoreListAlt.Get()}) {
        Show(*view, list, 5);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(view->Usernames[c]->GetText(), "");
    }
    // Text left empty, not the dash of a zero score, shows that the cell was never filled.
    EXPECT_EQ(RowViews<ScoreRowSimple>(*Control->ScoreListSimple)[0]->Cells[0]->ResultValue->GetText(), "");
    // Three views with three seats each make 9, so a tenth message means that some seat was looked
    // up more than once, as happens when both header and rows ask for its column.
    EXPECT_GT(Logs.Count("with game leader 5 has no column; skipped"), 9);
}

} // namespace
} // namespace qv::test
