/*
 * Plays whole games between SoakClient bots and a server::Server inside one Engine, then compares
 * the accounts of each game: the table's journal, the referee behind TableJudge, and what each
 * client saw and had accepted. RunSoak creates the users, starts three clients a frame and steps
 * the engine until every client is over or game time runs out. PolledServer lets the back end run
 * in those same steps. The accounts are compared after the loop, and differences are collected in
 * SoakResult::Faults, not thrown. The watcher has to be hooked up before the first client starts,
 * or its move count would fall short of the journal.
 */
#include "gamesoak/GameSoak.h"

#include "gamesoak/SoakClient.h"
#include "platform/Engine.h"
#include "platform/base/Random.h"
#include "platform/net/AsioSocketBackend.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/time/Clock.h"
#include "selfplay/Referee.h"
#include "server/Games.h"
#include "server/Server.h"
#include "server/Store.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <algorithm>
#include <random>

namespace qv::gamesoak {

using namespace platform;

namespace {

constexpr double RoomSeconds = 60;     // Of game time, for a game to start.
constexpr double DealSeconds = 120;    // Of game time a deal may take at most, away seats included.
constexpr int MinCommandsBeforeDrop = 5;
constexpr int MaxCommandsBeforeDrop = 600;
constexpr double MinAway = 0.5;
constexpr double MaxAway = 30; // Past the take-over, now and then.

// Selfplay's referee on the whole state of one table.
class TableJudge : public server::GameTable::Watcher {
public:
    void BeforeMove(const GameCommand& state, const BotMove& move) override {
        // Counted outside Guard, so the count stays comparable with the journal's length after the
        // referee has failed.
        ++Moves;
        Guard([&] { _referee.BeforeMove(state, move); });
    }
    void AfterMove(const GameCommand& state) override {
        Guard([&] { _referee.AfterMove(state); });
    }
    void DealScored(const GameCommand& state) override {
        Guard([&] { _referee.DealScored(state); });
    }

    long Moves = 0;
    std::string Failure;

private:
    template <class Check>
    void Guard(const Check& check) {
        // The first failure is the one reported; later checks would run on a game the referee has
        // already rejected.
        if (!Failure.empty())
            return;
        // Only BrokenInvariant becomes a failure; any other exception goes on to the caller.
        try {
            check();
        } catch (const selfplay::BrokenInvariant& broken) {
            Failure = broken.what();
        }
    }

