/*
 * Drives the bid, discard and retake panels by pressing their buttons and reading their labels,
 * containers and outgoing requests. SetUp starts an online table and builds the panels; a press
 * then passes through a panel to the table's link, which writes a line into the shared `calls`
 * journal. Tests filter that journal by prefix and clear it between steps, so that a line is not
 * counted twice. A panel has to be shown and then opened with Open before its buttons are pressed.
 * The last test needs no panel and checks how a list of places is chosen by player count.
 */
#include "TableFixture.h"

#include "platform/ui/Text.h"
#include "table/panels/RetakePositions.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

// The real panels on an online table with the recording link, pressed through the input path.
class TablePanelsTest : public TableFixture {
protected:
    // The game state goes in before the panels are built. The Step comes before the journal is
    // cleared, so that whatever start-up records does not show up in a test's expectations.
    void SetUp() override {
        StartOnline();
        table->UpdateGame(MakeCommand(qv::GameState::PrepareGame));
        Build([&] {
            bid = &BidControl::Build(false);
            finalBid = &BidControl::Build(true);
            discard = &DiscardControl::Build();
            retakePanel = &RetakeControl::Build();
        });
        Step();
        calls.clear();
    }

    // Lets the panel's opening run, so that its buttons take the pointer.
    void Open() { Advance(1); }

    // Reads the flag directly instead of pressing, so limits can be checked without waiting for
    // the opening.
    static bool Usable(const Button* button) { return button->Interactable(); }
    std::string Value(const BidControl& panel) const { return panel.ValueLabel->GetText(); }

    // These point at components made inside SetUp and are null before it has run. Nothing in this
    // class deletes them.
    BidControl* bid = nullptr;
    BidControl* finalBid = nullptr;
    DiscardControl* discard = nullptr;
    RetakeControl* retakePanel = nullptr;
};

// The 0 in the allowed list stands for passing, so the panel starts at the lowest other entry,
// 105. Three presses of five reach the maximum of 120, although 120 itself is not in the list.
TEST_F(TablePanelsTest, TheBidPanelStepsInFivesBetweenTheLowestAllowedBidAndTheMaximum) {
    bid->Show(100, 120, {0, 105, 110, 115});
    Open();
    EXPECT_EQ(Value(*bid), "105");
    EXPECT_FALSE(Usable(bid->ButtonDesc));
    EXPECT_TRUE(Usable(bid->ButtonPass));
    for (const char* expected : {"110", "115", "120"}) {
        ASSERT_TRUE(Usable(bid->ButtonInc));
        Press(*bid->ButtonInc);
        EXPECT_EQ(Value(*bid), expected);
    }
    // At 120 another step would exceed the maximum, while a step down is possible again because
    // 120 lies above the lowest bid of 105.
    EXPECT_FALSE(Usable(bid->ButtonInc));
    EXPECT_TRUE(Usable(bid->ButtonDesc));
    EXPECT_EQ(bid->ButtonValueLabel->GetText(), "Bid 120");
    Press(*bid->GetGameObject().Find("Panel/Full/Call"));
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendBid 120"));
    EXPECT_FALSE(bid->IsOpened());
}

// Checks the state right after Show, with no press and so no need for Open. Each row names the
// panel, the limits given to it and the expected value, buttons and container.
TEST_F(TablePanelsTest, TheBidPanelOpensInEachOfItsLimits) {
    struct Case {
        const char* What;
        bool Final;
        int Current, Max;
        std::vector<int> Allowed;
        int Value;
        bool Desc, Inc, Pass, Full;
    };
    // A list of just 0 leaves nothing to bid, so the value is 0 and the pass container shows. A
    // list without 0 takes the pass away; with 120 as both lowest and maximum, neither step works.
    // With an empty list the value stays at the current 130, even though the maximum is 120.
    const Case cases[] = {
        {"pass only", false, 100, 120, {0}, 0, false, false, true, false},
        {"the golden player", false, 0, 120, {120}, 120, false, false, false, true},
        {"a final bid", true, 120, 160, {120, 125, 160}, 120, false, true, false, true},
        {"a maximum below the bid", true, 130, 120, {}, 130, false, false, false, true},
    };
    for (const Case& c : cases) {
        BidControl& panel = c.Final ? *finalBid : *bid;
        panel.Show(c.Current, c.Max, c.Allowed);
        EXPECT_EQ(panel.Bid(), c.Value) << c.What;
        EXPECT_EQ(Value(panel), std::to_string(c.Value)) << c.What;
        EXPECT_EQ(Usable(panel.ButtonDesc), c.Desc) << c.What;
        EXPECT_EQ(Usable(panel.ButtonInc), c.Inc) << c.What;
        EXPECT_EQ(Usable(panel.ButtonPass), c.Pass) << c.What;
        EXPECT_EQ(panel.FullContainer->ActiveSelf(), c.Full) << c.What;
        EXPECT_EQ(panel.OnlyPassContainer->ActiveSelf(), !c.Full) << c.What;
        // Two rows run on each panel, so the panel is reset before the next row shows it with
        // other limits.
        panel.SetDefaultState();
    }
}

