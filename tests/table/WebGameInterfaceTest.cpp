/*
 * Checks the gameplay link of an online table over a scripted websocket, in both directions.
 * Operations called on a WebGameInterface are compared with the text frames that the fake link
 * records, and frames queued as incoming must reach the matching handler of a table that notes its
 * calls. SetUp opens the connection; a table is started separately, because the outgoing frames
 * can be tested without one. Sent frames pile up until TakeSent empties them, so tests discard the
 * older ones before provoking new ones.
 */
#include "TableFixture.h"
#include "support/NotingTable.h"

#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "platform/net/FakeSocketBackend.h"
#include "table/link/WebGameInterface.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// An online table whose link speaks over a scripted websocket.
class WebGameInterfaceTest : public ClientHarness {
protected:
    void SetUp() override {
        QSession session;
        session.UserId = "17";
        session.AccessToken = "token";
        Socket().SetSession(session);
        Socket().Connect();
        Link().Incoming.emplace_back(WebSocketLink::Opened{});
        Step();
        // The opening needs a Step for the queued event and then this wait; the test of the
        // reopening goes through the same pair before it looks for a new join.
        Advance(0.11);
    }

    void StartTable() {
        table = &Spawn<NotingTable>("Table");
        Step();
        // The game id "G" becomes part of the topic, gameplay:G, which incoming frames have to
        // carry to reach this table.
        table->Init(false, "G");
    }

    WsWrapper& Socket() { return *Registry().WS(); }
    FakeSocketBackend& Backend() { return dynamic_cast<FakeSocketBackend&>(Service<SocketBackend>()); }
    // This is the newest websocket, so after a reconnect the call can return another object; fetch
    // it anew rather than keep the reference. It needs an earlier Connect, since back() on an
    // empty list is undefined.
    FakeWebSocketLink& Link() { return *Backend().WebSockets.back(); }

    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent = Link().Sent;
        Link().Sent.clear();
        return sent;
    }

    // Queued text is handled during a step, so queueing and stepping go together and the effects
    // can be checked as soon as this returns.
    void Receive(const std::string& text) {
        Link().Incoming.emplace_back(text);
        Step();
    }

    // Builds the two envelopes in which a command can arrive: a push has it directly in the
    // payload, a reply has it one level deeper, under "response" and next to a status.
    void ReceiveCommand(const std::string& topic, const Json& command, bool asReply = false) {
        const Json payload = asReply ? Json{{"status", "ok"}, {"response", {{"type", "command"}, {"command", command}}}}
                                     : Json{{"type", "command"}, {"command", command}};
        Receive(Json{{"topic", topic}, {"event", asReply ? "phx_reply" : "game"}, {"payload", payload}, {"ref", "1"}}
                    .dump());
    }

    // Null until StartTable has run. It doesn't own the table, so it has to be reset when the
    // table's scene goes away.
    NotingTable* table = nullptr;
};

