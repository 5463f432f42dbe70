/*
 * Drives the socket wrapper, the lobby, room and chat channels and the online label against a fake
 * link, then checks the frames sent, the events raised and the lines logged. A test queues
 * openings, texts, closes or errors in the link's Incoming and steps the clock so that the client
 * reads them; what the client writes lands in the link's Sent. The helpers work on the newest
 * link, so after a reconnect the same calls speak to the new connection. Tests of the channels
 * create them first and open the socket second, because the opening is what triggers the joins.
 */
#include "backend/hosts/HostService.h"
#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChatChannel.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/MarkOnline.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "core/debug/QDebug.h"
#include "platform/net/FakeSocketBackend.h"
#include "platform/scene/SceneManager.h"
#include "support/ClientHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

// The middle part is the marker that the log checks search for. The token is expected in the
// connection address and in no log line.
constexpr const char* Token = "eyJ.secret-token.sig";

// The socket and its channels against a scripted link, on the stepped clock.
class RealtimeTest : public ClientHarness {
protected:
    RealtimeTest() {
        session.UserId = "17";
        session.AccessToken = Token;
    }

    // The cast to a reference throws std::bad_cast if the registered backend is not the fake one,
    // so a wrong setup fails at once.
    FakeSocketBackend& Backend() { return dynamic_cast<FakeSocketBackend&>(Service<SocketBackend>()); }
    WsWrapper& Socket() { return *Registry().WS(); }
    // Needs at least one link, so Connect() has to come first. A closed link stays the newest
    // until the reconnect adds another.
    FakeWebSocketLink& Link() { return *Backend().WebSockets.back(); }
    // Counts the links made so far, closed ones included: one connection and one reconnect give 2.
    std::size_t Links() { return Backend().WebSockets.size(); }

    // Comes before Open() and before a test touches a channel's Instance.
    void StartChannels() {
        Registry();
        RealtimeChannels::Create();
        Step();
    }

    // Connects and lets the link open, then waits for the opening to be announced.
    // What the opening sent (the channels' joins) is forgotten.
    void Open() {
        Socket().SetSession(session);
        Socket().Connect();
        OpenLink();
        Link().Sent.clear();
    }

    // Unlike Open(), this keeps what was sent during the opening, so a test can read the joins
    // that follow a reconnect. The 0.11 s passes the 0.1 s between the link opening and
    // ConnectionOpened being raised.
    void OpenLink() {
        Link().Incoming.emplace_back(WebSocketLink::Opened{});
        Step();
        Advance(0.11);
    }

    // The text is only queued here; the step makes the client read it, so handlers have run by the
    // time this returns.
    void Receive(const std::string& text) {
        Link().Incoming.emplace_back(text);
        Step();
    }

    // What went out, parsed, and then forgotten.
    std::vector<Json> TakeSent() {
        // Parsing lets a test compare frames by value and not by spacing. A sent text that is not
        // JSON throws here and fails the test.
        std::vector<Json> frames;
        for (const std::string& text : Link().Sent)
            frames.push_back(Json::parse(text));
        // Clearing means that each call reports only what was sent since the last one, which lets
        // ElementsAre demand an exact list.
        Link().Sent.clear();
        return frames;
    }

    // The envelope that the channels send, with "1" as the ref. The heartbeat differs, using
    // "999".
    static Json Frame(const char* topic, const char* event, Json payload) {
        return Json{{"topic", topic}, {"event", event}, {"ref", "1"}, {"payload", std::move(payload)}};
    }

    QSession session;
};

