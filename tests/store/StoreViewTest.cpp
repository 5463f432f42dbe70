/*
 * Exercises the menu's store popup against a scripted server: its three panes, the row animation,
 * the rewarded-video cell and the popup that hands over the chips. The fixtures build on each
 * other: the first opens the menu and the shop, the second adds the video cell with a scripted
 * SDK, and the third swaps in the desktop overlay. Open or OpenCell has to run before a popup is
 * looked up, since they load the menu. Time moves in stepped frames, so the animation checks fall
 * at known moments, and the server's record of requests shows what was asked or claimed.
 */
#include "store/view/StoreView.h"
#include "accounts/AuthManager.h"
#include "core/popups/PopupStoreArgs.h"
#include "core/screen/CameraScaler.h"
#include "menu/MenuFixture.h"
#include "platform/graphics/Screen.h"
#include "platform/native/desktop/OverlayAdMediation.h"
#include "platform/native/fake/FakeAdMediation.h"
#include "platform/ui/Localize.h"
#include "server/ServerHarness.h"
#include "store/AdsMediationManager.h"
#include "store/show/CurrencyParticleSpawner.h"
#include "store/view/AdsRewardObtained.h"
#include "store/view/PopupAdsRewardObtainedArgs.h"
#include "store/view/RewardAdsItem.h"
#include "store/view/ShowStorePopup.h"
#include "support/Fake.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

constexpr const char* AdsPath = "/api/ads_reward";
constexpr const char* StoreOpened = "AnalyticsManager store_opened";

// Serves as the answer to the state request and to the claim alike. The recharge is in hours and
// counts from `last`: a reward 1 h ago with a recharge of 4 leaves 3 h.
std::string Reward(int counter, int recharge, const std::string& last, int diff = 0, int chips = 0) {
    return WriteJson(Json{{"data",
                           {{"chips", chips},
                            {"chips_diff", diff},
                            {"ads_reward_value_chips", 35},
                            {"ads_reward_recharge", recharge},
                            {"ads_reward_last", last},
                            {"ads_reward_counter", counter}}}});
}

// The store popup of the menu, signed in, against the scripted back end.
class StoreViewTest : public MenuFixture<ServerHarness> {
protected:
    // The session is stored first so that it is there when the menu starts; the wait then covers
    // the sign-in. The return type has to stay void, because ASSERT_TRUE returns without a value
    // on failure.
    void Open() {
        const server::User user = server->Data().CreateUser("Ann");
        StoreSession(user.Id, server->TokenFor(user.Id));
        LoadMenu();
        ASSERT_TRUE(PumpUntil([] { return Managers::Instance()->Auth()->IsAuthorized(); }));
    }

    Popup& Shop() { return *PopupController::Instance->GetPopup(PopupType::Shop); }
    StoreView& View() { return *Shop().GetComponent<StoreView>(); }
    StoreAnimations& Anim() { return *Shop().GetComponent<StoreAnimations>(); }
    // No tab gives a null argument pointer, which is its own case: the store opens on pane 1 and
    // sends no event.
    void ShowShop(std::optional<int> tab) {
        PopupController::Instance->ShowPopup(PopupType::Shop,
                                             tab ? std::make_shared<PopupStoreArgs>(*tab) : PopupArgsPtr());
    }
    // The half second lets the closing animation run out, so that the next opening starts from a
    // closed store.
    void Close() {
        PopupController::Instance->HidePopup(PopupType::Shop);
        Advance(0.5);
    }
    // Panes are numbered from 1, as the tabs are; n has to be 1, 2 or 3, since n - 1 indexes an
    // array of three.
    CanvasGroup& Pane(int n) { return *std::array{Anim().Tab1Group, Anim().Tab2Group, Anim().Tab3Group}[n - 1]; }
    // Full alpha is part of the condition, so a pane in the middle of a fade does not count as
    // shown.
    bool PaneShown(int n) { return Pane(n).GetGameObject().ActiveSelf() && Pane(n).Alpha() == 1; }
    Text& Label(int n) {
        return *std::array{Anim().Tab1Loc, Anim().Tab2Loc, Anim().Tab3Loc}[n - 1]->GetComponent<Text>();
    }
    Button& TabButton(int n) { return *std::array{Anim().Tab1, Anim().Tab2, Anim().Tab3}[n - 1]; }
};

