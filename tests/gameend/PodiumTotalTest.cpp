/*
 * Checks the podium screen by feeding it final records and reading its widgets back. A test edits
 * the JSON of a neutral record, Fill turns it into a command and hands it to SetInfo, and the
 * clock is advanced where a motion is under test. SetInfo alone sets the texts, blocks and icons
 * and starts the rating bar; the pedestals and title move after one of the Show calls. Many tests
 * fill the same podium again and again, so they also check that a later record replaces what an
 * earlier one left.
 */
#include "PodiumFixture.h"
#include "core/screen/CameraScaler.h"
#include "gameend/demo/PodiumDemo.h"
#include "gameend/podium/PodiumTexts.h"
#include "platform/sprites/SpriteLibrary.h"
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace qv::test {
namespace {

using namespace platform;

// Bar widths in these tests follow 32 + 300 × the rating's share of the division, so an empty bar
// is 32 wide and a full one 332.
class PodiumTotalTest : public PodiumFixture {
protected:
    // Width of a stretched bar inside the 332-wide track.
    float Width(const Ref<RectTransform>& bar) { return Podium().ProgressRect->Size().x + bar->SizeDelta.x; }
    // The back bar runs ahead on a gain and the front bar shrinks on a loss; in both cases the
    // other one stays at the old rating.
    float Back() { return Width(Podium().NewProgressRect); }
    float Front() { return Width(Podium().OldProgressRect); }
    const std::string& Counter() { return Podium().RatingText->GetText(); }
    Vector2 Names(int column) { return Podium().NamesContainers[column]->AnchoredPosition; }
    bool On(const Ref<GameObject>& object) { return object->ActiveSelf(); }
    // Serves components by asking the object they sit on. Both overloads read the object's own
    // flag, so a true result says nothing about a hidden parent.
    template <class T>
    bool On(const Ref<T>& component) {
        return component->GetGameObject().ActiveSelf();
    }

    // Starts the bar's clock as well: the delays that tests count after Fill run from here,
    // without any call to Show.
    void Fill(const Json& record) {
        const GameCommand command = Command(record);
        Podium().SetInfo(command.Position, command);
    }

    // Ann's division runs from 1000 to 1100.
    Json WithAnn(int before, int after, int diff) {
        // The three numbers are written as given and nothing ties them together, so the caller
        // keeps after − before equal to diff.
        Json record = RatingRecord();
        record["users"]["1"]["rating"] = before;
        record["updated_users"]["1"]["rating"] = after;
        record["updated_users"]["1"]["rating_diff"] = diff;
        return record;
    }

    static Json Booster(const std::string& code) { return {{"source", "booster"}, {"sourcex", code}, {"rating", 1}}; }
};

TEST_F(PodiumTotalTest, ChangesReadWithASignAndTheirColour) {
    // Zero counts as a change of its own kind: it takes the plus sign but stays white.
    const struct {
        int Value;
        const char* Text;
        Color PodiumTotal::*Colour;
    } cases[] = {{0, "+0", &PodiumTotal::WhiteColor},
                 {7, "+7", &PodiumTotal::GreenColor},
                 {-12, "-12", &PodiumTotal::RedColor},
                 {1500, "+1500", &PodiumTotal::GreenColor}};
    for (const auto& c : cases) {
        EXPECT_EQ(podium::ValueToString(c.Value), c.Text);
        EXPECT_EQ(Podium().ValueColor(c.Value), Podium().*c.Colour) << c.Value;
    }
    EXPECT_NE(Podium().WhiteColor, Podium().GreenColor);
    EXPECT_NE(Podium().RedColor, Podium().GreenColor);
}

TEST_F(PodiumTotalTest, TheBarStartsAtTheOldRatingAndCountsToTheNewOneAfterTwoSeconds) {
    // 1030 in 1000 to 1100 is a share of 0.3, so both bars start at 32 + 90 = 122; 1050 gives 32 +
    // 150 = 182 for the back bar at the end.
    Fill(WithAnn(1030, 1050, 20));
    EXPECT_TRUE(On(Podium().ProgressContainer));
    EXPECT_FALSE(On(Podium().PromoSeriesContainer));
    EXPECT_EQ(Podium().ProgressRect->Size().x, 332);
    EXPECT_NEAR(Back(), 122, 1e-3);
    EXPECT_NEAR(Front(), 122, 1e-3);
    EXPECT_EQ(Counter(), "1030 / 1100");
    // The record counts divisions and ranks from zero: division 1 reads as 2, and rank 4 as place
    // 5.
    EXPECT_EQ(Podium().PositionText->GetText(), "Silver, division 2: place 5");
    Advance(1.99);
    EXPECT_NEAR(Back(), 122, 1e-3);
    EXPECT_EQ(Counter(), "1030 / 1100");
    // The motion starts at 2 s and takes 0.5 s, so 2.25 s is its middle. The width gets a wide
    // tolerance because of the easing, while the counter already reads the middle value.
    Advance(0.26); // Half way, eased.
    EXPECT_NEAR(Back(), 152, 1.5);
    EXPECT_NEAR(Front(), 122, 1e-3);
    EXPECT_EQ(Counter(), "1040 / 1100");
    Advance(0.3);
    EXPECT_NEAR(Back(), 182, 1e-3);
    EXPECT_NEAR(Front(), 122, 1e-3);
    EXPECT_EQ(Counter(), "1050 / 1100");
}

TEST_F(PodiumTotalTest, ThePlaceInTheDivisionReadsInTheLanguageWithTheDivisionInLowerCase) {
    const std::pair<const char*, const char*> cases[] = {{"Russian", "Серебро, дивизион 2: место 5"},
                                                         {"Georgian", "ვერცხლი, დივიზიონი 2: ადგილი 5"}};
    for (const auto& [language, text] : cases) {
        // Set before Fill, because it is Fill that writes the text again in the new language.
        Service<Localization>().SetCurrentLanguage(language);
        Fill(WithAnn(1030, 1050, 20));
        EXPECT_EQ(Podium().PositionText->GetText(), text);
    }
}

TEST_F(PodiumTotalTest, ALossShrinksTheFrontBarWithTheLossSprite) {
    // SetInfo picks one of these two for the front bar by the direction of the change, so they
    // have to be there before Fill.
    Podium().ProgressPositiveSprite = GetSprite("gain bar");
    Podium().ProgressNegativeSprite = GetSprite("loss bar");
    Fill(WithAnn(1070, 1050, -20));
    EXPECT_EQ(Podium().OldProgressImage->GetSprite()->Name, "loss bar");
    // 1070 gives 32 + 210 = 242 and 1050 gives 182. The back bar keeps the old width, which leaves
    // the lost part visible behind the front one.
    EXPECT_NEAR(Back(), 242, 1e-3);
    EXPECT_NEAR(Front(), 242, 1e-3);
    EXPECT_EQ(Counter(), "1070 / 1100");
    Advance(2.6);
    EXPECT_NEAR(Back(), 242, 1e-3);
    EXPECT_NEAR(Front(), 182, 1e-3);
    EXPECT_EQ(Counter(), "1050 / 1100");
    // The same podium then takes a gain, which must bring the other sprite back.
    Fill(WithAnn(1030, 1050, 20));
    EXPECT_EQ(Podium().OldProgressImage->GetSprite()->Name, "gain bar");
}

TEST_F(PodiumTotalTest, BarsStayWithinTheTrackWhateverTheDivisionSays) {
    // Start is the width of both bars before the motion, Back and Front the widths after it. In
    // the fourth row the old rating is 1150 − 70 = 1080, so both start at 32 + 240 = 272; the new
    // one lies above 1100, so the back bar stops at 332.
    const struct {
        int Rating, Diff, Min, Max;
        float Start, Back, Front;
    } cases[] = {
        {1000, 0, 1000, 1100, 32, 32, 32},     // At the bottom.
        {1200, 0, 1000, 1100, 332, 332, 332},  // Above the top.
        {990, -40, 1000, 1100, 122, 122, 32},  // Fell below the bottom.
        {1150, 70, 1000, 1100, 272, 332, 272}, // Rose above the top.
        {1050, 20, 1100, 1100, 332, 332, 332}, // No span: full.
        {1050, 20, 1200, 1100, 332, 332, 332}, // Upside down: full.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rating);
        Json record = WithAnn(c.Rating - c.Diff, c.Rating, c.Diff);
        // These limits go into the profile after the game alone; the one before keeps 1000 to
        // 1100. With no span the bars are full from the start, so the new limits apply to the old
        // rating too, and no share is computed from a zero or negative span.
        record["updated_users"]["1"]["division_details"] = {{"min", c.Min}, {"max", c.Max}};
        Fill(record);
        EXPECT_NEAR(Back(), c.Start, 1e-3);
        EXPECT_NEAR(Front(), c.Start, 1e-3);
        Advance(2.6);
        EXPECT_NEAR(Back(), c.Back, 1e-3);
        EXPECT_NEAR(Front(), c.Front, 1e-3);
    }
}

TEST_F(PodiumTotalTest, TheCounterRoundsHalvesToEven) {
    // A float holds 1002.5 and 1003.5 exactly, so these are true ties: the first goes down to 1002
    // and the second up to 1004. Rounding halves upwards would give 1003 for the first.
    EXPECT_EQ(PodiumTotalAnimations::CounterText(1002.5f, 1100), "1002 / 1100");
    EXPECT_EQ(PodiumTotalAnimations::CounterText(1003.5f, 1100), "1004 / 1100");
    EXPECT_EQ(PodiumTotalAnimations::CounterText(1002.6f, 1100), "1003 / 1100");
}

TEST_F(PodiumTotalTest, DuringASeriesTheLocalPlayerSeesTheSeriesInsteadOfTheBar) {
    Json record = RatingRecord();
    // Having the series in the profile after the game is enough to swap the bar for the series
    // view.
    record["updated_users"]["1"].update(Series(3, 0, {1}));
    Fill(record);
    EXPECT_FALSE(On(Podium().ProgressContainer));
    EXPECT_TRUE(On(Podium().PromoSeriesContainer));
    // One win in the history fills the first mark, and the second is marked as the game to come.
    EXPECT_TRUE(Podium().PromoSeriesView->WinsDivision[0]->ActiveSelf());
    EXPECT_TRUE(Podium().PromoSeriesView->NextDivision[1]->ActiveSelf());
}

TEST_F(PodiumTotalTest, UpToThreeBoosterIconsAndTheRowGrowsWithTheCount) {
    // The width follows the number of boosters, not of icons: 20 + 20 × 4 = 100 for four boosters,
    // though three icons show.
    const struct {
        int Count;
        int Shown;
        float Width;
    } cases[] = {{4, 3, 100}, {2, 2, 60}, {1, 1, 40}};
    // The atlas knows booster_0 and the fallback but not booster_1, so the second icon has to take
    // the fallback.
    auto atlas = std::make_shared<SpriteAtlas>("test boosters");
    for (const char* name : {"booster_0", "booster_none"})
        atlas->Add(name, Drawing{{4, 4}, [](Painter&) {}});
    Podium().BoostersAtlas = atlas;
    // The counts go down on one podium, so each later case also proves that icons lit by the one
    // before are switched off.
    for (const auto& c : cases) {
        Json record = RatingRecord();
        for (int i = 0; i < c.Count; ++i)
            record["details"]["2"]["details"].push_back(Booster("booster_" + std::to_string(i)));
        Fill(record);
        // Boris is second: column 1, icons 3 to 5.
        EXPECT_TRUE(On(Podium().BoostersContainers[1]));
        EXPECT_EQ(Podium().BoostersContainers[1]->Size().x, c.Width);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(On(Podium().Boosters[3 + i]), i < c.Shown) << c.Count << " " << i;
        EXPECT_EQ(Podium().Boosters[3]->GetSprite()->Name, "booster_0");
        // With a single booster this icon is off, and its sprite is not this record's concern.
        if (c.Shown > 1)
            EXPECT_EQ(Podium().Boosters[4]->GetSprite()->Name, "booster_none"); // One the atlas does not draw.
    }
}

TEST_F(PodiumTotalTest, EarnedAchievementsFillTheIconsAndTheRowCountsThoseShown) {
    // Here the width follows the icons shown: 22 + 30 × 3 = 112. Six earned achievements stop at
    // five icons and 172, and a repeated id takes an icon each time.
    const struct {
        std::vector<std::string> Earned;
        int Shown;
        float Width;
    } cases[] = {
        {{"a1", "a2", "a3"}, 3, 112},
        {{"a1", "a9", "a3"}, 2, 82}, // The catalogue lacks a9.
        {{"a1", "a2", "a3", "a1", "a2", "a3"}, 5, 172},
        {{"a1"}, 1, 52},
    };
    for (const auto& c : cases) {
        Json record = RatingRecord();
        // Boris's entry comes first in the list; the first icon must still be Ann's first_win and
        // not his marathon.
        record["user_achievements"].push_back({{"user_id", "u-Boris"}, {"achievement_id", "a2"}});
        for (const std::string& id : c.Earned)
            record["user_achievements"].push_back({{"user_id", "u-Ann"}, {"achievement_id", id}});
        Fill(record);
        EXPECT_TRUE(On(Podium().AchievementsIconsContainer));
        EXPECT_FALSE(On(Podium().NoAchievementsIcon));
        EXPECT_EQ(Podium().AchievementsIconsContainer->Size().x, c.Width);
        // Icons are packed from the left: the unknown a9 leaves no gap, and a3 moves up to the
        // second place.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(On(Podium().AchievementsIcons[i]), i < c.Shown) << i;
        EXPECT_EQ(Podium().AchievementsIcons[0]->Achivment->GetSprite()->Name, "first_win");
    }
    EXPECT_TRUE(Logs.Contains("AchivmentView. achivment is NULL! id: a9"));

    Fill(RatingRecord());
    EXPECT_TRUE(On(Podium().NoAchievementsIcon));
    EXPECT_FALSE(On(Podium().AchievementsIconsContainer));
    // The catalogue now returns a null list. An earned achievement then ends in the same
    // placeholder as none at all.
    Catalogue().Loaded = false;
    Json record = RatingRecord();
    record["user_achievements"].push_back({{"user_id", "u-Ann"}, {"achievement_id", "a1"}});
    Fill(record);
    EXPECT_TRUE(On(Podium().NoAchievementsIcon));
    EXPECT_FALSE(On(Podium().AchievementsIcons[0]));
}

// One pedestal's expected look after a single change to the neutral record.
struct BlockCase {
    const char* Name;
    int Seat;
    std::function<void(Json&)> Change;
    // Height of the name block, which depends on what is shown with it.
    float NameY;
    bool Points;
    // Null where the points line is hidden; the text and colour are then not checked.
    const char* Text;
    Color PodiumTotal::*Colour;
    bool Promo, Jump, Deflation;
};

TEST_F(PodiumTotalTest, EachPedestalShowsWhatTheGameChangedForThatPlayer) {
    // The inner function copies seat and after, since it is called long after this one has
    // returned and references to them would dangle.
    const auto rating = [](int seat, int after) {
        return [=](Json& r) { r["updated_users"][std::to_string(seat)]["rating"] = after; };
    };
    // These records leave rating_diff at 0, so the points come from the two profiles: 1042 − 1030
    // reads as +12. In a deflation game the colour is red whatever the sign, and an unchanged
    // rating reads as 0 without the plus.
    const BlockCase cases[] = {
        {"gain", 2, rating(2, 1042), -84.3f, true, "+12", &PodiumTotal::GreenColor, false, false, false},
        {"no change", 2, rating(2, 1030), -84.3f, true, "+0", &PodiumTotal::WhiteColor, false, false, false},
        {"loss", 2, rating(2, 1018), -84.3f, true, "-12", &PodiumTotal::RedColor, false, false, false},
        {"deflation, no change", 2, [](Json& r) { r["updated_users"]["2"]["deflation_game"] = 1; }, -60, true, "0",
         &PodiumTotal::RedColor, false, false, true},
        {"deflation, gain", 2,
         [](Json& r) {
             r["updated_users"]["2"]["deflation_game"] = 1;
             r["updated_users"]["2"]["rating"] = 1035;
         },
         -60, true, "+5", &PodiumTotal::RedColor, false, false, true},
        {"protected", 2,
         [](Json& r) {
             // The league goes up as well, to show that protection hides the jump block along with
             // the points.
             r["total"]["2"]["protected"] = 1;
             r["updated_users"]["2"]["league"] = 3;
         },
         -84.3f, false, nullptr, nullptr, false, false, false},
        {"another's series", 2, [](Json& r) { r["updated_users"]["2"].update(Series(3, 0, {})); }, -36.4f, false,
         nullptr, nullptr, true, false, false},
        {"own series", 1, [](Json& r) { r["updated_users"]["1"].update(Series(3, 0, {})); }, -84.3f, false, nullptr,
         nullptr, false, false, false},
        {"league up", 2, [](Json& r) { r["updated_users"]["2"]["league"] = 3; }, -44.4f, false, nullptr, nullptr, false,
         true, false},
    };
    int scene = 0;
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Blocks that a case shows stay shown: each case on a podium of its own.
        Build([&] { Screens = PodiumScreens::BuildEndScreens(ui::AddCanvas("Canvas " + std::to_string(++scene))); });
        Json record = RatingRecord();
        c.Change(record);
        Fill(record);
        // The neutral record gives each seat the place of its own number, so the seat leads
        // straight to the column.
        const int column = c.Seat - 1;
        EXPECT_NEAR(Names(column).y, c.NameY, 1e-4);
        EXPECT_EQ(On(Podium().PointsChanges[column]), c.Points);
        if (c.Text) {
            EXPECT_EQ(Podium().PointsChanges[column]->GetText(), c.Text);
            EXPECT_EQ(Podium().PointsChanges[column]->GetColor(), Podium().*c.Colour);
        }
        EXPECT_EQ(On(Podium().PromoBlocks[column]), c.Promo);
        EXPECT_EQ(On(Podium().JumpBlocks[column]), c.Jump);
        EXPECT_EQ(On(Podium().DeflationBlocks[column]), c.Deflation);
        EXPECT_EQ(On(Podium().DeflationArrows[column]), c.Deflation);
        EXPECT_EQ(Podium().Usernames[column]->GetText(), c.Seat == 1 ? "Ann" : "Boris");
    }
}

TEST_F(PodiumTotalTest, AJumpNamesTheNewLeagueAndDivisionInTheJumpsColour) {
    // Clara starts in league 2, division 1, and higher numbers are better in both. A league change
    // decides the direction alone: league 3 with division 0 is still a rise. Within the same
    // league the division decides, and the league's name keeps its own colour through the tag
    // while the division takes the jump's.
    const struct {
        int League, Division;
        const char* Text;
        Color PodiumTotal::*Colour;
        float Arrow;
    } cases[] = {
        {3, 0, "Gold, Division 1", &PodiumTotal::GreenColor, 0},
        {1, 2, "Bronze, Division 3", &PodiumTotal::RedColor, 180},
        {2, 2, "<color=#EDF6FE>Silver,</color> Division 3", &PodiumTotal::GreenColor, 0},
        {2, 0, "<color=#EDF6FE>Silver,</color> Division 1", &PodiumTotal::RedColor, 180},
        {3, 0, "Gold, Division 1", &PodiumTotal::GreenColor, 0},
    };
    // All cases share one podium, and the first returns at the end, so the arrow has to turn back
    // from 180 to 0 after a fall.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Json record = RatingRecord();
        record["updated_users"]["3"]["league"] = c.League;
        record["updated_users"]["3"]["division"] = c.Division;
        Fill(record);
        EXPECT_EQ(Podium().JumpLeagueNames[2]->GetText(), c.Text);
        EXPECT_EQ(Podium().JumpLeagueNames[2]->GetColor(), Podium().*c.Colour);
        EXPECT_NEAR(Podium().JumpArrows[2]->GetTransform().LocalEulerAngles().z, c.Arrow, 1e-3);
        EXPECT_EQ(Podium().JumpLeagues[2]->GetSprite()->Name, podium::LeagueMarkName(static_cast<QLeague>(c.League)));
    }
}

