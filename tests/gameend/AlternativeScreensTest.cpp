/*
 * Feeds game-end records to the podium view and the promotion screens, then reads back their
 * labels, colours, active objects, sprites and clips. A test starts from the fixture's rating
 * record, edits the JSON, turns it into a command and hands that to a screen, so each expectation
 * traces back to a few changed keys. Records keep the state before the game under "users" and the
 * state after it under "updated_users", and most blocks follow the difference. Clip tests also
 * move the clock, and there the order of calls and the time between them matter.
 */
#include "PodiumFixture.h"
#include "gameend/podium/PodiumTexts.h"
#include "platform/sprites/SpriteLibrary.h"

namespace qv::test {
namespace {

using namespace platform;

// One podium view on a canvas of its own, built anew for each test; nothing is filled in until a
// test calls Fill.
class PodiumViewTest : public PodiumFixture {
protected:
    PodiumViewTest() {
        Build([this] { View = &AlternativeScreens::BuildPodiumView(ui::AddCanvas("Panel Canvas")); });
    }

    // Goes through the same entry as a real result: the record becomes a command, and the local
    // position is taken from that command rather than passed by the test.
    void Fill(const Json& record) {
        const GameCommand command = Command(record);
        View->SetInfo(command.Position, command);
    }
    // Reads the object's own flag and not that of its parents, so a block counts as on even while
    // the panel around it is hidden. That lets tests check SetInfo without calling Show first.
    bool On(const Ref<GameObject>& object) { return object->ActiveSelf(); }
    template <class T>
    bool On(const Ref<T>& component) { return component->GetGameObject().ActiveSelf(); }
    // The order here is the order of the Shown lists in the header test: usual, promo, division
    // up, league up, deflation, series lost. Changing one without the other would compare the
    // wrong headers.
    std::vector<bool> Headers() {
        return {On(View->DetalizationUsual),        On(View->DetalizationPromo),
                On(View->DetalizationJumpUpDivision), On(View->DetalizationJumpUpLeague),
                On(View->DetalizationDeflation),    On(View->DetalizationPromoLoose)};
    }

