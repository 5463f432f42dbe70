#include "serversoak/ServerSoak.h"

#include "serversoak/SoakUser.h"
#include "server/Crypto.h"
#include "server/DemoApi.h"
#include "server/Games.h"
#include "server/Server.h"
#include "server/Store.h"
#include "server/StoreApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace qv::serversoak {

using platform::Json;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr Kind Misbehaviours[] = {Kind::Deaf, Kind::Slow, Kind::Garbage, Kind::Guesser, Kind::Spender};
constexpr double HostShare = 0.1; // Of the clients that behave.
constexpr double StopAim = 1;     // Seconds from the stop to the back end's end.
constexpr int ClientThreads = 2;

// What one settled game paid: the stake of the game and, by user, the chips won or lost and the bet.
struct Paid {
    std::string GameId;
    int Bet = 0;
    std::vector<std::tuple<std::string, int, int>> Seats; // User, chips, bet.
};

double Percentile(std::vector<double>& values, double share) {
    if (values.empty())
        return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min<double>(
                                          static_cast<double>(values.size() - 1), std::floor(share * static_cast<double>(values.size()))));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

server::ServerOptions Options(const std::filesystem::path& folder, double speed, std::atomic<int>& letGo) {
    server::ServerOptions options;
    options.DataFolder = folder;
    options.DeviceSignInKey = "soak";
    const auto began = SteadyClock::now();
    options.Seconds = [began, speed] { return std::chrono::duration<double>(SteadyClock::now() - began).count() * speed; };
    options.Log = [&letGo](const std::string& line) {
        if (line.find(" closed: ") != std::string::npos && line.ends_with("so far)"))
            ++letGo;
    };
    return options;
}

} // namespace

void SoakResult::Print(std::ostream& out, const SoakOptions& options) const {
    out << "serversoak: " << Clients << " clients over " << options.Seconds << " s, the back end's clock " << options.Speed
        << " times the wall's, games of " << (options.Deals > 0 ? std::to_string(options.Deals) + " deals" : "any length")
        << "; misbehaving:";
    for (const auto& [kind, count] : Misbehaving)
        out << " " << count << " " << kind << ";";
    out << "\n  the others: " << Requests << " requests answered, p50 " << P50 << " ms, p99 " << P99 << " ms, max " << Max
        << " ms; p99 by minute:";
    for (const double p99 : P99ByMinute)
        out << " " << p99;
    out << " ms; the longest turn of the back end's loop " << LongestStep << " ms, " << LongestStepAt
        << " s in\n  " << Games << " games settled, " << Reconciled << " balances reconciled, " << LetGo
        << " connections let go for a limit, " << Waited << " passcode tries made to wait, " << Guessed
        << " rooms entered by a guess; the back end stopped in " << static_cast<int>(StopSeconds * 1000) << " ms\n";
    for (const std::string& fault : Faults)
        out << "  " << fault << '\n';
    out << (Passed() ? "serversoak: passed\n" : "serversoak: FAILED\n");
}