TEST_F(StoreViewTest, TheArgumentsChooseThePaneAndOnlyAnArgumentSendsTheEvent) {
    Open();
    struct Case {
        const char* Name;
        std::optional<int> Tab;
        int Pane;
        int Events;
    };
    // In this order: each opening starts from the pane the last one left.
    const Case cases[] = {
        {"tab 3", 3, 3, 1}, {"no arguments", std::nullopt, 1, 0}, {"tab 2", 2, 2, 1}, {"tab 7", 7, 2, 1}};
    for (const Case& c : cases) {
        // The log grows from case to case, so the events are counted as a difference from here.
        const int events = Logs.Count(StoreOpened);
        // Kept for the unknown tab: 7 must leave the panes switched as they were before the
        // opening.
        std::array<bool, 3> before{};
        for (int n = 1; n <= 3; ++n)
            before[n - 1] = Pane(n).GetGameObject().ActiveSelf();
        ShowShop(c.Tab);
        Advance(0.5);
        ASSERT_TRUE(Shop().IsOpen()) << c.Name;
        EXPECT_EQ(Logs.Count(StoreOpened) - events, c.Events) << c.Name;
        // No argument counts as known, since it leads to pane 1.
        const bool known = !c.Tab || (*c.Tab >= 1 && *c.Tab <= 3);
        for (int n = 1; n <= 3; ++n) {
            if (known)
                EXPECT_EQ(PaneShown(n), n == c.Pane) << c.Name << " pane " << n;
            else
                EXPECT_EQ(Pane(n).GetGameObject().ActiveSelf(), before[n - 1]) << c.Name << " pane " << n;
            // Holds for tab 7 as well: its expected pane is 2, the label that the case before it
            // selected.
            const bool selected = n == c.Pane;
            EXPECT_EQ(Label(n).GetColor(),
                      selected ? Color(0.9372549f, 0.9490196f, 0.9764706f, 1) : Color(1, 1, 1, 0.5f))
                << c.Name << " label " << n;
            EXPECT_EQ(Label(n).FontName, selected ? "HelveticaNeueCyr-Medium SDF" : "HelveticaNeueCyr-Roman SDF")
                << c.Name << " label " << n;
            EXPECT_EQ(TabButton(n).Interactable(), !selected) << c.Name << " label " << n;
        }
        Close();
    }
}

TEST_F(StoreViewTest, AStoreButtonOpensItsTabAndTheHomeButtonAsksForASignedInUser) {
    Open();
    // The component sits on a bare object and is called directly, so this part needs no click.
    auto& button = GameObject::Create("Gems Button").AddComponent<ShowStorePopup>();
    button.Tab = 3;
    button.ShowStore();
    Advance(0.5);
    EXPECT_TRUE(PaneShown(3));
    EXPECT_EQ(Logs.Count(StoreOpened), 1);
    Close();

    // The menu stays loaded, so the same buttons now meet a user without a session.
    Preferences().SetHasSession(false);
    Press("Canvas/Home/Store");
    Step(2);
    EXPECT_FALSE(Shop().IsOpen());
    EXPECT_TRUE(PopupOpen(PopupType::NoSession));
    // It has to be gone by now: left open, it would satisfy the last check without the cell having
    // asked.
    PopupController::Instance->HideImmediatelyPopup(PopupType::NoSession);

    // The skins and boosters cells ask for a user too.
    button.Tab = 2;
    // This way in opens the store without a session; the Press below would throw if the cell could
    // not be reached.
    button.ShowStore();
    Advance(0.5);
    Press("Canvas/Popups/Shop/Content/Background/Pane2/Row/Cells/Boosters");
    Step(2);
    EXPECT_FALSE(PopupOpen(PopupType::Boosters));
    EXPECT_TRUE(PopupOpen(PopupType::NoSession));
}