TEST_F(PodiumTotalTest, TheTotalsRowShowsOnlyWhenTheLocalPlayersStandingDidNotChange) {
    // Any change of standing, or a special kind of game, for the local seat hides the row; each
    // case makes one such change.
    const struct {
        const char* Name;
        std::function<void(Json&)> Change;
        bool Shown;
    } cases[] = {
        {"plain", [](Json&) {}, true},
        {"protected", [](Json& r) { r["total"]["1"]["protected"] = 1; }, false},
        {"series", [](Json& r) { r["updated_users"]["1"].update(Series(3, 0, {})); }, false},
        {"deflation", [](Json& r) { r["updated_users"]["1"]["deflation_game"] = 1; }, false},
        {"division", [](Json& r) { r["updated_users"]["1"]["division"] = 2; }, false},
        {"league", [](Json& r) { r["updated_users"]["1"]["league"] = 1; }, false},
    };
    for (const auto& c : cases) {
        Json record = RatingRecord();
        // Assigned before the case's change, because it replaces the whole entry and would wipe
        // out a "protected" set earlier.
        record["total"]["1"] = {{"rating", -7}, {"chips", 150}};
        c.Change(record);
        Fill(record);
        EXPECT_EQ(On(Podium().RatingGroup), c.Shown) << c.Name;
        // The texts are written even when the row is hidden, and come from the record's total: the
        // two ratings are equal here, yet it reads -7.
        EXPECT_EQ(Podium().RatingTotalValue->GetText(), "Rating: -7");
        EXPECT_EQ(Podium().ChipsTotalValue->GetText(), "Chips: +150");
    }
}

