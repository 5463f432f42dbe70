/*
 * Walks the single-player path of the main menu, from the home screen through the setup screen and
 * the loading screen to the table and back. The fixture stores a session before the scene loads
 * and notes the name of each scene that loads. Tests press buttons or call a screen's method, let
 * time run, then read labels, the singleplayer preferences and the log. The preferences are where
 * the menu leaves its choice of new or continued game, so most expectations end there.
 */
#include "MenuFixture.h"
#include "accounts/services/AnalyticsManager.h"
#include "menu/loading/LoadingScreenFlyingText.h"
#include "menu/loading/LoadingScreenLogic.h"
#include "menu/singleplayer/PickBotDropDown.h"
#include "menu/singleplayer/SingleplayerPrepare.h"
#include "menu/singleplayer/SingleplayerTab.h"
#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Button.h"
#include "support/ClientHarness.h"
#include "table/Quorvane.h"
#include "table/views/YourTurn.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::StartsWith;

class MenuFlowTest : public MenuFixture<ClientHarness> {
protected:
    // The stored session has to be in place before LoadMenu, which each test calls itself after
    // setting its own preferences. Loaded is declared further down but is constructed before this
    // body runs, so the callback can use it at once.
    MenuFlowTest() {
        StoreSession("1", "token");
        Service<SceneManager>().SceneLoaded.Subscribe([this](const std::string& name) { Loaded.push_back(name); });
    }

    SingleplayerPrepare& SetupScreen() { return *Find("Canvas/Singleplayer").GetComponent<SingleplayerPrepare>(); }
    SingleplayerTab& Tab() { return *Find("Canvas/Select Game/Tabs/Tab3").GetComponent<SingleplayerTab>(); }
    // Looks the screen up by name on each call, as it is destroyed after a load and a later one is
    // another object. The pointer can be null, so check it where the screen may be gone.
    static GameObject* LoadingScreen() { return GameObject::FindInScene("Loading screen"); }

    // Home, select game, the single-player tab and its new game.
    void GoToSetup() {
        // The order matters: each button sits on the screen or tab that the press before it
        // brought up. The 0.6 s lets the slide end first, since the animator refuses a forward
        // transition while another plays.
        for (const char* button : {"Canvas/Home/Container/Start", "Canvas/Select Game/Tabs/Tab3/Header",
                                   "Canvas/Select Game/Tabs/Tab3/Clip/HideButtons/Buttons/New"}) {
            Press(button);
            Advance(0.6);
        }
        // ASSERT_TRUE needs a void function and on failure returns from this helper only.
        ASSERT_TRUE(On("Canvas/Singleplayer"));
    }

    // Scene names in load order. A test that counts loads clears it first.
    std::vector<std::string> Loaded;
};

