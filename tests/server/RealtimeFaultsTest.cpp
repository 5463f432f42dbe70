/*
 * Checks how the client's socket and its channels live through dropped, closed, stalled, muted,
 * refused and delayed connections. One back end listens on two ports that the settings list as two
 * servers, so moving to the next server shows as a change of port while the data stays the same.
 * The fixture joins the channels before the socket connects and then notes two things: when a
 * topic last had an ok reply, and which connection events were raised. A test notes the time,
 * causes a fault on the back end, steps the clock, and asks Working whether the joins were
 * answered after that time.
 */
#include "backend/hosts/HostService.h"
#include "backend/socket/AutoRoomChannel.h"
#include "backend/socket/ChatChannel.h"
#include "backend/socket/CustomRoomChannel.h"
#include "backend/socket/LobbyChannel.h"
#include "backend/socket/RealtimeChannels.h"
#include "backend/socket/WsWrapper.h"
#include "server/ServerHarness.h"

#include <map>

namespace qv::test {
namespace {

using namespace platform;
using testing::ElementsAre;

double Now() {
    return Service<Clock>().UnscaledTime();
}

// The client's socket and its four channels against a local back end with two ports, under the faults that the
// back end is told to make; real loopback, stepped clock.
class RealtimeFaultsTest : public ServerHarness {
protected:
    // Order matters here: the back end must run before its ports can go into the settings, and the
    // settings must be in place before Registry() sets off the server test. The socket is not
    // opened yet; that is left to Connect.
    RealtimeFaultsTest() {
        auto options = Options(Folder.Path() / "two ports");
        // Port 0 asks the system for a free port, so the real numbers are read back from Ports()
        // after the start.
        options.Ports = {0, 0};
        two = &backEnds->Start(std::move(options));
        const auto& ports = two->Ports();
        ChangeSettings({{"ServersDev", Json::array({{{"name", "first"},
                                                      {"scheme", "http://"},
                                                      {"host", "127.0.0.1"},
                                                      {"port", ports[0]},
                                                      {"isDefault", true}},
                                                     {{"name", "second"},
                                                      {"scheme", "http://"},
                                                      {"host", "127.0.0.1"},
                                                      {"port", ports[1]}}})}});
        const server::User ann = two->Data().CreateUser("Ann");
        const server::User bob = two->Data().CreateUser("Bob");
        session.UserId = ann.Id;
        session.AccessToken = two->TokenFor(ann.Id);
        chatTopic = "chat:" + two->Data().AddRelationship(ann.Id, bob.Id).Id;
        const Json ok = {{"status", "ok"}, {"response", Json::object()}};
        // No room 42 or 7 is created here, so the back end is told what to answer when they are
        // joined.
        two->AnswerEvent("auto_room:42", "phx_join", ok);
        two->AnswerEvent("custom_room:7", "phx_join", ok);

        // The server test of the start has chosen its server before the socket opens.
        Registry();
        // Throws because an ASSERT cannot be used in a constructor, and a fixture whose server is
        // not chosen yet would make the tests below meaningless.
        if (!PumpUntil([&] { return Logs.Contains("HostService PickTheBestServer HOST: "); }))
            throw std::runtime_error("the servers were not tested");
        RealtimeChannels::Create();
        Step();
        AutoRoomChannel::Instance->Join("42");
        CustomRoomChannel::Instance->Join("7", "1234");
        // Drops the five characters of "chat:", as Init takes the bare id; for "chat:12" that
        // leaves "12".
        ChatChannel::Instance->Init(chatTopic.substr(5));

        WsWrapper& socket = Socket();
        // A later ok reply overwrites the time of an earlier one, so after a reconnect the map
        // tells when a topic was joined last.
        socket.MessageReceived.Subscribe([this](const JsonNode& frame) {
            const std::string topic = frame.Text("topic");
            if (frame.Text("event") == "phx_reply" && frame["payload"].Text("status") == "ok")
                answered[topic] = Now();
            if (topic == "lobby" && frame.Text("event") == "test")
                order.push_back(frame["payload"].Text("n"));
        });
        socket.ConnectionOpened.Subscribe([this] { events.push_back("opened"); });
        socket.ConnectionClosed.Subscribe([this] { events.push_back("closed"); });
        socket.ConnectionBroken.Subscribe([this] { events.push_back("broken"); });
    }

    WsWrapper& Socket() { return *Registry().WS(); }

    void Connect() {
        Socket().SetSession(session);
        Socket().Connect();
    }

    // Every channel has had its join answered since `since`.
    bool Working(double since) {
        // The comparison is strict: with a fault at 12.0, a reply noted at 12.0 belongs to the old
        // connection and does not count, while one at 12.5 does. Working(0) accepts a reply noted
        // at any time after zero.
        for (const std::string& topic : {std::string("lobby"), std::string("auto_room:42"),
                                         std::string("custom_room:7"), chatTopic})
            if (!answered.contains(topic) || answered[topic] <= since)
                return false;
        return true;
    }

