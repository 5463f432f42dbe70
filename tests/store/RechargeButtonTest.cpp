/*
 * Puts the recharge button through its states by two routes: an answer scripted on the server,
 * which the menu fetches itself, and a CurrencyDTO handed straight to TryShowChips(). From the
 * amount, the refill and the ceiling the button decides between chips to collect, a countdown and
 * the title, and it may start a wait that ends in a new request. A press sends the recharge, and
 * its answer drives the flying chips and the balance counter. Requests pile up in the server's
 * record over a test, so counts are compared with one taken just before.
 */
#include "store/recharge/RechargeButton.h"
#include "core/text/widgets/TimerTranslated.h"
#include "menu/NotificationsFixture.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UiParticleEmitter.h"
#include "store/show/CurrencyCounter.h"
#include "store/show/CurrencyParticleSpawner.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using namespace platform;

// The same shape serves as the state the button reads and as the answer to a recharge. In an
// answer, amount is the balance after the recharge and diff is the part just added.
std::string Chips(int amount, int diff, double seconds, int refill, int max) {
    return WriteJson(Json{{"amount", amount}, {"diff", diff}, {"seconds", seconds}, {"refill", refill}, {"max", max}});
}

// The home screen's free-chips button against the local back end.
class RechargeButtonTest : public NotificationsFixture {
protected:
    // Looked up on each call, and the helpers below go through it, so none of them keeps a pointer
    // from before the menu was opened.
    RechargeButton& Button() { return *Find("Canvas/Home/Recharge Button").GetComponent<RechargeButton>(); }
    bool Title() { return Button().Animator->GetBool(RechargeButton::ShowTitle); }
    bool Shown() { return Button().Container->ActiveSelf(); }
    std::string Label() { return Button().RefillLabel->GetText(); }
    bool Countdown() { return Button().Timer->GetGameObject().ActiveSelf(); }
    // Converted to int so that the tests can compare it with sums such as before + 1 without
    // mixing signed and unsigned.
    int Gets() { return static_cast<int>(RequestsTo("/api/users/chips").size()); }

    // The menu with the button's first state answered by `chips`.
    void OpenWith(const std::string& chips) {
        // The answer must be scripted before the menu opens, because opening it makes the button
        // ask for its state.
        server->Answer("/api/users/chips", {.Body = chips});
        OpenMenu();
        // Waits for the chips or the title, since some states show only one of them. A failed
        // assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(PumpUntil([&] { return Shown() || Title(); }));
    }
};

TEST_F(RechargeButtonTest, TheStateShowsTheChipsToCollectTheCountdownOrTheTitle) {
    OpenWith(Chips(400, 0, 59.2, 100, 1000));
    struct Case {
        const char* Name;
        std::string Chips;
        bool Shown;
        const char* Label;
        bool Countdown;
        bool Title;
    };
    // What can be collected is the refill cut to the room below the ceiling: 400 leaves 600, so
    // the full 100; 950 leaves 50; 1000 leaves nothing. The countdown belongs only to the first
    // case, where the balance is still below the ceiling after collecting.
    const Case cases[] = {
        {"below the ceiling", Chips(400, 0, 59.2, 100, 1000), true, "100", true, false},
        {"up to the ceiling", Chips(950, 0, 10, 100, 1000), true, "50", false, true},
        {"at the ceiling", Chips(1000, 0, 10, 100, 1000), false, nullptr, false, true},
        {"nothing yet below it", Chips(400, 0, 30, 0, 1000), false, nullptr, false, true},
        {"nothing and above it", Chips(1200, 0, 30, 0, 1000), false, nullptr, false, true},
    };
    for (const Case& c : cases) {
        Button().TryShowChips(CurrencyDTO(c.Chips));
        // The title is switched by the animator, which needs frames to act on the new flag.
        Frames(2);
        EXPECT_EQ(Shown(), c.Shown) << c.Name;
        // A null label means the chips are off, and the text left on the hidden label is of no
        // interest.
        if (c.Label) {
            EXPECT_EQ(Label(), c.Label) << c.Name;
        }
        EXPECT_EQ(Countdown(), c.Countdown) << c.Name;
        EXPECT_EQ(Title(), c.Title) << c.Name;
        // The flag alone would not prove that the animator's clip has switched the title object.
        EXPECT_EQ(Find("Canvas/Home/Recharge Button/Title").ActiveSelf(), c.Title) << c.Name;
    }
    // Each unit label of the countdown is a term of the tables.
    EXPECT_EQ(Logs.Count("No translation"), 0);
}