    // Set by the Build call in the constructor, so it is valid in every test body.
    PodiumView* View = nullptr;
};

TEST_F(PodiumViewTest, NoChangeIsGreyAndEachSideHasItsColour) {
    // Zero counts as its own case: it takes a plus sign but the grey colour, not the green of a
    // gain.
    const struct {
        int Value;
        const char* Text;
        Color Colour;
    } cases[] = {{0, "+0", Color::FromRgb(0x969696)}, {-12, "-12", Color::FromRgb(0xfc9999)},
                 {7, "+7", Color::FromRgb(0x09cf4e)}};
    for (const auto& c : cases) {
        EXPECT_EQ(PodiumView::ValueToString(c.Value), c.Text);
        const Color colour = View->ValueColor(c.Value);
        // Colour channels are compared within 0.002, about half of one 8-bit step (1/255 is
        // 0.0039), so a neighbouring colour value would fail.
        EXPECT_NEAR(colour.r, c.Colour.r, 2e-3) << c.Value;
        EXPECT_NEAR(colour.g, c.Colour.g, 2e-3) << c.Value;
        EXPECT_NEAR(colour.b, c.Colour.b, 2e-3) << c.Value;
    }
}

TEST_F(PodiumViewTest, TheLocalPlayersChangeHasItsOwnLabelAndTheDeflationArrow) {
    Json record = RatingRecord();
    // The expected +12 and -12 both fit a rating of 1030 before the game: 1042 - 1030 and 1018 -
    // 1030.
    record["updated_users"]["1"]["rating"] = 1042;
    // Just seat 1 gets the deflation flag, so an arrow on seat 2 would show that the flag had
    // leaked between blocks.
    record["updated_users"]["1"]["deflation_game"] = 1;
    record["updated_users"]["2"]["rating"] = 1018;
    Fill(record);
    EXPECT_TRUE(On(View->RegularBlocks[0]));
    EXPECT_EQ(View->RegularNames[0]->GetText(), "Ann");
    // Each block holds two change labels, one for the local player and one for the others, and
    // exactly one of them may be on. Blocks are indexed from zero, so seat 1 is block 0.
    EXPECT_TRUE(On(View->RegularPointsChangesMainPlayer[0]));
    EXPECT_FALSE(On(View->RegularPointsChanges[0]));
    EXPECT_EQ(View->RegularPointsChangesMainPlayer[0]->GetText(), "+12");
    EXPECT_TRUE(On(View->RecessionArrowMain[0]));
    EXPECT_FALSE(On(View->RecessionArrow[0]));
    EXPECT_TRUE(On(View->RegularPointsChanges[1]));
    EXPECT_FALSE(On(View->RegularPointsChangesMainPlayer[1]));
    EXPECT_EQ(View->RegularPointsChanges[1]->GetText(), "-12");
    // Seat 2 lost 12 points and still has no arrow: the arrow follows the deflation flag, not the
    // sign of the change.
    EXPECT_FALSE(On(View->RecessionArrow[1]));
    EXPECT_FALSE(On(View->RewardAdsButton));
}

TEST_F(PodiumViewTest, BoostersShowForRegularAndProtectedBlocksOnly) {
    Json record = RatingRecord();
    // Both seats receive the same two boosters, so what differs below comes from the kind of block
    // and not from the data.
    for (const char* seat : {"1", "2"})
        for (const char* code : {"booster_x2", "booster_shield"})
            record["details"][seat]["details"].push_back({{"source", "booster"}, {"sourcex", code}, {"rating", 1}});
    // Seat 1 becomes protected and keeps its boosters, while its rating change is hidden. Seat 2
    // gets a running series, which moves it to a promo block without boosters.
    record["total"]["1"]["protected"] = 1;
    record["updated_users"]["2"].update(Series(3, 0, {}));
    Fill(record);
    EXPECT_TRUE(On(View->BoostersContainers[0]));
    EXPECT_EQ(View->BoostersContainers[0]->Size().x, 36);
    EXPECT_TRUE(On(View->Boosters[0]) && On(View->Boosters[1]));
    // Two boosters were recorded, so the third icon stays off and the container is 36 wide for the
    // two that show.
    EXPECT_FALSE(On(View->Boosters[2]));
    EXPECT_FALSE(On(View->RatingChangeContainers[0]));
    EXPECT_FALSE(On(View->BoostersContainers[1]));
    EXPECT_TRUE(On(View->PromoBlocks[1]));
    EXPECT_EQ(View->PromoNames[1]->GetText(), "Boris");
}

TEST_F(PodiumViewTest, AJumpWritesAWellFormedColourTagAndPicksItsArrow) {
    // The cases move seat 3 away from league 2, division 1. Divisions count from zero in the
    // record and from one in the text, so 2 reads "division 3", and a higher number is the better
    // one. A change of division colours that part alone, a change of league colours the whole
    // text, and the league decides the direction: {1, 2} is a fall although its division rose.
    const struct {
        int League, Division;
        const char* Text;
        bool Up;
    } cases[] = {
        {2, 2, "Silver, <color=#09CF4E>division 3</color>", true},
        {2, 0, "Silver, <color=#FC9999>division 1</color>", false},
        {3, 0, "<color=#09CF4E>Gold, division 1</color>", true},
        {1, 2, "<color=#FC9999>Bronze, division 3</color>", false},
    };
    for (const auto& c : cases) {
        // Every case takes a fresh record, as changes to league and division would otherwise pile
        // up from case to case.
        Json record = RatingRecord();
        record["updated_users"]["3"]["league"] = c.League;
        record["updated_users"]["3"]["division"] = c.Division;
        Fill(record);
        EXPECT_TRUE(On(View->JumpBlocks[2]));
        EXPECT_EQ(View->JumpNames[2]->GetText(), "Clara");
        EXPECT_EQ(View->JumpLeagueNames[2]->GetText(), c.Text);
        EXPECT_EQ(View->JumpArrows[2]->GetSprite(), c.Up ? View->ArrowUp : View->ArrowDown);
    }
    // Without this the arrow checks would prove nothing: if both sprites were the same, or both
    // null, each case would pass with either arrow.
    EXPECT_NE(View->ArrowUp, View->ArrowDown);
}

TEST_F(PodiumViewTest, TheBreakdownHeaderFollowsTheFirstChangeThatApplies) {
    // Headers compete in order, and a case with two changes shows which one wins. Deflation is the
    // exception, as it can stand beside the promo header.
    const struct {
        const char* Name;
        std::function<void(Json&)> Change;
        std::vector<bool> Shown; // Usual, promo, division up, league up, deflation, series lost.
    } cases[] = {
        {"plain", [](Json&) {}, {true, false, false, false, false, false}},
        {"league up, division down",
         [](Json& r) {
             // The division falls from 2 to 0 while the league rises to 3. The league header alone
             // must show, since a new league makes the drop in division meaningless.
             r["users"]["1"]["division"] = 2;
             r["updated_users"]["1"]["league"] = 3;
             r["updated_users"]["1"]["division"] = 0;
         },
         {false, false, false, true, false, false}},
        {"division up", [](Json& r) { r["updated_users"]["1"]["division"] = 2; },
         {false, false, true, false, false, false}},
        {"series in deflation",
         [](Json& r) {
             // Writing the series to "updated_users" makes it one that is running after the game.
             r["updated_users"]["1"].update(Series(3, 0, {1}));
             r["updated_users"]["1"]["deflation_game"] = 1;
         },
         {false, true, false, false, true, false}},
        {"series lost", [](Json& r) { r["users"]["1"].update(Series(3, 0, {0, 1})); },
         {false, false, false, false, false, true}},
        {"deflation", [](Json& r) { r["updated_users"]["1"]["deflation_game"] = 1; },
         {false, false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        Json record = RatingRecord();
        // Set before the case's own change, so the totals and the breakdown are the same in all
        // six cases.
        record["total"]["1"] = {{"rating", 18}, {"chips", -150}};
        // The parts add up to the total of 18: 14 for the place, 0 for the bonus and 4 for the
        // booster. A bonus of zero is still written, as "+0".
        record["details"]["1"] = {{"elo", 14},
                                  {"details",
                                   {{{"source", "bonus"}, {"sourcex", "ads"}, {"rating", 0}},
                                    {{"source", "booster"}, {"sourcex", "booster_x2"}, {"rating", 4}}}}};
        c.Change(record);
        Fill(record);
        EXPECT_EQ(Headers(), c.Shown) << c.Name;
    }
    // These labels are read after the loop and so show the last case, whose league and division
    // did not change.
    EXPECT_EQ(View->PointsWinnerLabel->GetText(), "Points for first place");
    EXPECT_EQ(View->PointsWinnerValue->GetText(), "+14");
    EXPECT_EQ(View->PointsBonusValue->GetText(), "+0");
    EXPECT_EQ(View->PointsBoosterValue->GetText(), "+4");
    EXPECT_EQ(View->PointsTotalValue->GetText(), "+18");
    EXPECT_EQ(View->ChipsTotalValue->GetText(), "-150");
    // The colour depends on the sign alone, so -150 must look the same as -1.
    EXPECT_EQ(View->ChipsTotalValue->GetColor(), View->ValueColor(-1));
    EXPECT_EQ(View->LeagueLabel->GetText(), "Silver, Division 2");
}

TEST_F(PodiumViewTest, AchievementIconsAreMadeAfreshForEachRecord) {
    Json record = RatingRecord();
    // The local player has three achievements, of which a9 is not in the catalogue. It still gets
    // a child in the row, and the gap is reported in the log instead of stopping the fill.
    for (const char* id : {"a1", "a9", "a3"})
        record["user_achievements"].push_back({{"user_id", "u-Ann"}, {"achievement_id", id}});
    // Another player's achievement must not be counted, so the row holds 3 icons and not 4.
    record["user_achievements"].push_back({{"user_id", "u-Boris"}, {"achievement_id", "a2"}});
    Fill(record);
    GameObject& row = View->AchivmentsRoot->GetGameObject();
    // An assertion that ends the test here, because the lines below reach into children 0 and 2.
    ASSERT_EQ(row.ChildCount(), 3);
    EXPECT_EQ(row.GetChild(0)->GetComponent<AchivmentView>()->Achivment->GetSprite()->Name, "first_win");
    EXPECT_TRUE(row.GetChild(2)->ActiveSelf());
    EXPECT_TRUE(Logs.Contains("AchivmentView. achivment is NULL! id: a9"));

    // A record without achievements empties the row, which shows that icons of the previous record
    // are removed and not added to.
    Fill(RatingRecord());
    EXPECT_EQ(row.ChildCount(), 0);

    // Room type 2 puts the same icons into the row of the room layout.
    record["roomtype"] = 2;
    Fill(record);
    EXPECT_EQ(View->AchivmentsRoomRoot->GetGameObject().ChildCount(), 3);
    // Without a catalogue list the rows stay as they are.
    Catalogue().Loaded = false;
    Fill(RatingRecord());
    EXPECT_EQ(View->AchivmentsRoomRoot->GetGameObject().ChildCount(), 3);
}

TEST_F(PodiumViewTest, FreeRoomAndSinglePlayerFillTheirNames) {
    Json record = RatingRecord();
    record["roomtype"] = 2;
    record["total"]["2"]["chips"] = 300;
    // Seat 3 no longer has a state after the game. The room layout then clears its name instead of
    // keeping an older one.
    record["updated_users"].erase("3");
    Fill(record);
    EXPECT_EQ(View->PlaceLabel->GetText(), "You took first place in the room");
    EXPECT_EQ(View->RoomNames[1]->GetText(), "Boris");
    EXPECT_EQ(View->RoomNames[2]->GetText(), "");
    EXPECT_EQ(View->RoomChipsChanges[1]->GetText(), "+300");

    // The record is otherwise unchanged, so Clara is still absent from "updated_users"; the
    // single-player layout finds her name all the same.
    record["roomtype"] = 3;
    Fill(record);
    EXPECT_EQ(View->PlaceLabel->GetText(), "You took first place against the bots");
    EXPECT_TRUE(On(View->SingleplayerNames[2]));
    EXPECT_EQ(View->SingleplayerNames[2]->GetText(), "Clara");
    // The third name, chips change and chips icon of the room must go, or they would lie over the
    // single-player list.
    EXPECT_FALSE(On(View->RoomNames[2]) || On(View->RoomChipsChanges[2]) || On(View->RoomChipsIcons[2]));
    EXPECT_FALSE(On(View->MedalsRoom));
    EXPECT_EQ(View->ResultImage->GetSprite()->Name, "Quorvane/Localized Sprites/win_English");
}

TEST_F(PodiumViewTest, ShowPlaysItsClipAndAsksForTheLadderLater) {
    Fill(RatingRecord());
    View->Show();
    EXPECT_EQ(View->Animation->CurrentClip(), "podium show");
    EXPECT_TRUE(View->IsInvoking("RequestLadder"));
    // Show leaves the ladder request pending, and by 0.31 seconds it has run, so it is no longer
    // listed as waiting.
    Advance(0.31);
    EXPECT_FALSE(View->IsInvoking("RequestLadder"));
    EXPECT_TRUE(View->GetGameObject().GetChild(0)->ActiveSelf());
    PodiumView& view = *View;
    // Rooms and single player share one clip on purpose of the test: two methods, one expected
    // name.
    const std::pair<std::function<void()>, const char*> plays[] = {
        {[&] { view.ShowRooms(); }, "podium show rooms"},
        {[&] { view.ShowSingleplayer(); }, "podium show rooms"},
        {[&] { view.ShowPromo(); }, "podium show promo win"},
        {[&] { view.PlayShowScore(); }, "podium show score list"},
        {[&] { view.PlayHideScore(); }, "podium hide score list"},
    };
    for (const auto& [play, clip] : plays) {
        play();
        EXPECT_EQ(view.Animation->CurrentClip(), clip);
    }
}

TEST_F(PodiumViewTest, TheAdButtonHidesAndReportsTheVideosResult) {
    Ads().Ready = true;
    View->ShowAds();
    // The button goes as soon as the video is asked for, before any result arrives, so it can't be
    // pressed twice for one video.
    EXPECT_FALSE(On(View->RewardAdsButton));
    EXPECT_EQ(Ads().Placements, std::vector<std::string>{"podium"});
    Ads().Finish(true);
    EXPECT_TRUE(Logs.Contains("PodiumView ShowRewardedAd result: True"));
}

TEST_F(PodiumViewTest, TheLadderFocusCentresTheLocalRowAsFarAsTheListAllows) {
    // Scroll 1 is the top and 0 the bottom. Row 10 of 20 has its centre at 10.5 rows, half a row
    // below the middle, hence a little under 0.5. Row 1 is too near the top to be centred and
    // stays at 1, as row 0 does.
    const struct {
        int Count, Position;
        float Scroll;
    } cases[] = {{20, 0, 1}, {20, 10, 0.4691f}, {20, 19, 0}, {20, 1, 1}, {4, 2, 0}};
    for (const auto& c : cases)
        EXPECT_NEAR(PodiumView::FocusPosition(c.Count, c.Position), c.Scroll, 1e-4) << c.Count << " " << c.Position;
}

TEST_F(PodiumViewTest, TheFocusRoutineWaitsForTheLadderToShow) {
    GameObject& ladder = View->LadderRoot->GetGameObject();
    // The scroll range comes from the real height of the content, so the rows must exist and have
    // the ladder's row height.
    for (int i = 0; i < 20; ++i)
        ui::AddBox(ladder, "Row " + std::to_string(i), ui::Sized(420, PodiumView::LadderRowHeight));
    View->SetLadder(20, 10);
    // Starts at the top, so that reaching 0.4691 can only be the work of the routine.
    View->LadderScroll->SetVerticalNormalizedPosition(1);
    // The view itself has to be active to run a routine; its first child, the panel, stays hidden
    // for now.
    View->GetGameObject().SetActive(true);
    const RoutineHandle focus = View->StartRoutine(View->ProcessFocusOnMain());
    Step(3);
    EXPECT_TRUE(focus.IsRunning()); // The panel is still hidden.
    // Showing the panel is what the routine waits for; a few frames later it has scrolled and
    // ended.
    View->GetGameObject().GetChild(0)->SetActive(true);
    Step(3);
    EXPECT_FALSE(focus.IsRunning());
    EXPECT_NEAR(View->LadderScroll->VerticalNormalizedPosition(), 0.4691f, 1e-3);
}

// The promotion screens are built with the fixture's podium, because the last of them hands on to
// it.
class PodiumPromoWinTest : public PodiumFixture {
protected:
    PodiumPromoWinTest() {
        Build([this] { Promo = AlternativeScreens::BuildPromoScreens(ui::AddCanvas("Promo Canvas"), Screens.Podium); });
    }
    // Visibility sits on the first child and not on the screen object, so this is the flag to
    // read.
    static bool Shown(const PodiumPromoWin& screen) { return screen.GetGameObject().GetChild(0)->ActiveSelf(); }

    AlternativeScreens::PromoScreens Promo{};
};

TEST_F(PodiumPromoWinTest, ThePromotionTextEndsWithTheDivisionWhenBothChanged) {
    PodiumPromoWin& win = *Promo.PromoWin;
    // Start is league 2, division 1. With both changed, the division text is written last and
    // stays. The two names tell the texts apart: the division text greets "Ann", the name before
    // the game, the league text "Anna", the name after it.
    const struct {
        int League, Division;
        const char* Text;
        const char* Label;
    } cases[] = {
        {3, 2, "Congratulations, Ann! A new division", "Division 3"},
        {3, 1, "Congratulations, Anna! A new league", "Division 2"},
        {2, 2, "Congratulations, Ann! A new division", "Division 3"},
        {2, 1, "before", "before"},
    };
    for (const auto& c : cases) {
        Json record = RatingRecord();
        record["updated_users"]["1"] = Profile("Anna", 1100, c.League, c.Division);
        // Marker texts show whether SetInfoWin wrote at all: in the last case nothing changed and
        // "before" must survive. The picture is cleared too, so one left from the previous case
        // can't pass.
        win.Congratulations->SetText("before");
        win.DivisionLabel->SetText("before");
        win.VictoryImage->SetSprite(nullptr);
        win.SetInfoWin(1, Command(record));
        EXPECT_EQ(win.Congratulations->GetText(), c.Text);
        EXPECT_EQ(win.DivisionLabel->GetText(), c.Label);
        EXPECT_EQ(win.VictoryImage->GetSprite()->Name, "Quorvane/Localized Sprites/win_English");
    }
}

TEST_F(PodiumPromoWinTest, LoadingAndSeriesScreensPickPictureBlockAndText) {
    Promo.Loading->SetInfoLoading(2);
    EXPECT_EQ(Promo.Loading->VictoryImage->GetSprite()->Name, "Quorvane/Localized Sprites/def_English");
    EXPECT_EQ(Promo.Loading->Congratulations->GetText(), "You took second place");

    Json record = RatingRecord();
    // A series of 5 that needs 3 wins, with 1 as its second argument, goes with the league block;
    // the series below has 0 there and uses the division marks.
    record["updated_users"]["1"].update(Series(5, 1, {}, 3));
    PodiumPromoWin& start = *Promo.PromoStart;
    start.SetInfoStart(1, Command(record));
    EXPECT_EQ(start.Congratulations->GetText(), "Ann, a league series begins: win 3 of 5");
    EXPECT_TRUE(start.PromoViewLeague->ActiveSelf());
    EXPECT_FALSE(start.PromoViewDivision->ActiveSelf());
    EXPECT_EQ(start.VictoryImage->GetSprite()->Name, "Quorvane/Localized Sprites/win_English");

    UserItem user;
    user.Username = "Boris";
    // Two results are recorded, yet the loss mark at index 2 is expected: the game that decided
    // the series gets its mark as well.
    PromoParams series(JsonNode(Series(3, 0, {0, 1})));
    Promo.PromoLose->SetInfoLose(user, series);
    EXPECT_EQ(Promo.PromoLose->Congratulations->GetText(), "Boris, the series is lost");
    EXPECT_TRUE(Promo.PromoLose->PromoView->LoosesDivision[2]->ActiveSelf());
}

TEST_F(PodiumPromoWinTest, TheClipsCarryTheScreensOnToThePromotionAndThePodium) {
    Promo.Loading->Show();
    // The second call must leave the running clip as it is.
    Promo.Loading->Show();
    EXPECT_EQ(Promo.Loading->Animation->CurrentClip(), AlternativeScreens::ShowClip);
    // A full second changes nothing, so the loading screen stays until it is told to hide.
    Advance(1);
    EXPECT_TRUE(Shown(*Promo.Loading));
    Promo.Loading->HideLoadingToPromoWin();
    // Stops 0.02 seconds short of the hand-over and then steps 0.02 past it, which pins the moment
    // the next screen starts from both sides.
    Advance(AlternativeScreens::HandOverTime - 0.02);
    EXPECT_FALSE(Promo.PromoWin->Showed);
    Advance(0.04);
    EXPECT_TRUE(Promo.PromoWin->Showed);
    EXPECT_EQ(Promo.PromoWin->Animation->CurrentClip(), AlternativeScreens::ShowImmediatelyClip);
    // The old screen leaves a little after the new one has come up, so there is no empty moment
    // between them.
    Advance(0.2);
    EXPECT_FALSE(Shown(*Promo.Loading));
    EXPECT_TRUE(Shown(*Promo.PromoWin));

    // A second show of a shown screen does nothing.
    Promo.PromoWin->ShowImmediately();
    EXPECT_EQ(Promo.PromoWin->Animation->CurrentClip(), AlternativeScreens::ShowImmediatelyClip);

    const GameCommand command = Command(RatingRecord());
    // The podium needs its data before Continue, since the hand-over shows it without another call
    // from here.
    Screens.Podium->SetInfo(1, command);
    Promo.PromoWin->Continue();
    Advance(AlternativeScreens::HandOverTime + 0.02);
    EXPECT_TRUE(Motion().Container->GetGameObject().ActiveSelf());
    Advance(0.2);
    EXPECT_FALSE(Shown(*Promo.PromoWin));
}

} // namespace
} // namespace qv::test