// Follows one connection through time: the opening is announced after 0.1 s, the heartbeat goes 10
// s after the opening, and a closed socket is replaced after 0.5 s.
TEST_F(RealtimeTest, TheHeartbeatAndWhenFramesCanGo) {
    // Sending without a connection neither creates a link nor keeps the frame for later: the first
    // frame seen below is the heartbeat.
    Socket().Send(R"({"topic":"lobby"})"); // No socket yet.
    EXPECT_EQ(Links(), 0u);

    int opened = 0;
    Socket().ConnectionOpened.Subscribe([&] { ++opened; });
    Socket().SetSession(session);
    Socket().Connect();
    EXPECT_EQ(Link().Address, Registry().Host()->Host() + "/socket/websocket?user_id=17&access_token=" + Token);
    Link().Incoming.emplace_back(WebSocketLink::Opened{});
    // A step of zero length reads the opening without moving the clock, so the times below count
    // from exactly 0.
    Step(1, 0);
    EXPECT_TRUE(Socket().IsConnectionOpen());
    // The connection already counts as open while ConnectionOpened is still pending: nothing is
    // raised at 0.09 s, and one event has been raised by 0.11 s.
    Advance(0.09);
    EXPECT_EQ(opened, 0);
    Advance(0.02);
    EXPECT_EQ(opened, 1);

    // The clock stands at 0.11 s, so this reaches 9.91 s with no heartbeat, and the next 0.1 s
    // reaches 10.01 s with one. The interval therefore runs from the opening, not from its
    // announcement, which would put it past 10.1 s.
    Advance(9.8);
    EXPECT_TRUE(Link().Sent.empty());
    Advance(0.1);
    EXPECT_THAT(Link().Sent, ElementsAre(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})"));
    Advance(10);
    EXPECT_EQ(Link().Sent.size(), 2u);

    // Closed by the peer: nothing goes for 0.5 s, then a new connection with the same session.
    Link().Incoming.emplace_back(WebSocketClose{1000, ""});
    Step();
    EXPECT_TRUE(Logs.Contains("WebSocketController. OnClosed code 1000, msg: null"));
    // Link() is still the closed link here, and its count staying at 2 shows that the frame was
    // dropped.
    Socket().Send(R"({"topic":"lobby"})");
    EXPECT_EQ(Link().Sent.size(), 2u);
    // Together the two waits make 0.51 s, with the reconnect falling between 0.45 and 0.51.
    Advance(0.45);
    EXPECT_EQ(Links(), 1u);
    Advance(0.06);
    ASSERT_EQ(Links(), 2u);
    EXPECT_THAT(Link().Address, HasSubstr("user_id=17&access_token="));
    for (const std::string& line : Logs.Lines())
        EXPECT_THAT(line, testing::Not(HasSubstr("secret-token"))) << line;
}

// With the connection log on, one outgoing and one incoming message are counted although two of
// each pass. No channels are created here, so no joins add to the counts.
TEST_F(RealtimeTest, TheConnectionLogLeavesOutHeartbeatsAndEmptyOkReplies) {
    ChangeSettings({{"DebugLog", true}, {"WriteConnectionLog", true}});
    Open();
    Advance(10); // A heartbeat goes, unlogged.
    Socket().Send(Frame("lobby", "phx_join", {{"message", "hello"}}).dump());
    // This reply has status ok and an empty response, so it is not logged. The next one carries a
    // value in its response and is.
    Receive(R"({"topic":"phoenix","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"999"})");
    Receive(R"({"topic":"lobby","event":"phx_reply","payload":{"status":"ok","response":{"a":"1"}},"ref":"1"})");
    EXPECT_EQ(Logs.Count("WebSocketController. Sended message: \n"), 1);
    EXPECT_EQ(Logs.Count("WebSocketController. Received message: \n"), 1);
    // The spaces around the colon come from the log's own layout; the received text has none.
    EXPECT_TRUE(Logs.Contains("\"a\" : \"1\""));
    const std::string log = QDebug::GameLog();
    EXPECT_THAT(log, HasSubstr("type: OUT"));
    EXPECT_THAT(log, HasSubstr("type: IN"));
    EXPECT_THAT(log, testing::Not(HasSubstr("heartbeat")));
    EXPECT_TRUE(Logs.Contains("WebSocketController. Try connect to websocket: "));
    for (const std::string& line : Logs.Lines())
        EXPECT_THAT(line, testing::Not(HasSubstr("secret-token"))) << line;
}

TEST_F(RealtimeTest, AFrameOverOneMebibyteIsDroppedAndTheNextStillCounts) {
    Open();
    std::vector<std::string> topics;
    Socket().MessageReceived.Subscribe([&](const JsonNode& frame) { topics.push_back(frame.Text("topic")); });
    // The wrapping JSON adds 28 bytes to the MaxFrameBytes of filler, so the frame is just over
    // the limit. It is valid JSON with a topic, so only its size can keep "big" out of the list.
    const std::string big = R"({"topic":"big","payload":")" + std::string(WsWrapper::MaxFrameBytes, 'x') + "\"}";
    Receive(big);
    // Text that cannot be parsed raises no MessageReceived, and the frame after it is still read.
    Receive("not json");
    Receive(R"({"topic":"small"})");
    EXPECT_THAT(topics, ElementsAre("small"));
    EXPECT_TRUE(Logs.Contains("WebSocketController. Dropped a received frame of " + std::to_string(big.size()) + " bytes"));
}

