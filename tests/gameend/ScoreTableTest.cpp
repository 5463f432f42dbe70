/*
 * Checks two parts of the score screen: the view that draws a number from digit pictures, and the
 * score list with its table, scrolling, podium and picture saving. Each fixture builds its view
 * inside Build and keeps a plain pointer to it, which the tests use once the constructor has run.
 * The tests call the view's setters and read back sprites, texts and active flags. Columns are
 * expected in the order seen from seat 1, the viewer's, whose own column is the last of the three.
 */
#include "core/art/GameArt.h"
#include "gameend/scoretable/ScoreListScreen.h"
#include "platform/native/fake/FakeGallery.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/ui/Builders.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"

#include <cstdio>

#include "ScoreListFixture.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

class FloatViewTest : public ClientHarness {
protected:
    FloatViewTest() {
        Build([this] {
            Canvas& canvas = ui::AddCanvas("Canvas");
            View = &ScoreListScreen::AddFloatView(canvas, "Number", ui::Sized(80, 30),
                                                  ScoreListScreen::AddDigitSprites(canvas));
        });
    }

    // The shown images: the name of the picture and where it stands.
    std::string Drawn() {
        // The six slots are read from num0 to num5, and a hidden slot leaves a "_ " mark, so an
        // expected string also tells which slots are unused.
        std::string drawn;
        for (Image* image : {View->num0.Get(), View->num1.Get(), View->num2.Get(), View->num3.Get(), View->num4.Get(),
                             View->num5.Get()}) {
            if (!image->GetGameObject().ActiveSelf()) {
                drawn += "_ ";
                continue;
            }
            const Vector2 at = image->GetRectTransform()->AnchoredPosition;
            char place[40];
            std::snprintf(place, sizeof place, "@%g,%g ", at.x, at.y);
            drawn += image->GetSprite()->Name + place;
        }
        return drawn;
    }

    FloatView* View = nullptr;
};

// The value is in hundredths and is cut, not rounded, to one decimal: 99 draws 0.9 and -75 draws
// -0.7. Three whole digits are the limit, so 123456 draws 234.5. The slot num0 is kept for the
// minus sign, and the places of the row depend on the number of digits and on that sign.
TEST_F(FloatViewTest, DrawsHundredthsWithOneDecimalAtTheirPlaces) {
    const std::pair<int, std::string> cases[] = {
        {0, "_ p_0@-17.15,0 p_zpt@-6.16,-7 p_0@4.72,0 _ _ "},
        {99, "_ p_0@-17.15,0 p_zpt@-6.16,-7 p_9@4.72,0 _ _ "},
        {100, "_ p_1@-17.15,0 p_zpt@-6.16,-7 p_0@4.72,0 _ _ "},
        {-75, "minus@-25.55,0 p_0@-10.65,0 p_zpt@0.46,-7 p_7@11.22,0 _ _ "},
        {-1000, "minus@-30.6,0 p_1@-15.6,0 p_0@-1.65,0 p_zpt@9.8,-7.5 p_0@20.38,0 _ "},
        {4567, "_ p_4@-22.1,0 p_5@-4.85,0 p_zpt@3.3,-7.5 p_6@13.88,0 _ "},
        {10000, "_ p_1@-28.33,0 p_0@-15.5,0 p_0@1.78,0 p_zpt@9.93,-7.5 p_0@21.25,0 "},
        {123456, "_ p_2@-28.33,0 p_3@-15.5,0 p_4@1.78,0 p_zpt@9.93,-7.5 p_5@21.25,0 "},
        {-12345, "minus@-36.83,0 p_1@-21.83,0 p_2@-9,0 p_3@8.28,0 p_zpt@16.43,-7.5 p_4@27.75,0 "},
    };
    for (const auto& [num, drawn] : cases) {
        View->Set(num, 0);
        EXPECT_EQ(Drawn(), drawn) << num;
    }
    // 7 is drawn as 0.0, so num1 holds a zero, and the second argument now picks the gold picture.
    View->Set(7, 1);
    EXPECT_EQ(View->num1->GetSprite()->Name, "p_0 gold");
    View->Set(7, 3); // Variants count round.
    EXPECT_EQ(View->num1->GetSprite()->Name, "p_0 gold");
    EXPECT_EQ(View->Sprites->GetSprite("nothing", 0), nullptr);
    // While 7 is shown num5 is hidden, yet it takes the new opacity too, so a slot that appears
    // later matches the rest.
    View->SetOpacity(0.25f);
    EXPECT_EQ(View->num5->GetColor(), (Color{1, 1, 1, 0.25f}));
}

