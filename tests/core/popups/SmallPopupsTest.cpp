/*
 * Drives the small popups through a shared Controller on a stepped clock and checks what opens,
 * which counters end up in the preferences, and which links, events and requests go out. Most
 * tests add a popup, set stored state, show it or let time pass, then read IsOpen or OpenCount.
 * The avatar report tests keep a reporter and a message popup in their fixture, and play the
 * server by answering a pending request and then stepping once so that the reply is handled.
 */
#include "PopupFixture.h"
#include "core/popups/small/EmailReporter.h"
#include "core/services/AppRating.h"
#include "core/popups/small/EnterUsernamePopup.h"
#include "core/popups/small/NoChipsPopup.h"
#include "core/popups/small/PopupRateUs.h"
#include "core/popups/small/PopupServerUnavailable.h"
#include "core/popups/small/PopupTween.h"
#include "core/popups/small/SmallMessagePopup.h"
#include "platform/native/fake/FakeSharing.h"
#include "platform/net/FakeHttpClient.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SmallPopupsTest : public PopupFixture {
protected:
    PopupRateUs& AddRatePopup() {
        auto& popup = AddPopup<PopupRateUs>();
        popup.WarningPopupAnim = AddZoom<WarningPopupAnim>();
        return popup;
    }

    // Writes the counters straight into the preferences, so a test can start from a state that
    // would take many finished games to reach.
    void SetRatingGames(int lastPlace, int streak, int games, int prompts) {
        Preferences().SetLastRatingGameResult(lastPlace);
        Preferences().SetRatingGameWinCounter(streak);
        Preferences().SetRatingGameCounter(games);
        Preferences().SetRateAppShowCounter(prompts);
    }
};

// Length is counted in letters, not bytes: ten Cyrillic letters pass although they take twenty
// bytes in UTF-8, while eleven Latin ones fail.
TEST_F(SmallPopupsTest, ANameIsALetterAndOneToNineLettersOrDots) {
    auto& popup = AddPopup<EnterUsernamePopup>();
    for (const char* name : {"Al", "Иван.", "Abcdefghij", "АбвгдежзиЯ", "z.я"})
        EXPECT_TRUE(popup.NameIsValid(name)) << name;
    // The Cyrillic Ё and ё lie outside the Unicode run from А to я, so both names with them are
    // refused. The last entry ends in half of a two-byte character, which must be refused too.
    for (const char* name :
         {"", "A", "И", ".Al", "Al1", "Al Bo", "Ёж", "Пётр", "Abcdefghijk", "Al\n", "A\\", "ანა", "A\xD0"})
        EXPECT_FALSE(popup.NameIsValid(name)) << name;
}

TEST_F(SmallPopupsTest, OnlyAValidNameCanBePicked) {
    auto& popup = AddPopup<EnterUsernamePopup>();
    popup.UserNameInputField = ui::AddInputField(*popup.Container, "Name", ui::Sized(300, 60));
    popup.ApplyButton = ui::AddButton(*popup.Container, "Apply", ui::Sized(100, 60), "Apply");
    std::vector<std::string> picked;
    popup.UserNamePicked.Subscribe([&](const std::string& name) { picked.push_back(name); });
    Controller.ShowPopup(PopupType::EnterUsername);

    // PickUsername is called even while the button is disabled, so it has to check the name
    // itself. The refused name leaves the popup open, and the same popup then takes the good one.
    for (const auto& [name, valid] : {std::pair("Al1", false), {"Иван", true}}) {
        popup.UserNameInputField->SetText(name);
        popup.ValidateName();
        popup.PickUsername();
        EXPECT_EQ(popup.ApplyButton->Interactable(), valid);
        EXPECT_EQ(popup.IsOpen(), !valid);
    }
    EXPECT_THAT(picked, ElementsAre("Иван"));
}