// An error raises ConnectionBroken once and schedules a new connection, which Disconnect() can
// still call off while it is pending.
TEST_F(RealtimeTest, AnErrorMovesToTheNextServerAndDisconnectCancelsTheNewConnection) {
    Open();
    int broken = 0;
    Socket().ConnectionBroken.Subscribe([&] { ++broken; });
    Link().Incoming.emplace_back(WebSocketError{"refused", 403, "Forbidden"});
    Step();
    EXPECT_EQ(broken, 1);
    EXPECT_TRUE(Logs.Contains("OnErrorWS errorMsg Status Code from Server: 403 and Message: Forbidden"));
    EXPECT_FALSE(Socket().IsConnectionOpen());
    // At 0.3 s the 0.5 s wait is still running, so Disconnect() has something to cancel. Five
    // seconds later there is still one link, and the session is kept for a later Connect().
    Advance(0.3);
    Socket().Disconnect();
    Advance(5);
    EXPECT_EQ(Links(), 1u);
    EXPECT_TRUE(Socket().HasSession());
}

// Runs seven payload shapes through three channels, 21 frames in all, and checks for each whether
// the channel raises its event.
TEST_F(RealtimeTest, ReplyKindsAreReadAlikeOnRoomAndChatTopics) {
    StartChannels();
    Open();
    AutoRoomChannel::Instance->Join("42");
    CustomRoomChannel::Instance->Join("7", "1234");
    // Init sets the chat's topic without sending a join, which is enough for frames on chat:5 to
    // be read.
    ChatChannel::Instance->Init("5");
    int auto42 = 0, custom7 = 0, chat5 = 0;
    AutoRoomChannel::Lists().PlayerJoined.Subscribe([&](const RoomDTO&) { ++auto42; });
    CustomRoomChannel::Lists().PlayerJoined.Subscribe([&](const GameCommand&) { ++custom7; });
    ChatChannel::Lists().MessageReceived.Subscribe([&](const PrivateChatMessage&) { ++chat5; });

    // Each row's frame on each topic; a room reads its command, the chat its message.
    enum Shape { PayloadType, ResponseType, ResponseReason, Unmatched, OtherTopic, NoTopic, NoKind };
    // The kind may stand in payload.type, response.type or response.reason. The other four shapes
    // raise nothing: a reason that names no kind, a foreign topic, no topic, and no kind at all.
    const std::pair<Shape, int> rows[] = {{PayloadType, 1}, {ResponseType, 1}, {ResponseReason, 1}, {Unmatched, 0},
                                          {OtherTopic, 0},  {NoTopic, 0},      {NoKind, 0}};
    struct Topic {
        const char* Name;
        const char* Kind;
        int* Count;
    };
    const Topic topics[] = {{"auto_room:42", "command", &auto42},
                            {"custom_room:7", "command", &custom7},
                            {"chat:5", "message", &chat5}};
    for (const Topic& topic : topics) {
        // Kind is a char pointer, so the string_view is needed to compare the text and not the
        // addresses.
        const bool isChat = std::string_view(topic.Kind) == "message";
        const Json body = isChat ? Json{{"speaker_id", "3"}, {"message", "hi"}} : Json{{"type", "player_joined"}};
        for (const auto& [shape, expected] : rows) {
            Json payload;
            switch (shape) {
            case PayloadType:
                payload = {{"type", topic.Kind}, {topic.Kind, body}};
                break;
            case ResponseType:
            case ResponseReason: {
                Json response = {{shape == ResponseType ? "type" : "reason", topic.Kind}};
                // In a response, a room's command sits inside the response object, while the
                // chat's message sits beside it in the payload. The comma keeps both assignments
                // in the else branch, with the command added before response is copied into
                // payload.
                if (isChat)
                    payload = {{"response", response}, {"message", body}};
                else
                    response["command"] = body, payload = {{"response", response}};
                break;
            }
            case Unmatched:
                // The body is present and well formed, so the reason alone decides that nothing is
                // raised.
                payload = {{"response", {{"reason", "unmatched topic"}}}, {topic.Kind, body}};
                break;
            case OtherTopic:
            case NoTopic:
            case NoKind:
                payload = {{"type", topic.Kind}, {topic.Kind, body}};
                // Replacing the type with a status leaves a body that no kind announces.
                if (shape == NoKind)
                    payload = {{"status", "ok"}, {topic.Kind, body}};
                break;
            }
            Json frame = {{"topic", shape == OtherTopic ? "lobby" : topic.Name}, {"event", "x"}, {"payload", payload}};
            if (shape == NoTopic)
                frame.erase("topic");
            // The counters run on across the rows, so each row is judged by the difference it
            // makes, 0 or 1.
            const int before = *topic.Count;
            Receive(frame.dump());
            EXPECT_EQ(*topic.Count - before, expected) << topic.Name << " " << frame.dump();
        }
    }
}