TEST_F(PodiumTotalTest, TheAdOfferIsTheLocalPlayersAndMovesTheNameBlockEvenWithoutAVideo) {
    // The button needs permission, the local seat's position and a ready video. The shift of the
    // name block needs just the first two, as the second row shows.
    const struct {
        bool Allowed;
        int Position;
        bool Ready;
        bool Button;
        float X;
    } cases[] = {{true, 1, true, true, -45},
                 {true, 1, false, false, -45},
                 {true, 2, true, false, 0},
                 {false, 1, true, false, 0}};
    for (const auto& c : cases) {
        // Set before Fill, since the button is decided while the record is being read.
        Ads().Ready = c.Ready;
        Json record = RatingRecord();
        // A refusal is expressed by leaving the key out, not by a zero.
        if (c.Allowed)
            record["is_reward_ads_allowed"] = 1;
        record["reward_ads_position"] = c.Position;
        Fill(record);
        EXPECT_EQ(On(Podium().AdsBonusButtons[0]), c.Button) << c.Allowed << c.Position << c.Ready;
        EXPECT_EQ(Names(0).x, c.X);
        // An offer meant for seat 2 does not appear on that player's pedestal either.
        EXPECT_FALSE(On(Podium().AdsBonusButtons[1]));
        EXPECT_EQ(Names(1).x, 0);
    }
}