    std::string Answered() {
        std::string text = "answered:";
        for (const auto& [topic, time] : answered)
            text += " " + topic + " at " + std::to_string(time);
        return text;
    }

    // Starting point for most tests: connected, with the joins answered. The events are cleared so
    // that a test sees just what its fault causes; the reply times stay, which is why Working
    // takes a moment to count from.
    void ConnectAndWork() {
        Connect();
        ASSERT_TRUE(StepUntil([&] { return Working(0); }, 1)) << Answered();
        events.clear();
    }

    // The port whose socket is open; 0 when none is.
    int OpenPort() {
        for (const int port : two->Ports())
            if (two->OpenSockets(port) > 0)
                return port;
        return 0;
    }

    // Counts log entries equal to the whole text, so the status has to be given exactly as it is
    // logged, such as "101" for an accepted upgrade or "403" for a refused one.
    int Upgrades(const char* status) {
        return static_cast<int>(
            std::ranges::count(serverLog, std::string("GET /socket/websocket ") + status));
    }

    // Aims at a moment instead of adding a delay, so time already spent in StepUntil is not
    // counted twice. With a target of 10.45 at 10.1 it advances 0.35; a moment already past does
    // nothing.
    void AdvanceTo(double time) {
        if (time > Now())
            Advance(time - Now());
    }

    server::Server* two = nullptr;
    QSession session;
    std::string chatTopic;
    std::map<std::string, double> answered;
    std::vector<std::string> events;
    std::vector<std::string> order;
};

// The second row starts on the port that the first row moved to. In both rows nothing may be open
// 0.45 s after the fault, and the channels must work again within 1 s of it.
TEST_F(RealtimeFaultsTest, ADroppedConnectionMovesOnAndAClosedOneComesBackToTheSameServer) {
    struct Row {
        const char* Fault;
        const char* Event;
        bool NextServer;
    };
    const Row rows[] = {{"drop", "broken", true}, {"close 1000", "closed", false}};
    ConnectAndWork();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Fault);
        const int before = OpenPort();
        ASSERT_NE(before, 0);
        const double at = Now();
        if (row.NextServer)
            two->DropSockets();
        else
            two->CloseSockets(1000);
        ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 0.2));
        EXPECT_THAT(events, ElementsAre(row.Event));
        AdvanceTo(at + 0.45);
        EXPECT_EQ(OpenPort(), 0);
        EXPECT_EQ(Socket().IsConnectionOpen(), false);
        // What is left of the one second since the fault: after the advance to 0.45 s that is
        // about 0.55 s.
        ASSERT_TRUE(StepUntil([&] { return Working(at); }, 1 - (Now() - at)));
        EXPECT_EQ(OpenPort() != before, row.NextServer);
        EXPECT_THAT(events, ElementsAre(row.Event, "opened"));
        events.clear();
    }
}

TEST_F(RealtimeFaultsTest, AStalledServerBreaksTheConnectionThreeSecondsAfterItsLastFrame) {
    ConnectAndWork();
    const int before = OpenPort();
    // One more frame gives the silence a known beginning; the clock is read once it has arrived
    // and the sockets are stalled.
    two->Push(R"({"topic":"lobby","event":"test","payload":{"n":"1"},"ref":null})");
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 1; }));
    two->StallSockets();
    const double last = Now();
    Advance(2.9);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Socket().IsConnectionOpen());
    // Still open after 2.9 s, the connection has to break within the next 0.3 s, so the limit is
    // pinned between 2.9 and 3.2 s.
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 0.3));
    EXPECT_THAT(events, ElementsAre("broken"));
    EXPECT_GE(Now() - last, 2.95);
    EXPECT_TRUE(Logs.Contains("OnErrorWS errorMsg "));
    const double broken = Now();
    ASSERT_TRUE(StepUntil([&] { return Working(broken); }, 1));
    const int next = before == two->Ports()[0] ? two->Ports()[1] : two->Ports()[0];
    EXPECT_EQ(two->OpenSockets(next), 1);
}

TEST_F(RealtimeFaultsTest, AServerThatOnlyAnswersPingsIsKeptAndHearsTheHeartbeat) {
    // Read before connecting, since heartbeats are counted from the connection's start and not
    // from the end of the joins.
    const double connected = Now();
    ConnectAndWork();
    two->MuteSockets();
    const auto heartbeats = [&] {
        return std::ranges::count_if(two->Frames(), [](const server::RecordedFrame& frame) {
            return frame.Incoming && frame.Text == WsWrapper::Heartbeat;
        });
    };
    // Looks 0.05 s before and after each beat: for the second one, one heartbeat at 19.95 s and
    // two at 20.05 s. The silence is far longer than the three seconds that break a stalled
    // connection.
    for (const int expected : {1, 2, 3}) {
        AdvanceTo(connected + 10 * expected - 0.05);
        EXPECT_EQ(heartbeats(), expected - 1);
        Advance(0.1);
        EXPECT_EQ(heartbeats(), expected);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Upgrades("101"), 1);
    EXPECT_TRUE(Socket().IsConnectionOpen());
}