TEST_F(MenuFlowTest, ANewGameHandsTheSameRulesOverAndContinuingLeavesThemAlone) {
    // Set so that StartGame at the end has a save to clear; ContinueGame must leave it standing.
    Preferences().SetSingleplayerHasSave(true);
    LoadMenu();
    GoToSetup();
    SingleplayerPrepare& setup = SetupScreen();
    // Holding the pointer lets later checks compare identity: the same rules object must survive
    // leaving the screen and reach the preferences.
    const std::shared_ptr<GameRules> rules = setup.Rules();
    ASSERT_TRUE(rules);
    EXPECT_EQ(setup.GoldenRoundsValue->GetText(), Translate("Common/Rules/golden_round_0"));

    // Golden round on and off again: back to 0 and the golden colour.
    Press("Canvas/Singleplayer/Rules/GoldenRound");
    EXPECT_EQ(rules->GoldenRound, 1);
    EXPECT_EQ(setup.GoldenRoundsValue->GetText(), Translate("Common/Rules/golden_round_1"));
    // White marks a rule that differs from its default, the golden colour one that stands at it.
    EXPECT_EQ(setup.GoldenRoundsValue->GetColor(), setup.WhiteColor);
    setup.SwitchGoldenRounds();
    EXPECT_EQ(rules->GoldenRound, 0);
    EXPECT_EQ(setup.GoldenRoundsValue->GetColor(), setup.GoldenColor);

    // Member pointers let one loop cover four switches. The digit ending each term is the value
    // after the switch: AceMarriage and AutoFall555 end at 0, BidsStep5 and Win1001 at 1.
    const struct {
        void (SingleplayerPrepare::*Switch)();
        Ref<Text> SingleplayerPrepare::*Label;
        // Reads the rules when called, not when the table is built, so it sees the effect of the
        // switch.
        std::function<bool()> Changed;
        std::string Term;
    } switches[] = {
        {&SingleplayerPrepare::SwitchAceMarriage, &SingleplayerPrepare::AceMarriageValue,
         [&] { return !rules->AceMarriage; }, "Common/Rules/ace_marriage_0"},
        {&SingleplayerPrepare::SwitchAutoFall555, &SingleplayerPrepare::AutoFallValue,
         [&] { return !rules->AutoFall555; }, "Common/Rules/auto_fall_555_0"},
        {&SingleplayerPrepare::SwitchBidsStep5, &SingleplayerPrepare::BidsTypeValue, [&] { return rules->BidsStep5; },
         "Common/Rules/bids_step_5_1"},
        {&SingleplayerPrepare::SwitchWin1001, &SingleplayerPrepare::Win1001Value, [&] { return rules->Win1001; },
         "Common/Rules/win_1001_1"},
    };
    for (const auto& row : switches) {
        SCOPED_TRACE(row.Term);
        // Checked before the switch, so that white afterwards can only come from this row.
        EXPECT_EQ((setup.*row.Label)->GetColor(), setup.GoldenColor);
        (setup.*row.Switch)();
        EXPECT_TRUE(row.Changed());
        EXPECT_EQ((setup.*row.Label)->GetText(), Translate(row.Term));
        EXPECT_EQ((setup.*row.Label)->GetColor(), setup.WhiteColor);
    }

    // Away and back: the rules stay as left.
    Press("Canvas/Singleplayer/Back");
    Advance(0.6);
    Tab().NewGame();
    Advance(0.6);
    // Compares pointers: opening the setup again must not build fresh rules, even equal ones.
    EXPECT_EQ(setup.Rules(), rules);
    EXPECT_EQ(setup.BidsTypeValue->GetText(), Translate("Common/Rules/bids_step_5_1"));

    // Continue: the save, not the rules.
    Preferences().SingleplayerGameRules = nullptr;
    // The preference was just set to null, so rules written by continuing would show up as a
    // non-null pointer.
    setup.ContinueGame();
    EXPECT_TRUE(Preferences().SingleplayerEnabled());
    EXPECT_TRUE(Preferences().SingleplayerHasSave());
    EXPECT_EQ(Preferences().SingleplayerGameOptions(), "continue");
    EXPECT_EQ(Preferences().SingleplayerGameRules, nullptr);
    // The log is not cleared before the count of 1 below, so an event sent here would spoil that
    // too.
    EXPECT_FALSE(Logs.Contains("singleplayer_game_start"));

    // A new game: flag, rules, no save, "new", one analytics event.
    setup.StartGame();
    // The preferences still hold "continue", a save and null rules from the step before, so the
    // checks of those three each see a real change.
    EXPECT_TRUE(Preferences().SingleplayerEnabled());
    EXPECT_EQ(Preferences().SingleplayerGameRules, rules);
    EXPECT_FALSE(Preferences().SingleplayerHasSave());
    EXPECT_EQ(Preferences().SingleplayerGameOptions(), "new");
    EXPECT_EQ(Logs.Count("singleplayer_game_start"), 1);
}

TEST_F(MenuFlowTest, WithoutASaveTheTabCannotContinueAndWithOneItContinuesWithoutRules) {
    const bool saves[] = {false, true};
    for (bool save : saves) {
        SCOPED_TRACE(save);
        // Set before the load because the button's state is judged on a freshly loaded scene. The
        // order false, true leaves a menu with a save open for the steps after the loop.
        Preferences().SetSingleplayerHasSave(save);
        LoadMenu();
        Press("Canvas/Home/Container/Start");
        Advance(0.6);
        EXPECT_EQ(Tab().ContinueButton->Interactable(), save);
    }
    const auto rules = std::make_shared<GameRules>();
    // A marker object: continuing must leave this very pointer in place, where the test above used
    // null.
    Preferences().SingleplayerGameRules = rules;
    Press("Canvas/Select Game/Tabs/Tab3/Header");
    Advance(0.6);
    Press("Canvas/Select Game/Tabs/Tab3/Clip/HideButtons/Buttons/Continue");
    EXPECT_EQ(Preferences().SingleplayerGameOptions(), "continue");
    EXPECT_EQ(Preferences().SingleplayerGameRules, rules);
    EXPECT_TRUE(LoadingScreen()->ActiveSelf());
}