TEST_F(RealtimeTest, LobbyNotificationsBecomeRecords) {
    StartChannels();
    // A fixed date in 2026 keeps the clock clearly apart from the 2025 date in the gift, so a
    // record stamped with the current time can be told from one that read created_at.
    Service<Clock>().SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{5});
    Open();
    // This test has subscribed no handler yet, so the log lines are written whether or not it
    // listens.
    Receive(R"({"topic":"lobby","event":"notification:valuable_gift","payload":{"notification_data":{"type":"g"}}})");
    EXPECT_EQ(Logs.Count("LobbyChannel lobby:state: "), 1);
    EXPECT_EQ(Logs.Count("LobbyChannel notification:valuable_gift: "), 1);

    std::vector<NotificationData> gifts, invites, changes;
    LobbyChannel::Lists().OnValuableGiftReceived.Subscribe([&](const NotificationData& data) { gifts.push_back(data); });
    LobbyChannel::Lists().OnInviteToFreeGameReceived.Subscribe(
        [&](const NotificationData& data) { invites.push_back(data); });
    LobbyChannel::Lists().OnFriendsListChanged.Subscribe([&](const NotificationData& data) { changes.push_back(data); });
    // Numbers and flags arrive in mixed forms: "12" and "2" as text become 12 and 2, league 3
    // becomes gold, and anon 1 and private 0 become true and false.
    Receive(R"({"topic":"lobby","event":"notification:valuable_gift","payload":{"notification_data":
        {"type":"valuable_gift","ref":"12","sender_league":3,"anon":1,"private":0,"count":"2",
         "created_at":"2025-05-01T10:20:30"}}})");
    // Taken just before the invitation, which has no created_at, so it is the lower bound for the
    // time the record is given instead.
    const DateTime received = Service<Clock>().UtcNow();
    Receive(R"({"topic":"lobby","event":"notification:invite_to_free_game","payload":{"notification_data":
        {"anon":-1,"pass_code":"4321","pin":"9876"}}})");
    Receive(R"({"topic":"lobby","event":"notification:invite_to_free_game","payload":{}})");
    // A change of the friends list needs no data: it raises a record whose Type is unset. The same
    // event on another topic is ignored, even with event_data.
    Receive(R"({"topic":"lobby","event":"event:friends_list_changed","payload":{}})");
    Receive(R"({"topic":"other","event":"event:friends_list_changed","payload":{"event_data":{}}})");

    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].Type, "valuable_gift");
    EXPECT_EQ(gifts[0].Ref, 12);
    EXPECT_EQ(gifts[0].SenderLeague, QLeague::gold);
    EXPECT_TRUE(gifts[0].Anon);
    EXPECT_FALSE(gifts[0].Private);
    EXPECT_EQ(gifts[0].Count, 2);
    EXPECT_EQ(gifts[0].CreatedAt, std::chrono::sys_days{std::chrono::year{2025} / 5 / 1} + std::chrono::hours{10} +
                                      std::chrono::minutes{20} + std::chrono::seconds{30});
    // Absent texts have different defaults: an empty pass code, but "none" for the room and the
    // message.
    EXPECT_EQ(gifts[0].PassCode, "");
    EXPECT_EQ(gifts[0].RoomId, "none");
    EXPECT_EQ(gifts[0].Message, "none");
    ASSERT_EQ(invites.size(), 1u); // The one without its record raised nothing.
    // An anon of -1 reads as false, so a nonzero number is not enough to make it true.
    EXPECT_FALSE(invites[0].Anon);
    EXPECT_EQ(invites[0].PassCode, "4321");
    EXPECT_GE(invites[0].CreatedAt, received);
    EXPECT_LE(invites[0].CreatedAt, received + std::chrono::milliseconds(20));
    EXPECT_TRUE(Logs.Contains("LobbyChannel notification:invite_to_free_game without notification_data"));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].Type.has_value());
    // Pass codes and pins must not reach the log, although the invitation that carries them is
    // handled.
    for (const std::string& line : Logs.Lines()) {
        EXPECT_THAT(line, testing::Not(HasSubstr("4321"))) << line;
        EXPECT_THAT(line, testing::Not(HasSubstr("9876"))) << line;
    }

    // A new connection joins the lobby once.
    Link().Incoming.emplace_back(WebSocketClose{1000, "bye"});
    Step();
    // Passes the 0.5 s wait, so that OpenLink() acts on the new link and not on the closed one.
    Advance(0.5);
    OpenLink();
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Frame("lobby", "phx_join", {{"message", "hello"}}));
}