TEST_F(TablePanelsTest, MaxThenDescGoesFiveBelowTheMaximumButNotBelowTheLowest) {
    bid->Show(100, 150, {0, 105});
    Open();
    Press(*bid->GetGameObject().Find("Panel/Full/Max"));
    EXPECT_EQ(Value(*bid), "150");
    Press(*bid->ButtonDesc);
    EXPECT_EQ(Value(*bid), "145");
    // A second Show replaces the limits. From the maximum of 110 one step gives 105 and the next
    // must stay there. The methods are called directly because the button is disabled at the
    // lowest bid, and a press would not reach the limit inside DescBid.
    bid->Show(100, 110, {0, 105});
    bid->MaxBid();
    bid->DescBid();
    bid->DescBid();
    EXPECT_EQ(Value(*bid), "105");
}

TEST_F(TablePanelsTest, TheBidButtonsSendThroughTheController) {
    // A pass has no request of its own: it travels as a bid of 0.
    const std::pair<const char*, const char*> presses[] = {
        {"Panel/Pass", "Link.SendBid 0"},
    };
    for (const auto& [path, expected] : presses) {
        calls.clear();
        bid->Show(100, 120, {0, 105});
        Open();
        Press(*bid->GetGameObject().Find(path));
        EXPECT_THAT(CallsOf("Link."), ElementsAre(expected)) << path;
    }
    // Drops the pass sent above. The two final-bid presses that follow are collected together, so
    // their order is checked as well.
    calls.clear();
    finalBid->Show(120, 160, {120});
    Open();
    Press(*finalBid->GetGameObject().Find("Panel/Full/Call"));
    finalBid->Show(120, 160, {120});
    Open();
    Press(*finalBid->GetGameObject().Find("Panel/Surrender"));
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.SendFinalBid 120", "Link.SendSurrender"));
}

TEST_F(TablePanelsTest, TheDiscardButtonSendsOnlyTwoSlottedCards) {
    // The cast is unchecked and relies on the table's discard place being the fixture's recording
    // type.
    auto* place = static_cast<RecordingDiscardPlace*>(table->DiscardPlace.Get());
    discard->Show(std::nullopt);
    Open();
    // With one card in the slots the press must send nothing and leave the panel open, so that the
    // player can still add the second card.
    place->Slotted = MakeCards({{1, 2}});
    Press(*discard->GetGameObject().Find("Panel/Discard"));
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    EXPECT_TRUE(discard->IsOpened());
    EXPECT_EQ(place->Slotted[0].Status(), 2) << "the slotted card is left as it was";

    place->Slotted = MakeCards({{1, 2}, {1, 3}});
    Press(*discard->GetGameObject().Find("Panel/Discard"));
    // The expected list holds a link entry after the view's entry, so it also fixes the order: the
    // hand is made invalid before the discard is sent.
    EXPECT_THAT(CallsFrom("P0."), ElementsAre("P0.MakeCardsInvalid", "Link.SendDiscard 2"));
    EXPECT_FALSE(discard->IsOpened());
}