TEST_F(PodiumTotalTest, TheAdButtonAsksForAVideoAndReportsItsResult) {
    // Has to run before the first Fill: without a record the call is logged and no video is
    // requested.
    Podium().ShowAdsBonus();
    EXPECT_TRUE(Logs.Contains("ShowAdsBonus before SetInfo; ignored"));
    EXPECT_TRUE(Ads().Placements.empty());

    Ads().Ready = true;
    Json record = RatingRecord();
    record["is_reward_ads_allowed"] = 1;
    record["reward_ads_position"] = 1;
    Fill(record);
    ASSERT_TRUE(On(Podium().AdsBonusButtons[0]));
    Podium().ShowAdsBonus();
    // The button goes away on the request, without waiting for the video's result.
    EXPECT_FALSE(On(Podium().AdsBonusButtons[0]));
    EXPECT_EQ(Ads().Placements, std::vector<std::string>{"podium"});
    // The fake keeps the callback after a call, so one request can report both outcomes.
    Ads().Finish(false);
    Ads().Finish(true);
    EXPECT_TRUE(Logs.Contains("PodiumTotal ShowRewardedAd result: False"));
    EXPECT_TRUE(Logs.Contains("PodiumTotal ShowRewardedAd result: True"));
}

TEST_F(PodiumTotalTest, TheAdBonusSplitsTheChangeAndRerunsTheBarFromBeforeTheBonus) {
    Podium().ApplyAdsBonus(Command(RatingRecord()));
    EXPECT_TRUE(Logs.Contains("ApplyAdsBonus before SetInfo; ignored"));

    // The final 1055 already contains the bonus: a change of 25 is split into 15 from the game and
    // 10 from the video.
    Json record = WithAnn(1030, 1055, 25);
    record["is_reward_ads_allowed"] = 1;
    record["reward_ads_position"] = 1;
    Fill(record);
    // Lets the first run of the bar end, so that the return to the rating before the bonus can be
    // seen.
    Advance(3);
    EXPECT_EQ(Names(0).x, -45);
    const struct {
        int Bonus;
        const char* Text;
    } cases[] = {{10, "+15 <color=#C5FCA9>+10</color>"}, {0, "+25 <color=#C5FCA9>+0</color>"}};
    for (const auto& c : cases) {
        // A copy for each case, so the first bonus does not reach the second, whose record has no
        // bonus entry at all and must read as +0.
        Json ads = record;
        if (c.Bonus)
            ads["details"]["1"]["details"] = {{{"source", "bonus"}, {"sourcex", "ads"}, {"rating", c.Bonus}}};
        Podium().ApplyAdsBonus(Command(ads));
        EXPECT_EQ(Podium().PointsChanges[0]->GetText(), c.Text);
        EXPECT_EQ(Podium().PointsChanges[0]->GetColor(), Podium().GreenColor);
        // The total line takes the same split, although the record's own total still says 0.
        EXPECT_EQ(Podium().RatingTotalValue->GetText(), std::string("Rating: ") + c.Text);
        // With the bonus applied the offer is over, and the name block returns from -45 to the
        // middle.
        EXPECT_EQ(Names(0).x, 0);
        // The counter goes back to before the bonus and counts up again after 0.3 s.
        const std::string from = std::to_string(1055 - c.Bonus) + " / 1100";
        // The restart shows on the next step, not inside ApplyAdsBonus.
        Step();
        EXPECT_EQ(Counter(), from);
        Advance(0.29);
        EXPECT_EQ(Counter(), from);
        Advance(0.27);
        // Without a bonus the counter has nowhere to go, so that case just asks for some text.
        EXPECT_NE(Counter(), c.Bonus ? from : "");
        Advance(0.3);
        EXPECT_EQ(Counter(), "1055 / 1100");
        // The back bar ends at 1055, width 197. The front one stays at 1030, width 122: the rating
        // before the game, not the 1045 before the bonus.
        EXPECT_NEAR(Back(), 32 + 0.55f * 300, 1e-3);
        EXPECT_NEAR(Front(), 32 + 0.30f * 300, 1e-3);
    }
}