// Frames are compared as text, so the order of keys counts, and so does the form of the values:
// numbers and flags travel as strings, a bid of 120 as "120" and true as "1".
TEST_F(WebGameInterfaceTest, EveryOperationSendsItsFrameExactly) {
    CardList discard = MakeCards({{2, 2}}, 7);
    // The statuses differ from each other and from the ids 7 and 8, so exchanging two fields or
    // the two cards changes the frame.
    discard[0].SetStatus(2);
    discard[1].SetStatus(3);
    const CardValue card = MakeCards({{1, 1}}, 23)[0];
    struct Case {
        std::function<void(WebGameInterface&)> Call;
        std::string Frame;
    };
    const std::string head = R"({"topic":"gameplay:G","event":"gameplay:)";
    // The order matters at the end: Leave drops the game from the topic, and the closing
    // UpdateGame shows that later frames go to gameplay:none. New operations belong before Leave.
    const std::vector<Case> cases = {
        {[](auto& w) { w.Join(); }, R"({"topic":"gameplay:G","event":"phx_join","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.RecoverControl(); }, head + R"(recover_control","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.UpdateGame(); }, head + R"(update_game","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.GetDeal(); }, head + R"(deal","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.Retake("four_nines"); }, head + R"(retake","ref":"1","payload":{"rule":"four_nines"}})"},
        {[](auto& w) { w.UpdateWaitForBid(); }, head + R"(update_wait_for_bid","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.UpdateWaitForFinalBid(); },
         head + R"(update_wait_for_final_bid","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.SendBid(120); }, head + R"(bid","ref":"1","payload":{"bid":"120"}})"},
        {[](auto& w) { w.SendBid(0); }, head + R"(bid","ref":"1","payload":{"bid":"0"}})"},
        {[](auto& w) { w.UpdateWaitForPlay(); }, head + R"(update_wait_for_play","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.SendTakeWidow(); }, head + R"(take_widow","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.SendSurrender(); }, head + R"(surrender","ref":"1","payload":{"message":"hello"}})"},
        {[&](auto& w) { w.SendDiscard(discard); },
         head + R"(discard","ref":"1","payload":{"card_1_id":"7","card_2_id":"8","card_1_status":"2","card_2_status":"3"}})"},
        {[&](auto& w) { w.SendDiscardAndFinalBid(discard, 125); },
         head +
             R"(discard","ref":"1","payload":{"card_1_id":"7","card_2_id":"8","card_1_status":"2","card_2_status":"3","bid":"125"}})"},
        {[](auto& w) { w.SendFinalBid(130); }, head + R"(final_bid","ref":"1","payload":{"bid":"130"}})"},
        {[&](auto& w) { w.SendPlay(card); }, head + R"(play","ref":"1","payload":{"card_id":"23"}})"},
        {[](auto& w) { w.UpdateGameDone(); }, head + R"(update_game_done","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.SendChatMessage(0, "smile_3"); },
         head + R"(chat_message","ref":"1","payload":{"receiver":"0","product":"smile_3"}})"},
        {[](auto& w) { w.SendVirtualGift("u5", "rose", 3, true, false); },
         head + R"(send_gift","ref":"1","payload":{"receiver_id":"u5","product_id":"rose","count":"3","private":"1","anon":"0"}})"},
        {[](auto& w) { w.FinishGame(2); }, head + R"(finish_game","ref":"1","payload":{"win_pos":"2"}})"},
        {[](auto& w) { w.AdsBonus(); }, head + R"(ads_bonus","ref":"1","payload":{"message":"hello"}})"},
        {[](auto& w) { w.UpdateIsChatAllowed(true); },
         head + R"(update_is_game_chat_allowed","ref":"1","payload":{"value":"1"}})"},
        {[](auto& w) { w.UpdateIsVirtualGiftsAllowed(false); },
         head + R"(update_is_virtual_gifts_allowed","ref":"1","payload":{"value":"0"}})"},
        {[](auto& w) { w.Leave(); }, head + R"(leave","ref":"1","payload":{"message":"bye"}})"},
        {[](auto& w) { w.UpdateGame(); },
         R"({"topic":"gameplay:none","event":"gameplay:update_game","ref":"1","payload":{"message":"hello"}})"},
    };
    WebGameInterface web;
    web.Init("G");
    // Init sends the join by itself, so its frame is taken first; otherwise the first case would
    // find two.
    EXPECT_THAT(TakeSent(), ElementsAre(cases[0].Frame));
    for (const Case& c : cases) {
        c.Call(web);
        EXPECT_THAT(TakeSent(), ElementsAre(c.Frame));
    }
    web.Terminate();
}

TEST_F(WebGameInterfaceTest, EveryCommandTypeReachesItsHandler) {
    StartTable();
    // Handler names don't always follow the type: player_recover and player_joined both lead to
    // UserRecovered, player_left to UserMissed.
    const std::pair<std::string, std::string> types[] = {
        {"update_game", "UpdateGame"},
        {"readycards", "ReadyCards"},
        {"deal", "Deal"},
        {"retake", "Retake"},
        {"update_wait_for_bid", "ProcessWaitForBid"},
        {"update_wait_for_final_bid", "ProcessWaitForFinalBid"},
        {"update_wait_for_play", "UpdateWaitForPlay"},
        {"take_widow", "TakeWidow"},
        {"discard", "Discard"},
        {"surrender", "Surrender"},
        {"results", "Results"},
        {"game_done", "GameDone"},
        {"update_game_done", "UpdateGameDone"},
        {"chat_message", "ChatMessage"},
        {"players_settings_changed", "PlayersSettingsChanged"},
        {"ads_bonus", "AdsBonus"},
        {"validation_error", "ValidationError"},
        {"player_left", "UserMissed"},
        {"player_recover", "UserRecovered"},
        {"player_joined", "UserRecovered"},
    };
    for (const auto& [type, handler] : types) {
        table->Calls.clear();
        // The update_game command is delivered as a reply and the others as pushes, so both
        // envelopes are exercised.
        ReceiveCommand("gameplay:G", {{"type", type}}, type == "update_game");
        EXPECT_THAT(table->Calls, ElementsAre(handler + " " + type)) << type;
    }
    // The last handler's call is still noted at this point and would hide whether the unknown type
    // reached anything.
    table->Calls.clear();
    ReceiveCommand("gameplay:G", {{"type", "no_such_type"}});
    EXPECT_THAT(table->Calls, IsEmpty());
}