TEST_F(StoreViewTest, TheRowsRiseFromBelowTheLastFirstAndTheSwitchWaitsForTheOpening) {
    Open();
    ShowShop(1);
    // The rows' starting offset grows with this scale, so the expected height is -750 times it and
    // not a fixed number.
    const float s = CameraScaler::HeightExpandScale();
    ASSERT_EQ(Anim().RowsContainers.size(), 3u);
    for (const auto& row : Anim().RowsContainers)
        EXPECT_FLOAT_EQ(row->AnchoredPosition.y, -750 * s);
    EXPECT_TRUE(Anim().Content->ActiveSelf());

    // The last row starts at 0.0667 s, the first at 0.1333 s.
    Advance(0.1);
    // At 0.1 s the last row has been moving for about 0.033 s, and the first has about as long
    // still to wait.
    EXPECT_GT(Anim().RowsContainers[2]->AnchoredPosition.y, -750 * s);
    EXPECT_FLOAT_EQ(Anim().RowsContainers[0]->AnchoredPosition.y, -750 * s);

    View().ShowTab3(); // While the opening plays.
    EXPECT_TRUE(PaneShown(1));
    EXPECT_FALSE(Pane(3).GetGameObject().ActiveSelf());
    ShowShop(2); // Already open: nothing restarts.
    // This makes 0.5 s since the opening, when the rows have arrived. Pane 1 still showing means
    // that neither request made in the meantime was kept for later.
    Advance(0.4);
    for (const auto& row : Anim().RowsContainers)
        EXPECT_FLOAT_EQ(row->AnchoredPosition.y, 0);
    EXPECT_TRUE(PaneShown(1));

    // The same call takes effect now that the opening is over. One frame catches the cross-fade
    // under way, and 0.3 s more see it finished.
    View().ShowTab3();
    Step();
    EXPECT_TRUE(Pane(1).GetGameObject().ActiveSelf()) << "both panes are on while they cross-fade";
    Advance(0.3);
    EXPECT_TRUE(PaneShown(3));
    EXPECT_FALSE(Pane(1).GetGameObject().ActiveSelf());
    EXPECT_FALSE(TabButton(3).Interactable()) << "the selected label takes no presses";

    // The content has to stay on while it moves out. After 0.5 s it is off and the rows are back
    // below, ready for the next opening.
    PopupController::Instance->HidePopup(PopupType::Shop);
    Advance(0.1);
    EXPECT_TRUE(Anim().Content->ActiveSelf()) << "still closing";
    Advance(0.4);
    EXPECT_FALSE(Anim().Content->ActiveSelf());
    EXPECT_FALSE(Anim().Blackout->GetGameObject().ActiveSelf());
    for (const auto& row : Anim().RowsContainers)
        EXPECT_FLOAT_EQ(row->AnchoredPosition.y, -750 * s);
}

TEST_F(StoreViewTest, OnANarrowerScreenTheRowsStartFurtherDown) {
    // Set before the menu loads, so that the store is laid out for this size from the start.
    Service<Screen>().SetSize(2048, 1536);
    Open();
    ShowShop(1);
    ASSERT_NEAR(CameraScaler::HeightExpandScale(), 1.334f, 1e-4);
    for (const auto& row : Anim().RowsContainers)
        EXPECT_NEAR(row->AnchoredPosition.y, -1000.5f, 0.01f);
}

// The rewarded-video cell in the store's first pane, with the scripted video SDK.
class AdCellTest : public StoreViewTest {
protected:
    FakeAdMediation& Sdk() { return Fake<FakeAdMediation>(); }
    RewardAdsItem& Cell() {
        return *Find("Canvas/Popups/Shop/Content/Background/Pane1/Row/Cells/Video").GetComponent<RewardAdsItem>();
    }
    // Counts over the whole test, so a check that waits for a request notes the number first and
    // looks for a rise.
    int Gets() { return static_cast<int>(std::ranges::count(Methods(AdsPath), "GET")); }
    int Posts() { return static_cast<int>(std::ranges::count(Methods(AdsPath), "POST")); }
    std::vector<std::string> Methods(std::string_view path) {
        std::vector<std::string> methods;
        for (const auto& request : RequestsTo(path))
            methods.push_back(request.Method);
        return methods;
    }
    // Uses the engine's clock, the one that Step moves, so a long step also brings the recharge
    // nearer.
    std::string Ago(std::chrono::seconds ago) { return ParseHelper::EncodeDateTime(Service<Clock>().UtcNow() - ago); }
    // The store on its first pane once a video is loaded and the back end's state has arrived.
    void OpenCell(const std::string& reward) {
        // In place before the menu starts, so that a request sent during start-up gets this answer
        // too.
        server->Answer(AdsPath, {.Body = reward});
        Open();
        Step(20); // The ads manager's start-up and the first video.
        ASSERT_TRUE(Registry().Ads()->IsReadyRewarded());
        // Noted after start-up, so that the wait below ends on a request made since the store
        // opened and not on an earlier one.
        const int gets = Gets();
        ShowShop(1);
        ASSERT_TRUE(PumpUntil([&] { return Gets() > gets && Cell().Container->ActiveSelf(); }));
        Step(2);
    }
    bool Countdown() { return Cell().RewardTimer->lblTimer->GetGameObject().ActiveSelf(); }
};