    selfplay::Referee _referee{0, true}; // A dropped seat's player is played by a bot for a while.
};

// Runs the back end in the Poll phase of an engine frame, so server and clients advance together.
// It refers to the server without owning it.
class PolledServer : public FrameService {
public:
    explicit PolledServer(server::Server& server) : _server(server) {}
    void OnFrame(FramePhase phase) override {
        if (phase == FramePhase::Poll)
            _server.Poll();
    }

private:
    server::Server& _server;
};

// Whether `part` is in `whole` in order, each once.
bool IsInOrder(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    // Greedy match: each entry takes the first equal one after the previous match. For part {b, d}
    // in {a, b, c, d}, `at` goes 1, 2, 3, 4 and the answer is true; {d, b} runs off the end
    // looking for b. An empty part is in order.
    std::size_t at = 0;
    for (const std::string& entry : part) {
        while (at < whole.size() && whole[at] != entry)
            ++at;
        if (at == whole.size())
            return false;
        // Steps past the match, so that a repeated entry needs a second one in `whole`.
        ++at;
    }
    return true;
}

struct Seat {
    std::unique_ptr<SoakClient> Client;
    std::size_t JournalAtEnd = 0; // The journal's length when the client stopped.
    // Keeps JournalAtEnd from being taken again on later frames, when bots may have added to the
    // journal.
    bool Noted = false;
};

// Up to three moves before `around`, that move in brackets and two after it: around = 5 shows 2 to
// 7. When one list is the start of the other, `around` can equal the size, and then nothing is
// bracketed.
std::string Describe(const std::vector<std::string>& moves, std::size_t around) {
    std::string text;
    const std::size_t from = around > 3 ? around - 3 : 0;
    for (std::size_t i = from; i < moves.size() && i < around + 3; ++i)
        text += (i == around ? " [" : " ") + moves[i] + (i == around ? "]" : "");
    return text;
}

} // namespace

void SoakResult::Print(std::ostream& out) const {
    // Without any measured time the rate is given as 0, not divided by zero.
    out << "gamesoak: " << Games << " games (" << Finished << " to their end), " << Deals << " deals, " << Moves
        << " moves, " << Drops << " sockets dropped, " << WallSeconds << " s: "
        << static_cast<long>(WallSeconds > 0 ? Moves / WallSeconds : 0) << " moves/s\n";
    for (const std::string& fault : Faults)
        out << "  " << fault << '\n';
    out << (Passed() ? "gamesoak: passed\n" : "gamesoak: FAILED\n");
}

SoakResult RunSoak(const SoakOptions& options) {
    SoakResult result;
    std::string temp = (std::filesystem::temp_directory_path() / "quorvane-gamesoak-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the folder's path is taken from temp only after this
    // call.
    if (!mkdtemp(temp.data())) {
        result.Faults.push_back("cannot make a data folder");
        return result;
    }
    const std::filesystem::path folder = temp;
    {
        // The inner scope destroys the engine and the server before the server's data folder is
        // removed below.
        Engine engine;
        engine.Install<HttpClient>(CreateCurlHttpClient());
        engine.Install<SocketBackend>(CreateAsioSocketBackend());
        Random::Seed(options.Seed);

        server::ServerOptions serverOptions;
        serverOptions.DataFolder = folder;
        serverOptions.DeviceSignInKey = "soak";
        // Both times the back end asks for come from the engine's Clock, so its time limits follow
        // the frames' steps and not the speed of the machine.
        serverOptions.Seconds = [] { return Service<Clock>().UnscaledTime(); };
        serverOptions.UnixTime = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(Service<Clock>().UtcNow().time_since_epoch())
                .count();
        };
        serverOptions.Log = [](const std::string&) {};
        std::string error;
        const auto server = server::Server::Start(std::move(serverOptions), error);
        if (!server) {
            result.Faults.push_back("the local back end did not start: " + error);
            return result;
        }
        engine.Install<PolledServer>(std::make_unique<PolledServer>(*server));

        std::map<std::string, std::unique_ptr<TableJudge>> judges;
        // Watch gets a plain pointer; the map owns the judge, whose address on the heap stays the
        // same as the map grows.
        server->Rating().TableOpened = [&judges](server::GameTable& table) {
            auto& judge = judges[table.Id()] = std::make_unique<TableJudge>();
            table.Watch(judge.get());
        };

        // A generator of its own, so the choice of which clients drop does not depend on what else
        // draws from Random.
        std::mt19937_64 random(options.Seed);
        std::uniform_real_distribution<double> share(0, 1);
        std::vector<Seat> seats;
        for (int i = 0; i < options.Games * 3; ++i) {
            const server::User user = server->Data().CreateUser("soak" + std::to_string(i));
            SoakClient::Options client{.ServerUrl = server->Url(),
                                       .UserId = user.Id,
                                       .Token = server->TokenFor(user.Id),
                                       .MaxDeals = options.MaxDeals};
            // One draw for each client decides on a drop, and only then are two more taken, for
            // when and for how long. A client that is over before that many commands does not
            // drop.
            if (share(random) < options.DropShare) {
                client.DropAfterCommands =
                    std::uniform_int_distribution<int>(MinCommandsBeforeDrop, MaxCommandsBeforeDrop)(random);
                client.AwaySeconds = std::uniform_real_distribution<double>(MinAway, MaxAway)(random);
            }
            seats.push_back({std::make_unique<SoakClient>(std::move(client))});
        }

        const auto began = std::chrono::steady_clock::now();
        // With the default 20 deals this is 60 + 120 * 20 = 2460 seconds of game time.
        const double limit = RoomSeconds + DealSeconds * options.MaxDeals;
        std::size_t started = 0;
        for (;;) {
            // Three users a frame, so that each room is filled by one game's clients.
            for (int i = 0; i < 3 && started < seats.size(); ++i)
                seats[started++].Client->Start();
            engine.Step(options.Step);
            const double now = Service<Clock>().UnscaledTime();
            // False until the last seat has been started, so the loop cannot end while users are
            // still waiting to join.
            bool allOver = started == seats.size();
            for (Seat& seat : seats) {
                seat.Client->Frame(now);
                // A table goes on without its clients once they reach the deal limit, so the
                // journal's length is noted on the frame in which the client is found to be over.
                // A client without a table keeps 0.
                if (seat.Client->IsOver() && !seat.Noted) {
                    seat.Noted = true;
                    if (const server::GameTable* table = server->Rating().FindTable(seat.Client->GameId()))
                        seat.JournalAtEnd = table->Journal().size();
                }
                allOver = allOver && seat.Client->IsOver();
            }
            if (allOver)
                break;
            // Running out of time is a fault, but the checks below still run; a client that was
            // not over by then has JournalAtEnd at 0.
            if (now > limit) {
                result.Faults.push_back("the games did not end within " + std::to_string(static_cast<int>(limit)) +
                                        " s of game time");
                break;
            }
        }
        result.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

        // A client that never got a game is left out of the groups. Its own faults are kept, and a
        // game that never formed shows in the count at the end.
        std::map<std::string, std::vector<const Seat*>> games;
        for (const Seat& seat : seats) {
            for (const std::string& fault : seat.Client->Faults())
                result.Faults.push_back(fault);
            result.Drops += seat.Client->Dropped();
            if (!seat.Client->GameId().empty())
                games[seat.Client->GameId()].push_back(&seat);
        }
        for (const auto& [gameId, players] : games) {
            server::GameTable* table = server->Rating().FindTable(gameId);
            const auto judge = judges.find(gameId);
            if (!table || judge == judges.end()) {
                result.Faults.push_back("game " + gameId + " is not on the back end");
                continue;
            }
            ++result.Games;
            const std::vector<std::string>& journal = table->Journal();
            // What was played while the game's clients were there; past the deal limit bots play on.
            std::size_t played = 0;
            int deals = 0;
            for (const Seat* seat : players) {
                // The clients may stop on different frames, so the longest journal and the highest
                // deal count stand for the game.
                played = std::max(played, seat->JournalAtEnd);
                deals = std::max(deals, seat->Client->Deals());
            }
            // A finished table is not enough: bots can carry it to its end after the clients left
            // at the deal limit, and such a game counts as stopped, not ended.
            const bool ended = table->IsFinished() && std::ranges::none_of(players, [](const Seat* seat) {
                return seat->Client->Deals() >= seat->Client->MaxDeals();
            });
            result.Finished += ended;
            // GamePhase counts from 0 here: a game that ends in phase 6 gave 7 deals, while
            // clients that stop as phase 20 opens have 20 deals behind them.
            result.Deals += ended ? table->State().GamePhase + 1 : deals;
            result.Moves += static_cast<long>(played);
            if (!judge->second->Failure.empty())
                result.Faults.push_back("game " + gameId + ": the referee refuses " + judge->second->Failure);
            // The judge watches from the table's opening and past the clients' leaving, so its
            // count is held against the whole journal, not against `played`.
            if (judge->second->Moves != static_cast<long>(journal.size()))
                result.Faults.push_back("game " + gameId + ": " + std::to_string(judge->second->Moves) +
                                        " moves were made, the journal holds " + std::to_string(journal.size()));
            for (const Seat* seat : players) {
                const SoakClient& client = *seat->Client;
                std::vector<std::string> seen;
                std::vector<std::string> own; // The journal's moves of this client's seat.
                const std::string prefix = std::to_string(client.Position()) + " ";
                for (std::size_t i = 0; i < seat->JournalAtEnd && i < journal.size(); ++i) {
                    // SeenForm drops the seat from a retake, because SoakClient records what it
                    // saw without one; OwnForm keeps it, since a client knows the seat of its own
                    // moves.
                    seen.push_back(SeenForm(journal[i]));
                    if (journal[i].starts_with(prefix))
                        own.push_back(OwnForm(journal[i]));
                }
                const std::string who = "game " + gameId + ", seat " + std::to_string(client.Position());
                // Moves made while it was away are missing from what it saw, so only the order can
                // be checked, not that all are there.
                if (client.Dropped()) {
                    if (!IsInOrder(client.Seen(), seen))
                        result.Faults.push_back(who + " that dropped saw moves out of the journal's order");
                } else if (client.Seen() != seen) {
                    // Finds the first place where the two differ; if one is the start of the
                    // other, that is the shorter one's length.
                    std::size_t at = 0;
                    while (at < seen.size() && at < client.Seen().size() && seen[at] == client.Seen()[at])
                        ++at;
                    result.Faults.push_back(who + " saw " + std::to_string(client.Seen().size()) +
                                            " moves, the journal holds " + std::to_string(seen.size()) +
                                            "; first difference at " + std::to_string(at) + ": saw" +
                                            Describe(client.Seen(), at) + "; journal" + Describe(seen, at));
                }
                // Its accepted moves are its seat's in the journal, in order; all of them, unless a bot played for it.
                if (!IsInOrder(client.Accepted(), own))
                    result.Faults.push_back(who + ": its accepted moves are not its seat's in the journal in order");
                else if (!client.Dropped() && client.Accepted() != own) {
                    // Reached only when the accepted moves are in order but some are missing. For
                    // own {a, b, c} and accepted {a, c}, `at` stops at 1 and the report brackets c
                    // against b.
                    std::size_t at = 0;
                    while (at < own.size() && at < client.Accepted().size() && own[at] == client.Accepted()[at])
                        ++at;
                    result.Faults.push_back(who + ": " + std::to_string(client.Accepted().size()) +
                                            " of its moves were accepted, the journal holds " +
                                            std::to_string(own.size()) + "; accepted" +
                                            Describe(client.Accepted(), at) + "; journal" + Describe(own, at));
                }
            }
        }
        // Catches games that never started, and clients spread over more tables than expected.
        if (result.Games != options.Games)
            result.Faults.push_back(std::to_string(result.Games) + " games of " + std::to_string(options.Games) +
                                    " were played");
    }
    // The overload with an error code keeps a failed clean-up from throwing or from failing the
    // run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

} // namespace qv::gamesoak
