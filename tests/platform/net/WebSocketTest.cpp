#include "platform/net/WebSocket.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/FakeSocketBackend.h"
#include "support/Fake.h"
#include "support/Harness.h"
#include "support/net/PumpUntil.h"
#include "support/net/ScriptedServer.h"

#include <latch>

namespace qv::test {

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WebSocketTest : public Harness {
protected:
    void Connect(const std::string& url) {
        events.clear();
        socket = std::make_unique<WebSocket>(url);
        socket->Opened.Subscribe([this] { events.push_back("open"); });
        socket->MessageReceived.Subscribe([this](const std::string& text) { events.push_back(text); });
        socket->Closed.Subscribe([this](const WebSocketClose& close) {
            events.push_back("close " + std::to_string(close.Code) + " " + close.Reason);
        });
        socket->Failed.Subscribe([this](const WebSocketError& failure) {
            events.push_back("error");
            error = failure;
        });
    }

    FakeWebSocketLink& OpenFake() {
        Connect("wss://game.test/socket");
        FakeWebSocketLink& link = *Fake<FakeSocketBackend>().WebSockets.back();
        link.Incoming = {WebSocketLink::Opened{}};
        Step();
        return link;
    }

    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
    WebSocketError error;
};

TEST_F(WebSocketTest, PingsEverySecondAndPongsKeepItOpen) {
    FakeWebSocketLink& link = OpenFake();
    Advance(10 - Frame);
    EXPECT_EQ(link.Pings, 9);
    Step();
    EXPECT_EQ(link.Pings, 10);

    // Away for a minute: no ping went out, so no pong can be waiting.
    Advance(0.9);
    Step(1, 60);
    Advance(5);
    EXPECT_THAT(events, ElementsAre("open"));
}

TEST_F(WebSocketTest, WaitingFramesAreReadBeforeSilenceIsJudged) {
    FakeWebSocketLink& link = OpenFake();
    link.AnswersPings = false;
    Advance(2.9);
    link.Incoming = {"late"};
    Step(1, 60);
    Advance(2.9);
    EXPECT_THAT(events, ElementsAre("open", "late"));
}

TEST_F(WebSocketTest, AHandlerMayCloseOrDestroyTheSocket) {
    for (const bool destroys : {false, true}) {
        FakeWebSocketLink& link = OpenFake();
        socket->MessageReceived.Subscribe([&](const std::string&) { destroys ? socket.reset() : socket->Close(); });
        link.Incoming = {"first", "second", WebSocketClose{1000}};
        Advance(5);
        EXPECT_THAT(events, ElementsAre("open", "first"));
        EXPECT_TRUE(link.Closed);
    }
}

TEST_F(WebSocketTest, AConnectionThatCannotOpenFailsOnceOnALaterFrame) {
    Connect("ws://game.test/socket?access_token=abc");
    EXPECT_THAT(events, IsEmpty());
    Step(2);
    EXPECT_THAT(events, ElementsAre("error"));
    EXPECT_THAT(error.Description, HasSubstr("unencrypted"));
    EXPECT_THAT(Fake<FakeSocketBackend>().WebSockets, IsEmpty());

    Connect("https://game.test/socket");
    EXPECT_FALSE(socket->Send("too early"));
    Advance(socket->ConnectTimeout - Frame);
    EXPECT_THAT(events, IsEmpty());
    Step(2);
    EXPECT_THAT(events, ElementsAre("error"));
    EXPECT_THAT(Fake<FakeSocketBackend>().WebSockets.at(0)->Sent, IsEmpty());
}

void Echo(Peer& peer) {
    peer.SendText(peer.AcceptWebSocket());
    while (const auto text = peer.ReadText())
        peer.SendText(*text);
}

class LoopbackWebSocketTest : public WebSocketTest {
protected:
    LoopbackWebSocketTest() { Use({certificate.Certificate}); }

    static void Use(const TlsTrust& trust, HostResolver resolver = ResolveWithSystem) {
        Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend(trust, std::move(resolver)));
    }

    bool AwaitEvents(std::size_t count) {
        return PumpUntil([&] { return events.size() >= count; });
    }

    const TestCertificate certificate;
};