TEST_F(RealtimeTest, AnAutomaticRoomIsJoinedLeftAndJoinedAgain) {
    StartChannels();
    Open();
    AutoRoomChannel& room = *AutoRoomChannel::Instance;
    room.Join("42");
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("auto_room:42", "phx_join", {{"message", "hello"}})));
    // Joining another room leaves the current one first, so the server sees the leave for 42
    // before the join for 43.
    room.Join("43");
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("auto_room:42", "auto_room:leave", {{"message", "bye"}}),
                                        Frame("auto_room:43", "phx_join", {{"message", "hello"}})));

    std::vector<std::string> raised;
    auto& lists = AutoRoomChannel::Lists();
    // These five events share one signature, so one handler records them all, and the command type
    // in the text shows which one was raised.
    for (auto* list : {&lists.PlayerJoined, &lists.PlayerLeft, &lists.RoomStop, &lists.UpdateRoom, &lists.GameStart})
        list->Subscribe([&](const RoomDTO& dto) { raised.push_back(dto.CommandType + " " + dto.Id); });
    lists.JoinResult.Subscribe([&](const JoinResultDTO& result) { raised.push_back("join " + result.Reason); });
    lists.Error.Subscribe([&](const ErrorDTO& error) { raised.push_back("error " + std::to_string(error.Code)); });
    const auto command = [](const char* topic, const char* type) {
        return Json{{"topic", topic}, {"payload", {{"type", "command"}, {"command", {{"type", type}, {"id", "r"}}}}}}
            .dump();
    };
    // Five types each reach an event of their own; "deal" is unknown to the channel and raises
    // nothing.
    for (const char* type : {"player_joined", "player_left", "stop_room", "update_room", "game_start", "deal"})
        Receive(command("auto_room:43", type));
    // Room 42 was left above, so its command is ignored although its type is known.
    Receive(command("auto_room:42", "player_joined"));
    Receive(R"({"topic":"auto_room:43","payload":{"response":{"type":"join_result","join_result":{"reason":"full"}}}})");
    Receive(R"({"topic":"auto_room:43","payload":{"response":{"type":"error","error":{"code":"3"}}}})");
    EXPECT_THAT(raised, ElementsAre("player_joined r", "player_left r", "stop_room r", "update_room r",
                                    "game_start r", "join full", "error 3"));

    room.GetUpdateRoom();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("auto_room:43", "auto_room:update_room", {{"message", "aloha"}})));
    Link().Incoming.emplace_back(WebSocketError{"gone"});
    Step();
    Advance(0.5);
    OpenLink();
    // Reopening sends a leave and then a join for the remembered room. The match is a superset
    // because other channels send their joins on the same link.
    EXPECT_THAT(TakeSent(), testing::IsSupersetOf({Frame("auto_room:43", "auto_room:leave", {{"message", "bye"}}),
                                                   Frame("auto_room:43", "phx_join", {{"message", "hello"}})}));

    // Leaving forgets the room: a late command for it is not read, and further requests, a second
    // Leave included, send nothing.
    room.Leave();
    TakeSent();
    raised.clear();
    Receive(command("auto_room:43", "player_joined"));
    room.GetUpdateRoom();
    room.Leave();
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(raised.empty());
}

