#include "TableFixture.h"

#include "table/cards/Card.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

class RecordingPodium : public Recording<TablePodium> {
public:
    void SetInfo(int position, const GameCommand&) override { Note(Fmt("SetInfo {}", position)); }
    void Show() override { Note("Show"); }
    void ShowRooms() override { Note("ShowRooms"); }
    void ShowSingleplayer() override { Note("ShowSingleplayer"); }
    void ApplyAdsBonus(const GameCommand&) override { Note("ApplyAdsBonus"); }
    bool IsOpen() const override { return false; } // The table never asks.
};

// An offline game on recording views with the real bid, discard and retake panels: the user answers every own turn
// as a player would, through the panels' buttons and by dropping cards on the table.
class OfflineGameTest : public TableFixture {
protected:
    void StartOffline() {
        Preferences().SetSingleplayerGameOptions("new");
        Preferences().SetSingleplayerEnabled(true);
        BuildTable(true);
        Build([&] {
            bid = &BidControl::Build(false);
            finalBid = &BidControl::Build(true);
            discard = &DiscardControl::Build();
            retakePanel = &RetakeControl::Build();
            podium = &GameObject::Create("Podium").AddComponent<RecordingPodium>();
            podium->Name = "Podium";
            podium->Calls = &calls;
        });
        table->BidControl = bid;
        table->BidControlFinal = finalBid;
        table->DiscardControl = discard;
        table->RetakeControl = retakePanel;
        table->Podium = podium;
        table->NoteHandlers = true;
        Step();
    }

    // Answers the user's turn, if one is open and its panel has opened; false when there was none.
    bool AnswerOwnTurn() {
        if (retakePanel->IsOpened()) {
            Press(*retakePanel->GetGameObject().Find("Panel/Continue"));
            return true;
        }
        if (bid->IsOpened()) {
            // The first call bids the most, so that the user declares; later the user passes when it may.
            const bool pass = bidsMade > 0 && bid->ButtonPass->Interactable();
            if (!pass)
                Press(*bid->GetGameObject().Find("Panel/Full/Max"));
            Press(*bid->GetGameObject().Find(pass ? "Panel/Pass" : "Panel/Full/Call"));
            ++bidsMade;
            return true;
        }
        if (finalBid->IsOpened()) {
            Press(*finalBid->GetGameObject().Find("Panel/Full/Call"));
            ++finalBidsMade;
            return true;
        }
        if (discard->IsOpened()) {
            // Two cards of the hand into the slots, one for each other seat.
            CardList slotted;
            for (const CardValue& card : table->LastCommands.at("WaitForDiscard").Hands)
                if (card.Status() == 1 && slotted.size() < 2)
                    slotted.emplace_back(card.Id(), static_cast<int>(slotted.size()) + 2, card.Rank(), card.Suit());
            place().Slotted = slotted;
            Press(*discard->GetGameObject().Find("Panel/Discard"));
            given = slotted;
            return true;
        }
        if (!CallsOf("WidowControl.Show").empty() && !widowTaken) {
            widowTaken = true;
            table->SendTakeWidow(); // The widow panel is a stand-in here.
            return true;
        }
        const std::size_t turns = CallsOf("Handler.UpdateWaitForPlay").size();
        if (turns > playsMade) {
            playsMade = turns;
            const CardList& valid = table->LastCommands.at("UpdateWaitForPlay").ValidPlayCards;
            EXPECT_THAT(valid, Not(IsEmpty()));
            if (valid.empty())
                return false;
            Card& card = Spawn<Card>("Played");
            card.SetValue(valid.front());
            table->SendCardMove(card, 1);
            return true;
        }
        return false;
    }

    RecordingDiscardPlace& place() { return *static_cast<RecordingDiscardPlace*>(table->DiscardPlace.Get()); }

    BidControl* bid = nullptr;
    BidControl* finalBid = nullptr;
    DiscardControl* discard = nullptr;
    RetakeControl* retakePanel = nullptr;
    RecordingPodium* podium = nullptr;
    int bidsMade = 0;
    int finalBidsMade = 0;
    CardList given; // What the user put into the discard slots.
    bool widowTaken = false;
    std::size_t playsMade = 0;
};

