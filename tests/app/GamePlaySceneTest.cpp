/*
 * Plays the "game play" scene from load to leave, mostly as an offline game against bots, through
 * the same buttons a user presses. The fixture stores a session and a profile, and records the
 * name of each scene as it loads. A test starts the table, usually waits until the deal is laid
 * out, then steps time on and checks the table, its overlays and the order of the loaded scenes.
 * Conditions with a varying delay are waited for with a limit, while fixed delays are passed with
 * Advance.
 */
#include "core/records/QSession.h"
#include "core/scenes/SceneNames.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"
#include "support/Fake.h"
#include "table/Quorvane.h"
#include "table/cards/Card.h"
#include "gameend/podium/PodiumTotal.h"
#include "gameend/podium/GameDonePrepare.h"
#include "gameend/scorelist/ScoreListControl.h"
#include "table/views/PlayerView.h"
#include "table/views/HidePopups.h"
#include "table/views/YourTurn.h"
#include "platform/ui/Canvases.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class GamePlaySceneTest : public ClientHarness {
protected:
    GamePlaySceneTest() {
        // Subscribed before a test loads its scene, so the table is the first entry of Loaded.
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { Loaded.push_back(name); });
        // Signed in before, so the main menu's session check keeps trying the absent back end instead of leaving.
        QSession session;
        session.UserId = "1";
        session.AccessToken = "token";
        Preferences().SetSession(session);
        Preferences().SetUserRating(UserRating(R"({"id":"1","username":"Ann"})"));
    }

    // The preferences must be set before the load, since they decide whether the table deals for
    // itself or waits for the back end. The step afterwards gives the new scene its first frame.
    void StartTable(bool offline) {
        if (offline) {
            Preferences().SetSingleplayerGameOptions("new");
            Preferences().SetSingleplayerEnabled(true);
        }
        Service<SceneManager>().LoadImmediate(SceneNames::GamePlay);
        Step();
    }

    // Table and UserHand dereference the instance unchecked, so they may be called only while the
    // table's scene is loaded. Fetch what is needed later before leaving it.
    static Quorvane& Table() { return *Quorvane::Instance; }
    static PlayerHand& UserHand() { return *Table().Players[0]->Hand; }

    // The user's hand once the deal has laid out all its cards face up.
    [[nodiscard]] bool StepUntilDealt() {
        return StepUntil(
            [] {
                // The size is tested first because all_of is true for an empty hand. Cards that
                // are still moving count as not dealt, so positions read afterwards are final.
                const auto& cards = UserHand().Cards();
                return cards.size() == 7 && std::ranges::all_of(cards, [](const Card* card) {
                           return card->IsOpened() && !card->IsAnimated();
                       });
            },
            20);
    }

    // The names in order of loading. Comparing the whole list also catches a detour through
    // another scene.
    std::vector<std::string> Loaded;
};

TEST_F(GamePlaySceneTest, TheStandInsKeepTheFirstTwoBuildIndexesAndTheTableComesNext) {
    const std::vector<std::string> names = Service<SceneManager>().Names();
    // Stops here if there are fewer than four names, as the range below would run past the end.
    ASSERT_GE(names.size(), 4u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 4),
                ElementsAre("start", "authorization", "game play", "main menu"));
}

TEST_F(GamePlaySceneTest, AnOfflineTableDealsTheUserAHandAcrossTheTableAndPlaysItsMusic) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    std::vector<float> xs;
    for (const Card* card : UserHand().Cards())
        xs.push_back(card->GetTransform().Position().x);
    // Seven cards fit the 776 units that the hand may span: each sits apart from the next.
    ASSERT_TRUE(std::ranges::is_sorted(xs));
    // Seven cards have six gaps, so a spread of more than 300 units means over 50 units a gap on
    // average. A hand piled up in one place would be sorted as well, and only this bound tells it
    // apart.
    EXPECT_GT(xs.back() - xs.front(), 300);
    for (int seat : {1, 2})
        EXPECT_EQ(Table().Players[seat]->Hand->Cards().size(), 7u) << seat;
    EXPECT_THAT(Fake<AudioRecorder>().PlayedNames(), Contains("game play music"));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(GamePlaySceneTest, WithoutTheOfflineFlagTheTableWaitsEmptyForTheBackEndsGame) {
    StartTable(false);
    // Long enough for an offline deal to have shown itself, so a hand that is still empty means
    // that none was started.
    Advance(15);
    EXPECT_THAT(UserHand().Cards(), IsEmpty());
    EXPECT_THAT(Loaded, ElementsAre("game play"));
}