class ScoreListViewTest : public ClientHarness {
protected:
    ScoreListViewTest() {
        Build([this] {
            Camera& camera = ui::AddCamera();
            View = &ScoreListScreen::Build(ui::AddCanvas("Canvas"), &camera);
        });
    }

    ScoreListTable& Table() { return *View->Table; }

    // One entry per line view, with "off" for a hidden one. The totals line has an empty label,
    // which shows where it stands among the lines.
    std::vector<std::string> Numbers() {
        std::vector<std::string> numbers;
        for (ScoreLineView* line : Table().ScoreLineViews)
            numbers.push_back(line->Container->ActiveSelf() ? line->GamePhaseLabel->GetText() : "off");
        return numbers;
    }

    // Seat 1 has the same result in each line, seat 2 scores 0, 10, 20 and so on, and seat 3 keeps
    // the defaults. The totals are fixed and differ from the sums of the lines, so a test can tell
    // that they are shown as given.
    static ScoreList Lines(int count) {
        std::vector<ScoreLine> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back(Line({{.Bid = 120, .Taken = 124, .Score = 120}, {.Score = 10 * i}, {}}));
        return ListOf(lines, {{1, 500}, {2, -20}, {3, 0}});
    }

    ScoreListView* View = nullptr;
};

TEST_F(ScoreListViewTest, LineViewsAreMadeAsNeededAndReused) {
    // Five lines need six views, the last one for the totals. Player 9 has no seat in the table
    // and costs one log line instead of a column.
    View->SetState(1, "g1", Players({{1, "Ann"}, {2, "Bo"}, {3, "Cy"}, {9, "Nobody"}}), Lines(5));
    EXPECT_THAT(Numbers(), ElementsAre("1", "2", "3", "4", "5", ""));
    EXPECT_EQ(Table().ScoreLineViews[0]->ScorePoints[2]->Value->GetText(), "120 (120/124)"); // Seat 1, last.
    EXPECT_EQ(Table().ScoreLineViews[4]->ScorePoints[0]->Value->GetText(), "40 (0/0)");      // Seat 2, first.
    const ScoreLineView& totals = *Table().ScoreLineViews[5];
    EXPECT_EQ(totals.ScorePoints[0]->Value->GetText(), "-20");
    EXPECT_EQ(totals.ScorePoints[2]->Value->GetText(), "500");
    EXPECT_EQ(Table().Names[0]->GetText(), "Bo");
    EXPECT_EQ(Table().Names[2]->GetText(), "Ann");
    EXPECT_EQ(Table().GameId->GetText(), "g1");
    EXPECT_EQ(totals.ReOrder(1), 2);
    EXPECT_EQ(Logs.Count("has no column; skipped"), 1);
    EXPECT_TRUE(Logs.Contains("ScoreListView.SetState"));

    // Going from five lines to three switches the fourth and fifth views off and leaves the totals
    // in the sixth, so the list keeps its six views.
    View->SetDefaultState();
    View->SetScoreLines(Lines(3));
    EXPECT_THAT(Numbers(), ElementsAre("1", "2", "3", "off", "off", ""));
}

TEST_F(ScoreListViewTest, ShowScrollsByWhereTheLastLineStands) {
    View->SetState(1, "g1", {}, Lines(40));
    Step();
    // The position runs linearly from 0 at y = -405 to 1 at y = 85 and is clamped outside that
    // range: (-160 + 405) / 490 = 0.5 and (-37.5 + 405) / 490 = 0.75.
    const std::pair<float, float> cases[] = {{-160, 0.5f}, {85, 1}, {300, 1}, {-405, 0}, {-1000, 0}, {-37.5f, 0.75f}};
    for (const auto& [y, position] : cases) {
        Transform& last = Table().GetLastScoreLineView()->GetTransform();
        last.SetLocalPosition({0, y, 0});
        View->Show();
        EXPECT_NEAR(View->ScrollRect->VerticalNormalizedPosition(), position, 0.01f) << y;
    }
    EXPECT_TRUE(View->Animator->GetBool("open"));
    EXPECT_TRUE(View->GameLock->ActiveSelf());
    View->Hide();
    EXPECT_FALSE(View->Animator->GetBool("open"));
    EXPECT_FALSE(View->GameLock->ActiveSelf());
}

