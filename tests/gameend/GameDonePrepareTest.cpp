/*
 * Checks the screen shown when a game is done and the promotion screens that may follow it, both
 * their timing and their texts. The timing tests open the prepare screen, move a stopwatch to
 * chosen moments and compare scale, alpha and position with worked values; a way out then leads to
 * the podium or to one of three promotion screens. The text tests change a fixed game record, pass
 * it as a command to a screen and read the labels, without playing any animation.
 */
#include "PodiumFixture.h"
#include "core/screen/CameraScaler.h"
#include "platform/ui/text/RichText.h"

namespace qv::test {
namespace {

using namespace platform;

class GameDonePrepareTest : public PodiumFixture {
protected:
    GameDonePrepare& Prepare() { return *Screens.Prepare; }
    // Hides the fixture's own Motion, which belongs to the podium; PodiumOn therefore has to name
    // PodiumFixture.
    GameDonePrepareAnimations& Motion(GameDonePrepare& screen) { return *screen.Animations; }
    float TitleScale(GameDonePrepare& screen) { return Motion(screen).ResultTitle->LocalScale().x; }
    float ContentAlpha(GameDonePrepare& screen) { return Motion(screen).ContentGroup->Alpha(); }
    float BlackoutAlpha(GameDonePrepare& screen) { return Motion(screen).Blackout->GetColor().a; }
    float TitleY(GameDonePrepare& screen) { return Motion(screen).ResultTitle->AnchoredPosition.y; }
    bool ContainerOn(GameDonePrepare& screen) { return Motion(screen).Container->ActiveSelf(); }
    bool PodiumOn() { return PodiumFixture::Motion().Container->GetGameObject().ActiveSelf(); }

    // Lets time pass up to `time` after `_start`.
    void At(double time) {
        // Advance takes a span, so the time already counted is taken off: At(0.6) and then
        // At(0.65) moves the clock by 0.05 s.
        Advance(time - _elapsed);
        _elapsed = time;
    }
    // Resets the test's stopwatch alone; animations under way go on from where they are.
    void Restart() { _elapsed = 0; }

