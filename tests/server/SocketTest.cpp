#include "platform/net/WebSocket.h"
#include "server/ServerHarness.h"

namespace qv::test {
namespace {

using namespace platform;
using server::User;
using testing::ElementsAre;
using testing::HasSubstr;

class SocketTest : public ServerHarness {
protected:
    SocketTest() {
        const HttpResponseResult made = Send([](HttpWrapper& http, ServerApi::ResultCallback done) {
            http.SendPostRequest(
                http.Host() + http.path_users_sign_up, done, false, std::nullopt,
                HttpFields{
                    {"username", "Ann"}, {"email", "a@x.org"}, {"password", "pw"}, {"password_confirmation", "pw"}});
        });
        session = QSession(made.DataAsText.value_or(""));
    }

    std::string Address(const std::string& query) { return server->Url() + "/socket/websocket?" + query; }
    std::string Signed() { return "user_id=" + session.UserId + "&access_token=" + session.AccessToken; }

    void Connect(const std::string& url) {
        events.clear();
        socket = std::make_unique<WebSocket>(url);
        socket->Opened.Subscribe([this] { events.push_back("open"); });
        socket->MessageReceived.Subscribe([this](const std::string& text) { events.push_back(text); });
        socket->Closed.Subscribe(
            [this](const WebSocketClose& close) { events.push_back("closed " + std::to_string(close.Code)); });
        socket->Failed.Subscribe(
            [this](const WebSocketError& error) { events.push_back("failed " + std::to_string(error.StatusCode)); });
    }

    // Waits for the next `count` events.
    void AwaitEvents(std::size_t count) {
        ASSERT_TRUE(PumpUntil([&] { return events.size() >= count; }));
    }

    QSession session;
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(SocketTest, AnUpgradeNeedsThisUsersTokenAndTheObjectEnvelope) {
    const std::pair<std::string, const char*> cases[] = {
        {Signed(), "open"},
        {Signed() + "&vsn=1.0.0", "open"},
        {Signed() + "&vsn=2.0.0", "failed 400"},
        {"user_id=" + session.UserId + "&access_token=" + session.AccessToken + "x", "failed 401"},
        {"user_id=999&access_token=" + session.AccessToken, "failed 401"},
        {"user_id=" + session.UserId, "failed 401"},
    };
    for (const auto& [query, outcome] : cases) {
        Connect(Address(query));
        AwaitEvents(1);
        EXPECT_EQ(events[0], outcome) << query;
    }
    for (const std::string& line : serverLog)
        EXPECT_THAT(line, testing::Not(HasSubstr(session.AccessToken)));
    EXPECT_THAT(serverLog, testing::Contains("GET /socket/websocket 101"));
}

TEST_F(SocketTest, ChannelFramesAreAnsweredRecordedAndPushed) {
    Connect(Address(Signed()));
    AwaitEvents(1);
    const char* join = R"({"topic":"lobby","event":"phx_join","ref":"1","payload":{"message":"hello"}})";
    const char* heartbeat = R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"999"})";
    socket->Send(join);
    socket->Send(heartbeat);
    AwaitEvents(3);
    EXPECT_THAT(
        events,
        ElementsAre("open", HasSubstr(R"("topic":"lobby","event":"phx_reply")"),
                    R"({"topic":"phoenix","event":"phx_reply","payload":{"status":"ok","response":{}},"ref":"999"})"));

    server->Push(R"({"topic":"lobby","event":"lobby:notification","payload":{"type":"x"},"ref":null})");
    AwaitEvents(4);
    EXPECT_THAT(events.back(), HasSubstr("lobby:notification"));

    const auto frames = server->Frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].Text, join);
    EXPECT_TRUE(frames[0].Incoming);
    EXPECT_FALSE(frames[1].Incoming);
    EXPECT_EQ(frames[2].Text, heartbeat);
    EXPECT_EQ(frames[4].Text, events.back());
    EXPECT_EQ(server->OpenSockets(), 1);
}

TEST_F(SocketTest, AFailedTopicMustBeJoinedAgain) {
    Connect(Address(Signed()));
    AwaitEvents(1);
    const char* join = R"({"topic":"lobby","event":"phx_join","ref":"1","payload":{}})";
    const char* other = R"({"topic":"lobby","event":"lobby:online","ref":"2","payload":{}})";
    socket->Send(join);
    AwaitEvents(2);
    server->FailTopic("chat:1"); // Not joined: nothing is sent.
    server->FailTopic("lobby");
    AwaitEvents(3);
    socket->Send(other);
    AwaitEvents(4);
    socket->Send(join);
    socket->Send(other);
    AwaitEvents(6);
    EXPECT_THAT(events, ElementsAre("open", HasSubstr(R"("status":"ok")"),
                                    R"({"topic":"lobby","event":"phx_error","payload":{},"ref":null})",
                                    HasSubstr("unmatched topic"), HasSubstr(R"("status":"ok")"),
                                    HasSubstr(R"("status":"ok")")));
}