TEST_F(RealtimeTest, AFreeRoomIsJoinedWithItsPasscode) {
    StartChannels();
    Open();
    CustomRoomChannel& room = *CustomRoomChannel::Instance;
    // A missing passcode, an empty id and a missing id each stop the join, and UpdateRoom without
    // a room sends nothing. An empty passcode is accepted, as the join of room 9 shows.
    room.Join("7", std::nullopt);
    room.Join("", "1234");
    room.Join(std::nullopt, "1234");
    room.UpdateRoom();
    EXPECT_TRUE(TakeSent().empty());
    room.Join("9", "");
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("custom_room:9", "phx_join", {{"passcode", ""}})));
    // Unlike the automatic room, moving from 9 to 7 sends no leave, only the new join.
    room.Join("7", "8642");
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("custom_room:7", "phx_join", {{"passcode", "8642"}})));
    EXPECT_TRUE(Logs.Contains("CustomRoomChannel Join roomId: 7"));

    room.KickPlayer("99");
    room.Confirm();
    room.CloseRoom();
    room.DebugStartRoom();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("custom_room:7", "custom_room:kick", {{"subject_id", "99"}}),
                                        Frame("custom_room:7", "custom_room:confirm", {{"message", "aloha"}}),
                                        Frame("custom_room:7", "custom_room:close_room", {{"message", "bye"}}),
                                        Frame("custom_room:7", "custom_room:debug_start", {{"message", "start"}})));

    std::vector<std::string> raised;
    auto& lists = CustomRoomChannel::Lists();
    const std::pair<const char*, Event<const GameCommand&>*> named[] = {
        {"joined", &lists.PlayerJoined}, {"update", &lists.UpdateRoomReceived}, {"kick", &lists.PlayerKick},
        {"state", &lists.UpdateState},   {"start", &lists.GameStart},           {"stop", &lists.GameStop}};
    // The inner parentheses make a std::string first; adding the char pointer name to the literal
    // directly would not compile.
    for (const auto& [name, list] : named)
        list->Subscribe([&, name](const GameCommand& command) { raised.push_back(name + (" " + command.CommandType)); });
    // Nine types give eight events: player_disconnect, confirm and player_left share UpdateState,
    // and update_game raises nothing.
    for (const char* type : {"player_disconnect", "confirm", "player_left", "update_room", "player_kick",
                             "player_joined", "game_start", "stop_game", "update_game"})
        Receive(Json{{"topic", "custom_room:7"},
                     {"payload", {{"type", "command"}, {"command", {{"type", type}, {"pass_code", "8642"}}}}}}
                    .dump());
    EXPECT_THAT(raised, ElementsAre("state player_disconnect", "state confirm", "state player_left",
                                    "update update_room", "kick player_kick", "joined player_joined",
                                    "start game_start", "stop stop_game"));
    EXPECT_TRUE(Logs.Contains("CustomRoomChannel player_kick:\n"));
    for (const std::string& line : Logs.Lines())
        EXPECT_THAT(line, testing::Not(HasSubstr("8642"))) << line;

    // Rejoined with the passcode on a new connection, until it is left.
    Link().Incoming.emplace_back(WebSocketClose{4000, "x"});
    Step();
    Advance(0.5);
    OpenLink();
    EXPECT_THAT(TakeSent(), testing::Contains(Frame("custom_room:7", "phx_join", {{"passcode", "8642"}})));
    room.Leave();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("custom_room:7", "custom_room:leave", {{"message", "bye"}})));
    room.Join("8", "1");
    // After Terminame the room is forgotten as it is after Leave, so the reconnect below must not
    // join room 8 again.
    room.Terminame();
    TakeSent();
    room.UpdateRoom();
    room.Leave();
    Link().Incoming.emplace_back(WebSocketClose{4000, "x"});
    Step();
    Advance(0.5);
    OpenLink();
    // TakeSent reads the new link, where a room still remembered would appear as a phx_join.
    for (const Json& frame : TakeSent())
        EXPECT_FALSE(frame["topic"].get<std::string>().starts_with("custom_room")) << frame.dump();
}