TEST_F(PodiumTotalTest, ShowRaisesTheTitleThenThePedestalsOneAfterAnother) {
    const float h = CameraScaler::GetHeightInUnitExpand();
    // Both ways of showing run on one podium, so the second must first put the title and pedestals
    // back to their starting values.
    for (const bool rooms : {false, true}) {
        SCOPED_TRACE(rooms);
        Fill(RatingRecord());
        rooms ? Podium().ShowRooms() : Podium().Show();
        PodiumTotalAnimations& m = Motion();
        const auto height = [](const Ref<RectTransform>& place) { return place->SizeDelta.y; };
        // The title is put in its starting place at once but stays hidden until shortly after.
        EXPECT_EQ(m.ResultTitle->AnchoredPosition.y, 38);
        EXPECT_FALSE(m.ResultTitle->GetGameObject().ActiveSelf());
        Advance(0.34);
        EXPECT_TRUE(m.ResultTitle->GetGameObject().ActiveSelf());
        EXPECT_TRUE(m.ButtonBack->ActiveSelf());
        EXPECT_EQ(m.ButtonNewGame->ActiveSelf(), !rooms);
        Advance(0.49); // 0.83 s
        EXPECT_NEAR(m.ResultTitle->AnchoredPosition.y, 38, 1e-3);
        Advance(0.51); // 1.34 s
        EXPECT_NEAR(m.ResultTitle->AnchoredPosition.y, h * 0.4093334f, 1e-3);
        Advance(0.7); // 2.04 s
        // The pedestals rise from 10 in the order of places, about 0.25 s apart. Each is checked
        // just before it starts and just after it ends, so a shift of a few hundredths of a second
        // in a delay fails here.
        EXPECT_EQ(height(m.Place1Rect), 10);
        Advance(0.25); // 2.29 s
        EXPECT_EQ(height(m.Place2Rect), 10);
        Advance(0.02); // 2.31 s
        // In rooms the first pedestal is taller; the other two are the same in both.
        EXPECT_NEAR(height(m.Place1Rect), rooms ? 224 : 176, 1e-3);
        Advance(0.23); // 2.54 s
        EXPECT_EQ(height(m.Place3Rect), 10);
        Advance(0.02); // 2.56 s
        EXPECT_NEAR(height(m.Place2Rect), 96, 1e-3);
        Advance(0.25);
        EXPECT_NEAR(height(m.Place3Rect), 48, 1e-3);
        EXPECT_NEAR(m.PodiumRect->AnchoredPosition.y, 0, 1e-3);
        EXPECT_NEAR(m.Blackout->GetColor().a, 1, 1e-3);
    }
}