TEST_F(SocketTest, FramesWaitForTheDelayThatIsSet) {
    Connect(Address(Signed()));
    AwaitEvents(1);
    server->DelayFrames(1.5);
    socket->Send(R"({"topic":"phoenix","event":"heartbeat","payload":{},"ref":"1"})");
    server->Push(R"({"topic":"lobby","event":"lobby:notification","payload":{},"ref":null})");
    ASSERT_TRUE(PumpUntil([&] { return server->Frames().size() == 1; })); // The heartbeat has come.
    Advance(1.4);
    EXPECT_EQ(events.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 3; }, 1));
    EXPECT_THAT(events, ElementsAre("open", HasSubstr("lobby:notification"), HasSubstr(R"("ref":"1")")));
}

TEST_F(SocketTest, SocketsCloseDropAndAreRefusedAsTold) {
    Connect(Address(Signed()));
    AwaitEvents(1);
    server->CloseSockets(4001);
    AwaitEvents(2);
    EXPECT_EQ(events[1], "closed 4001");

    Connect(Address(Signed()));
    AwaitEvents(1);
    server->DropSockets();
    AwaitEvents(2);
    EXPECT_THAT(events[1], HasSubstr("failed"));

    server->RefuseUpgrades(503);
    Connect(Address(Signed()));
    AwaitEvents(1);
    EXPECT_EQ(events[0], "failed 503");
    server->RefuseUpgrades(0);

    // A stalled socket answers nothing more, and the client's silence limit ends it.
    Connect(Address(Signed()));
    AwaitEvents(1);
    // Pings go unanswered from the moment of the stall, whether or not a frame comes after it.
    server->StallSockets();
    Advance(2.9);
    EXPECT_EQ(events.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }, 1.2));
    EXPECT_THAT(events[1], HasSubstr("failed"));
}

TEST_F(SocketTest, AChatIsJoinedByItsTwoUsersOnlyAndCarriesTheirMessages) {
    server::Store& data = server->Data();
    const User bob = data.CreateUser("Bob");
    const User carl = data.CreateUser("Carl");
    const std::string ours = data.AddRelationship(bob.Id, session.UserId).Id;
    const std::string theirs = data.AddRelationship(bob.Id, carl.Id).Id;
    Connect(Address(Signed()));
    AwaitEvents(1);
    const auto frame = [](const std::string& topic, const char* event, const Json& payload) {
        return Json{{"topic", topic}, {"event", event}, {"ref", "1"}, {"payload", payload}}.dump();
    };
    const auto last = [&] { return Json::parse(events.back()); };

    const std::pair<std::string, const char*> joins[] = {
        {"chat:" + theirs, "unauthorized"}, {"chat:999", "unauthorized"}, {"chat:" + ours, nullptr}};
    for (const auto& [topic, refusal] : joins) {
        socket->Send(frame(topic, "phx_join", {{"message", "hello"}}));
        AwaitEvents(events.size() + 1);
        const Json reply = last()["payload"];
        EXPECT_EQ(reply["status"], refusal ? "error" : "ok") << topic;
        if (refusal) {
            EXPECT_EQ(reply["response"]["reason"], refusal) << topic;
        }
    }

    // Stored, answered, and pushed back as kind "message"; 500 characters at most, whatever their bytes.
    const std::string longest = [] {
        std::string text;
        for (int i = 0; i < 500; ++i)
            text += "\xD0\xB6";
        return text;
    }();
    socket->Send(frame("chat:" + ours, "chat:message", {{"message", longest}}));
    AwaitEvents(events.size() + 2);
    std::optional<Json> pushed;
    for (const std::string& text : {events[events.size() - 2], events.back()})
        if (const Json each = Json::parse(text); each["event"] == "chat:message")
            pushed = each;
    ASSERT_TRUE(pushed);
    EXPECT_EQ((*pushed)["payload"]["type"], "message");
    EXPECT_EQ((*pushed)["payload"]["message"]["message"], longest);
    EXPECT_EQ((*pushed)["payload"]["message"]["speaker_id"], session.UserId);
    socket->Send(frame("chat:" + ours, "chat:message", {{"message", longest + "x"}}));
    AwaitEvents(events.size() + 1);
    EXPECT_EQ(last()["payload"]["response"]["reason"], "message too long");
    const auto stored = data.ChatMessages(ours);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Message, longest);
    EXPECT_EQ(stored[0].SpeakerId, session.UserId);

    // Left: the topic is no longer there.
    socket->Send(frame("chat:" + ours, "chat:leave", {{"message", "bye"}}));
    AwaitEvents(events.size() + 2);
    EXPECT_EQ(last()["event"], "phx_close");
    socket->Send(frame("chat:" + ours, "chat:message", {{"message", "late"}}));
    AwaitEvents(events.size() + 1);
    EXPECT_EQ(last()["payload"]["response"]["reason"], "unmatched topic");
    EXPECT_EQ(data.ChatMessages(ours).size(), 1u);
}

TEST_F(SocketTest, ASocketSilentForAMinuteIsClosed) {
    Connect(Address(Signed()));
    socket->PingInterval = 1000;
    socket->SilenceLimit = 1000;
    AwaitEvents(1);
    Advance(59);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(server->OpenSockets(), 1);
    ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }, 2));
    EXPECT_THAT(events[1], HasSubstr("failed"));
    EXPECT_EQ(server->OpenSockets(), 0);
    EXPECT_THAT(serverLog, testing::Contains("WS /socket/websocket closed after 60 s of silence"));

    // Pings are enough to stay.
    Connect(Address(Signed()));
    AwaitEvents(1);
    Advance(75);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(server->OpenSockets(), 1);
}

} // namespace
} // namespace qv::test