TEST_F(ScoreListViewTest, PlacesStandInTheColumnsOfTheirSeats) {
    View->SetState(1, "g1", Players({{1, "Ann"}, {2, "Bo"}, {3, "Cy"}}), Lines(2));
    // The pairs are seat and place. Seats 2, 3 and 1 fill columns 0, 1 and 2, so the places read
    // 1, 3, 2 from left to right.
    View->SetPodium({{1, 2}, {2, 1}, {3, 3}}, true, false, false, false, true);
    const auto& places = Table().PlaceSprites;
    EXPECT_EQ(Table().PlaceNumbers[0]->GetSprite(), places[0]);
    EXPECT_EQ(Table().PlaceNumbers[1]->GetSprite(), places[2]);
    EXPECT_EQ(Table().PlaceNumbers[2]->GetSprite(), places[1]);
    EXPECT_EQ(Table().PlaceNames[0]->GetText(), "Bo");
    EXPECT_TRUE(Table().Podium->ActiveSelf());
    EXPECT_TRUE(Table().BackgroundEndOfGame->ActiveSelf());
    EXPECT_EQ(Table().ContainerIn->AnchoredPosition.x, -50);
    EXPECT_EQ(View->ViewPort->AnchoredPosition, (Vector2{0, -74}));

    // Places 7 and 0 lie outside 1 to 3 and are logged, one line each, while seat 3 still gets its
    // picture in column 1.
    View->SetPodium({{1, 7}, {2, 0}, {3, 1}}, true, false, false, false, true);
    EXPECT_EQ(Table().PlaceNumbers[1]->GetSprite(), places[0]);
    EXPECT_EQ(Logs.Count("has no place to show"), 2);
}

TEST_F(ScoreListViewTest, ThePictureIsSavedUnderAPlainNameBeforeTheControlGoes) {
    // The game id and the player's name both hold path parts, and the file is still called
    // score_list.png: neither text goes into the name.
    View->SetState(1, "game/../../id", Players({{1, "../Ann"}}), Lines(2));
    View->ShowWithoutBlur();
    GameObject& save = *View->SaveScrenshotRealButton[0];
    EXPECT_TRUE(save.ActiveSelf());
    EXPECT_FALSE(View->EatScoreButton[0]->ActiveSelf());

    auto& gallery = Fake<FakeGallery>();
    // Without permission the gallery is still asked once, but the save control stays, so the user
    // can try again.
    gallery.Permission = GalleryPermission::Denied;
    View->SavePicture();
    Step(2);
    FinishBackgroundWork();
    EXPECT_THAT(gallery.Calls, ElementsAre("SaveImage Dovra/score_list.png"));
    EXPECT_TRUE(save.ActiveSelf());

    gallery.Permission = GalleryPermission::Granted;
    Table().HiResScreenShots->TakeHiResShot("another.png"); // Not the save control's.
    Step(2);
    FinishBackgroundWork();
    EXPECT_TRUE(save.ActiveSelf());
    View->SavePicture();
    // The control goes when the file is written, and that is background work which follows the
    // frame of the shot, so one step does not hide it.
    Step();
    EXPECT_TRUE(save.ActiveSelf()); // Taken, but not written yet.
    FinishBackgroundWork();
    EXPECT_FALSE(save.ActiveSelf());
    EXPECT_TRUE(gallery.Files.contains("Dovra/score_list.png"));

    View->EatScore();
    EXPECT_FALSE(Logs.Contains("Eat Game, gameid is empty"));
    View->SetState(1, "", {}, Lines(1));
    View->EatScore();
    EXPECT_TRUE(Logs.Contains("Eat Game, gameid is empty"));
}

} // namespace
} // namespace qv::test
