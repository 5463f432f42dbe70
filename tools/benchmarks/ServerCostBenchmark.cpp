// What the local back end's calls cost with 100 and with 100,000 accounts, in-process (the API over its store), and
// the rate of requests over loopback HTTP: a call without a session against authenticated ones.

#include "platform/data/Json.h"
#include "platform/data/TempFolder.h"
#include "server/Api.h"
#include "server/Bank.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/Server.h"
#include "server/Store.h"

#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

namespace qv::server {
namespace {

using platform::Json;
constexpr std::int64_t Now = 1'700'000'000;

// A store of so many accounts, made once, all in one division (gold's second, ratings 1000 to 1099), so that the
// hall lists as many rows (its first ten and twenty-one around the asker) with 100 accounts as with 100,000.
struct Accounts {
    explicit Accounts(int count)
        : api({.Version = "1", .PasswordRounds = 1000}, store, tokens, [] { return Now; }),
          games([](const std::string&, const std::string&, const std::string&) {}, false, 0),
          bank(store, api.Demo()) {
        if (!store.Open(folder.Path()).empty() || !tokens.Open(folder.Path() / "secret").empty())
            throw std::runtime_error("no store");
        games.SetBank(&bank);
        api.SetGames(games);
        store.Transaction([&] {
            for (int i = 0; i < count; ++i) {
                const User user = store.CreateUser("player" + std::to_string(i), "GEO");
                store.SetUserValue(user.Id, "rating", std::to_string(1000 + i % 100));
            }
        });
        for (int i = 1; i <= count; ++i)
            bearers.push_back("Bearer " + tokens.Issue(std::to_string(i), Now));
    }

    HttpAnswer Call(const std::string& method, const std::string& path, const std::string& query, int user) {
        return api.Handle({method, path, query, {{"Authorization", bearers[static_cast<std::size_t>(user - 1)]}}, {}});
    }

    platform::TempFolder folder;
    Store store;
    Tokens tokens;
    Api api;
    Games games;
    Bank bank;
    std::vector<std::string> bearers;
};

Accounts& Of(int count) {
    static std::map<int, std::unique_ptr<Accounts>> made;
    auto& accounts = made[count];
    if (!accounts)
        accounts = std::make_unique<Accounts>(count);
    return *accounts;
}

// Each call is asked by a user drawn at random, for a place anywhere in the order.
template <class Call>
void Run(benchmark::State& state, Call call) {
    Accounts& accounts = Of(static_cast<int>(state.range(0)));
    std::mt19937 random(7);
    std::uniform_int_distribution<int> user(1, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const HttpAnswer answer = call(accounts, user(random));
        if (answer.Status != 200)
            state.SkipWithError(answer.Body.c_str());
        bytes += answer.Body.size();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}

void Top(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) { return accounts.Call("GET", "/api/top", "", user); });
}

void Profile(benchmark::State& state) {
    Run(state, [&](Accounts& accounts, int user) {
        return accounts.Call("GET", "/api/users/rating", "id=" + std::to_string(user), user);
    });
}

void Hall(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) {
        const int rating = accounts.store.Rating(std::to_string(user));
        return accounts.Call("GET", "/api/users/hall",
                             "league=" + std::to_string(std::min(rating / 300, 7)) +
                                 "&division=" + std::to_string(rating % 300 / 100),
                             user);
    });
}

// A join of a rating room, its bet held, and the leave that gives it back, so that the rooms stay as they were.
void RatingJoin(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) {
        HttpAnswer answer = accounts.Call("POST", "/api/rating_game/join", "", user);
        const std::string room = platform::ParseJson(answer.Body).value_or(Json::object()).value("id", "");
        accounts.games.Receive(std::to_string(user), "auto_room:" + room, "auto_room:leave", Json::object());
        return answer;
    });
}

// The end of a rating game of a user and two bots: the bet held at the join, then paid out with the ratings.
void GameEnd(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) {
        const std::string id = std::to_string(user);
        accounts.bank.Hold("g", id, Bank::RatingBet);
        const Json paid = accounts.bank.Settle(
            "g", {{id, "player", false, 1 + user % 3}, {"bot-1", "Bot", true, 1 + (user + 1) % 3}, {"bot-2", "Bot", true, 1 + (user + 2) % 3}},
            Bank::RatingBet, true, Json::object());
        return HttpAnswer{200, paid.dump()};
    });
}

BENCHMARK(Top)->Arg(100)->Arg(100'000);
BENCHMARK(Profile)->Arg(100)->Arg(100'000);
BENCHMARK(Hall)->Arg(100)->Arg(100'000);
BENCHMARK(RatingJoin)->Arg(100)->Arg(100'000);
BENCHMARK(GameEnd)->Arg(100)->Arg(100'000);

// In-process: the version against authenticated GETs, each over the store of the demo.
void Version(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) { return accounts.Call("GET", "/api/version", "", user); });
}
void Chips(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) { return accounts.Call("GET", "/api/users/chips", "", user); });
}
void CurrentGames(benchmark::State& state) {
    Run(state, [](Accounts& accounts, int user) { return accounts.Call("GET", "/api/users/current_games", "", user); });
}
BENCHMARK(Version)->Arg(100);
BENCHMARK(Chips)->Arg(100);
BENCHMARK(CurrentGames)->Arg(100);
BENCHMARK(Profile)->Name("OwnProfile")->Arg(100);

// Over loopback HTTP, one kept-alive connection, the server on a thread of its own.
class LoopbackServer {
public:
    LoopbackServer() {
        ServerOptions options;
        options.DataFolder = _folder.Path();
        options.DeviceSignInKey = "benchmark";
        options.Log = [](const std::string&) {};
        std::string error;
        _server = Server::Start(std::move(options), error);
        if (!_server)
            throw std::runtime_error(error);
        Bearer = "Bearer " + _server->TokenFor("1");
        Port = _server->Ports().at(0);
        _thread = std::thread([this] {
            while (!_stop)
                _server->RunFor(std::chrono::milliseconds(20));
        });
    }
    ~LoopbackServer() {
        _stop = true;
        _thread.join();
    }

    std::string Bearer;
    int Port = 0;

private:
    platform::TempFolder _folder;
    std::unique_ptr<Server> _server;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

void OverLoopback(benchmark::State& state, const char* target, bool signed_) {
    namespace beast = boost::beast;
    namespace http = beast::http;
    static LoopbackServer server;
    boost::asio::io_context io;
    beast::tcp_stream stream(io);
    stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"),
                                                  static_cast<unsigned short>(server.Port)));
    beast::flat_buffer buffer;
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1");
    if (signed_)
        request.set(http::field::authorization, server.Bearer);
    for (auto _ : state) {
        http::write(stream, request);
        http::response<http::string_body> response;
        http::read(stream, buffer, response);
        if (response.result_int() != 200)
            state.SkipWithError(response.body().c_str());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(OverLoopback, Version, "/api/version", false)->UseRealTime();
BENCHMARK_CAPTURE(OverLoopback, Chips, "/api/users/chips", true)->UseRealTime();
BENCHMARK_CAPTURE(OverLoopback, CurrentGames, "/api/users/current_games", true)->UseRealTime();
BENCHMARK_CAPTURE(OverLoopback, OwnProfile, "/api/users/rating", true)->UseRealTime();

} // namespace
} // namespace qv::server