// Builds the chat records straight from JSON, with no socket involved.
TEST_F(RealtimeTest, ChatRecordsReadTheirMessagesAndGifts) {
    const PrivateChatMessages history(R"({"data":{"list":[
        {"speaker_id":"1","message":"first","inserted_at":"2025-01-02T03:04:05"},
        {"speaker_id":2,"valuable_gift_id":"g","valuable_gift":{"id":"g","status":"3","inserted_at":"2025-01-02T03:04:05"}}
    ]}})");
    ASSERT_EQ(history.Messages.size(), 2u);
    EXPECT_EQ(history.Messages[0].Message, "first");
    EXPECT_EQ(history.Messages[0].InsertedAt,
              std::chrono::sys_days{std::chrono::year{2025} / 1 / 2} + std::chrono::hours{3} +
                  std::chrono::minutes{4} + std::chrono::seconds{5});
    // Ids may come as text or as numbers; the number 2 becomes "2". A gift message without text
    // has an empty Message.
    EXPECT_EQ(history.Messages[1].SpeakerId, "2");
    EXPECT_EQ(history.Messages[1].Message, "");
    ASSERT_TRUE(history.Messages[1].ValuableGift);
    EXPECT_EQ(history.Messages[1].ValuableGift->Status, ValuableGiftStatus::sended);
    // A gift nested in a message keeps the minimum date even though its JSON has an inserted_at.
    EXPECT_EQ(history.Messages[1].ValuableGift->InsertedAt, ParseHelper::MinDate);
    // An empty object and unreadable text both give an empty history.
    EXPECT_TRUE(PrivateChatMessages("{}").Messages.empty());
    EXPECT_TRUE(PrivateChatMessages("not json").Messages.empty());

    const ValuableGift gift(R"({"id":"9","obtained":true,"status":4,"sender_id":"5","product_id":"p",
        "product":{"id":"p","codename":"rose","price_chips":"40"},
        "inserted_at":"2025-01-02T03:04:05","updated_at":"2025-02-03T04:05:06"})");
    EXPECT_EQ(gift.Status, ValuableGiftStatus::obtained);
    EXPECT_TRUE(gift.Obtained);
    ASSERT_TRUE(gift.Product);
    EXPECT_EQ(gift.Product->Codename, "rose");
    EXPECT_EQ(gift.Product->PriceChips, 40);
    // A message made from a gift takes the sender as its speaker and the gift's update time as its
    // own time.
    const PrivateChatMessage shown(gift);
    EXPECT_EQ(shown.SpeakerId, "5");
    EXPECT_EQ(shown.ValuableGiftId, "9");
    EXPECT_EQ(shown.InsertedAt, gift.UpdatedAt);
    // Without this difference the check above could not tell which of the two times was taken.
    EXPECT_NE(gift.UpdatedAt, gift.InsertedAt);
    EXPECT_FALSE(ValuableGift(JsonNode::Parse(R"({"id":"1"})")).Product);
}