TEST_F(AdCellTest, VideosLeftShowTheButtonAndNoneTheCountdownToTheRecharge) {
    OpenCell(Reward(2, 4, Ago(std::chrono::hours(1))));
    EXPECT_TRUE(Cell().ObtainButton->Interactable());
    EXPECT_TRUE(Cell().ObtainLabel->ActiveSelf());
    EXPECT_FALSE(Countdown());
    EXPECT_EQ(Cell().RewardValue->GetText(), "35");

    const int gets = Gets();
    // From here on the path answers that no video is left; UpdateState makes the cell fetch that.
    server->Answer(AdsPath, {.Body = Reward(0, 4, Ago(std::chrono::hours(1)))});
    Cell().UpdateState();
    ASSERT_TRUE(PumpUntil([&] { return Gets() > gets && Countdown(); }));
    EXPECT_FALSE(Cell().ObtainButton->Interactable());
    EXPECT_FALSE(Cell().ObtainLabel->ActiveSelf());
    EXPECT_FLOAT_EQ(Cell().Icon->GetColor().a, 0.5f);
    // 3 h left: nothing is asked before, the back end is asked again after.
    Step(1, 3 * 3600 - 5);
    // The single long frame of 10,795 s stopped 5 s short of the 3 h; these two would let a
    // premature request show.
    Step(2);
    EXPECT_EQ(Gets(), gets + 1);
    // Carries the clock past 10,800 s, where the countdown ends and one more request is due.
    Step(1, 10);
    ASSERT_TRUE(PumpUntil([&] { return Gets() == gets + 2; }));
}

TEST_F(AdCellTest, ARechargeAlreadyOverWithNoVideoLeftAsksAgainAfterAPause) {
    // 5 h have passed of a recharge of 4, yet the counter is 0, so there is no time left to count
    // down.
    OpenCell(Reward(0, 4, Ago(std::chrono::hours(5))));
    const int gets = Gets();
    // Stops 2 s short of the pause; the 4 s that follow end about 2 s beyond it, which leaves room
    // for the frames already spent.
    Advance(RewardAdsItem::RetryPause.count() - 2);
    EXPECT_EQ(Gets(), gets) << "no request storm";
    Advance(4);
    ASSERT_TRUE(PumpUntil([&] { return Gets() == gets + 1; }));
}

TEST_F(AdCellTest, AWatchedVideoClaimsClosesTheStoreAndShowsTheChips) {
    OpenCell(Reward(2, 4, Ago(std::chrono::hours(1))));
    // Replaces the answer once the cell has its first state: the claim then returns 35 chips won,
    // a total of 2535 and one video left.
    server->Answer(AdsPath, {.Body = Reward(1, 4, Ago(std::chrono::seconds(0)), 35, 2535)});
    Press(*Cell().ObtainButton);
    ASSERT_TRUE(PumpUntil([&] { return Posts() == 1 && PopupOpen(PopupType::AdsRewardObtained); }));
    // A named copy, because the iterator found next points into it.
    const auto requests = RequestsTo(AdsPath);
    const auto post = std::ranges::find(requests, "POST", &server::RecordedRequest::Method);
    ASSERT_NE(post, requests.end());
    EXPECT_EQ(post->Body, "currency=1");
    EXPECT_FALSE(Shop().IsOpen());
    Popup& popup = *PopupController::Instance->GetPopup(PopupType::AdsRewardObtained);
    auto& reward = *popup.GetComponent<AdsRewardObtained>();
    EXPECT_EQ(reward.Amount->GetText(), "35");
    EXPECT_TRUE(Cell().ObtainButton->Interactable()) << "one video left";
}

TEST_F(AdCellTest, ASkippedOrUndisplayedVideoClaimsNothing) {
    OpenCell(Reward(2, 4, Ago(std::chrono::hours(1))));
    Sdk().Viewing.Automatic = AdEnding::Skipped;
    Press(*Cell().ObtainButton);
    Advance(1);
    Sdk().Display.FailWith("no fill");
    // Press throws on a locked control, so this second press also shows that the skipped video
    // left the button usable.
    Press(*Cell().ObtainButton);
    Advance(1);
    // The count covers the whole test, so a claim after either video would show here.
    EXPECT_EQ(Posts(), 0);
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_FALSE(PopupOpen(PopupType::AdsRewardObtained));
}

// The desktop's overlay in place of the video SDK, as `scripts/run` has it.
class OverlayCellTest : public AdCellTest {
protected:
    // Runs once the base fixture has made the engine and before a test opens the menu, so the ads
    // manager starts with the overlay.
    OverlayCellTest() { Engine::Current().Install<AdMediation>(std::make_unique<OverlayAdMediation>()); }
};