TEST_F(PodiumTotalTest, AfterLoadingTheTitleStandsAtOnceAndThePedestalsComeSooner) {
    const float h = CameraScaler::GetHeightInUnitExpand();
    Fill(RatingRecord());
    Podium().ShowAfterLoading();
    PodiumTotalAnimations& m = Motion();
    // No step has run yet: the title is in its final place and there is no fade.
    EXPECT_TRUE(m.ResultTitle->GetGameObject().ActiveSelf());
    EXPECT_NEAR(m.ResultTitle->AnchoredPosition.y, h * 0.4093334f, 1e-3);
    EXPECT_FALSE(m.Blackout->GetGameObject().ActiveSelf());
    Advance(0.26);
    EXPECT_TRUE(m.ButtonNewGame->ActiveSelf());
    // 1.14 s in all; after the ordinary Show the first pedestal is not up until about 2.3 s.
    Advance(0.88);
    EXPECT_NEAR(m.Place1Rect->SizeDelta.y, 176, 1e-3);
    Advance(0.6);
    EXPECT_NEAR(m.Place3Rect->SizeDelta.y, 48, 1e-3);
    EXPECT_NEAR(m.LabelPlace->AnchoredPosition.y, h * 0.3162f, 1e-3);
}

TEST_F(PodiumTotalTest, TheScoreListSlideMovesTheWholePodiumUpAndBack) {
    Fill(RatingRecord());
    Podium().Show();
    // The last pedestal stops by about 2.8 s, so the slide starts from a podium at rest.
    Advance(3);
    Podium().ShowScoreList();
    Advance(0.42);
    EXPECT_NEAR(Motion().Container->AnchoredPosition.y, 432, 1e-3);
    Podium().HideScoreList();
    // Read before any step: hiding jumps from 432 to 296 by itself and then slides from there to
    // 0.
    EXPECT_EQ(Motion().Container->AnchoredPosition.y, 296);
    Advance(0.42);
    EXPECT_NEAR(Motion().Container->AnchoredPosition.y, 0, 1e-3);
}