TEST_F(GamePlaySceneTest, AnOfflineGameEndsOnThePodiumTwoSecondsAfterTheFinalRecordAndItsBackLeaves) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    auto* podium = dynamic_cast<PodiumTotal*>(Table().Podium.Get());
    ASSERT_TRUE(podium);
    // The table's reference and the object in the scene must be the same component, or the later
    // check of Showed would look at a screen nobody sees.
    EXPECT_EQ(Table().GameDonePrepare.Get(), Find("End Screens Canvas/Game Done Prepare").GetComponent<GameDonePrepare>());
    EXPECT_FALSE(podium->IsOpen());

    // The podium closes what lies over the table.
    Press("Table Canvas/Menu");
    Advance(0.5);
    ASSERT_TRUE(HidePopups::Instance->MenuAnimator->IsOpen());
    Table().FinishGame(1);
    ASSERT_TRUE(StepUntil([&] { return Logs.Contains("Podium RunJingle"); }, 30));
    // 1.9 seconds after the jingle the podium is still closed, and at 2.1 it is open, which
    // brackets the two seconds from both sides without depending on the exact frame.
    Advance(1.9);
    EXPECT_FALSE(podium->IsOpen());
    Advance(0.2);
    ASSERT_TRUE(podium->IsOpen());
    EXPECT_FALSE(HidePopups::Instance->MenuAnimator->IsOpen());
    EXPECT_TRUE(Logs.Contains("PodiumTotal SetInfo"));
    // The offline game shows no prepare screen.
    EXPECT_FALSE(Table().GameDonePrepare->Showed);
    // Gives the podium time to play in before its labels are read.
    Advance(3);
    EXPECT_EQ(podium->ResultLabel->GetText(), "Victory!");
    EXPECT_EQ(podium->PlaceLabel->GetText(), "You took first place against the bots");
    ASSERT_TRUE(Table().Players[0]->GetUserItem());
    // The user has won, so his name stands at index 0. Which bot comes second is left open, so the
    // other two names need only be filled in.
    EXPECT_EQ(podium->Usernames[0]->GetText(), Table().Players[0]->GetUserItem()->Username);
    for (int c = 1; c < 3; ++c)
        EXPECT_FALSE(podium->Usernames[c]->GetText().empty()) << c;
    EXPECT_FALSE(podium->NewGameButton->ActiveSelf());
    EXPECT_FALSE(podium->ProgressContainer->ActiveSelf());

    Press(*podium->Animations->ButtonBack);
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() >= 2u; }, 10));
    EXPECT_THAT(Loaded, ElementsAre("game play", "main menu"));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(GamePlaySceneTest, TheScoresButtonOpensTheScoreListThatTheFullStateFilled) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    auto& list = dynamic_cast<ScoreListControl&>(*Table().ScoreList);
    const ScoreListStyleView& view = *list.ScoreListStandard;
    // The user's column is not fixed, so his name may be in any of the three. The totals must read
    // "0", which shows that the state was written into the labels even before a deal has been
    // scored.
    std::vector<std::string> names, totals;
    for (int column = 0; column < 3; ++column) {
        names.push_back(view.Usernames[column]->GetText());
        totals.push_back(view.Totals[column]->GetText());
    }
    EXPECT_THAT(names, Contains(Table().Players[0]->GetUserItem()->Username));
    EXPECT_THAT(totals, ElementsAre("0", "0", "0"));
    EXPECT_LT(list.Animations->Container->AnchoredPosition.y, -500) << "below the screen until asked for";

    Press("Table Canvas/Scores");
    Advance(0.5);
    EXPECT_NEAR(list.Animations->Container->AnchoredPosition.y, 0, 1e-3);

}