// The handlers in the order they ran, each run of one handler counted once.
Journal Runs(const Journal& handlers) {
    Journal runs;
    for (const std::string& handler : handlers)
        if (runs.empty() || runs.back() != handler)
            runs.push_back(handler);
    return runs;
}

TEST_F(OfflineGameTest, AGameRunsFromTheFirstDealToItsResultsAndEndsOnThePodium) {
    UseManager<RecordingAnalytics>(ManagerId::Analytics);
    StartOffline();
    bool reached = false;
    // Half a second between looks lets a panel's opening finish before it is pressed.
    for (double waited = 0; waited < 600 && !reached; waited += 0.5) {
        Advance(0.5);
        AnswerOwnTurn();
        reached = !CallsOf("Handler.Results").empty();
    }
    ASSERT_TRUE(reached) << ::testing::PrintToString(Runs(CallsOf("Handler.")));
    EXPECT_GE(bidsMade, 1);
    EXPECT_GE(playsMade, 1u);
    // Bidding the most made the user the declarer: the widow, the discard and the final bid were the user's.
    EXPECT_TRUE(widowTaken);
    EXPECT_EQ(finalBidsMade, 1);
    ASSERT_THAT(given, SizeIs(2));
    const CardList& received = table->LastCommands.at("Discard").DiscardCards;
    ASSERT_THAT(received, SizeIs(2));
    for (std::size_t i = 0; i < given.size(); ++i) {
        EXPECT_EQ(received[i].Id(), given[i].Id());
        EXPECT_EQ(received[i].Status(), given[i].Status()) << "each card goes to the seat the user chose";
    }

    // Every command of the deal reached its handler, in the order of a deal without a retake.
    const Journal runs = Runs(CallsOf("Handler."));
    ASSERT_GE(runs.size(), 6u);
    EXPECT_EQ(runs.front(), "Handler.ReadyCards");
    EXPECT_EQ(runs.back(), "Handler.Results");
    const char* phases[] = {"Handler.ProcessWaitForBid", "Handler.WaitForTakeWidow", "Handler.TakeWidow",
                            "Handler.WaitForDiscard",    "Handler.Discard",          "Handler.WaitForPlay"};
    auto from = runs.begin();
    for (const char* phase : phases) {
        const auto at = std::find(from, runs.end(), phase);
        EXPECT_NE(at, runs.end()) << phase << " after its predecessors in " << ::testing::PrintToString(runs);
        if (at != runs.end())
            from = at;
    }
    EXPECT_THAT(CallsOf("Table.Deal"), SizeIs(1));
    EXPECT_THAT(CallsOf("Deck.DealStart"), ElementsAre(StartsWith("Deck.DealStart 24 21 3 ")));
    EXPECT_THAT(CallsOf("Status."), Contains(HasSubstr(" deals the first hand")));
    // Each card the user dropped was laid at once, and the server's next turn showed it again as the seat's card.
    EXPECT_THAT(CallsOf("P0.SetPlay"), SizeIs(2 * playsMade));
    EXPECT_EQ(std::ranges::count_if(CallsOf("P0.SetPlay"), [](const std::string& call) { return call.ends_with(" true"); }),
              static_cast<long>(playsMade));
    EXPECT_EQ(Logs.Lines(LogLevel::Error), std::vector<std::string>());

    // A development finish: the end of the game, its jingle, and the podium 2 s later.
    calls.clear();
    table->FinishGame(1);
    ASSERT_TRUE(StepUntil([&] { return !CallsOf("Handler.UpdateGameDone").empty(); }, 30));
    EXPECT_THAT(Logs.Lines(LogLevel::Info), Contains("Podium RunJingle"));
    Advance(1.9);
    EXPECT_THAT(CallsOf("Podium."), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(CallsOf("Podium."), ElementsAre("Podium.SetInfo 1", "Podium.ShowSingleplayer"));
    EXPECT_THAT(Registry().Analytics<RecordingAnalytics>()->Events, ElementsAre("single true"));
}

} // namespace
} // namespace qv::test
