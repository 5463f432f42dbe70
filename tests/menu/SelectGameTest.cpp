/*
 * Checks the select-game screen: the rating buttons, the resume button that takes their place, the
 * online counters and the start of a recovery. Each test scripts an answer, opens the screen or
 * calls its opening handler again, and waits until the log shows the calls as finished before it
 * looks at the widgets. The baseline for that wait has to be taken before the calls are made.
 * Signed in, an opening makes two calls; without authorisation it makes only the one for the
 * counters.
 */
#include "MenuFixture.h"
#include "accounts/AuthManager.h"
#include "core/popups/Popup.h"
#include "core/popups/PopupController.h"
#include "menu/selectgame/RecoverGameButton.h"
#include "menu/selectgame/SelectGameView.h"
#include "platform/ui/Text.h"
#include "server/ServerHarness.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The select-game screen against the scripted back end over loopback.
class SelectGameTest : public MenuFixture<ServerHarness> {
protected:
    // The session is stored before any test loads the menu, which signs in from it.
    SelectGameTest() {
        const server::User user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
    }

    // The menu with the user signed in, on the select-game screen.
    void Open() {
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
        // The baseline is taken after the sign-in and before the press that opens the screen, so
        // that both calls of this opening count as new.
        AnswerCalls();
        Press("Canvas/Home/Container/Start");
        Frames(10);
        AwaitAnswers();
    }

    // Remembers how many calls have finished so far. Call it before the screen opens: an answer
    // that arrived earlier would be in the baseline, and the wait would then look for one that
    // does not come.
    void AnswerCalls() { finished = Logs.Count("current_games finished") + Logs.Count("current_online finished"); }

    // Until both calls of the last `OnOpened` have been answered.
    void AwaitAnswers(int calls = 2) {
        // The two log counts are added, so the order of the answers does not matter. With a
        // baseline of 2 the wait ends at 4. Calls answered with an error count as well, which the
        // tests of failed answers rely on.
        ASSERT_TRUE(PumpUntil([&] {
            return Logs.Count("current_games finished") + Logs.Count("current_online finished") >= finished + calls;
        }));
    }

    SelectGameView& View() { return *Find("Canvas/Select Game").GetComponent<SelectGameView>(); }
    std::string Label(const Ref<Text>& label) { return label->GetText(); }

    // The baseline shared by AnswerCalls and AwaitAnswers.
    int finished = 0;
};

TEST_F(SelectGameTest, ARunningGameSwapsTheRatingButtonsForResumeAndNoneSwapsThemBack) {
    // Scripted before the menu opens, since the opening itself asks for the running game.
    server->Answer("/api/users/current_games", {.Body = R"({"rating_game_id":"g42"})"});
    Open();
    SelectGameView& view = View();
    EXPECT_FALSE(view.RegularGame->Interactable());
    EXPECT_FALSE(view.ShortGame->Interactable());
    ASSERT_TRUE(view.RatingGameRecover->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.RatingGameRecover->CurrentGame(), "g42");

    // An empty id means that no game is running.
    server->Answer("/api/users/current_games", {.Body = R"({"rating_game_id":""})"});
    AnswerCalls();
    view.OnOpened();
    EXPECT_FALSE(view.RegularGame->Interactable()) << "off until the answer";
    AwaitAnswers();
    EXPECT_TRUE(view.RegularGame->Interactable());
    EXPECT_TRUE(view.ShortGame->Interactable());
    EXPECT_FALSE(view.RatingGameRecover->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.RatingGameRecover->CurrentGame(), "g42") << "kept";

    // A failed answer leaves the buttons off.
    server->Answer("/api/users/current_games", {.Status = 500, .Body = R"({"error":"x"})"});
    AnswerCalls();
    view.OnOpened();
    AwaitAnswers();
    EXPECT_FALSE(view.RegularGame->Interactable());
    EXPECT_FALSE(view.RatingGameRecover->GetGameObject().ActiveSelf());
}