TEST_F(GamePlaySceneTest, TheMenuButtonOpensTheMenuOverTheTableAndItsLeaveGoesToTheMainMenu) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    ASSERT_TRUE(HidePopups::Instance);
    // The coordinator of the overlays and the table must hold the same objects; otherwise one
    // would hide a panel while the other went on showing its own.
    EXPECT_EQ(HidePopups::Instance->UserMissedBlock.Get(), Table().UserMissedBlock.Get());
    EXPECT_EQ(HidePopups::Instance->ScoreList.Get(), Table().ScoreList.Get());
    EXPECT_TRUE(Table().DisconnectBlock);
    GameMenuAnimations& menu = *HidePopups::Instance->MenuAnimator;
    EXPECT_FALSE(menu.IsOpen());

    Press("Table Canvas/Menu");
    Advance(0.5);
    ASSERT_TRUE(menu.IsOpen());
    // Taken while the table still exists. The Ref turns false once its object is destroyed, which
    // is how the test sees below that the loading screen is gone; until then it would catch the
    // presses.
    const Ref<GameObject> loading = Table().LoadingScreen->GetGameObject();
    Press(*menu.GetGameObject().Find("Container/Buttons/Slot Leave/Leave"));
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 2; }, 10));
    EXPECT_THAT(Loaded, ElementsAre("game play", "main menu"));
    // Once the loading screen that covered the way has gone: select game, single player, a new game.
    ASSERT_TRUE(StepUntil([&] { return !loading; }, 5));
    for (const char* button : {"Canvas/Home/Container/Start", "Canvas/Select Game/Tabs/Tab3/Header",
                               "Canvas/Select Game/Tabs/Tab3/Clip/HideButtons/Buttons/New",
                               "Canvas/Singleplayer/Buttons/Start"}) {
        Press(button);
        // Each press opens what holds the next button, so the animation gets its time before the
        // next press.
        Advance(0.6);
    }
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 3; }, 10));
    EXPECT_EQ(Loaded.back(), "game play");
    EXPECT_TRUE(StepUntilDealt()) << "a new offline game";
}

TEST_F(GamePlaySceneTest, TheYourTurnBannerShowsTheUsersLineOverTheTableAndUnderTheMenu) {
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    YourTurn& banner = *Table().YourTurn;
    banner.Show(0);
    // Thirty frames let the line fade in, so its alpha can be checked near full.
    Step(30);
    const Text& line = *banner.Label;
    EXPECT_TRUE(line.GetGameObject().ActiveInHierarchy());
    EXPECT_THAT(line.GetText(), testing::HasSubstr(Table().Players[0]->GetUserItem()->Username));
    EXPECT_GT(line.GetColor().a, 0.9f);
    // The shaped line must have some width and still fit its box, so a long name may not run over
    // the edge.
    EXPECT_TRUE(line.Layout().Size.x > 0 && line.Layout().Size.x <= line.LocalRect().width);

    Press("Table Canvas/Menu");
    Advance(0.5);
    const auto order = Service<Canvases>().DrawOrder();
    // Gives a graphic's place in the draw order, where a smaller index is drawn earlier and so
    // lies underneath. Source ties each placed entry back to the graphic it came from.
    const auto at = [&](const Graphic* graphic) {
        return std::ranges::find(order, graphic, &PlacedGraphic::Source) - order.begin();
    };
    const Graphic* veil = HidePopups::Instance->MenuAnimator->GetGameObject().Find("Blackout")->GetComponent<Graphic>();
    EXPECT_LT(at(&line), at(veil)) << "the banner is drawn under the menu's veil";

    Advance(2.5);
    EXPECT_FALSE(banner.BlurImage->GetGameObject().ActiveSelf()) << "it has faded out";
}

// Started offline straight into a game, the user has no profile that the sign-in screen could use without a back end.
TEST_F(GamePlaySceneTest, LeavingAnOfflineGameWithoutAProfileGoesToTheSingleplayerSetup) {
    // Takes back what the fixture's constructor stored, and must do so before the table starts.
    Preferences().SetHasSession(false);
    Preferences().SetHasUserRating(false);
    StartTable(true);
    ASSERT_TRUE(StepUntilDealt());
    Press("Table Canvas/Menu");
    Advance(0.5);
    const Ref<GameObject> loading = Table().LoadingScreen->GetGameObject();
    Press(*HidePopups::Instance->MenuAnimator->GetGameObject().Find("Container/Buttons/Slot Leave/Leave"));
    // Waits for both: the new scene has loaded and the loading screen that covers it is gone.
    ASSERT_TRUE(StepUntil([&] { return !loading && Loaded.size() >= 2; }, 10));
    Advance(2);
    EXPECT_THAT(Loaded, ElementsAre("game play", "main menu"));
    // The main menu scene does load, but neither its home page nor the profile may show; the
    // single-player setup takes their place, and its start button works at once.
    EXPECT_FALSE(Find("Canvas/Home").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/User Profile").ActiveSelf());
    Press("Canvas/Singleplayer/Buttons/Start");
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 3; }, 10));
    EXPECT_EQ(Loaded.back(), "game play");
    EXPECT_TRUE(StepUntilDealt()) << "a new offline game";
    // The flag is good for one return only. Left set, it would send a later visit to the main menu
    // to the setup as well.
    EXPECT_FALSE(Preferences().BackToSingleplayer);
}

} // namespace
} // namespace qv::test