TEST_F(SmallPopupsTest, TheRateCheckRunsOnlyInASceneLoadedAMinuteAfterStartUp) {
    SetRatingGames(1, 2, 2, 0);
    Step(1, 30);
    AddRatePopup();
    // This popup was added before the minute was over, so it stays shut even when the clock runs
    // past that point.
    Step(4, 10);
    EXPECT_EQ(Controller.OpenCount(), 0);

    Controller.popups.clear();
    auto& popup = AddRatePopup();
    Step();
    // Closed after 1.15 seconds and open at 1.2: the two checks bracket the delay, so a change
    // either way is noticed.
    Advance(1.15);
    EXPECT_FALSE(popup.IsOpen());
    Advance(0.05);
    EXPECT_TRUE(popup.IsOpen() && IsOn(popup.WarningPopupAnim->ContentRect));

    popup.RateUs();
    EXPECT_THAT(Fake<FakeUrlOpener>().Opened,
                ElementsAre("https://store.example/store/apps/details?id=example.quorvane.client"));
    // From 0 to 2: following the link raises the counter as well as showing the prompt.
    EXPECT_EQ(Preferences().RateAppShowCounter(), 2);
    popup.Hide();
    // A repeated Hide must change nothing; the open count still ends at 0.
    popup.Hide();
    Advance(0.2);
    EXPECT_EQ(Controller.OpenCount(), 0);
    EXPECT_FALSE(IsOn(popup.WarningPopupAnim->ContentRect));
}

TEST_F(SmallPopupsTest, APopupOpenedAsTheRatePromptClosesKeepsItsBlackout) {
    // The shop opens from inside the closing of the rate prompt. The popup that closes must not
    // fade the blackout or release the 3D lock, because the new one already needs them.
    AddRatePopup().OnHide.Subscribe([this] { Controller.ShowPopup(PopupType::Shop); });
    AddPopup(PopupType::Shop);
    Controller.ShowPopup(PopupType::RateUs);
    Advance(0.3);
    Controller.HidePopup(PopupType::RateUs);
    Step();
    EXPECT_EQ(Controller.black1Animator->Blackout->Alpha(), 0.5f);
    EXPECT_EQ(Controller.OpenCount(), 1);
    EXPECT_TRUE(Controller.locker3D->Enabled());
}

TEST_F(SmallPopupsTest, TheRatePromptNeedsAStreakAndEverMoreGames) {
    auto& popup = AddRatePopup();
    // Columns are last place, win streak, games, prompts so far, and whether the prompt is due.
    // After three prompts 17 games are too few and 18 enough; after seven not even 9999 bring it
    // back. A streak of one or a second place blocks it even with 9 games.
    const std::tuple<int, int, int, int, bool> cases[] = {
        {1, 2, 2, 0, true},  {1, 1, 9, 0, false},  {2, 2, 9, 0, false},   {1, 5, 17, 3, false},
        {1, 5, 18, 3, true}, {1, 2, 200, 6, true}, {1, 2, 9999, 7, false}};
    for (const auto& [lastPlace, streak, games, prompts, due] : cases) {
        SetRatingGames(lastPlace, streak, games, prompts);
        popup.ToMainMenu();
        EXPECT_EQ(popup.IsOpen(), due) << games;
        // The bool adds 1 when the prompt opened and 0 when it did not.
        EXPECT_EQ(Preferences().RateAppShowCounter(), prompts + due);
        Controller.HideImmediatelyAllPopups();
        EXPECT_FALSE(IsOn(popup.WarningPopupAnim->Blackout));
    }
}

TEST_F(SmallPopupsTest, FinishedRatingGamesCountTheStreakThatThePromptNeeds) {
    auto& popup = AddRatePopup();
    AppRating& rating = *Engine::Current().Find<AppRating>();
    // Goes through AppRating instead of the setters, to show that the counters it writes are those
    // the prompt reads.
    rating.SetGameFinished(1);
    popup.ToMainMenu();
    EXPECT_FALSE(popup.IsOpen()) << "one win is no streak";
    rating.SetGameFinished(1);
    EXPECT_EQ(Preferences().RatingGameCounter(), 2);
    EXPECT_EQ(Preferences().RatingGameWinCounter(), 2);
    popup.ToMainMenu();
    EXPECT_TRUE(popup.IsOpen()) << "two wins in two games";
    Controller.HideImmediatelyAllPopups();

    // A third place still counts as a game, 2 to 3, but throws the streak of two back to 0.
    rating.SetGameFinished(3);
    EXPECT_EQ(Preferences().RatingGameCounter(), 3);
    EXPECT_EQ(Preferences().LastRatingGameResult(), 3);
    EXPECT_EQ(Preferences().RatingGameWinCounter(), 0);
    EXPECT_THAT(Logs.Lines(LogLevel::Info), Contains("RateUsManager.SetGameFinished place: 3, RatingGameCounter: 3"));
}

