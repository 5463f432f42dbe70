/*
 * Follows the controller from the deal through bidding, widow, discard and redeal, by handing it
 * commands directly and reading which view calls land in the journal. No server is involved: time
 * is advanced by hand, so a delayed animation is caught by looking just before and just after it
 * is due. The tests clear the journal between steps, because the expected lists are mostly
 * complete and ordered. Status texts are compared in their final wording, so they depend on the
 * localization as well as on the controller.
 */
#include "TableFixture.h"

#include "platform/text/Localization.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

// A table online, seated from a full state in the bidding, with the local user at seat 1 ("Ann").
class TableDealTest : public TableFixture {
protected:
    // The table needs a full state before single commands mean anything, as names and seats come
    // from it. The calls of that setup are then dropped.
    void SetUp() override {
        StartOnline();
        table->UpdateGame(MakeCommand(qv::GameState::PrepareGame));
        calls.clear();
    }

    // The local seat stays 1, so a `waitFor` of 1 is the user's own turn, 2 or 3 is another
    // seat's, and 0 is used where no seat is awaited.
    static GameCommand Command(qv::GameState state, int waitFor) {
        GameCommand command = MakeCommand(state);
        command.WaitFor = waitFor;
        return command;
    }

    static std::string Text(std::string_view term) { return Service<Localization>().GetTranslation(term); }
};

struct DealCase {
    int RetakeCount;
    int GamePhase;
    bool Golden;
    Journal Expected;
};

TEST_F(TableDealTest, TheDealNamesItsDealerAndAGoldenRoundItsPlayer) {
    // Leader 1: phase 0 deals from seat 2 ("Bea"), phase 3 too; a golden round from seat 1, before the golden seat 2.
    const DealCase cases[] = {
        {1, 0, false, {"Status.AddMessage Bea deals the first hand"}},
        {0, 3, false, {"Status.AddMessage Bea deals"}},
        {2, 3, false, {"Status.AddMessage Bea deals again"}},
        {0, 0, true,
         {"Status.AddMessage Ann deals the first hand", "Status.AddMessage Golden round for Bea",
          "GoldenRound.InitGoldenRound Bea", "GoldenRound.Show 3"}},
    };
    // Status lines are collected first and golden round lines after them, so the comparison checks
    // the order within each group but not between the two.
    for (const DealCase& c : cases) {
        GameCommand command = Command(qv::GameState::Deal, 0);
        command.CommandType = "deal";
        command.RetakeCount = c.RetakeCount;
        command.GamePhase = c.GamePhase;
        command.GoldenRound = c.Golden;
        command.GoldenPlayer = c.Golden ? 2 : 0;
        calls.clear();
        table->Deal(command);
        Journal shown = CallsOf("Status.");
        for (const std::string& call : CallsOf("GoldenRound."))
            shown.push_back(call);
        EXPECT_EQ(shown, c.Expected) << "retakes " << c.RetakeCount << " phase " << c.GamePhase;
        EXPECT_THAT(CallsOf("Deck."), ElementsAre(HasSubstr("DealStart 24")));
    }
}

TEST_F(TableDealTest, TheDealerIsTheFirstBidderOrTheSeatBeforeTheGoldenPlayer) {
    // In the plain rows the dealer is the seat after leader plus phase, counted round the three
    // seats: leader 1 gives 2 in phase 0, 3 in phase 1 and 1 in phase 2. A golden round moves it
    // back by one, so leader 3 in phase 1 gives 1 instead of 2.
    struct Case {
        int Phase, Leader;
        bool Golden;
        int Dealer;
    };
    const Case cases[] = {{0, 1, false, 2}, {0, 1, true, 1}, {1, 1, false, 3}, {2, 1, false, 1},
                          {1, 3, true, 1},  {0, 3, false, 1}};
    for (const Case& c : cases) {
        GameCommand command;
        command.GamePhase = c.Phase;
        command.GameLeader = c.Leader;
        command.GoldenRound = c.Golden;
        EXPECT_EQ(Quorvane::CalcDealer(command), c.Dealer) << c.Phase << " " << c.Leader << " " << c.Golden;
    }
}