SoakResult RunSoak(const SoakOptions& options) {
    SoakResult result;
    result.Clients = options.Clients;
    std::string temp = (std::filesystem::temp_directory_path() / "quorvane-serversoak-XXXXXX").string();
    if (!mkdtemp(temp.data())) {
        result.Faults.push_back("cannot make a data folder");
        return result;
    }
    const std::filesystem::path folder = temp;
    std::atomic<int> letGo = 0;
    std::string error;
    auto server = server::Server::Start(Options(folder, options.Speed, letGo), error);
    if (!server) {
        result.Faults.push_back("the local back end did not start: " + error);
        return result;
    }

    // What every game paid, heard on the back end's thread and read once it has ended.
    std::vector<Paid> paid;
    server->Rating().GameSettled = [&paid, &server](const std::string& gameId, const Json& settled) {
        Paid game{gameId, 0, {}};
        if (const server::GameTable* table = server->Rating().FindTable(gameId))
            game.Bet = table->State().ChipsBet;
        const Json seats = settled.value("details", Json::object());
        for (const auto& [seat, details] : seats.items())
            if (!details.value("user_id", "").starts_with("bot-"))
                game.Seats.emplace_back(details.value("user_id", ""), details.value("chips", 0),
                                        details.value("chips_bet", 0));
        paid.push_back(std::move(game));
    };

    Shared shared;
    shared.Server = {boost::asio::ip::make_address_v4("127.0.0.1"), static_cast<unsigned short>(server->Ports()[0])};
    shared.Speed = options.Speed;
    const Json catalogue = server::StoreApi(server->Data()).Catalogue();
    for (const Json& gift : catalogue["virtual_gifts"])
        shared.Prices[gift.value("codename", "")] = gift.value("price_chips", 0);
    const server::User locked = server->Data().CreateUser("Locked");
    shared.GuessedEmail = "locked@soak.example";
    server->Data().AddEmail(shared.GuessedEmail, locked.Id, server::HashPassword("the right one", 600000));

    std::mt19937_64 random(options.Seed);
    std::uniform_real_distribution<double> share(0, 1);
    boost::asio::io_context io;
    std::vector<std::shared_ptr<SoakUser>> users;
    std::map<Kind, int> kinds;
    int misbehaving = 0;
    for (int i = 0; i < options.Clients; ++i) {
        const server::User user = server->Data().CreateUser("soak" + std::to_string(i), "GEO");
        shared.Users.push_back(user.Id);
        Kind kind = share(random) < HostShare ? Kind::Host : Kind::Player;
        if (share(random) < options.Misbehaving) // Each misbehaviour in turn, so that every one is there.
            kind = Misbehaviours[misbehaving++ % std::size(Misbehaviours)];
        ++kinds[kind];
        users.push_back(std::make_shared<SoakUser>(io, shared, user.Id, server->TokenFor(user.Id), kind, random()));
    }
    for (const Kind kind : Misbehaviours)
        result.Misbehaving.emplace_back(Name(kind), kinds[kind]);

    // A game ends after its deals as the development control ends it; everything else is as the program has it.
    std::vector<server::GameTable*> tables;
    server->Rating().TableOpened = [&tables](server::GameTable& table) { tables.push_back(&table); };
    std::atomic<bool> stop = false;
    double longest = 0, longestAt = 0;
    std::thread backEnd([&, random = std::mt19937_64(options.Seed + 1)]() mutable {
        while (!stop) {
            const auto turn = SteadyClock::now();
            server->RunFor(std::chrono::milliseconds(5));
            const double took = std::chrono::duration<double, std::milli>(SteadyClock::now() - turn).count();
            if (took > longest) {
                longest = took;
                longestAt = std::chrono::duration<double>(turn - shared.Began).count();
            }
            if (options.Deals > 0)
                for (server::GameTable* table : tables)
                    if (!table->IsFinished() && table->State().GamePhase >= options.Deals)
                        table->FinishGame(1 + static_cast<int>(random() % 3));
        }
    });
    auto work = boost::asio::make_work_guard(io);
    std::vector<std::thread> clients;
    for (int i = 0; i < ClientThreads; ++i)
        clients.emplace_back([&io] { io.run(); });
    // The clients come in over the first two seconds.
    std::vector<std::unique_ptr<boost::asio::steady_timer>> arrivals;
    for (const auto& user : users) {
        auto& arrival = arrivals.emplace_back(std::make_unique<boost::asio::steady_timer>(
            io, std::chrono::milliseconds(static_cast<int>(share(random) * 2000))));
        arrival->async_wait([user](boost::system::error_code) { user->Start(); });
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(options.Seconds));
    shared.Stopping = true;
    for (const auto& user : users)
        user->Stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    work.reset();
    io.stop();
    for (std::thread& thread : clients)
        thread.join();

    // The back end stops as the program stops it on a signal: its loop ends, then the server.
    const auto stopping = SteadyClock::now();
    stop = true;
    backEnd.join();
    server.reset();
    result.StopSeconds = std::chrono::duration<double>(SteadyClock::now() - stopping).count();
    if (result.StopSeconds > StopAim)
        result.Faults.push_back("the back end took " + std::to_string(result.StopSeconds) + " s to stop");

    result.Faults.insert(result.Faults.end(), shared.Faults.begin(), shared.Faults.end());
    result.Requests = static_cast<long>(shared.Latencies.size());
    result.LongestStep = longest;
    result.LongestStepAt = longestAt;
    for (int minute = 0; minute * 60 < options.Seconds; ++minute) {
        std::vector<double> of;
        for (std::size_t i = 0; i < shared.Latencies.size(); ++i)
            if (shared.Minutes[i] == minute)
                of.push_back(shared.Latencies[i]);
        result.P99ByMinute.push_back(Percentile(of, 0.99));
    }
    result.P50 = Percentile(shared.Latencies, 0.5);
    result.P99 = Percentile(shared.Latencies, 0.99);
    result.Max = shared.Latencies.empty() ? 0 : *std::ranges::max_element(shared.Latencies);
    if (options.LatencyAim > 0 && result.P99 >= options.LatencyAim)
        result.Faults.push_back("the others' p99 latency is " + std::to_string(result.P99) + " ms, not under " +
                                std::to_string(options.LatencyAim));
    if (shared.Refused > 0)
        result.Faults.push_back(std::to_string(shared.Refused) + " legal moves of clients that behave were refused");
    result.LetGo = letGo;
    result.Waited = shared.Waited;
    result.Guessed = shared.Guessed;
    result.Games = static_cast<int>(paid.size());

    // Started again on its store, the back end returns the bets of the games and rooms it lost; then every balance
    // is its start, what its games paid, less what it bought, plus what refills gave.
    std::atomic<int> ignored = 0;
    auto again = server::Server::Start(Options(folder, 1, ignored), error);
    if (!again) {
        result.Faults.push_back("the back end did not start again: " + error);
    } else {
        server::Store& store = again->Data();
        std::map<std::string, long> expected;
        for (const std::string& user : shared.Users)
            expected[user] = server::DemoApi::StartChips + shared.Refilled[user] - shared.Spent[user];
        for (const Paid& game : paid)
            for (const auto& [user, chips, bet] : game.Seats) {
                expected[user] += chips;
                if (bet != game.Bet)
                    result.Faults.push_back("game " + game.GameId + " held " + std::to_string(bet) + " of user " +
                                            user + ", not its stake " + std::to_string(game.Bet));
            }
        for (const auto& [user, chips] : expected) {
            const long balance = std::stol(
                store.UserValue(user, "chips").value_or(std::to_string(server::DemoApi::StartChips)));
            if (balance < 0)
                result.Faults.push_back("user " + user + " has " + std::to_string(balance) + " chips");
            if (balance == chips)
                ++result.Reconciled;
            else
                result.Faults.push_back("user " + user + " has " + std::to_string(balance) + " chips, its ledger says " +
                                        std::to_string(chips));
        }
        if (!store.HeldBets().empty())
            result.Faults.push_back(std::to_string(store.HeldBets().size()) + " bets are still held after a restart");
    }
    again.reset();
    std::error_code removed;
    std::filesystem::remove_all(folder, removed);
    return result;
}

} // namespace qv::serversoak