    // Leaves the stopwatch at 0 at the moment the opening begins, so times passed to At afterwards
    // count from there.
    void Open() {
        Prepare().SetGameDonePrepare(Command(RatingRecord()));
        Prepare().ShowPrepare();
        Restart();
    }

private:
    double _elapsed = 0;
};

TEST_F(GameDonePrepareTest, TheOpeningScalesTheTitleFadesTheContentAndDimsLinearly) {
    Open();
    // Read before any time passes: ShowPrepare sets the starting values itself, so no frame shows
    // the title at full size.
    EXPECT_EQ(TitleScale(Prepare()), 0.1f);
    EXPECT_EQ(ContentAlpha(Prepare()), 0);
    EXPECT_TRUE(ContainerOn(Prepare()) && Motion(Prepare()).Blackout->GetGameObject().ActiveSelf());
    // The title rises from 0.1 to 1.05 in 1/6 s, so halfway it is (0.1 + 1.05) / 2 = 0.575, then
    // settles to 1 by 0.2 s, passing 1.025 after 1/60 s. The content fades in from 0.2 to 0.25 s,
    // half done at 0.225. The blackout runs evenly over 0.5 s: (1/12) / 0.5 = 1/6.
    const struct {
        double Time;
        float Scale, Content, Blackout;
    } steps[] = {
        {1.0 / 12, 0.575f, 0, 1.0f / 6},       // Half of the rise, eased.
        {1.0 / 6, 1.05f, 0, 1.0f / 3},         // The peak.
        {1.0 / 6 + 1.0 / 60, 1.025f, 0, 0.3667f},
        {0.2, 1, 0, 0.4f},
        {0.225, 1, 0.5f, 0.45f},
        {0.25, 1, 1, 0.5f},
        {0.5, 1, 1, 1},
    };
    for (const auto& step : steps) {
        At(step.Time);
        EXPECT_NEAR(TitleScale(Prepare()), step.Scale, 2e-3) << step.Time;
        EXPECT_NEAR(ContentAlpha(Prepare()), step.Content, 2e-3) << step.Time;
        EXPECT_NEAR(BlackoutAlpha(Prepare()), step.Blackout, 2e-3) << step.Time;
    }
    EXPECT_TRUE(Logs.Contains("ShowPrepare Game Done Prepare"));
}

TEST_F(GameDonePrepareTest, ASecondShowDoesNothing) {
    Open();
    At(0.6);
    Prepare().ShowPrepare();
    Prepare().ShowImmediately();
    Step(2);
    // A restarted opening would have put the title back near 0.1 and the content at 0.
    EXPECT_EQ(TitleScale(Prepare()), 1);
    EXPECT_EQ(ContentAlpha(Prepare()), 1);
    EXPECT_EQ(Logs.Count("ShowPrepare "), 1);
    // An ignored call is not logged either, so the log counts real showings.
    EXPECT_EQ(Logs.Count("ShowImmediately "), 0);

    GameDonePrepare& promo = *Screens.PromoWin;
    promo.ShowImmediately();
    EXPECT_TRUE(promo.Showed && ContainerOn(promo));
    // ShowImmediately reaches the end values without any time passing.
    EXPECT_EQ(ContentAlpha(promo), 1);
    EXPECT_EQ(BlackoutAlpha(promo), 1);
    // The guard works in both directions: a screen shown at once does not play its opening
    // afterwards.
    promo.ShowPrepare();
    EXPECT_EQ(Logs.Count("ShowPrepare "), 1);
}

TEST_F(GameDonePrepareTest, EachWayOutMovesTheTitleAndBandAndActsPartWay) {
    const float h = CameraScaler::GetHeightInUnitExpand();
    // The values index next[] below, so both have to keep the same order; Podium is 0 and has no
    // next screen, hence the null there.
    enum Way { Podium, Start, Win, Lose };
    // Times count from the call that leaves the screen. Win and Lose share their numbers; against
    // Start their band is 64 higher and the title ends 32 higher, half of that.
    const struct {
        Way Leave;
        float ContentFade, Blur, TitleYEnd, Action;
    } ways[] = {
        {Podium, 0.11666667f, h, h * 0.4093334f, 0.53333336f},
        {Start, 0.5f, 400, 147.5f, 0.9166667f},
        {Win, 0.5f, 464, 179.5f, 0.9166667f},
        {Lose, 0.5f, 464, 179.5f, 0.9166667f},
    };
    // Each way on screens of its own: a screen is shown once.
    int scene = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(static_cast<int>(way.Leave));
        // Prepare() reads Screens, so from here on it means the newly built screen.
        Build([&] { Screens = PodiumScreens::BuildEndScreens(ui::AddCanvas("Canvas " + std::to_string(++scene))); });
        Open();
        // Past the 0.5 s of the opening; a way out asked for earlier would wait for its end and
        // shift the times below.
        At(0.6);
        GameDonePrepare* next[] = {nullptr, Screens.PromoStart, Screens.PromoWin, Screens.PromoLose};
        switch (way.Leave) {
        case Podium: Prepare().ToPodium(); break;
        case Start: Prepare().ToPromoStart(); break;
        case Win: Prepare().ToPromoWin(); break;
        case Lose: Prepare().ToPromoLose(); break;
        }
        Restart();
        // The podium way is judged by the podium's container, the others by the Showed flag of the
        // screen they lead to.
        const auto acted = [&] { return way.Leave == Podium ? PodiumOn() : next[way.Leave]->Showed; };
        At(way.ContentFade);
        EXPECT_NEAR(ContentAlpha(Prepare()), 0, 1e-4);
        // The action is caught between 0.02 s before and 0.02 s after its time: for the podium not
        // yet at 0.5133 s, but done at 0.5533 s.
        At(way.Action - 0.02);
        EXPECT_FALSE(acted());
        At(way.Action + 0.02);
        EXPECT_TRUE(acted());
        At(0.6);
        EXPECT_NEAR(TitleY(Prepare()), way.TitleYEnd, 0.05);
        if (way.Leave == Podium) {
            EXPECT_NEAR(Motion(Prepare()).BlurRect->SizeDelta.y, way.Blur, 0.05);
            // The title alone goes off, between 0.65 and 0.69 s; container and blackout are still
            // on at 2 s, as they remain behind the podium.
            At(0.65);
            EXPECT_TRUE(Motion(Prepare()).ResultTitle->GetGameObject().ActiveSelf());
            At(0.69);
            EXPECT_FALSE(Motion(Prepare()).ResultTitle->GetGameObject().ActiveSelf());
            At(2);
            EXPECT_TRUE(ContainerOn(Prepare()) && Motion(Prepare()).Blackout->GetGameObject().ActiveSelf());
        } else {
            At(0.93);
            EXPECT_TRUE(ContainerOn(Prepare()));
            At(0.97);
            EXPECT_NEAR(Motion(Prepare()).BlurRect->SizeDelta.y, way.Blur, 0.05);
            EXPECT_FALSE(ContainerOn(Prepare()));
            EXPECT_FALSE(Motion(Prepare()).Blackout->GetGameObject().ActiveSelf());
            EXPECT_EQ(BlackoutAlpha(Prepare()), 0);
            EXPECT_TRUE(ContainerOn(*next[way.Leave]));
        }
    }
    // The loop took each way once, on screens of its own, so each way out leaves one line in the
    // log.
    EXPECT_EQ(Logs.Count("ToPodium Game Done Prepare"), 1);
    EXPECT_EQ(Logs.Count("ToPromoWin Game Done Prepare"), 1);
}

TEST_F(GameDonePrepareTest, AWayOutAskedDuringTheOpeningStartsWhenItEnds) {
    Open();
    At(0.1);
    Prepare().ToPromoWin();
    // The opening ends at 0.5 s; the promotion screen shows 0.9167 s after that.
    At(1.3);
    EXPECT_FALSE(Screens.PromoWin->Showed);
    EXPECT_NEAR(ContentAlpha(Prepare()), 0, 1e-3);
    At(1.45);
    EXPECT_TRUE(Screens.PromoWin->Showed);
}

TEST_F(GameDonePrepareTest, ThePrepareScreenNamesThePlaceAndAMissingPlaceLeavesOnlyTheTitle) {
    Json record = RatingRecord();
    // The result maps a seat to its place; the user's seat is 1, so the place is 2.
    record["result"] = {{"1", 2}, {"2", 1}, {"3", 3}};
    Prepare().SetGameDonePrepare(Command(record));
    EXPECT_EQ(Prepare().ResultTitle->GetText(), "Game over");
    EXPECT_EQ(Prepare().Congratulations->GetText(), "You took second place");

    record["result"] = {{"1", 1}};
    Prepare().SetGameDonePrepare(Command(record));
    EXPECT_EQ(Prepare().ResultTitle->GetText(), "Victory!");
    EXPECT_EQ(Prepare().Congratulations->GetText(), "You took first place");

    // Three ways to have no place: the seat is absent, or its place is above 3 or below 1. The
    // title is still set, the other label keeps the marker text, and each case adds one line to
    // the log.
    for (const Json& places : {Json{{"2", 1}}, Json{{"1", 4}}, Json{{"1", 0}}}) {
        Prepare().Congratulations->SetText("unchanged");
        record["result"] = places;
        Prepare().SetGameDonePrepare(Command(record));
        EXPECT_EQ(Prepare().ResultTitle->GetText(), "Game over");
        EXPECT_EQ(Prepare().Congratulations->GetText(), "unchanged");
    }
    EXPECT_EQ(Logs.Count("seat 1 has no place on the podium"), 3);
}

TEST_F(GameDonePrepareTest, ThePromotionScreenNamesTheNewLeagueOrDivision) {
    GameDonePrepare& win = *Screens.PromoWin;
    // The fixed record has the user in league 2, division 1. A changed league wins over a changed
    // division, and a profile equal to the old one touches nothing. Divisions count from 0 but are
    // shown from 1, so 2 reads "Division 3". The league text takes the new profile's name, Anna,
    // while the division text has Ann.
    const struct {
        int League, Division;
        const char* Text;
        const char* Mark;
        const char* Division_;
    } cases[] = {
        {3, 0, "Congratulations, Anna! A new league", "league mark gold", "Division 1"},
        {3, 2, "Congratulations, Anna! A new league", "league mark gold", "Division 3"},
        {2, 2, "Congratulations, Ann! A new division", "league mark silver", "Division 3"},
        {2, 1, "before", "", "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Json record = RatingRecord();
        record["updated_users"]["1"] = Profile("Anna", 1100, c.League, c.Division);
        // Marker values let the last case tell an untouched label from one written with the same
        // text.
        win.Congratulations->SetText("before");
        win.DivisionName->SetText("before");
        win.LeagueMark->SetSprite(nullptr);
        win.SetGameDonePromoWin(Command(record));
        EXPECT_EQ(win.Congratulations->GetText(), c.Text);
        EXPECT_EQ(win.DivisionName->GetText(), c.Division_);
        EXPECT_EQ(win.LeagueMark->GetSprite() ? win.LeagueMark->GetSprite()->Name : "", c.Mark);
    }
    // Not reset inside the loop, so it holds what the cases left behind: league 2 reads Silver.
    EXPECT_EQ(win.LeagueName->GetText(), "Silver");
}

TEST_F(GameDonePrepareTest, ANameGoesIntoATermEscaped) {
    const std::string name = "<color=red>Eve</color>";
    Json record = RatingRecord();
    record["updated_users"]["1"] = Profile(name, 1100, 3, 0);
    Screens.PromoWin->SetGameDonePromoWin(Command(record));
    EXPECT_EQ(Screens.PromoWin->Congratulations->GetText(),
              "Congratulations, " + EscapeRichText(name) + "! A new league");
    // Guards the check above: if escaping returned the name unchanged, the comparison would pass
    // even for a raw name.
    EXPECT_NE(EscapeRichText(name), name);
}

TEST_F(GameDonePrepareTest, TheSeriesScreensShowTheSeriesAndTheLostOneHasOneMoreLoss) {
    Json record = RatingRecord();
    // update overwrites just the keys it is given, so the name Ann and the rest of the profile
    // stay.
    record["updated_users"]["1"].update(Series(5, 1, {}, 3));
    GameDonePrepare& start = *Screens.PromoStart;
    start.SetGameDonePromoStart(Command(record));
    EXPECT_EQ(start.Congratulations->GetText(), "Ann, a league series begins: win 3 of 5");
    // A league series lights the league group and leaves the division group off; the record
    // further down makes it a division series.
    EXPECT_TRUE(start.PromoSeriesView->PromoLegion->ActiveSelf());
    EXPECT_FALSE(start.PromoSeriesView->PromoDivision->ActiveSelf());
    EXPECT_TRUE(start.PromoSeriesView->NextLegion[0]->ActiveSelf());

    // Newest first: a win, then a loss.
    record["updated_users"]["1"].update(Series(3, 0, {0, 1}));
    GameDonePrepare& lose = *Screens.PromoLose;
    lose.SetGameDonePromoLose(Command(record));
    EXPECT_EQ(lose.Congratulations->GetText(), "Ann, the series is lost");
    const PromoSeriesView& view = *lose.PromoSeriesView;
    // Two results are recorded, yet three slots are lit: the screen for a lost series adds the
    // deciding loss itself. The slots read win, loss, loss, and two losses out of three end the
    // series.
    EXPECT_TRUE(view.WinsDivision[0]->ActiveSelf());
    EXPECT_TRUE(view.LoosesDivision[1]->ActiveSelf());
    EXPECT_TRUE(view.LoosesDivision[2]->ActiveSelf());
    // Division 1 of the fixed call: the hint asks for division 3.
    EXPECT_EQ(view.HintLabel->GetText(), "Series for division 3: win 2 of 3");
}

} // namespace
} // namespace qv::test
