#include "platform/net/TcpClient.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/FakeSocketBackend.h"
#include "support/Fake.h"
#include "support/Harness.h"
#include "support/net/PumpUntil.h"
#include "support/net/ScriptedServer.h"

namespace qv::test {

namespace {

using namespace platform;
using enum TcpStatus;

class TcpClientTest : public Harness {
protected:
    TcpClient::Callback Keep() {
        result.reset();
        return [this](const TcpResult& ended) { result = ended; };
    }

    TcpStatus Await() {
        EXPECT_FALSE(result);
        EXPECT_TRUE(PumpUntil([this] { return result.has_value(); }));
        return result.value().Status;
    }

    TcpStatus Connect(int port, const char* host = "127.0.0.1") {
        Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend());
        client.Connect(host, port, 3, Keep());
        return Await();
    }

    std::string Read(std::size_t maxBytes) {
        client.Read(maxBytes, std::nullopt, Keep());
        EXPECT_EQ(Await(), Ok) << result->Error;
        return result->Data;
    }

    void ExpectTimeOutAfter(double seconds) {
        Advance(seconds - Frame);
        EXPECT_FALSE(result);
        Step();
        EXPECT_EQ(result.value().Status, TimedOut);
    }

    TcpClient client;
    std::optional<TcpResult> result;
};

TEST_F(TcpClientTest, ReadsNoMoreThanAskedAndThenTheEnd) {
    const ScriptedServer server([](Peer& peer) { peer.Write(peer.ReadUntil("\n")); });
    ASSERT_EQ(Connect(server.Port(), "localhost"), Ok);
    client.Write("PI");
    client.Write("NG\n");
    EXPECT_EQ(Read(1), "P");
    EXPECT_EQ(Read(100), "ING\n");
    EXPECT_EQ(Read(1), "");
}

TEST_F(TcpClientTest, AServerThatClosesAtOnceGivesNoDataRatherThanAnError) {
    const ScriptedServer server([](Peer&) {});
    ASSERT_EQ(Connect(server.Port()), Ok);
    client.Write("PING\n");
    client.Write("PING\n");
    EXPECT_EQ(Read(1), "");
}

TEST_F(TcpClientTest, ARefusedConnectionFailsWithItsReason) {
    const ScriptedServer elsewhere([](Peer&) {});
    EXPECT_EQ(Connect(elsewhere.Port(), "127.0.0.2"), Failed);
    EXPECT_THAT(result->Error, testing::HasSubstr("refused"));
    EXPECT_FALSE(client.Write("PING\n"));
    client.Read(1, std::nullopt, Keep());
    EXPECT_EQ(Await(), Failed);
}

TEST_F(TcpClientTest, AReadThatTimesOutLeavesTheConnectionUsable) {
    const ScriptedServer server([](Peer& peer) { peer.Write(peer.ReadUntil("!")); });
    ASSERT_EQ(Connect(server.Port()), Ok);
    client.Read(1, 2, Keep());
    ExpectTimeOutAfter(2);
    client.Write("!");
    EXPECT_EQ(Read(1), "!");
}

TEST_F(TcpClientTest, AConnectThatTimesOutOrIsClosedIsDropped) {
    const auto& links = Fake<FakeSocketBackend>().TcpConnections;
    client.Connect("game.test", 443, 3, Keep());
    ExpectTimeOutAfter(3);
    links.at(0)->Connected = true;
    EXPECT_FALSE(client.Write("late"));

    client.Connect("game.test", 443, 3, Keep());
    links.at(1)->Connected = true;
    client.Close();
    Advance(5);
    EXPECT_FALSE(result);
}

} // namespace

} // namespace qv::test