TEST_F(WebGameInterfaceTest, WaitForGoesByTheStateItWaitsIn) {
    StartTable();
    const std::pair<int, std::string> states[] = {
        {2, "WaitForBid"}, {3, "WaitForTakeWidow"}, {5, "WaitForDiscard"}, {7, "WaitForFinalBid"}, {8, "WaitForPlay"},
        {0, ""},           {1, ""},                 {4, ""},               {6, ""},               {9, ""},
        {10, ""},
    };
    for (const auto& [state, handler] : states) {
        table->Calls.clear();
        // The state arrives as text and selects the handler: "5" leads to WaitForDiscard, while
        // its neighbours "4" and "6" reach none and are dropped without a call.
        ReceiveCommand("gameplay:G", {{"type", "wait_for"}, {"gamestate", std::to_string(state)}});
        if (handler.empty())
            EXPECT_THAT(table->Calls, IsEmpty()) << state;
        else
            EXPECT_THAT(table->Calls, ElementsAre(handler + " wait_for")) << state;
    }
}

TEST_F(WebGameInterfaceTest, FramesOfOtherTopicsAndWithoutAKindAreIgnored) {
    StartTable();
    // The frames fail for different reasons, among them a foreign topic, a topic that differs just
    // in case (g for G), an error reply, and a missing type, payload or topic. Several carry a
    // valid deal command, which would be noted if the filter let it through.
    const std::string frames[] = {
        R"({"topic":"gameplay:H","event":"game","payload":{"type":"command","command":{"type":"deal"}}})",
        R"({"topic":"gameplay:g","event":"game","payload":{"type":"command","command":{"type":"deal"}}})",
        R"({"topic":"gameplay:G","event":"phx_reply","payload":{"status":"error","response":{"reason":"unmatched topic"}}})",
        R"({"topic":"gameplay:G","event":"game","payload":{"command":{"type":"deal"}}})",
        R"({"topic":"gameplay:G","event":"game"})",
        R"({"event":"game","payload":{"type":"command","command":{"type":"deal"}}})",
        R"({"topic":"gameplay:G","payload":{"response":{"command":{"type":"deal"}}}})",
        R"({"topic":"gameplay:G","payload":{"type":"other","command":{"type":"deal"}}})",
    };
    // Takes away what starting the table sent, so the final check sees just what these frames
    // provoke.
    TakeSent();
    for (const std::string& frame : frames)
        Receive(frame);
    EXPECT_THAT(table->Calls, IsEmpty());
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(WebGameInterfaceTest, ARefusedJoinLeavesTheTable) {
    StartTable();
    TakeSent();
    Receive(R"({"topic":"gameplay:G","event":"phx_reply","ref":"1",)"
            R"("payload":{"status":"ok","response":{"type":"join_result","join_result":{"success":false}}}})");
    // The status of the reply is "ok" although the join failed; it is the success flag inside
    // join_result that makes the table leave.
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"topic":"gameplay:G","event":"gameplay:leave","ref":"1","payload":{"message":"bye"}})"));
    table = nullptr; // The main menu replaces the table's scene.
}

TEST_F(WebGameInterfaceTest, AnAcceptedJoinAsksForTheStateAndAReopeningJoinsOnce) {
    StartTable();
    TakeSent();
    Receive(R"({"topic":"gameplay:G","event":"phx_reply","ref":"1",)"
            R"("payload":{"status":"ok","response":{"type":"join_result","join_result":{"success":true}}}})");
    EXPECT_THAT(TakeSent(),
                ElementsAre(R"({"topic":"gameplay:G","event":"gameplay:update_game","ref":"1","payload":{"message":"hello"}})"));

    // The connection is closed with 1000, the websocket code for a normal closure, and the link is
    // still expected to come back.
    Link().Incoming.emplace_back(WebSocketClose{1000, ""});
    Step();
    EXPECT_TRUE(Logs.Contains("WebGameInterface OnConnectionClosed"));
    Advance(0.51);
    Link().Incoming.emplace_back(WebSocketLink::Opened{});
    Step();
    Advance(0.11);
    // SetUp's opening came before the table existed, so the reopening is the one that gets logged.
    EXPECT_EQ(Logs.Count("WebGameInterface OnConnectionOpened"), 1);
    int joins = 0;
    // Other frames may be sent after the reopening too, so a join is counted only if both the
    // event and this game's topic occur in it.
    for (const std::string& frame : TakeSent())
        joins += frame.find(R"("event":"phx_join")") != std::string::npos &&
                 frame.find("gameplay:G") != std::string::npos;
    EXPECT_EQ(joins, 1);
}

// Two links have used the topic gameplay:G here, the table's own and the terminated one.
// ElementsAre accepts a single call, so a second delivery of the deal would fail the test.
TEST_F(WebGameInterfaceTest, AfterTerminateNothingReachesTheTable) {
    StartTable();
    WebGameInterface web;
    web.Init("G");
    web.Terminate();
    ReceiveCommand("gameplay:G", {{"type", "deal"}});
    EXPECT_THAT(table->Calls, ElementsAre("Deal deal")); // The table's own link only.
}

} // namespace
} // namespace qv::test