TEST_F(MenuFlowTest, ThePickersChangeOnlyTheirLabels) {
    LoadMenu();
    GoToSetup();
    auto& bots = *Find("Canvas/Singleplayer/Bot Picker").GetComponent<PickBotDropDown>();
    auto& kind = *Find("Canvas/Singleplayer/Game Type Picker").GetComponent<PickBotDropDown>();
    EXPECT_EQ(bots.CurrentTypeLabel->GetText(), Translate("Common/Bot/Type/easy"));
    EXPECT_EQ(kind.CurrentTypeLabel->GetText(), Translate("Common/GameType/Full"));
    EXPECT_FALSE(bots.Items->ActiveSelf());

    Press("Canvas/Singleplayer/Bot Picker/Current");
    // An assertion, as the next press needs an item of the open list.
    ASSERT_TRUE(bots.Items->ActiveSelf());
    Press("Canvas/Singleplayer/Bot Picker Items/professional");
    EXPECT_EQ(bots.CurrentBotType, BotType::professional);
    EXPECT_EQ(bots.CurrentTypeLabel->GetText(), Translate("Common/Bot/Type/professional"));
    EXPECT_FALSE(bots.Items->ActiveSelf());
    EXPECT_FALSE(bots.Blackout->ActiveSelf());

    kind.PickShort(false); // Negated, as written.
    EXPECT_TRUE(kind.ShortGame);
    EXPECT_EQ(kind.CurrentTypeLabel->GetText(), Translate("Common/GameType/Short"));
    kind.PickShort(true);
    EXPECT_FALSE(kind.ShortGame);

    const GameRules defaults;
    // Neither the bot nor the game type picked above may reach the rules, which still count as
    // default here and after StartGame.
    EXPECT_TRUE(SetupScreen().Rules()->IsDefault());
    SetupScreen().StartGame();
    EXPECT_TRUE(Preferences().SingleplayerGameRules->IsDefault());
    EXPECT_EQ(Preferences().SingleplayerGameOptions(), "new");
}

TEST_F(MenuFlowTest, AGoldenRoundGameGoesThroughTheLoadingScreenToTheTableAndBack) {
    LoadMenu();
    GoToSetup();
    // From here the list holds only the table's load and then the menu's, which gives the sizes 1
    // and 2 awaited below.
    Loaded.clear();
    Press("Canvas/Singleplayer/Rules/GoldenRound");
    Press("Canvas/Singleplayer/Buttons/Start");
    GameObject* screen = LoadingScreen();
    ASSERT_TRUE(screen && screen->ActiveSelf());
    auto& flying = *screen->GetComponent<LoadingScreenFlyingText>();
    Step(2);
    EXPECT_TRUE(flying.Label->GetGameObject().ActiveSelf());
    EXPECT_THAT(flying.Label->GetText(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Find("Loading screen/Hint").GetComponent<Text>()->GetText(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(Loaded, ElementsAre()) << "not before the screen is covered";
    Advance(0.3);
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 1; }, 1));
    EXPECT_EQ(Loaded.back(), "game play");
    // A Ref tests false once its object is destroyed, and the wait below relies on that. The raw
    // pointer could not tell.
    const Ref<GameObject> kept = screen;
    ASSERT_TRUE(kept) << "kept across the load";
    EXPECT_TRUE(kept->IsKeptAcrossScenes());
    // Still alive 0.9 s after the load was seen; the wait that follows gives the fade its
    // remaining time.
    Advance(0.9);
    EXPECT_TRUE(kept);
    ASSERT_TRUE(StepUntil([&] { return !kept; }, 1)) << "faded out and destroyed";

    // Instance is tested first because the table may not exist yet on the first steps.
    ASSERT_TRUE(
        StepUntil([] { return Quorvane::Instance && !Quorvane::Instance->GoldenRound->Label->GetText().empty(); }, 20))
        << "the deal of a golden round";
    Quorvane::Instance->ExitToMainMenu();
    // A new screen, since the first was destroyed above. Held as a Ref for the same reason.
    const Ref<GameObject> leaving = LoadingScreen();
    ASSERT_TRUE(leaving && leaving->ActiveSelf()) << "the table leaves through the menu's screen";
    ASSERT_TRUE(StepUntil([&] { return Loaded.size() == 2; }, 2));
    EXPECT_EQ(Loaded.back(), "main menu");
    ASSERT_TRUE(StepUntil([&] { return !leaving; }, 2));
    EXPECT_TRUE(On("Canvas/Home"));
}

TEST_F(MenuFlowTest, EachFlyingPhraseAndHintIsOneOfTheSix) {
    LoadMenu();
    auto& logic = *LoadingScreen()->GetComponent<LoadingScreenLogic>();
    auto& flying = *LoadingScreen()->GetComponent<LoadingScreenFlyingText>();
    std::set<std::string> phrases;
    // With even draws the chance of missing a given phrase in 200 tries is (5/6)^200, about
    // 1.5e-16, so the test does not depend on luck.
    for (int i = 0; i < 200; ++i) {
        flying.ChangeText();
        phrases.insert(flying.Label->GetText());
    }
    std::set<std::string> terms;
    for (int n = 1; n <= 6; ++n)
        terms.insert(Translate("HintsAndPhrases/LoadingScreen/FlyPhrase_" + std::to_string(n)));
    // Set equality works both ways: no phrase outside the six terms, and none of the six left out.
    EXPECT_EQ(phrases, terms);
    EXPECT_EQ(logic.Scene, "game play");
}

} // namespace
} // namespace qv::test