TEST_F(TablePanelsTest, TheDiscardPanelOffersSurrenderOrTheRetakeWithItsHint) {
    struct Case {
        std::optional<std::string> Rule;
        bool Surrender;
        const char* Hint;
        const char* Sent;
    };
    // A rule with a known text extends the hint, and a rule without one leaves the plain sentence
    // but is still sent. The order of the rows matters: the last one keeps the hint of the row
    // before it, so placing it right after the jacks would leave the longer text on the label.
    const Case cases[] = {
        {"hand_4_jack", false, "You may claim a redeal: four jacks in the hand", "Link.Retake hand_4_jack"},
        {"no_text_rule", false, "You may claim a redeal", "Link.Retake no_text_rule"},
        // Without a rule the hint keeps its text.
        {std::nullopt, true, "You may claim a redeal", "Link.SendSurrender"},
    };
    for (const Case& c : cases) {
        calls.clear();
        discard->Show(c.Rule);
        Open();
        EXPECT_EQ(discard->SurrenderContainer->ActiveSelf(), c.Surrender);
        EXPECT_EQ(discard->RetakeContainer->ActiveSelf(), !c.Surrender);
        EXPECT_EQ(discard->HintLabel->GetText(), c.Hint);
        Press(*discard->GetGameObject().Find(c.Surrender ? "Panel/Surrender/Button" : "Panel/Retake/Button"));
        EXPECT_THAT(CallsOf("Link."), ElementsAre(c.Sent));
        EXPECT_FALSE(discard->IsOpened());
    }
}

TEST_F(TablePanelsTest, TheRetakeOfferChangesOnlyItsHintWhileOpenAndContinueReopensTheBid) {
    GameCommand turn = MakeCommand(qv::GameState::Bidding);
    turn.WaitFor = 1;
    turn.Bids = {{1, -1}, {2, -1}, {3, -1}};
    turn.BidsAvailable = {0, 100};
    turn.BidsAvailableMax = 110;
    // Seat 1 is both asked to bid and allowed a retake, which makes the table open the offer in
    // place of the bid panel.
    turn.RetakeAllowed[1] = {"hand_3_nines"};
    table->BidControl = bid;
    table->RetakeControl = retakePanel;
    table->ProcessWaitForBid(turn);
    Open();
    EXPECT_TRUE(retakePanel->IsOpened());
    EXPECT_FALSE(bid->IsOpened());
    EXPECT_EQ(retakePanel->HintLabel->GetText(), "You may claim a redeal: three nines in the hand");
    // A Show on the open panel swaps the rule and its text without closing it.
    retakePanel->Show("widow_3_jack");
    EXPECT_EQ(retakePanel->HintLabel->GetText(), "You may claim a redeal: three jacks in the widow");
    EXPECT_TRUE(retakePanel->IsOpened());

    Press(*retakePanel->GetGameObject().Find("Panel/Continue"));
    EXPECT_FALSE(retakePanel->IsOpened());
    EXPECT_TRUE(bid->IsOpened());
    // The bid panel opens with the limits of the turn that was held back: 100 is the lowest entry
    // above 0.
    EXPECT_EQ(Value(*bid), "100");

    retakePanel->Show("widow_3_jack");
    Open();
    Press(*retakePanel->GetGameObject().Find("Panel/Retake"));
    // The request carries the rule of the latest Show, not the rule of the turn.
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.Retake widow_3_jack"));
}

TEST_F(TablePanelsTest, RetakePositionsFallBackToThoseOfThree) {
    RetakePositions positions;
    for (int count = 3; count <= 10; ++count) {
        RetakePositions::Places* lists[] = {&positions.Positions3, &positions.Positions4, &positions.Positions5,
                                         &positions.Positions6, &positions.Positions7, &positions.Positions8,
                                         &positions.Positions9, &positions.Positions10};
        // Each list gets as many places as its name says, so the size of a returned list tells
        // which one was picked. For a count of 5 the index is 2, which is Positions5.
        lists[count - 3]->assign(static_cast<std::size_t>(count), {});
    }
    // Runs past both ends on purpose: 0, 1, 2, 11 and 12 have no list of their own and must get
    // the three places.
    for (int count = 0; count <= 12; ++count) {
        const int expected = count >= 4 && count <= 10 ? count : 3;
        EXPECT_EQ(positions.GetPositions(count).size(), static_cast<std::size_t>(expected)) << count;
    }
}

} // namespace
} // namespace qv::test
