/*
 * Checks the in-process link between the table and the offline server from both sides. The first
 * tests call the adapter's entries directly and look at what reaches a recording controller and
 * the log. The offline tests build a whole scene with a server in it, make moves through an
 * adapter and read the server's answers back from the log lines that the entries write. Those
 * lines start with the entry's name, so the tests can tell when an answer came without hooking
 * into the adapter. Game time moves on through Step and Advance, which makes the order of
 * preferences, scene building and waiting matter.
 */
#include "TableFixture.h"

#include "platform/time/Clock.h"
#include "table/link/SinglePlayerInterface.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

// Notes which handler got which command.
class HandlerRecorder : public Quorvane {
public:
    // The command's address is kept for comparison and is not followed later, since the object
    // behind it may be gone once the entry returns. Whatever has to outlast the call is stored as
    // text inside the handler.
    struct Call {
        std::string Handler;
        const GameCommand* Command;
        std::string Text;
    };
    std::vector<Call> Calls;

// The generated overrides do not call the base handler, so no table logic runs here and an entry
// leaves nothing but its record. The stringised name is what the Handler column of the case table
// is compared with, so both have to be spelled alike.
#define QV_RECORD(Name)                                                                                                \
    void Name(const GameCommand& command) override {                                                                   \
        Calls.push_back({#Name, &command, command.ToJSONText()});                                                      \
    }
    QV_RECORD(UpdateGame)
    QV_RECORD(ReadyCards)
    QV_RECORD(Deal)
    QV_RECORD(Retake)
    QV_RECORD(ProcessWaitForBid)
    QV_RECORD(WaitForTakeWidow)
    QV_RECORD(TakeWidow)
    QV_RECORD(WaitForDiscard)
    QV_RECORD(Discard)
    QV_RECORD(Surrender)
    QV_RECORD(ProcessWaitForFinalBid)
    QV_RECORD(WaitForPlay)
    QV_RECORD(UpdateWaitForPlay)
    QV_RECORD(Results)
    QV_RECORD(UpdateGameDone)
#undef QV_RECORD
};

using Entry = void (SinglePlayerInterface::*)(const GameCommand&);

// One row of the forwarding table: the entry as a member pointer, the exact text that opens its
// log line, and the controller method expected to run.
struct EntryCase {
    qv::test::Entry Link;
    std::string Prefix;
    std::string Handler;
};

class SinglePlayerInterfaceTest : public TableFixture {};

// Equal text together with a different address is what proves a copy: the handler sees the same
// content, but not the caller's object.
TEST_F(SinglePlayerInterfaceTest, EveryEntryLogsACopyAndHandsThatCopyToItsHandler) {
    using I = SinglePlayerInterface;
    // Prefixes are compared literally with the log, so each row spells its own out instead of
    // deriving it from the method's name. An entry added to the adapter needs a row here to be
    // covered.
    const EntryCase cases[] = {
        {&I::OnUpdateGameReceived, "OnUpdateGameReceived: ", "UpdateGame"},
        {&I::OnReadyCards, "OnReadyCards: ", "ReadyCards"},
        {&I::OnDealReceived, "OnDealReceived: ", "Deal"},
        {&I::OnRetakeReceived, "OnRetakeReceived: ", "Retake"},
        {&I::OnUpdateWaitForBidReceived, "OnUpdateWaitForBidReceived: ", "ProcessWaitForBid"},
        {&I::OnUpdateWaitForTakeWidowReceived, "OnUpdateWaitForTakeWidowReceived: ", "WaitForTakeWidow"},
        {&I::OnTakeWidowReceived, "OnTakeWidowReceived: ", "TakeWidow"},
        {&I::OnUpdateWaitForDiscardReceived, "OnUpdateWaitForDiscardReceived: ", "WaitForDiscard"},
        {&I::OnDiscardReceived, "OnDiscardReceived: ", "Discard"},
        {&I::OnSurrenderReceived, "OnSurrenderReceiver: ", "Surrender"},
        {&I::OnUpdateWaitForFinalBidReceived, "OnUpdateWaitForFinalBidReceived: ", "ProcessWaitForFinalBid"},
        {&I::OnWaitForPlayReceived, "OnWaitForPlayReceived: ", "WaitForPlay"},
        {&I::OnUpdateWaitForPlayReceived, "OnUpdateWaitForPlayReceived: ", "UpdateWaitForPlay"},
        {&I::OnResultsReceived, "OnResultsReceived: ", "Results"},
        {&I::OnGameDoneReceived, "OnGameDoneReceived: ", "UpdateGameDone"},
    };
    // The adapter is not handed the recorder; it has to find the table in the scene by itself, so
    // the recorder is spawned first.
    auto& recorder = Spawn<HandlerRecorder>("Table");
    SinglePlayerInterface adapter;
    GameCommand live = MakeCommand(qv::GameState::Bidding);
    // Hands and bids are filled so that the text comparison covers lists as well as plain fields:
    // two cards of status 1, one of status 3, and a bid of 105 for seat 1.
    live.Hands = MakeCards({{2, 1}, {1, 3}});
    live.Bids = {{1, 105}};
    for (const EntryCase& c : cases) {
        // The type changes from row to row, so text left over from the previous row could not pass
        // for this one.
        live.CommandType = c.Handler;
        recorder.Calls.clear();
        Logs.Clear();
        (adapter.*c.Link)(live);
        // An assertion rather than an expectation, because the next line indexes the first record
        // and must not run on an empty list.
        ASSERT_EQ(recorder.Calls.size(), 1u) << c.Prefix;
        const HandlerRecorder::Call& call = recorder.Calls[0];
        EXPECT_EQ(call.Handler, c.Handler);
        EXPECT_NE(call.Command, &live) << c.Handler << " got the live state";
        EXPECT_EQ(call.Text, live.ToJSONText());
        // Exactly one info line is allowed: prefix, line break, then the same JSON the handler
        // saw.
        EXPECT_THAT(Logs.Lines(LogLevel::Info), ElementsAre(c.Prefix + "\n" + call.Text));
    }
}

// With no controller in the scene, the entry must still write its line and return without failing.
TEST_F(SinglePlayerInterfaceTest, WithoutATableTheEntriesOnlyLog) {
    SinglePlayerInterface adapter;
    adapter.OnDealReceived(MakeCommand(qv::GameState::Deal));
    EXPECT_THAT(Logs.Lines(), ElementsAre(StartsWith("OnDealReceived: \n{")));
}

// Runs the table against the real offline server instead of the recording link.
class OfflineTableTest : public TableFixture {
protected:
    // The preferences have to be in place before the first frame, because that is when the scene
    // starter runs. The enabled flag is used up by the start, so each new start has to set it
    // again.
    void StartOffline() {
        Preferences().SetSingleplayerGameOptions("new");
        Preferences().SetSingleplayerEnabled(true);
        BuildTable(true);
        Step();
    }
};

TEST_F(OfflineTableTest, TheDealArrivesBeforeReadyCardsReturns) {
    StartOffline();
    Advance(4.4); // The server has started the game, and would deal at 4.5 s.
    // Drops the calls of the start, so the list below holds only what ReadyCards brings about.
    calls.clear();
    GameCommand ready = MakeCommand(qv::GameState::Deal);
    ready.CommandType = "readycards";
    // No time passes after this call, so the deal can only show up in the journal if the server
    // answers inside it.
    table->ReadyCards(ready);
    // The match is ordered and complete: the views are reset before the deal handler runs, and the
    // cards start moving after it. Only the count of 24 is fixed in the deck's line; the rest of
    // that line is left open.
    EXPECT_THAT(calls, ElementsAre("P0.SetDefaultState", "P1.SetDefaultState", "P2.SetDefaultState",
                                   "PrevTableHelper.SetDefaultState", "Table.Deal deal", StartsWith("Deck.DealStart 24"),
                                   StartsWith("Status.AddMessage")));
}

// These requests have no counterpart offline. They must neither draw an answer from the running
// server nor log an error.
TEST_F(OfflineTableTest, SocialRequestsAndLeavingSendNothing) {
    StartOffline();
    Logs.Clear();
    SinglePlayerInterface adapter;
    adapter.SendChatMessage(0, "phrase_hello");
    adapter.SendVirtualGift("user-2", "gift_rose", 1, false, true);
    adapter.UpdateIsChatAllowed(false);
    adapter.UpdateIsVirtualGiftsAllowed(false);
    adapter.AdsBonus();
    adapter.Leave();
    adapter.RecoverControl();
    adapter.UpdateGame();
    adapter.UpdateGameDone();
    adapter.UpdateWaitForBid();
    adapter.UpdateWaitForFinalBid();
    adapter.Terminate();
    table->ExitToMainMenu();
    // Answers such as "OnDealReceived: " carry this word in their log line, so its absence shows
    // that none of those came back.
    EXPECT_THAT(Logs.Lines(), Not(Contains(HasSubstr("Received"))));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

TEST_F(OfflineTableTest, MovesReachTheServerWhichAnswersThroughTheAdapter) {
    // A delay of zero means that the answer has to be in the log by the time the move returns.
    struct Case {
        std::string Name;
        std::function<void(GameInterface&)> Move;
        double Delay; // Before the answer.
        std::string Answer;
    };
    const Case cases[] = {
        {"deal", [](GameInterface& link) { link.GetDeal(); }, 0, "OnDealReceived: "},
        {"own play turn", [](GameInterface& link) { link.UpdateWaitForPlay(); }, 0, "OnUpdateWaitForPlayReceived: "},
        {"bid", [](GameInterface& link) { link.SendBid(0); }, 0, "OnUpdateWaitForBidReceived: "},
        {"retake", [](GameInterface& link) { link.Retake("four_nines"); }, 0, "OnRetakeReceived: "},
        {"finish", [](GameInterface& link) { link.FinishGame(1); }, 2, "OnGameDoneReceived: "},
    };
    // Every case gets a fresh scene, since a move changes the server's game. Waiting 4.6 s passes
    // the deal at 4.5 s, and the log is cleared after it, so the regular deal cannot satisfy the
    // "deal" case.
    for (const Case& c : cases) {
        Restart();
        StartOffline();
        Advance(4.6); // Dealt.
        Logs.Clear();
        SinglePlayerInterface adapter;
        c.Move(adapter);
        // A delayed answer is checked on both sides: not there right after the move, there once
        // the delay and one more frame have passed. The extra frame covers time moving in whole
        // frames.
        if (c.Delay > 0) {
            EXPECT_THAT(Logs.Lines(), Not(Contains(StartsWith(c.Answer)))) << c.Name;
            Advance(c.Delay + Frame);
        }
        EXPECT_THAT(Logs.Lines(), Contains(StartsWith(c.Answer))) << c.Name;
        EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty()) << c.Name;
    }
}

// When each of the adapter's lines first came, from the scene's start, and what it carried.
struct Arrival {
    // Stays at -1 if the line never came: looking up a missing prefix in the map creates such an
    // entry, and the time checks then fail instead of reading a stale value.
    double Time = -1;
    GameCommand Command;
};

TEST_F(OfflineTableTest, AnOfflineGameStartsOnTheServersTimetable) {
    Preferences().SetSingleplayerGameOptions("new");
    Preferences().SetSingleplayerEnabled(true);
    BuildTable(true);
    Step(); // The scene starts: the table starts the server.
    // Taken after the first step, so the times below count from the frame in which the server was
    // started.
    const double start = Service<Clock>().Time();
    std::map<std::string, Arrival> arrivals;
    std::size_t read = 0;
    // Runs slightly past the last expected arrival, the bidding at 11 s.
    while (Service<Clock>().Time() - start < 11.2) {
        Step();
        // The log is not cleared in this loop and comes back whole each time; `read` carries on
        // from the previous frame so that each line is parsed once.
        const auto lines = Logs.Lines(LogLevel::Info);
        for (; read < lines.size(); ++read) {
            // Splits an adapter line into name and JSON and skips other lines. In "OnDealReceived:
            // \n{...}" the separator is found at 14, so the JSON starts at 17, three characters
            // on.
            const auto split = lines[read].find(": \n");
            if (split == std::string::npos)
                continue;
            const std::string prefix = lines[read].substr(0, split);
            // Only the first arrival counts; later lines with the same prefix do not move its
            // time.
            if (!arrivals.contains(prefix))
                arrivals[prefix] = {Service<Clock>().Time() - start,
                                    GameCommand(JsonNode(Json::parse(lines[read].substr(split + 3))))};
        }
    }
    // The start consumes the preference, while the running table goes on knowing that it plays
    // offline.
    EXPECT_FALSE(Preferences().SingleplayerEnabled());
    EXPECT_TRUE(table->IsSinglePlayer());
    EXPECT_EQ(table->GameId(), "singleplayer");

    const Arrival& update = arrivals["OnUpdateGameReceived"];
    EXPECT_NEAR(update.Time, 0.25, Frame);
    EXPECT_EQ(update.Command.CommandType, "update_game");
    EXPECT_EQ(update.Command.GameState, qv::GameState::PrepareGame);
    EXPECT_EQ(update.Command.GamePhase, -1);

    // Both fall in the same frame, because the deal is delivered while the ready message is still
    // being handled.
    for (const std::string prefix : {"OnReadyCards", "OnDealReceived"})
        EXPECT_NEAR(arrivals[prefix].Time, 4.5, Frame) << prefix;
    EXPECT_EQ(arrivals["OnReadyCards"].Command.CommandType, "readycards");
    EXPECT_EQ(arrivals["OnDealReceived"].Command.CommandType, "deal");

    const Arrival& bid = arrivals["OnUpdateWaitForBidReceived"];
    EXPECT_NEAR(bid.Time, 11, Frame);
    EXPECT_EQ(bid.Command.GameState, qv::GameState::Bidding);

    // The table was built from the first full state.
    EXPECT_THAT(calls, Contains("P0.SetUserInfo Guest true true"));
    EXPECT_EQ(initiator->TablesRoot->ChildCount(), 1);
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty());
}

} // namespace
} // namespace qv::test