TEST_F(PodiumTotalTest, AFreeRoomShowsChipsAndSinglePlayerOnlyNames) {
    const struct {
        int Room;
        const char* Place;
        bool Chips;
    } cases[] = {{2, "You took second place in the room", true}, {3, "You took second place against the bots", false}};
    for (const auto& c : cases) {
        Json record = RatingRecord();
        record["roomtype"] = c.Room;
        // Seat 2 wins, so Boris and his 300 chips belong in column 0 and Ann in column 1: columns
        // go by place, not by seat.
        record["result"] = {{"1", 2}, {"2", 1}, {"3", 3}};
        // Both rooms get chips in the record, so in room 3 it is the room type that hides them,
        // not a lack of data.
        record["total"]["1"]["chips"] = -150;
        record["total"]["2"]["chips"] = 300;
        Fill(record);
        EXPECT_EQ(Podium().PlaceLabel->GetText(), c.Place);
        EXPECT_EQ(Podium().ResultLabel->GetText(), "Game over");
        EXPECT_EQ(Podium().Usernames[0]->GetText(), "Boris");
        EXPECT_EQ(Podium().Usernames[1]->GetText(), "Ann");
        EXPECT_EQ(On(Podium().ChipsChanges[0]), c.Chips);
        EXPECT_EQ(On(Podium().ChipsIcons[0]), c.Chips);
        EXPECT_FALSE(On(Podium().PointsChanges[0]));
        EXPECT_FALSE(On(Podium().ProgressContainer) || On(Podium().BotInfoGroup) || On(Podium().NewGameButton));
        EXPECT_EQ(Podium().PlaceGroups[0]->Spacing, 12);
        if (c.Chips) {
            EXPECT_EQ(Podium().ChipsChanges[0]->GetText(), "+300");
            EXPECT_EQ(Podium().ChipsChanges[0]->GetColor(), Podium().GreenColor);
            EXPECT_EQ(Podium().ChipsChanges[1]->GetText(), "-150");
            EXPECT_EQ(Podium().ChipsChanges[1]->GetColor(), Podium().RedColor);
        }
    }
}