TEST_F(RechargeButtonTest, TheCountdownAndTheWaitAskTheBackEndAgainWhenTheyEnd) {
    struct Case {
        const char* Name;
        std::string Chips;
        double Next; // Seconds until the next request.
    };
    // The first case gives ceil(59.2) + 1 = 61 s and the second 30 + 1 = 31 s.
    const Case cases[] = {
        {"a countdown of ceil(59.2) + 1 s", Chips(400, 0, 59.2, 100, 1000), 61},
        {"nothing to collect for 30 s", Chips(400, 0, 30, 0, 1000), 31},
    };
    OpenWith(cases[0].Chips);
    for (const Case& c : cases) {
        // The request at the end of the wait gets this answer, so the server has to hold the state
        // of the case being tested.
        server->Answer("/api/users/chips", {.Body = c.Chips});
        Button().TryShowChips(CurrencyDTO(c.Chips));
        const int before = Gets();
        // Stops 0.3 s short of the due time; the following 0.5 s ends 0.2 s past it.
        Advance(c.Next - 0.3);
        EXPECT_EQ(Gets(), before) << c.Name;
        Advance(0.5);
        ASSERT_TRUE(PumpUntil([&] { return Gets() == before + 1; })) << c.Name;
    }
    // Every new state cancels the wait before it.
    Button().TryShowChips(CurrencyDTO(Chips(400, 0, 30, 0, 1000)));
    // At the ceiling the button starts no wait of its own. The state before it would have asked
    // after 31 s, so 40 s without a request show that its wait was dropped.
    Button().TryShowChips(CurrencyDTO(Chips(1000, 0, 30, 100, 1000)));
    const int before = Gets();
    Advance(40);
    EXPECT_EQ(Gets(), before);
}

TEST_F(RechargeButtonTest, ARechargeFliesItsChipsAndCountsTheBalanceUp) {
    OpenWith(Chips(50, 0, 0, 1000, 1000));
    struct Case {
        int Diff;
        int Passed; // To `SpawnCurrency`.
        // What ParticlesFor() makes of the passed count, which is the size of the burst.
        int Flying;
    };
    // Both numbers grow far more slowly than the chips: 10 and 11 chips both pass 10, while 3000
    // chips pass 159 and fly 31.
    const Case cases[] = {{10, 10, 10}, {11, 10, 10}, {500, 34, 25}, {3000, 159, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(RechargeButton::CountFor(c.Diff), c.Passed) << c.Diff;
        EXPECT_EQ(RechargeButton::ParticlesFor(c.Passed), c.Flying) << c.Diff;

        // The answer waits 0.2 s, so that the second press falls while it runs.
        server->Answer("/api/users/recharge_chips",
                       {.Body = Chips(5000 + c.Diff, c.Diff, 14400, 0, 1000), .Delay = 0.2});
        // Taken anew in each round, because the posts of earlier rounds stay in the record.
        const int posts = static_cast<int>(RequestsTo("/api/users/recharge_chips").size());
        Press("Canvas/Home/Recharge Button");
        ASSERT_TRUE(Button().Busy());
        Press("Canvas/Home/Recharge Button");
        // Game time moves only while the button is busy. A step after the answer had come would
        // let the flight start before the checks below.
        ASSERT_TRUE(PumpUntil([&] {
            if (Button().Busy())
                Step(1, 0.02);
            return !Button().Busy();
        })) << c.Diff;
        EXPECT_EQ(RequestsTo("/api/users/recharge_chips").size(), static_cast<std::size_t>(posts + 1))
            << "a second press while it runs does nothing";
        Step(2); // The flight leaves on the next frame.
        EXPECT_EQ(CurrencyParticleSpawner::Instance->ChipRechageParticle->Burst(), c.Flying) << c.Diff;
        const Text& balance = *Button().CurrencyCounter->CounterText;
        // The counter starts at the answer's amount less its diff. From the second round on it
        // must therefore return to 5000 from the higher number the last round ended on.
        EXPECT_EQ(balance.GetText(), std::to_string(5000)) << c.Diff;
        // The chips have landed and the count has finished by 1.85 s; the last 0.1 s is slack.
        Advance(0.7 + 1.15 + 0.1);
        EXPECT_EQ(balance.GetText(), std::to_string(5000 + c.Diff)) << c.Diff;
        const int gets = Gets();
        // 1.95 + 1.2 = 3.15 s since the flight, just past the reload.
        Advance(1.2);
        ASSERT_TRUE(PumpUntil([&] { return Gets() > gets; })) << "the currency manager reloads the balance 3 s later";
    }
}

TEST_F(RechargeButtonTest, AFailedRechargeChangesNothingAndARealOneRaisesTheBalanceOnTheBackEnd) {
    OpenWith(Chips(950, 0, 10, 100, 1000));
    server->Answer("/api/users/recharge_chips", {.Status = 500, .Body = "{}"});
    Press("Canvas/Home/Recharge Button");
    // The busy flag must clear after a failure as well, or the button would stay dead.
    ASSERT_TRUE(PumpUntil([&] { return !Button().Busy(); }));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Label(), "50");

    // The back end's own rule: a balance below 100 refills to 1000.
    server->ClearAnswer("/api/users/recharge_chips");
    // The state has to come from the real data as well; otherwise the update below would read the
    // scripted 950 again.
    server->ClearAnswer("/api/users/chips");
    server->Data().SetUserValue(user.Id, "chips", "40");
    Button().UpdateChips();
    // The room below the ceiling is 1000 - 40 = 960, and the back end offers all of it.
    ASSERT_TRUE(PumpUntil([&] { return Label() == "960"; }));
    Press("Canvas/Home/Recharge Button");
    // Waits for both, because the checks below need the finished request and the state that
    // follows it.
    ASSERT_TRUE(PumpUntil([&] { return !Button().Busy() && !Shown(); }));
    EXPECT_EQ(server->Data().UserValue(user.Id, "chips"), "1000");
    EXPECT_TRUE(Title());
}

} // namespace
} // namespace qv::test