TEST_F(RealtimeFaultsTest, ARefusedUpgradeIsTriedOnTheNextServerHalfASecondLater) {
    two->RefuseUpgrades(403);
    const double at = Now();
    std::vector<std::string> hosts = {Registry().Host()->Host()};
    Connect();
    // The refusals come at 0, 0.5 and 1 s after Connect. Each round waits for one, checks that the
    // host has changed, sees no further try 0.05 s before the next is due, and then steps past
    // that moment.
    for (const int refusals : {1, 2, 3}) {
        SCOPED_TRACE(refusals);
        ASSERT_TRUE(PumpUntil([&] { return static_cast<int>(events.size()) == refusals; }));
        EXPECT_EQ(Upgrades("403"), refusals);
        hosts.push_back(Registry().Host()->Host());
        EXPECT_NE(hosts.back(), hosts[hosts.size() - 2]);
        const double next = at + 0.5 * refusals;
        AdvanceTo(next - 0.05);
        EXPECT_EQ(Upgrades("403"), refusals);
        Advance(0.1);
    }
    EXPECT_EQ(Logs.Count("OnErrorWS errorMsg Status Code from Server: 403 and Message: Forbidden"), 3);
    EXPECT_THAT(events, testing::Each("broken"));
    // With two servers in the list the third refusal leads back to the host chosen after the
    // first.
    EXPECT_EQ(hosts[1], hosts[3]);

    // Zero lifts the refusal, and the client's next try must succeed without another call to
    // Connect.
    two->RefuseUpgrades(0);
    const double accepted = Now();
    ASSERT_TRUE(StepUntil([&] { return Working(accepted); }, 1));
}

TEST_F(RealtimeFaultsTest, FramesTwoSecondsLateBreakNothingAndKeepTheirOrder) {
    two->DelayFrames(2);
    const double at = Now();
    Connect();
    ASSERT_TRUE(PumpUntil([&] { return two->OpenSockets() == 1; }));
    const double pushed = Now();
    for (const char* n : {"1", "2", "3"})
        two->Push(Json{{"topic", "lobby"}, {"event", "test"}, {"payload", {{"n", n}}}, {"ref", nullptr}}.dump());
    // At 1.9 s the replies to the joins are still held back, so no topic can count as joined yet.
    Advance(1.9);
    EXPECT_FALSE(Working(at));
    ASSERT_TRUE(StepUntil([&] { return Working(at); }, 1));
    ASSERT_TRUE(StepUntil([&] { return order.size() == 3; }, 1));
    EXPECT_GE(Now() - pushed, 2);
    EXPECT_THAT(order, ElementsAre("1", "2", "3"));
    // A heartbeat sent 10 s after connecting gets its reply at 12 s, well inside this stretch.
    Advance(12); // Heartbeats and their late replies.
    EXPECT_THAT(events, ElementsAre("opened"));
    EXPECT_EQ(Upgrades("101"), 1);
}

TEST_F(RealtimeFaultsTest, ADisconnectBeforeTheNewConnectionCancelsIt) {
    ConnectAndWork();
    two->DropSockets();
    ASSERT_TRUE(StepUntil([&] { return !events.empty(); }, 0.2));
    // Stops before the half second after which a new connection would be tried, so Disconnect
    // meets a reconnect that is still pending.
    Advance(0.3);
    Socket().Disconnect();
    Advance(5);
    EXPECT_EQ(OpenPort(), 0);
    EXPECT_EQ(Upgrades("101"), 1);
    // The list ends with "broken": calling Disconnect in this state raises no "closed" and no
    // later "opened".
    EXPECT_THAT(events, ElementsAre("broken"));
}

TEST_F(RealtimeFaultsTest, EveryChannelJoinsAgainOnTheSecondPortWhenTheFirstIsDropped) {
    ConnectAndWork();
    const int first = OpenPort();
    const int second = first == two->Ports()[0] ? two->Ports()[1] : two->Ports()[0];
    const double at = Now();
    two->DropSockets(first);
    ASSERT_TRUE(StepUntil([&] { return Working(at); }, 1));
    EXPECT_EQ(OpenPort(), second);
    EXPECT_EQ(two->OpenSockets(first), 0);

    std::vector<std::string> joined;
    // Reads what the client sent on the second socket. The match ignores order but not number, so
    // a topic joined twice would fail as well as one left out.
    for (const server::RecordedFrame& frame : two->Frames())
        if (frame.Socket == 2 && frame.Incoming) {
            const Json parsed = Json::parse(frame.Text);
            if (parsed["event"] == "phx_join")
                joined.push_back(parsed["topic"]);
        }
    EXPECT_THAT(joined, testing::UnorderedElementsAre("lobby", "auto_room:42", "custom_room:7", chatTopic));
}

} // namespace
} // namespace qv::test