TEST_F(LoopbackWebSocketTest, MessagesTravelWholeAndInOrder) {
    const std::string large(300'000, 'x');
    for (const bool secure : {false, true}) {
        const ScriptedServer server(Echo, secure ? &certificate : nullptr);
        Connect(server.Url(secure ? "https" : "ws", "//socket/websocket?user_id=7"));
        ASSERT_TRUE(AwaitEvents(2));
        for (const std::string& text : {std::string("привет"), large, std::string(), std::string("last")})
            EXPECT_TRUE(socket->Send(text));
        ASSERT_TRUE(AwaitEvents(6));
        EXPECT_TRUE(events ==
                    (std::vector<std::string>{"open", "//socket/websocket?user_id=7", "привет", large, "", "last"}));
    }
}

TEST_F(LoopbackWebSocketTest, PongsAloneKeepItOpen) {
    const ScriptedServer server(Echo);
    Connect(server.Url("ws"));
    ASSERT_TRUE(AwaitEvents(2));
    for (int second = 1; second <= 8; ++second) {
        Advance(1);
        ASSERT_TRUE(PumpUntil([&] { return server.Pings() == second; })); // The pong before it is on its way by now.
    }
    EXPECT_TRUE(socket->IsOpen());
}

TEST_F(LoopbackWebSocketTest, ThreeSecondsOfSilenceAreAnError) {
    const ScriptedServer server([](Peer& peer) {
        peer.AcceptWebSocket();
        peer.SendText("last words");
        peer.Hang();
    });
    Connect(server.Url("ws"));
    ASSERT_TRUE(AwaitEvents(2));
    Advance(3 - Frame);
    EXPECT_TRUE(socket->IsOpen());
    Step();
    EXPECT_FALSE(socket->IsOpen());
    Advance(5);
    EXPECT_THAT(events, ElementsAre("open", "last words", "error"));
    EXPECT_EQ(error.StatusCode, -1);
}

TEST_F(LoopbackWebSocketTest, ACloseFrameIsACloseAndAnyOtherEndAnError) {
    const std::pair<void (*)(Peer&), const char*> cases[] = {
        {[](Peer& peer) { peer.CloseWebSocket(1001, "restart"); }, "close 1001 restart"},
        {[](Peer& peer) {
             peer.Write({"\x88\0", 2}), peer.Hang();
         },
         "close 1005 "},
        {[](Peer& peer) { peer.Write("\x82\x03skp\x81\x01\xFF"), peer.ReadText(); }, "error"},
        {[](Peer&) {}, "error"},
    };
    for (const bool secure : {false, true}) {
        for (const auto& [end, expected] : cases) {
            const ScriptedServer server(
                [end = end](Peer& peer) { peer.AcceptWebSocket(), peer.SendText("a"), end(peer); },
                secure ? &certificate : nullptr);
            Connect(server.Url(secure ? "wss" : "ws"));
            ASSERT_TRUE(AwaitEvents(3)) << expected;
            Advance(5);
            EXPECT_THAT(events, ElementsAre("open", "a", expected));
        }
    }
}

TEST_F(LoopbackWebSocketTest, AFailedUpgradeReportsTheServersAnswer) {
    const std::tuple<std::string, int, const char*> cases[] = {
        {"HTTP/1.1 403 Token Expired\r\nContent-Length: 0\r\n\r\n", 403, "Token Expired"},
        {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 9000\r\n\r\n" + std::string(9000, 'x'), 502, "Bad Gateway"},
        {"", -1, ""},
    };
    for (const auto& [answer, status, message] : cases) {
        const ScriptedServer server([bytes = answer](Peer& peer) { peer.ReadUntil("\r\n\r\n"), peer.Write(bytes); });
        Connect(server.Url("ws"));
        ASSERT_TRUE(AwaitEvents(1));
        EXPECT_THAT(events, ElementsAre("error"));
        EXPECT_EQ(std::pair(error.StatusCode, error.StatusMessage), std::pair(status, std::string(message)));
    }
}

TEST_F(LoopbackWebSocketTest, ClosingRaisesNothingAndLosesNothingSent) {
    std::string heard;
    const ScriptedServer server([&](Peer& peer) {
        peer.AcceptWebSocket();
        while (const auto text = peer.ReadText())
            heard += text->substr(0, 5) + " ";
        heard += "goodbye";
    });
    Connect(server.Url("ws"));
    ASSERT_TRUE(AwaitEvents(1));
    socket->Send(std::string(8 << 20, 'x'));
    socket->Send("leave");
    socket.reset();
    ASSERT_TRUE(PumpUntil([&] { return server.IsDone(); }));
    EXPECT_EQ(heard, "xxxxx leave goodbye");
    EXPECT_THAT(events, ElementsAre("open"));
}

TEST_F(LoopbackWebSocketTest, CertificatesMustBeTrustedAndNameTheHost) {
    const TestCertificate named("DNS:game.test"), commonNameOnly("", "game.test"), addressOnly("", "127.0.0.1");
    const std::tuple<const char*, const TestCertificate*, std::string, bool> cases[] = {
        {"game.test", &named, named.Certificate, true},
        {"game.test", &named, "", false},
        {"game.test", &named, certificate.Certificate, false},
        {"other.test", &named, named.Certificate, false},
        {"127.0.0.1", &named, named.Certificate, false},
        {"game.test", &commonNameOnly, commonNameOnly.Certificate, false},
        {"127.0.0.1", &addressOnly, addressOnly.Certificate, false},
    };
    for (const auto& [host, served, trusted, passes] : cases) {
        const ScriptedServer server(Echo, served);
        Use({trusted}, [](const std::string&) { return std::vector<std::string>{"127.0.0.2", "127.0.0.1"}; });
        Connect("wss://" + std::string(host) + ":" + std::to_string(server.Port()));
        ASSERT_TRUE(AwaitEvents(1));
        EXPECT_EQ(events[0], passes ? "open" : "error") << host;
        EXPECT_TRUE(passes || error.Description.find("certificate") != std::string::npos) << error.Description;
    }
}

TEST_F(LoopbackWebSocketTest, NobodyWaitsForANameLookUp) {
    const auto released = std::make_shared<std::latch>(1);
    Use({certificate.Certificate}, [released](const std::string& host) {
        if (host == "stuck.test")
            released->wait();
        return std::vector<std::string>{};
    });
    Connect("wss://stuck.test/");
    Step();
    Connect("wss://unknown.test/");
    ASSERT_TRUE(AwaitEvents(1));
    EXPECT_THAT(error.Description, HasSubstr("not found"));
    Connect("wss://stuck.test/");
    Restart();
    released->count_down();
}

} // namespace

} // namespace qv::test