TEST_F(SelectGameTest, TheCountersShowTheServedValuesAndTheDefaultsOfAbsentKeys) {
    Open();
    SelectGameView& view = View();
    EXPECT_EQ(Label(view.RatingChipsBet), "100");
    EXPECT_EQ(Label(view.RatingValue), "150%");

    // Leaves out the short game's bet and the full game's rating, so those two labels must show
    // the defaults 150 and 150% next to served values.
    server->Answer("/api/users/current_online", {.Body = R"({"rating_games_count":7,"custom_games_count":3,)"
                                                         R"("rating_game_full_chips_bet":400,)"
                                                         R"("rating_game_short_rating":80})"});
    AnswerCalls();
    view.OnOpened();
    AwaitAnswers();
    EXPECT_EQ(Label(view.RatingGamesOnline), "7");
    EXPECT_EQ(Label(view.RoomsOnline), "3");
    EXPECT_EQ(Label(view.RatingChipsBet), "400");
    EXPECT_EQ(Label(view.RatingShortChipsBet), "150");
    EXPECT_EQ(Label(view.RatingValue), "150%");
    EXPECT_EQ(Label(view.RatingShortValue), "80%");

    // With no keys at all the labels fall back to their defaults, and the 7, 3, 400 and 80% of the
    // previous answer must not linger.
    server->Answer("/api/users/current_online", {.Body = "{}"});
    AnswerCalls();
    view.OnOpened();
    AwaitAnswers();
    const std::vector<std::string> shown = {Label(view.RatingGamesOnline), Label(view.RoomsOnline),
                                            Label(view.RatingChipsBet),    Label(view.RatingShortChipsBet),
                                            Label(view.RatingValue),       Label(view.RatingShortValue)};
    EXPECT_THAT(shown, testing::ElementsAre("0", "0", "100", "150", "150%", "100%"));

    server->Answer("/api/users/current_online", {.Status = 503, .Body = "{}"});
    // A marker the screen would not write itself: if the failed answer touched the label, the text
    // would be gone.
    view.RatingGamesOnline->SetText("kept");
    AnswerCalls();
    view.OnOpened();
    AwaitAnswers();
    EXPECT_EQ(Label(view.RatingGamesOnline), "kept");
}

TEST_F(SelectGameTest, ResumeStoresTheGameAndStartsTheLoadingScreenAndAFailedRecoverHidesIt) {
    server->Answer("/api/users/current_games", {.Body = R"({"rating_game_id":"g7"})"});
    Open();
    RecoverGameButton& recover = *View().RatingGameRecover;
    ASSERT_TRUE(recover.GetGameObject().ActiveSelf());

    // The first recovery is refused: the button disappears, the game is not stored and the loading
    // screen is hidden.
    server->Answer("/api/rating_game/recover", {.Status = 404, .Body = R"({"error":"not_found"})"});
    Press("Canvas/Select Game/Tabs/Tab1/Header");
    Step(20, 1.0 / 60);
    Press(recover);
    ASSERT_TRUE(PumpUntil([&] { return !recover.GetGameObject().ActiveSelf(); }));
    EXPECT_NE(Preferences().GameId(), "g7");
    EXPECT_FALSE(GameObject::FindInScene("Loading screen")->ActiveSelf());

    server->Answer("/api/rating_game/recover", {.Body = "{}"});
    // The failed attempt hid the button, so the game is set again and the recovery is called
    // directly instead of through a press.
    recover.SetCurrentGame(std::string("g7"));
    // Cleared so that the last request recorded afterwards can be taken for the recovery.
    server->ForgetRecorded();
    recover.RecoverGame();
    ASSERT_TRUE(PumpUntil([&] { return Logs.Contains("GameRecovered"); }));
    EXPECT_EQ(Preferences().GameId(), "g7");
    EXPECT_TRUE(GameObject::FindInScene("Loading screen")->ActiveSelf());
    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().Body, "recover_game_id=g7");
}

TEST_F(SelectGameTest, ResumeWithoutAConnectionOrWithoutASessionSaysSoAndAsksNothing) {
    // The token check never ends: a session, but no authorisation.
    server->Answer("/api/users/verify_token", {.Do = server::ScriptedAnswer::Action::Stall});
    // Loaded directly, because Open would wait for an authorisation that does not come here.
    LoadMenu();
    RecoverGameButton& recover = *View().RatingGameRecover;
    recover.SetCurrentGame(std::string("g7"));
    server->ForgetRecorded();

    // Not signed in: the counters are asked for, the user's game is not.
    auto& view = View();
    view.OnOpened();
    // Waits for the counters alone; AwaitAnswers with its two calls would not finish.
    ASSERT_TRUE(PumpUntil([&] { return Logs.Count("current_online finished") > 0; }));
    for (const auto& request : server->Requests())
        EXPECT_NE(request.Path, "/api/users/current_games");
    EXPECT_FALSE(view.RegularGame->Interactable());

    recover.RecoverGame();
    EXPECT_TRUE(PopupOpen(PopupType::NoConnection));
    EXPECT_FALSE(PopupOpen(PopupType::NoSession));
    // Closes the first popup, so that the next check sees only what the second attempt opens.
    PopupController::Instance->HideImmediatelyAllPopups();

    // The same call now meets a missing session, and that message takes the place of the one about
    // the connection.
    Preferences().SetHasSession(false);
    recover.RecoverGame();
    EXPECT_TRUE(PopupOpen(PopupType::NoSession));
    EXPECT_FALSE(PopupOpen(PopupType::NoConnection));
    // A few frames give a wrongly started request the chance to go out. The record was cleared
    // before both attempts, so the loop covers the two of them.
    Step(5);
    for (const auto& request : server->Requests())
        EXPECT_NE(request.Path, "/api/rating_game/recover");
}

} // namespace
} // namespace qv::test
