#include "backend/hosts/HostService.h"
#include "platform/net/AsioSocketBackend.h"
#include "support/ClientHarness.h"
#include "support/net/ScriptedServer.h"

#include <chrono>
#include <future>
#include <thread>

namespace qv::test {
namespace {

using namespace platform;

// How a server of the list behaves when it is tested.
enum class Kind { Answers, Refuses, ClosesAtOnce, Silent };

struct Server {
    std::string Name;
    Kind Behaviour;
    bool IsDefault = false;
};

class ServerChoiceTest : public ClientHarness {
protected:
    // Starts the registry with these servers, each behind a loopback port.
    void Start(const std::vector<Server>& servers) {
        Logs.Clear();
        Json list = Json::array();
        for (const Server& server : servers) {
            int port = 1; // Nothing listens there, so the connection is refused.
            if (server.Behaviour != Kind::Refuses) {
                _servers.push_back(std::make_unique<ScriptedServer>([behaviour = server.Behaviour](Peer& peer) {
                    if (behaviour == Kind::ClosesAtOnce)
                        return;
                    peer.ReadUntil("PING\n");
                    if (behaviour == Kind::Silent)
                        peer.Hang();
                    peer.Write("!");
                }));
                port = _servers.back()->Port();
            }
            list.push_back({{"name", server.Name},
                            {"scheme", "http://"},
                            {"host", "127.0.0.1"},
                            {"port", port},
                            {"isDefault", server.IsDefault}});
        }
        Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend());
        ChangeSettings({{"ServersDev", list}});
        hosts = Registry().Host();
    }

    bool Chosen() const { return Logs.Contains("HostService PickTheBestServer HOST: "); }

    // Real I/O on frames of no time; the stepped clock moves only when the network has nothing more to say, so that
    // the three-second bounds are met by the silent servers alone.
    void AwaitChoice() {
        for (int round = 0; round < 40 && !Chosen(); ++round) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
            while (!Chosen() && std::chrono::steady_clock::now() < until) {
                Step(1, 0);
                std::this_thread::yield();
            }
            if (!Chosen())
                Advance(0.25);
        }
        ASSERT_TRUE(Chosen());
    }

    const ProxyServer& Record(std::string_view name) const {
        for (const ProxyServer& server : hosts->ProxyServers())
            if (server.name == name)
                return server;
        throw std::runtime_error("no server " + std::string(name));
    }

    std::string AddressOf(std::string_view name) const {
        const ProxyServer& server = Record(name);
        return "http://127.0.0.1:" + std::to_string(server.port) + "/";
    }

    HostService* hosts = nullptr;

private:
    std::vector<std::unique_ptr<ScriptedServer>> _servers;
};

TEST_F(ServerChoiceTest, TakesTheFastestAliveServerElseTheLastDefaultElseTheFirst) {
    using enum Kind;
    struct Case {
        std::vector<Server> Servers;
        const char* Chosen;
    };
    const Case cases[] = {
        {{{"a", Refuses}, {"b", Answers}, {"c", Answers}}, "b"}, // Equal pings: the earlier.
        {{{"a", Refuses, true}, {"b", Silent}, {"c", Refuses, true}, {"d", ClosesAtOnce}}, "c"},
        {{{"a", Silent}, {"b", Refuses}, {"c", ClosesAtOnce}}, "a"},
        {{{"a", Refuses, true}, {"b", ClosesAtOnce}, {"c", Answers}}, "c"},
    };
    for (const Case& test : cases) {
        Restart();
        Start(test.Servers);
        AwaitChoice();
        EXPECT_TRUE(Logs.Contains("HostService PickTheBestServer HOST: " + std::string(test.Chosen)));
        EXPECT_EQ(hosts->Host(), AddressOf(test.Chosen));
        for (const Server& server : test.Servers)
            EXPECT_EQ(Record(server.Name).isAlive, server.Behaviour == Answers) << server.Name;
    }
}