// The wait counts from when the widow was shown, not from the take command. That command arrives
// after 1 s; at 3.4 s nothing has moved, at 3.6 s the cards have.
TEST_F(TableDealTest, AnotherSeatsWidowStaysUpThreeAndAHalfSecondsTheOwnTakeIsAtOnce) {
    table->WaitForTakeWidow(Command(qv::GameState::TakeWidow, 2));
    Advance(1);
    table->TakeWidow(Command(qv::GameState::TakeWidowAnimations, 2));
    EXPECT_THAT(CallsOf("Widow.GrabToHand"), IsEmpty());
    EXPECT_THAT(CallsOf("P1.SetTakeWidow"), SizeIs(1));
    Advance(2.4);
    EXPECT_THAT(CallsOf("Widow.GrabToHand"), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(CallsOf("Widow.GrabToHand"), SizeIs(1));

    // With the user's own seat the grab is in the journal right after the command, only 0.5 s
    // after the widow opened.
    calls.clear();
    table->WaitForTakeWidow(Command(qv::GameState::TakeWidow, 1));
    EXPECT_THAT(CallsOf("WidowControl.Show"), ElementsAre("WidowControl.Show none"));
    Advance(0.5);
    table->TakeWidow(Command(qv::GameState::TakeWidowAnimations, 1));
    EXPECT_THAT(CallsOf("Widow.GrabToHand"), SizeIs(1));
}

// Here too the clock starts with the widow: the discard comes at 2 s, is still held at 4.9 s and
// has been played by 5.1 s.
TEST_F(TableDealTest, AnotherSeatsDiscardShowsAtOnceAndAnimatesFiveSecondsAfterTheWidow) {
    table->WaitForTakeWidow(Command(qv::GameState::TakeWidow, 2));
    Advance(2);
    calls.clear();
    GameCommand discard = Command(qv::GameState::DiscardAnimations, 2);
    discard.DiscardCards = MakeCards({{1, 1}, {1, 3}});
    table->Discard(discard);
    // An empty prefix matches the first line, so this compares the whole journal since the clear.
    EXPECT_EQ(CallsFrom(""),
              (Journal{"DiscardControl.Hide", "P1.StopTimer", "Status.AddMessage Bea gives away two cards"}));
    Advance(2.9);
    EXPECT_THAT(CallsOf("DiscardPlace.StartGrab"), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(CallsFrom("P1.SetDiscards"), ElementsAre("P1.SetDiscards 2", "DiscardPlace.StartGrab 2 false"));

    // Later than that, and after a full state, it plays at once.
    for (const bool resync : {false, true}) {
        // Two ways to have no wait left: 6 s have gone by since the widow was shown, or a full
        // state has replaced the turn.
        if (resync) {
            table->UpdateGame(Command(qv::GameState::Discard, 2));
        } else {
            table->WaitForTakeWidow(Command(qv::GameState::TakeWidow, 2));
            Advance(6);
        }
        calls.clear();
        table->Discard(discard);
        // When nothing is awaited the status line comes after the card calls, whereas in the
        // delayed case above it comes well before them.
        EXPECT_THAT(CallsFrom("DiscardPlace."), ElementsAre("DiscardPlace.ReturnCardsImmediately 2", "P1.SetDiscards 2",
                                                            "DiscardPlace.StartGrab 2 false",
                                                            "Status.AddMessage Bea gives away two cards"))
            << "resync " << resync;
    }
}

TEST_F(TableDealTest, EachBidIsAnnouncedWhenTheTurnMovesOn) {
    // A bid of -1 means that the seat has not bid yet, so the first turn has nothing to announce.
    GameCommand first = Command(qv::GameState::Bidding, 2);
    first.Bids = {{1, -1}, {2, -1}, {3, -1}};
    table->ProcessWaitForBid(first);
    EXPECT_THAT(CallsOf("Status."), IsEmpty());
    EXPECT_THAT(CallsFrom(""), ElementsAre("Popups.MaximizeChats", "Bid.Hide", "P1.GoBid 20000 20000 0 false"));

    // Bea bid 105; a retake rule is offered, but with a bid made the panel opens for Ann.
    calls.clear();
    // Bea's 105 is announced from this command, which already waits for seat 3; Cid's 0 is
    // announced as a pass by the one after it.
    GameCommand second = Command(qv::GameState::Bidding, 3);
    second.Bids = {{1, -1}, {2, 105}, {3, -1}};
    table->ProcessWaitForBid(second);
    GameCommand third = Command(qv::GameState::Bidding, 1);
    third.Bids = {{1, -1}, {2, 105}, {3, 0}};
    // The panel line reads own bid, maximum, number of open bids: -1, 120 and 3.
    third.BidsAvailable = {0, 110, 115};
    third.BidsAvailableMax = 120;
    third.RetakeAllowed[1] = {"hand_less_13"};
    table->ProcessWaitForBid(third);
    EXPECT_THAT(CallsOf("Status."),
                ElementsAre("Status.AddMessage Bea bids 105", "Status.AddMessage Cid passes"));
    EXPECT_THAT(CallsOf("P1.ShowBalloonBid"), ElementsAre("P1.ShowBalloonBid 105 false"));
    EXPECT_THAT(CallsOf("P2.ShowBalloonBid"), ElementsAre("P2.ShowBalloonBid 0 false"));
    EXPECT_THAT(CallsOf("Bid.Show"), ElementsAre("Bid.Show -1 120 3"));
    EXPECT_THAT(CallsOf("Retake."), IsEmpty());

    // While every bid is still open the offer takes the panel's place.
    calls.clear();
    GameCommand open = Command(qv::GameState::Bidding, 1);
    // The phase moves from 0 to 1. Bea's bid differs from the last one seen, yet it is not
    // announced, because it belongs to another deal.
    open.GamePhase = 1;
    open.Bids = {{1, -1}, {2, 100}, {3, -1}};
    open.RetakeAllowed[1] = {"hand_less_13"};
    table->ProcessWaitForBid(open);
    EXPECT_THAT(CallsOf("Retake."), ElementsAre("Retake.Show hand_less_13"));
    EXPECT_THAT(CallsOf("Bid."), IsEmpty());
    EXPECT_THAT(CallsOf("Status."), IsEmpty()) << "a new deal announces nothing of the last";
}

// The controller remembers the turn while the offer is up, and declining replays it into the bid
// panel: own bid -1, maximum 110, two open bids. The offer is spent by that, so a second call does
// nothing.
TEST_F(TableDealTest, DecliningTheOfferReopensThePanelOfTheTurnOnlyInBidding) {
    GameCommand turn = Command(qv::GameState::Bidding, 1);
    turn.Bids = {{1, -1}, {2, 100}, {3, -1}};
    turn.BidsAvailable = {0, 105};
    turn.BidsAvailableMax = 110;
    turn.RetakeAllowed[1] = {"hand_less_13"};
    table->ProcessWaitForBid(turn);
    calls.clear();
    table->DontRetake();
    EXPECT_THAT(CallsFrom(""), ElementsAre("Bid.Show -1 110 2"));
    calls.clear();
    table->DontRetake();
    EXPECT_THAT(CallsFrom(""), IsEmpty()) << "once only";

    // A full state in play leaves no bidding turn to go back to.
    GameCommand play = Command(qv::GameState::Play, 1);
    table->UpdateGame(play);
    calls.clear();
    table->DontRetake();
    EXPECT_THAT(CallsFrom(""), IsEmpty());
}

TEST_F(TableDealTest, ARetakeShowsTheClaimAndCollectsTheCardsLater) {
    for (const char* rule : {"hand_3_nines", "no_such_rule"}) {
        calls.clear();
        GameCommand retake = Command(qv::GameState::Results, 0);
        retake.Player = 2;
        retake.RetakeRule = rule;
        // Thirty cards, ten for each status from 1 to 3. The view is given ten, so the controller
        // picks the claimant's hand out of the full list.
        retake.Hands = MakeCards({{10, 1}, {10, 2}, {10, 3}});
        table->Retake(retake);
        EXPECT_THAT(CallsOf("P1.ShowRetakeCards"), ElementsAre(Fmt("P1.ShowRetakeCards 10 {} false", rule)));
        EXPECT_THAT(CallsOf("P1.ShowBalloonPhrase"), ElementsAre("P1.ShowBalloonPhrase none Redeal!"));
        EXPECT_EQ(CallsOf("Status."),
                  std::string(rule) == "hand_3_nines"
                      ? Journal{"Status.AddMessage Bea claims a redeal: three nines in the hand"}
                      : Journal{})
            << "a rule without a text adds no line: " << rule;
        // The cards stay on show first; they are collected only within the 2.85 s that follow.
        EXPECT_THAT(CallsOf("Deck.CollectCards"), IsEmpty());
        Advance(2.85);
        EXPECT_THAT(CallsOf("Deck.CollectCards"), ElementsAre("Deck.CollectCards 0 true"));
    }
    EXPECT_THAT(Logs.Lines(LogLevel::Error), IsEmpty()) << "an unknown rule is looked up without a missing term";
}

// A name may hold markup of its own. Parsed as rich text, the line must come out as one uncoloured
// span with the tag still readable as plain characters.
TEST_F(TableDealTest, NamesReachTheStatusBarEscaped) {
    GameCommand command = MakeCommand(qv::GameState::PrepareGame);
    command.Players[1]->Username = "<color=#ff0000>Bea";
    table->UpdateGame(command);
    calls.clear();
    GameCommand discard = Command(qv::GameState::DiscardAnimations, 2);
    table->Discard(discard);
    const Journal lines = CallsOf("Status.");
    ASSERT_THAT(lines, SizeIs(1));
    // Cuts off the journal's own prefix, leaving just the text that the status bar was given.
    const std::string text = lines[0].substr(std::string("Status.AddMessage ").size());
    const auto spans = ParseRichText(text);
    ASSERT_THAT(spans, SizeIs(1));
    EXPECT_EQ(spans[0].Content, "<color=#ff0000>Bea gives away two cards");
    EXPECT_FALSE(spans[0].TagColor);
}

TEST_F(TableDealTest, GuardedHandlersDropTheirCommandsDuringAResync) {
    // Starts the resync; until a full state arrives, the guarded handlers must leave the views
    // untouched.
    table->GetUpdateGame();
    calls.clear();
    GameCommand command = Command(qv::GameState::Bidding, 2);
    command.Bids = {{1, -1}, {2, -1}, {3, -1}};
    table->Deal(command);
    table->Retake(command);
    table->ProcessWaitForBid(command);
    table->TakeWidow(command);
    table->Discard(command);
    table->ProcessWaitForFinalBid(command);
    table->WaitForPlay(command);
    table->Results(command);
    table->Surrender(command);
    // The one line left comes from the test controller, which notes a deal before passing it on.
    // It reads "update_game" because that is the type MakeCommand fills in.
    EXPECT_THAT(CallsFrom(""), ElementsAre("Table.Deal update_game"));
}

} // namespace
} // namespace qv::test
