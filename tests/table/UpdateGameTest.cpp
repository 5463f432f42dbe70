/*
 * Feeds whole game states to the table's UpdateGame and compares the journal of calls that the
 * table's parts receive with an expected one, order included. A state is handled in two halves: a
 * fixed prefix that seats the players, resets the parts and sets up the chat panels, then a
 * restore that depends on the phase. The journal is shared and keeps growing, so tests clear it
 * just before the calls they examine. Further tests cover delayed requests to the link, damaged
 * states, and the choice and single creation of skins and the card pool.
 */
#include "TableFixture.h"
#include "core/pools/PoolManager.h"
#include "engine/rules/GameHelper.h"
#include "platform/scene/Templates.h"
#include "table/cards/Card.h"
#include "table/cards/CardTemplate.h"

namespace qv::test {
namespace {

using namespace platform;
using namespace testing;

class UpdateGameTest : public TableFixture {
protected:
    void SetUp() override { StartOnline(); }

    // A state with every list filled: seat 1 holds 4 cards, seat 2 3 and seat 3 2; seat 3 has no bid and only seat 1
    // a taken count; the last trick went to seat 2.
    static GameCommand FullCommand(qv::GameState state) {
        GameCommand command = MakeCommand(state);
        // A pair begins with the number of cards, and the second argument of MakeCards is the
        // first card id. Starting at 20, 30 and 40 gives the widow, the table and the last trick
        // separate ids: 20 to 22, 30, and 40 to 42.
        command.Hands = MakeCards({{4, 1}, {3, 2}, {2, 3}});
        command.Widow = MakeCards({{3, 10}}, 20);
        command.Table = MakeCards({{1, 22}}, 30);
        command.PrevTable = MakeCards({{3, 31}}, 40);
        command.ValidPlayCards = MakeCards({{2, 1}});
        // The final entry names the winner of the last trick, so 2 sends PrevTable's cards to seat
        // 2's view.
        command.WonList = {3, 2};
        command.TrumpSuit = CardSuit::suit_H;
        command.WaitFor = 1;
        command.Bids = {{1, 120}, {2, 0}};
        command.Takens = {{1, 30}};
        command.BidsAvailable = {125, 130};
        command.BidsAvailableMax = 130;
        // Total and remaining time differ on purpose: the timer calls print "20000 15000 0", so
        // swapped arguments would be noticed.
        command.MoveTime = 20000;
        command.MoveTimeLeft = 15000;
        command.MoveTimePenalty = 0;
        return command;
    }