// The ordinary ShowPopup and HidePopup leave this kind as it was, so callers have to use the
// immediate forms.
TEST_F(SmallPopupsTest, ATweenPopupAnswersOnlyToTheImmediateForms) {
    const Popup& popup = AddPopup<PopupTween>(PopupType::Tutorial);
    Controller.ShowPopup(PopupType::Tutorial);
    EXPECT_FALSE(popup.IsOpen());
    Controller.ShowImmediatelyPopup(PopupType::Tutorial);
    Controller.HidePopup(PopupType::Tutorial);
    EXPECT_TRUE(popup.IsOpen());
}

TEST_F(SmallPopupsTest, ButtonsReachAnalyticsAndQuit) {
    struct Analytics : Manager, NoChipsAnalytics {
        std::vector<std::string> Events;
        void SendNoChipsPopupShownEvent() override { Events.push_back("shown"); }
        void SendNoChipsBuyMoreEvent() override { Events.push_back("buy"); }
    };
    UseManager<Analytics>(ManagerId::Analytics);
    auto& noChips = Spawn<NoChipsPopup>();
    // The event comes from the controller's OnShow signal, so "shown" is recorded before "buy"
    // without the test calling Show.
    AddPopup(PopupType::NoChips).OnShow.Wire(&noChips, &NoChipsPopup::Show);
    Controller.ShowPopup(PopupType::NoChips);
    noChips.BuyMoreEvent();
    EXPECT_THAT(Registry().Analytics<Analytics>()->Events, ElementsAre("shown", "buy"));

    Spawn<PopupServerUnavailable>().CloseApplication();
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
}

class AvatarReportTest : public PopupFixture {
protected:
    // The body may use Reporter and Message because members are initialised before it runs. The
    // rating id and the access token set here come back as reporter_id and the Bearer header.
    AvatarReportTest() {
        Reporter.WarningPopupAnim = AddZoom<WarningPopupAnim>();
        Message.Title = AddHidden<Text>();
        Message.Label = AddHidden<Text>();
        AddPopup(PopupType::SmallMessage).OnShow.Wire(&Message, &SmallMessagePopup::Show);
        Preferences().SetUserRating(UserRating(std::string_view(R"({"id": "me"})")));
        QSession session;
        session.AccessToken = "key";
        Preferences().SetSession(session);
    }

    void Ask(const std::string& id, const std::string& name) {
        // The id is captured by value, so Accepted tells which dialog's callback ran.
        Reporter.Show(id, name, [this, id] { Accepted.push_back(id); });
    }
    void Reply(int status) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Fake<FakeHttpClient>().Respond("/api/reports/avatar", HttpResponse::Finished(status)));
        Step();
    }

    EmailReporter& Reporter = Spawn<EmailReporter>();
    SmallMessagePopup& Message = Spawn<SmallMessagePopup>();
    std::vector<std::string> Accepted;
};

TEST_F(AvatarReportTest, IsSentSignedInAndConfirmedForTheUserItWasAbout) {
    Ask("u7", "Boris");
    Reporter.Report();
    Advance(0.2);
    EXPECT_FALSE(IsOn(Reporter.WarningPopupAnim->ContentRect));
    const HttpRequest request = Fake<FakeHttpClient>().Requests().at(0);
    EXPECT_EQ(FindHeader(request.Headers, "Authorization"), "Bearer key");
    EXPECT_THAT(request.Form.value(),
                ElementsAre(Pair("reporter_id", "me"), Pair("abuser_id", "u7"), Pair("reporter_platform", "Android")));

    // A second dialog opens while the first report is still unanswered. The reply must name Boris
    // and run the callback of u7, so both have to be fixed when the report is sent, not read from
    // the dialog on arrival.
    Ask("u8", "Anna");
    Reply(200);
    EXPECT_EQ(Message.Title->GetText(), "Report sent");
    EXPECT_EQ(Message.Label->GetText(), "Thank you. We will check the picture of Boris.");
    EXPECT_THAT(Accepted, ElementsAre("u7"));
}

TEST_F(AvatarReportTest, AFailureOrAReplyAfterTheDialogIsGoneShowsNothing) {
    Ask("u7", "Boris");
    Reporter.Report();
    Reply(500);
    // Reporting again without a new Ask shows that a failure leaves the dialog's data in place.
    // The object is then destroyed first, so the successful reply finds nobody to tell.
    Reporter.Report();
    Reporter.GetGameObject().DestroyImmediate();
    Reply(200);
    EXPECT_EQ(Controller.OpenCount(), 0);
    EXPECT_THAT(Accepted, IsEmpty());
}

} // namespace
} // namespace qv::test