TEST_F(ServerChoiceTest, SaysWhyAServerIsNotAlive) {
    Start({{"refused", Kind::Refuses}, {"closed", Kind::ClosesAtOnce}, {"silent", Kind::Silent}});
    AwaitChoice();
    EXPECT_EQ(Record("closed").lastError, "No response data");
    EXPECT_TRUE(Logs.Contains("ProxySelector closed: No response data"));
    EXPECT_FALSE(Record("refused").lastError.empty());
    EXPECT_TRUE(Logs.Contains("ProxySelector refused error: "));
    EXPECT_FALSE(Record("silent").lastError.empty());
    for (const char* name : {"refused", "closed", "silent"})
        EXPECT_EQ(Record(name).ping, std::numeric_limits<std::int64_t>::max()) << name;
    // Ranked last, not a fault: a client that plays offline has no server to reach.
    EXPECT_THAT(Logs.Lines(platform::LogLevel::Warning), testing::IsEmpty());
}

TEST_F(ServerChoiceTest, AFasterServerLaterInTheListWins) {
    std::promise<void> release;
    std::promise<void> asked;
    const ScriptedServer slow([&](Peer& peer) {
        peer.ReadUntil("PING\n");
        asked.set_value();
        release.get_future().wait();
        peer.Write("!");
    });
    const ScriptedServer fast([](Peer& peer) {
        peer.ReadUntil("PING\n");
        peer.Write("!");
    });
    Engine::Current().Install<SocketBackend>(CreateAsioSocketBackend());
    const Json list = {{{"name", "slow"}, {"host", "127.0.0.1"}, {"port", slow.Port()}, {"scheme", "http://"}},
                       {{"name", "fast"}, {"host", "127.0.0.1"}, {"port", fast.Port()}, {"scheme", "http://"}}};
    ChangeSettings({{"ServersDev", list}});
    hosts = Registry().Host();

    auto askedSlow = asked.get_future();
    ASSERT_TRUE(StepUntil([&] {
        return Logs.Contains("ProxySelector fast: OK") &&
               askedSlow.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    Advance(0.2);
    release.set_value();
    AwaitChoice();
    EXPECT_TRUE(Logs.Contains("HostService PickTheBestServer HOST: fast"));
    EXPECT_GE(Record("slow").ping, 190);
    EXPECT_LT(Record("fast").ping, Record("slow").ping);
}

TEST_F(ServerChoiceTest, TheDefaultServesUntilTheResultWhichReplacesAnyMoveMeanwhile) {
    Start({{"a", Kind::Answers}, {"b", Kind::Silent, true}, {"c", Kind::Refuses}});
    EXPECT_EQ(hosts->Host(), AddressOf("b"));
    hosts->PickNextHost();
    EXPECT_TRUE(Logs.Contains("HostService PickNextHost NEXT: c"));
    EXPECT_EQ(hosts->Host(), AddressOf("c"));
    AwaitChoice();
    EXPECT_EQ(hosts->Host(), AddressOf("a"));
}

TEST_F(ServerChoiceTest, TheNextServerWrapsAroundAndASingleServerStays) {
    Start({{"a", Kind::Refuses}, {"b", Kind::Refuses}});
    hosts->PickNextHost();
    hosts->PickNextHost();
    EXPECT_EQ(hosts->Host(), AddressOf("a"));
    EXPECT_EQ(Logs.Count("HostService PickNextHost NEXT: a"), 1);

    Restart();
    Start({{"only", Kind::Refuses, true}});
    hosts->PickNextHost();
    EXPECT_EQ(hosts->Host(), AddressOf("only"));
    EXPECT_FALSE(Logs.Contains("PickNextHost NEXT"));
}

TEST_F(ServerChoiceTest, AnEmptyListChoosesNothing) {
    Start({});
    AwaitChoice();
    EXPECT_TRUE(Logs.Contains("HostService PickTheBestServer HOST: null"));
    EXPECT_EQ(hosts->Host(), "");
}

TEST_F(ServerChoiceTest, APortOf443EndsTheAddress) {
    ChangeSettings({{"ServersDev", Json::parse(R"([{"name": "s", "scheme": "https://", "host": "h", "port": 443}])")}});
    EXPECT_EQ(Registry().Host()->Host(), "https://h:443/");
}

} // namespace
} // namespace qv::test