    // What the restore of the phase did: the calls after the chat panels were set up.
    Journal PhaseCalls() const {
        // ChatGifts.Init is the last call of the fixed prefix and CallsFrom includes the call it
        // matches, so the first element is dropped. The check for an empty journal matters because
        // erasing begin() of an empty container is undefined.
        Journal phase = CallsFrom("ChatGifts.Init");
        if (!phase.empty())
            phase.erase(phase.begin());
        return phase;
    }
};

const Journal Hands = {"P0.Hand.SetCards 4 4", "P1.Hand.SetCards 3 4", "P2.Hand.SetCards 2 4"};
// Missing entries have their own defaults: seat 3 has no bid and is passed as -2, distinct from
// the real bids 0 and -1, while a seat without a taken count gets 0.
const Journal Bids = {"P0.SetBid 120 30", "P1.SetBid 0 0", "P2.SetBid -2 0"};
const std::string WidowCards = "Widow.SetCards 3 1";
const std::string LastTrick = "PrevTableHelper.SetCards 3 1"; // At seat 2's view, which sits on the left.

// Keeps the parts in the order given, so an expected journal also fixes the sequence of its
// groups.
Journal Join(std::initializer_list<Journal> parts) {
    Journal joined;
    for (const Journal& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

struct PhaseCase {
    qv::GameState State;
    std::optional<std::string> Rule; // Offered to the local seat.
    Journal Expected;
};

// The order of hands and bids depends on the phase: Bidding, TakeWidow, Play and Results restore
// the hands first, Discard and FinalBid the bids first. Journals are compared whole, so swapping
// two steps or adding a call fails the case.
TEST_F(UpdateGameTest, EachGameStateRestoresItsStepsInOrder) {
    // An offered rule matters differently by phase. In TakeWidow and Discard it is passed to the
    // control that is shown anyway, while in FinalBid it replaces FinalBid.Show with Retake.Show;
    // the turn timer starts either way.
    const PhaseCase cases[] = {
        {qv::GameState::PrepareGame, {}, {}},
        {qv::GameState::Deal, {}, Join({Hands, {WidowCards}})},
        // The local bid 120 keeps no retake open, so the bid panel opens although a rule is offered.
        {qv::GameState::Bidding, "four_nines",
         Join({Hands, {WidowCards}, Bids, {"Bid.Show 120 130 2", "P0.GoBid 20000 15000 0 false"}})},
        {qv::GameState::TakeWidow, "four_nines",
         Join({Hands, Bids, {WidowCards, "WidowControl.Show four_nines", "P0.GoTakeWidow 20000 15000 0 false"}})},
        {qv::GameState::TakeWidowAnimations, {}, Join({Hands, Bids})},
        {qv::GameState::Discard, "widow_less_5",
         Join({Bids,
               Hands,
               {"DiscardPlace.Activate", "DiscardControl.Show widow_less_5", "P0.GoDiscard 20000 15000 0 false"}})},
        {qv::GameState::DiscardAnimations, {}, Join({Bids, Hands})},
        {qv::GameState::FinalBid, {}, Join({Bids, Hands, {"FinalBid.Show 120 130 2", "P0.GoBid 20000 15000 0 false"}})},
        {qv::GameState::FinalBid, "four_nines",
         Join({Bids, Hands, {"Retake.Show four_nines", "P0.GoBid 20000 15000 0 false"}})},
        {qv::GameState::Play,
         {},
         Join({Hands, Bids, {"CardsOnTable.SetCards 1", "P0.GoPlay true 2 20000 15000 0 false", LastTrick}})},
        {qv::GameState::Results, {}, Join({Hands, Bids, {LastTrick}})},
        {qv::GameState::GameDone, {}, {}},
    };
    for (const PhaseCase& c : cases) {
        GameCommand command = FullCommand(c.State);
        // Two rules are offered to seat 1, but the expected calls name just the first, so "other"
        // must not appear.
        if (c.Rule)
            command.RetakeAllowed[1] = {*c.Rule, "other"};
        calls.clear();
        // An open retake panel keeps the bid panel from being shown during bidding, so the flag is
        // put back before the next case.
        retake->Opened = false;
        table->UpdateGame(command);
        EXPECT_EQ(PhaseCalls(), c.Expected) << "game state " << static_cast<int>(c.State);
        EXPECT_EQ(table->CurrentGameState(), c.State);
    }
    EXPECT_EQ(Logs.Lines(LogLevel::Error), std::vector<std::string>());
}

TEST_F(UpdateGameTest, EveryStateFirstSeatsThePlayersAndResetsTheTable) {
    // PrepareGame adds no phase steps of its own, so the journal consists of the fixed prefix
    // alone.
    GameCommand command = FullCommand(qv::GameState::PrepareGame);
    // SetScore prints total, bolts, barrel attempts and surrender bolts, with 0 for a seat the map
    // lacks. The last three maps name a different seat each, so mixing them up shows: seat 2 gives
    // "-40 2 0 0" and seat 3 "0 0 0 1".
    command.ScoreList.TotalScore() = {{1, 200}, {2, -40}, {3, 0}};
    command.ScoreList.Bolts() = {{2, 2}};
    command.ScoreList.BarrelsAttempts() = {{1, 1}};
    command.ScoreList.SurenderBolts() = {{3, 1}};
    command.GameLeader = 3;
    calls.clear();
    table->UpdateGame(command);
    EXPECT_EQ(CallsFrom(""), (Journal{"UserMissed.SetOpened false",
                                      "P0.SetUserInfo Ann true false",
                                      "P1.SetUserInfo Bea false false",
                                      "P2.SetUserInfo Cid false false",
                                      "YourTurn.InitYourTurn Ann",
                                      "YourTurn.HideImmidiately",
                                      "GoldenRound.HideImmidiately",
                                      "P0.SetDefaultState",
                                      "P1.SetDefaultState",
                                      "P2.SetDefaultState",
                                      "Deck.SetDefaultState",
                                      "Widow.SetDefaultState",
                                      "WidowControl.SetDefaultState",
                                      "DiscardControl.SetDefaultState",
                                      "DiscardPlace.SetDefaultState",
                                      "Retake.SetDefaultState",
                                      "Bid.Hide",
                                      "FinalBid.Hide",
                                      "CardsOnTable.SetDefaultState",
                                      "PrevTable.SetDefaultState",
                                      "PrevTableHelper.SetDefaultState",
                                      "ScoreList.SetDefaultState",
                                      "ScoreList.UpdateList 3 200 3",
                                      "P0.SetScore 200 0 1 0",
                                      "P1.SetScore -40 2 0 0",
                                      "P2.SetScore 0 0 0 1",
                                      "ChatPhrases.Init 1 3",
                                      "ChatSmiles.Init 1 3",
                                      "ChatGifts.Init 1 3"}));
}

// The seats rotate so that view v shows seat (local - 1 + v) mod 3 + 1. For local seat 3, view 1
// shows (2 + 1) mod 3 + 1 = 1.
TEST_F(UpdateGameTest, ViewZeroAlwaysShowsTheLocalSeat) {
    struct Case {
        int Local;
        std::array<int, 3> SeatOfView; // The seat that views 0, 1 and 2 show.
    };
    for (const Case c : {Case{1, {1, 2, 3}}, Case{2, {2, 3, 1}}, Case{3, {3, 1, 2}}}) {
        calls.clear();
        table->UpdateGame(MakeCommand(qv::GameState::PrepareGame, c.Local));
        for (int view = 0; view < 3; ++view) {
            EXPECT_EQ(table->GetPlayer(c.SeatOfView[view]), table->Players[view].Get())
                << "local seat " << c.Local << ", view " << view;
        }
        // The left neighbour is the next seat in turn. For local seat 3 the sum is 4, which has to
        // wrap round to 1, since GetPlayer(4) finds nobody.
        EXPECT_EQ(table->GetPlayer(Anchor::Left), table->GetPlayer(GameHelper::NormPosition(c.Local + 1)));
        EXPECT_THAT(CallsOf("P0.SetUserInfo"), ElementsAre(HasSubstr(" true ")));
        EXPECT_THAT(CallsOf("P1.SetUserInfo"), ElementsAre(HasSubstr(" false ")));
    }
    // With three seats the top anchor has no view, so callers that ask for it must cope with null.
    EXPECT_EQ(table->GetPlayer(Anchor::Top), nullptr);
    EXPECT_EQ(table->GetPlayer(4), nullptr);
}

TEST_F(UpdateGameTest, TheLocalSeatPlayedByTheServerOpensTheMissedBlock) {
    struct Case {
        int BotSeat;
        bool Missed;
    };
    // The local seat is 2. A bot there opens the block, a bot at seat 1 doesn't, and 0 stands for
    // a state without a bot. SetOpened is called with false too, so a later state can close a
    // block that an earlier one opened.
    for (const Case c : {Case{2, true}, Case{1, false}, Case{0, false}}) {
        GameCommand command = MakeCommand(qv::GameState::PrepareGame, 2);
        if (c.BotSeat)
            command.GetPlayer(c.BotSeat)->ControlledByBot = true;
        calls.clear();
        table->UpdateGame(command);
        EXPECT_EQ(table->IsUserMissed(), c.Missed) << "bot at " << c.BotSeat;
        EXPECT_THAT(CallsOf("UserMissed."),
                    ElementsAre(c.Missed ? "UserMissed.SetOpened true" : "UserMissed.SetOpened false"));
    }
}

TEST_F(UpdateGameTest, TheBiddingOpensTheRetakeOfferOnlyWhileTheLocalBidKeepsItOpen) {
    struct Case {
        int LocalBid;
        int WaitFor;
        bool RuleOffered;
        bool RetakeAlreadyOpen;
        Journal Expected; // Between the bids and the turn timer.
    };
    // With a rule on offer, a local bid of 100 or -1 brings up the retake panel, even when seat 2
    // is to bid. A bid of 105 doesn't: the bid panel opens if the local seat is waited for,
    // otherwise the chats are maximized and the bid panel is hidden. A retake panel that is
    // already open suppresses both outcomes.
    const Case cases[] = {
        {100, 1, true, false, {"Retake.Show four_nines"}},
        {-1, 2, true, false, {"Retake.Show four_nines"}},
        {105, 1, true, false, {"Bid.Show 105 130 2"}},
        {100, 1, false, false, {"Bid.Show 100 130 2"}},
        {100, 2, false, false, {"Popups.MaximizeChats", "Bid.Hide"}},
        {105, 3, true, false, {"Popups.MaximizeChats", "Bid.Hide"}},
        {105, 1, false, true, {}},
    };
    for (const Case& c : cases) {
        GameCommand command = MakeCommand(qv::GameState::Bidding);
        command.WaitFor = c.WaitFor;
        command.Bids = {{1, c.LocalBid}, {2, 0}, {3, -1}};
        command.BidsAvailable = {110, 115};
        command.BidsAvailableMax = 130;
        if (c.RuleOffered)
            command.RetakeAllowed[1] = {"four_nines"};
        calls.clear();
        retake->Opened = c.RetakeAlreadyOpen;
        table->UpdateGame(command);
        Journal between = CallsFrom("P2.SetBid");
        // The slice below drops the first call, P2.SetBid, and the last, the turn timer. With
        // fewer than two calls its start would lie past its end, so the test has to stop here.
        ASSERT_GE(between.size(), 2u);
        EXPECT_EQ(Journal(between.begin() + 1, between.end() - 1), c.Expected)
            << "bid " << c.LocalBid << ", wait for " << c.WaitFor;
        // The local seat is 1, so views are numbered one below seats: waiting for seat 3 must
        // start the timer of P2.
        EXPECT_THAT(between.back(), StartsWith(Fmt("P{}.GoBid", c.WaitFor - 1)));
    }
}

TEST_F(UpdateGameTest, TurnTimersAreGoldInAGoldenRoundsTurnAndOnTheBarrel) {
    struct Case {
        bool Golden;
        int GoldenPlayer;
        int WaitForTotal;
        bool Gold;
    };
    // There are two ways to a gold timer: a golden round whose golden player is the waiting seat
    // 2, or a total of that seat of at least 880. Hence 880 is gold and 879 is not, and a golden
    // player outside a golden round has no effect.
    for (const Case c : {Case{true, 2, 0, true}, Case{true, 3, 0, false}, Case{false, 2, 0, false},
                         Case{false, 0, 880, true}, Case{false, 0, 879, false}}) {
        GameCommand command = MakeCommand(qv::GameState::TakeWidow);
        command.WaitFor = 2;
        command.GoldenRound = c.Golden;
        command.GoldenPlayer = c.GoldenPlayer;
        // Seat 1 has 880 in all cases, so reading the total of the wrong seat would turn the plain
        // timers gold.
        command.ScoreList.TotalScore() = {{1, 880}, {2, c.WaitForTotal}};
        calls.clear();
        table->UpdateGame(command);
        EXPECT_THAT(CallsOf("P1.GoTakeWidow"), ElementsAre(Fmt("P1.GoTakeWidow 20000 20000 0 {}", c.Gold)))
            << "golden " << c.Golden << " of " << c.GoldenPlayer << ", total " << c.WaitForTotal;
    }
}

// A missing entry costs just the step that reads it. Without the waiting seat's bid, Bid.Show is
// left out but P0.GoBid still comes, because the timer needs no bid.
TEST_F(UpdateGameTest, AStepWithoutTheEntriesItReadsIsSkippedWithAnError) {
    struct Case {
        std::string Name;
        std::function<void(GameCommand&)> Damage;
        std::string Missing; // A call that the damage leaves out.
        std::string Kept;    // A call that still comes.
    };
    const Case cases[] = {
        {"no waiting seat", [](GameCommand& c) { c.WaitFor = 0; }, "P0.GoBid", "P2.SetBid -1 0"},
        {"a waiting seat of 4", [](GameCommand& c) { c.WaitFor = 4; }, "Bid.Show", "P2.SetBid -1 0"},
        {"no bid of the waiting seat", [](GameCommand& c) { c.Bids.erase(1); }, "Bid.Show", "P0.GoBid"},
        {"a player at seat 5", [](GameCommand& c) { c.GetPlayer(3)->Position = 5; }, "P2.SetUserInfo",
         "P1.SetUserInfo"},
        {"no local player", [](GameCommand& c) { std::erase(c.Players, c.Players[0]); }, "YourTurn.InitYourTurn",
         "P0.GoBid"},
    };
    for (const Case& c : cases) {
        // The command is built afresh for each case, so one damage doesn't carry over into the
        // next.
        GameCommand command = MakeCommand(qv::GameState::Bidding);
        command.WaitFor = 1;
        command.Bids = {{1, 0}, {2, 0}, {3, -1}};
        c.Damage(command);
        calls.clear();
        Logs.Clear();
        table->UpdateGame(command);
        EXPECT_THAT(calls, Not(Contains(StartsWith(c.Missing)))) << c.Name;
        EXPECT_THAT(calls, Contains(StartsWith(c.Kept))) << c.Name;
        // ElementsAre with one matcher demands exactly one error line, so a damage that makes a
        // second step fail is noticed as well.
        EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre(HasSubstr("skipped"))) << c.Name;
    }

    GameCommand play = FullCommand(qv::GameState::Play);
    // The cards of the last trick are still in the state, but without a winner there is no seat to
    // show them at, so the step is left out and logged.
    play.WonList.clear();
    calls.clear();
    Logs.Clear();
    table->UpdateGame(play);
    EXPECT_THAT(calls, Not(Contains(StartsWith("PrevTableHelper.SetCards"))));
    EXPECT_THAT(Logs.Lines(LogLevel::Error), ElementsAre(HasSubstr("last trick")));
}

TEST_F(UpdateGameTest, TheFinishedGameAsksForItsFinalStateOneSecondLater) {
    table->UpdateGame(FullCommand(qv::GameState::GameDone));
    Advance(0.5);
    // The first request would be due at 1.0 s, the second at 1.5 s. The checks fall at 1.48 s and
    // 1.52 s, so a first request that survived would already show up in the earlier one. The 3 s
    // that follow prove that the request isn't repeated.
    table->UpdateGame(FullCommand(qv::GameState::GameDone)); // Replaces the pending request.
    calls.clear();
    Advance(0.98);
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
    Advance(0.04);
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.UpdateGameDone"));
    Advance(3);
    EXPECT_THAT(CallsOf("Link."), ElementsAre("Link.UpdateGameDone"));
}

TEST_F(UpdateGameTest, AFullStateCancelsThePendingDelayedCalls) {
    table->Error(ErrorDTO{});
    table->UpdateGame(FullCommand(qv::GameState::Play));
    // Clearing after the full state leaves just the following second under test, in which nothing
    // may reach the link.
    calls.clear();
    Advance(1);
    EXPECT_THAT(CallsOf("Link."), IsEmpty());
}

TEST_F(UpdateGameTest, TheSkinsAndTheCardPoolAreBuiltOnce) {
    GameObject& tablesRoot = *initiator->TablesRoot;
    // An unrelated child is put under the root first. The table skin must still end up at index 0,
    // and two states must leave 2 children, not 3.
    GameObject::Create("Lamp", &tablesRoot);
    table->UpdateGame(FullCommand(qv::GameState::Deal));
    table->UpdateGame(FullCommand(qv::GameState::Play));

    ASSERT_EQ(tablesRoot.ChildCount(), 2);
    EXPECT_EQ(tablesRoot.GetChild(0)->Name(), "table_standard");
    EXPECT_EQ(tablesRoot.GetChild(0)->GetTransform().LocalPosition(), Vector3());
    // A single pool part after two states shows that the second state didn't register the card
    // pool again.
    ASSERT_EQ(PoolManager::GetPoolParts().size(), 1u);
    const PoolManager::PoolPart& pool = PoolManager::GetPoolParts()[0];
    EXPECT_THAT(std::tuple(pool.name, pool.count, pool.deepCopy), FieldsAre("Card", 50, true));
    ASSERT_TRUE(pool.templateObject);
    EXPECT_EQ(pool.templateObject->GetTransform().Position(), Vector3(-2000, 0, 0));
    ASSERT_NE(pool.templateObject->GetComponent<Card>(), nullptr);
    EXPECT_EQ(pool.templateObject->GetComponent<Card>()->DoubleSidedBodyMeshRenderer->Size, initiator->TwoSidedMesh);
    EXPECT_NE(PoolManager::GetObject("Card"), nullptr);
}

// Makes two decks known, with a template registered for the red one. Its card is named "Red Card",
// so the name of the pool's template tells which deck was really built.
class SkinTest : public TableFixture {
protected:
    void SetUp() override {
        Json red = Json::parse(R"({"Codename": "deck_red", "TemplatePath": "Test/Decks/red", "IsAvailable": true})");
        Json decks = Json::array({Json::parse(R"({"Codename": "deck_standard",
            "TemplatePath": "Quorvane/Decks/deck_standard", "IsAvailable": true})"),
                                  red});
        ChangeSettings({{"Decks", decks}});
        Service<Templates>().Register("Test/Decks/red", [](GameObject& parent) -> GameObject& {
            GameObject& card = CardTemplate::Build(parent);
            card.SetName("Red Card");
            return card;
        });
        StartOnline();
    }
};

TEST_F(SkinTest, AFreeRoomShowsTheDeckItNamesWhenTheSettingsKnowIt) {
    struct Case {
        int RoomType;
        std::string SkinDeck;
        std::string Card;
    };
    const Case cases[] = {
        {2, "deck_red", "Red Card"},
        {1, "deck_red", "deck_standard"},
        {2, "", "deck_standard"},
        {2, "../Decks/red", "deck_standard"},
    };
    for (const Case& c : cases) {
        Restart();
        // GoogleTest runs SetUp once per test, so after Restart the loop calls it by hand to get
        // the deck settings, the template and the online table for the next case.
        SetUp();
        GameCommand command = MakeCommand(qv::GameState::PrepareGame);
        command.RoomType = c.RoomType;
        command.SkinDeck = c.SkinDeck;
        table->UpdateGame(command);
        // In a room of type 2 a name that isn't empty is reported as it came, even when no such
        // deck is known. "../Decks/red" therefore stays the current name while the cards come from
        // deck_standard: the name is matched against the settings' codenames, not used as a path.
        EXPECT_EQ(table->CurrentSkinDeck(), c.RoomType == 2 && !c.SkinDeck.empty() ? c.SkinDeck : "deck_standard");
        ASSERT_EQ(PoolManager::GetPoolParts().size(), 1u);
        EXPECT_EQ(PoolManager::GetPoolParts()[0].templateObject->GetGameObject().Name(), c.Card)
            << c.RoomType << " " << c.SkinDeck;
    }
}

TEST_F(SkinTest, AFreeRoomsTableAndCardBackReplaceTheUsersOwn) {
    struct Case {
        int RoomType;
        std::string Named;
        bool Shown;
    };
    // There is no Restart between these cases, so the table built for the first state stays, while
    // the reported names follow each new state.
    for (const Case& c : {Case{2, "table_blue", true}, Case{3, "table_blue", false}, Case{2, "", false}}) {
        GameCommand command = MakeCommand(qv::GameState::PrepareGame);
        command.RoomType = c.RoomType;
        command.SkinTable = c.Named;
        command.SkinCardBack = c.Named.empty() ? "" : "card_back_gold";
        table->UpdateGame(command);
        EXPECT_EQ(table->CurrentSkinTable(), c.Shown ? "table_blue" : Preferences().CurrentTable());
        EXPECT_EQ(table->CurrentSkinCardBack(), c.Shown ? "card_back_gold" : Preferences().CurrentCardBack());
    }
    // The unknown table of the first state fell back to the user's.
    ASSERT_EQ(initiator->TablesRoot->ChildCount(), 1);
    EXPECT_EQ(initiator->TablesRoot->GetChild(0)->Name(), "table_standard");
}

} // namespace
} // namespace qv::test