TEST_F(RealtimeTest, TheChatJoinsOnlyWhenAskedOrReopenedAndLogsNoChatText) {
    StartChannels();
    Open();
    ChatChannel& chat = *ChatChannel::Instance;
    // Before Init there is no topic to send to, so the text is dropped and not sent later.
    chat.SendTextMessage("lost"); // No chat yet.
    chat.Init("5");
    // Repeating Init with the same id has no visible effect. Init alone sends nothing, yet a text
    // can go out without a join.
    chat.Init("5");
    EXPECT_TRUE(TakeSent().empty());
    chat.SendTextMessage("secret words");
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("chat:5", "chat:message", {{"message", "secret words"}})));
    chat.Join();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("chat:5", "phx_join", {{"message", "hello"}})));

    std::vector<std::string> raised;
    auto& lists = ChatChannel::Lists();
    lists.MessageReceived.Subscribe([&](const PrivateChatMessage& message) { raised.push_back(message.Message); });
    lists.MessagesReceived.Subscribe(
        [&](const PrivateChatMessages& messages) { raised.push_back(std::to_string(messages.Messages.size())); });
    lists.MsgsDeletedReceived.Subscribe(
        [&](const Relationship& relationship) { raised.push_back("hidden " + relationship.RelationshipId); });
    lists.RelationshipReceived.Subscribe(
        [&](const Relationship& relationship) { raised.push_back("rel " + relationship.RelationshipId); });
    lists.GiftObtainedReceived.Subscribe([&](const ValuableGift& gift) { raised.push_back("gift " + gift.Id); });
    Receive(R"({"topic":"chat:5","payload":{"type":"message","message":{"message":"secret words"}}})");
    Receive(R"({"topic":"chat:5","payload":{"type":"messages","messages":[{},{}]}})");
    // This frame and the next differ only in the spelling of the type, and together they raise a
    // single "hidden 5".
    Receive(R"({"topic":"chat:5","payload":{"type":"messsages_hidden","relationship":{"id":"5"}}})");
    Receive(R"({"topic":"chat:5","payload":{"type":"messages_hidden","relationship":{"id":"5"}}})");
    Receive(R"({"topic":"chat:5","payload":{"type":"relationship","relationship":{"id":"6"}}})");
    Receive(R"({"topic":"chat:5","payload":{"type":"gift_obtained","gift":{"id":"g"}}})");
    // The kind is known but the message is absent, so nothing is raised. An empty object is
    // enough, as the two in the list above count as 2.
    Receive(R"({"topic":"chat:5","payload":{"type":"message"}})");
    EXPECT_THAT(raised, ElementsAre("secret words", "2", "hidden 5", "rel 6", "gift g"));
    EXPECT_TRUE(Logs.Contains("Chat Channel RiseMessageReceived: "));
    for (const std::string& line : Logs.Lines())
        EXPECT_THAT(line, testing::Not(HasSubstr("secret words"))) << line;

    // Clearing first lets ElementsAre demand that a frame for another chat leaves exactly one
    // line.
    Logs.Clear();
    Receive(R"({"topic":"chat:6","payload":{"type":"message","message":{"message":"x"}}})");
    EXPECT_THAT(Logs.Lines(), ElementsAre(HasSubstr("Chat Channel message: ")));

    // A new connection joins again; after leaving, nothing is read or joined.
    Link().Incoming.emplace_back(WebSocketClose{1000, ""});
    Step();
    Advance(0.5);
    OpenLink();
    EXPECT_THAT(TakeSent(), testing::Contains(Frame("chat:5", "phx_join", {{"message", "hello"}})));
    chat.Leave();
    EXPECT_THAT(TakeSent(), ElementsAre(Frame("chat:5", "chat:leave", {{"message", "bye"}})));
    raised.clear();
    Receive(R"({"topic":"chat:5","payload":{"type":"message","message":{}}})");
    EXPECT_TRUE(raised.empty());
}

TEST_F(RealtimeTest, TheDebugLabelShowsTheConnectionInDebugModeOnly) {
    ChangeSettings({{"DebugMode", true}});
    Registry();
    RealtimeChannels::Create();
    Service<SceneManager>().LoadImmediate("widgets demo"); // At once, as the client starts.
    Step();
    ASSERT_TRUE(MarkOnline::instance);
    const MarkOnline* first = MarkOnline::instance.Get();
    // The steps give the extra label time to go. The pointer comparison then proves that the first
    // one survived and was not replaced.
    MarkOnline::Build(); // A second one goes.
    Step(2);
    EXPECT_EQ(MarkOnline::instance.Get(), first);
    EXPECT_EQ(MarkOnline::instance->Label->GetText(), "Offline");
    Open();
    Step();
    EXPECT_EQ(MarkOnline::instance->Label->GetText(), "Online");
    // Loading the scene again must neither lose the label nor stop it from following the
    // connection.
    Service<SceneManager>().LoadImmediate("widgets demo");
    Step();
    ASSERT_TRUE(MarkOnline::instance);
    Link().Incoming.emplace_back(WebSocketError{"gone"});
    Step(2);
    EXPECT_EQ(MarkOnline::instance->Label->GetText(), "Offline");
    int labels = 0;
    // Counts the components in the scene itself, since instance alone could not reveal a
    // duplicate.
    for (const auto* mark : Service<SceneGraph>().FindComponents<MarkOnline>())
        labels += mark != nullptr;
    EXPECT_EQ(labels, 1);

    // Debug mode is not set again after the restart, and then neither the instance nor a component
    // in the scene exists.
    Restart();
    StartChannels();
    Step(2);
    EXPECT_FALSE(MarkOnline::instance);
    EXPECT_TRUE(Service<SceneGraph>().FindComponents<MarkOnline>().empty());
}

} // namespace
} // namespace qv::test