TEST_F(PodiumTotalTest, ASeatWithoutAPlaceOrARecordFillsNothingAndTheRestStands) {
    Json record = RatingRecord();
    // Place 5 has no pedestal, and seat 3 has a place but loses its profile below. Either one
    // skips that seat and leaves a log line.
    record["result"] = {{"1", 1}, {"2", 5}, {"3", 3}};
    record["users"].erase("3");
    // A marker text: a column that still has it was not touched by Fill.
    for (int c = 0; c < 3; ++c)
        Podium().Usernames[c]->SetText("empty");
    Fill(record);
    EXPECT_EQ(Podium().Usernames[0]->GetText(), "Ann");
    EXPECT_EQ(Podium().Usernames[1]->GetText(), "empty");
    EXPECT_EQ(Podium().Usernames[2]->GetText(), "empty");
    EXPECT_TRUE(Logs.Contains("seat 2 has no place on the podium"));
    EXPECT_TRUE(Logs.Contains("the final record has no user of seat 3"));

    // Without the local seat's profiles: the title and the place only.
    record = RatingRecord();
    // The result entry stays, and that is enough for the title and the place.
    record["updated_users"].erase("1");
    record["total"].erase("1");
    Fill(record);
    EXPECT_EQ(Podium().ResultLabel->GetText(), "Victory!");
    EXPECT_EQ(Podium().PlaceLabel->GetText(), "You took first place");
    EXPECT_FALSE(On(Podium().ProgressContainer));
    EXPECT_FALSE(On(Podium().BotInfoGroup));

    // No place text is known for this room type, so the label keeps what it had.
    record["roomtype"] = 7;
    Podium().PlaceLabel->SetText("kept");
    Fill(record);
    EXPECT_EQ(Podium().PlaceLabel->GetText(), "kept");
}

TEST_F(PodiumTotalTest, EachPedestalShowsItsPlayersFaceAndFinalTotalByPlace) {
    Json record = RatingRecord();
    // Seat 3 comes first, so its 1005 belongs over column 0; seat 1 follows with 640 and seat 2
    // with -85. The totals arrive as strings and may be negative.
    record["result"] = {{"1", 2}, {"2", 3}, {"3", 1}};
    record["score_list"] = {{"complete", "true"}, {"total", {{"1", "640"}, {"2", "-85"}, {"3", "1005"}}}};
    ASSERT_TRUE(Podium().Portraits);
    const PodiumPortraits& portraits = *Podium().Portraits;
    // Fill has to switch these off again, or an old face would cover the default one.
    for (const auto& avatar : portraits.Avatars)
        avatar->Image->GetGameObject().SetActive(true); // As a previous game left it.
    Fill(record);
    EXPECT_EQ(portraits.Scores[0]->GetText(), "1005 points");
    EXPECT_EQ(portraits.Scores[1]->GetText(), "640 points");
    EXPECT_EQ(portraits.Scores[2]->GetText(), "-85 points");
    for (const auto& avatar : portraits.Avatars) {
        // Nobody has a picture: the default one shows.
        EXPECT_FALSE(avatar->Image->GetGameObject().ActiveSelf());
        const Image* under = avatar->BoundingBox->GetGameObject().Find("Default")->GetComponent<Image>();
        ASSERT_TRUE(under && under->GetGameObject().ActiveSelf());
        EXPECT_TRUE(under->GetSprite());
    }
}

TEST_F(PodiumTotalTest, TheDemoRecordsFillTheirPodiums) {
    for (const char* name :
         {"rating", "rating-deflation", "promo-start", "promo-win", "promo-lose", "free-room", "single-player"}) {
        const GameCommand command = PodiumDemo::Record(name);
        // With a table size of 0 the loop below would check nothing and pass.
        ASSERT_GT(command.TableSize, 0) << name;
        Podium().SetInfo(command.Position, command);
        for (int c = 0; c < command.TableSize; ++c)
            EXPECT_FALSE(Podium().Usernames[c]->GetText().empty()) << name << " " << c;
    }
    // One look at the log covers all the records: no seat in them was left without a pedestal.
    EXPECT_FALSE(Logs.Contains("has no place"));
}

} // namespace
} // namespace qv::test