TEST_F(OverlayCellTest, TheCellPlaysTheOverlayAndClosingItEarlyPaysNothing) {
    OpenCell(Reward(3, 4, Ago(std::chrono::hours(1))));
    server->Answer(AdsPath, {.Body = Reward(2, 4, Ago(std::chrono::seconds(0)), 35, 2535)});
    Press(*Cell().ObtainButton);
    Step(2);
    ASSERT_TRUE(GameObject::FindInScene("Ad Overlay"));
    // A second short of the end, so that Close breaks the video off.
    Advance(OverlayAdMediation::VideoSeconds - 1);
    Press("Ad Overlay/Close");
    Advance(1);
    EXPECT_FALSE(GameObject::FindInScene("Ad Overlay"));
    EXPECT_EQ(Posts(), 0);
    EXPECT_TRUE(Shop().IsOpen());

    // The second press needs another video to be ready; the condition runs a frame at each check
    // so that the clock moves meanwhile.
    ASSERT_TRUE(PumpUntil([&] {
        Step();
        return Registry().Ads()->IsReadyRewarded();
    }));
    Press(*Cell().ObtainButton);
    Step(2);
    // Just past the end, where the same Close button earns the reward.
    Advance(OverlayAdMediation::VideoSeconds + 0.2);
    Press("Ad Overlay/Close");
    ASSERT_TRUE(PumpUntil([&] { return Posts() == 1 && PopupOpen(PopupType::AdsRewardObtained); }));
}

TEST_F(StoreViewTest, ClosingTheRewardPopupFliesAFifthOfTheChipsOnceAndCountsUp) {
    Open();
    Popup& popup = *PopupController::Instance->GetPopup(PopupType::AdsRewardObtained);
    auto& reward = *popup.GetComponent<AdsRewardObtained>();
    ASSERT_TRUE(CurrencyParticleSpawner::Instance);
    struct Case {
        int Chips;
        int Particles;
    };
    // A fifth, but at least one particle: 35 / 5 is 7, while 4 / 5 would be 0 in whole numbers and
    // has to give 1.
    for (const Case c : {Case{35, 7}, Case{4, 1}}) {
        PopupController::Instance->ShowPopup(PopupType::AdsRewardObtained,
                                             std::make_shared<PopupAdsRewardObtainedArgs>(c.Chips));
        Step();
        // Clears the burst of the case before, so that the number read below comes from this
        // closing.
        CurrencyParticleSpawner::Instance->ChipParticle->SetBurst(0);
        Press("Canvas/Popups/Ads Reward Obtained/Card/Take");
        const int chips = Preferences().GetUserRating().Chips(); // As the press read it.
        // Lands while the popup is still closing, and must not set off the reward a second time.
        Press("Canvas/Popups/Ads Reward Obtained/Card/Take");
        Step(2);
        EXPECT_EQ(CurrencyParticleSpawner::Instance->ChipParticle->Burst(), c.Particles) << c.Chips;
        // The counter starts at the total less the reward and climbs to the total: with 1,000
        // chips and 35 won, from 965 to 1,000.
        EXPECT_EQ(reward.CurrencyCounter->CounterText->GetText(), std::to_string(chips - c.Chips)) << c.Chips;
        Advance(0.61);
        EXPECT_FALSE(popup.IsOpen()) << c.Chips;
        Advance(1.3);
        EXPECT_EQ(reward.CurrencyCounter->CounterText->GetText(), std::to_string(chips)) << c.Chips;
    }
    // Closed by the controller: the chips fly as well.
    PopupController::Instance->ShowPopup(PopupType::AdsRewardObtained,
                                         std::make_shared<PopupAdsRewardObtainedArgs>(50));
    Step();
    // 50 / 5 gives 10 particles without a press on the button, so the flight depends on the
    // closing and not on the click.
    PopupController::Instance->HidePopup(PopupType::AdsRewardObtained);
    Step(2);
    EXPECT_EQ(CurrencyParticleSpawner::Instance->ChipParticle->Burst(), 10);
    EXPECT_FALSE(reward.IsShown());
}

TEST_F(StoreViewTest, AnAbsentOrUnreadableLastRewardIsNow) {
    // The first answer lacks the field and the second holds text that is no date; both must parse
    // without an exception and give the clock's time.
    for (const char* text : {R"({"data":{"ads_reward_counter":0}})", R"({"data":{"ads_reward_last":"soon"}})"}) {
        const AdsRewardDTO reward(text);
        EXPECT_LE(std::chrono::abs(reward.AdsRewardLast - Service<Clock>().UtcNow()), std::chrono::seconds(1)) << text;
    }
}

} // namespace
} // namespace qv::test
