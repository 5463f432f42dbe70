/*
 * Runs the two modes of the tool and writes their reports. RunGames plays bots against each other
 * through SelfPlay, one seed after another, with a Reporter that prints each deal and referees it,
 * and gathers the results in a Summary. RunTimeline instead steps the engine with the offline
 * server in it and prints the commands a RecordingLink has collected. Both return false after
 * writing the reason to the error stream.
 */
#include "selfplay/Runs.h"

#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "engine/bots/Stupid2Bot.h"
#include "engine/offline/OfflinePlayers.h"
#include "engine/offline/SinglePlayerServer.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "selfplay/RecordingLink.h"
#include "selfplay/Referee.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iomanip>

namespace qv::selfplay {

using namespace platform;

namespace {

// A game that lasts longer is taken to be stuck.
constexpr int MaxDeals = 10000;
// Counted on the engine's clock from the last command received.
constexpr double MaxSilentSeconds = 60;

// One frame is also the smallest step that PrintEntry shows with its two decimals.
constexpr double TimelineFrame = 0.01;

void PrintDeal(std::ostream& out, std::uint64_t seed, const GameCommand& state) {
    const ScoreLine& line = state.ScoreList.List().back();
    out << "seed " << seed << " deal " << state.GamePhase << (line.Golden ? " golden" : "")
        << (line.Surrender ? " surrender" : "");
    for (const int seat : AllSeats) {
        const ScorePoint& cell = line.ScorePoints[seat];
        out << " | bid " << cell.Bid << " took " << cell.Taken << " score " << cell.Score << " total "
            << cell.TotalScore << (cell.Reason.empty() ? "" : " ") << cell.Reason;
    }
    out << '\n';
}

// Reports each deal before the end of the game can change the state.
class Reporter : public Referee {
public:
    Reporter(const Options& options, std::uint64_t seed, std::ostream& out, std::ofstream& trace)
        : Referee(options.ReloadEvery), _quiet(options.Quiet), _seed(seed), _out(out), _trace(trace) {}

    // Prints and traces before the checks, so that a deal which breaks an invariant is still in
    // the output.
    void DealScored(const GameCommand& state) override {
        if (!_quiet)
            PrintDeal(_out, _seed, state);
        if (_trace.is_open())
            _trace << state.ToJSONText() << '\n';
        Referee::DealScored(state);
    }

private:
    bool _quiet;
    std::uint64_t _seed;
    std::ostream& _out;
    std::ofstream& _trace;
};

struct Summary {
    std::uint64_t Games = 0;
    std::uint64_t Deals = 0;
    int Longest = 0;
    std::uint64_t LongestSeed = 0;
    std::array<std::array<std::uint64_t, SeatCount>, SeatCount> Places{}; // By seat, then place.

    void Add(std::uint64_t seed, int deals, const SeatMap<int>& places) {
        ++Games;
        Deals += deals;
        // On a tie the earlier seed stays.
        if (deals > Longest) {
            Longest = deals;
            LongestSeed = seed;
        }
        // Seats and places count from 1 and the table from 0: seat 2 coming first raises
        // Places[1][0]. A place outside 1 to 3 is left out.
        for (const int seat : AllSeats)
            if (const int place = SeatValue(places, seat); place >= 1 && place <= SeatCount)
                ++Places[seat - 1][place - 1];
    }

    void Print(std::ostream& out) const {
        out << Games << " games, " << Deals << " deals, no broken invariant\n";
        // With no games the divisor is 1, so the mean is 0 and nothing is divided by zero.
        out << "deals a game: mean " << std::fixed << std::setprecision(1)
            << static_cast<double>(Deals) / static_cast<double>(std::max<std::uint64_t>(Games, 1)) << ", longest "
            << Longest << " (seed " << LongestSeed << ")\n";
        for (const int seat : AllSeats) {
            const auto& places = Places[seat - 1];
            out << "seat " << seat << " places: " << places[0] << " first, " << places[1] << " second, " << places[2]
                << " third\n";
        }
    }
};

void PlayGame(const Options& options, std::uint64_t seed, std::ostream& out, std::ofstream& trace,
              std::ofstream& saves, Summary& summary) {
    const Stupid2Strategy strategy;
    Reporter reporter(options, seed, out, trace);
    SelfPlay game(seed, strategy, reporter);
    // The body is skipped once PlayDeal returns false, so no save is written for that last call.
    while (game.PlayDeal()) {
        if (saves.is_open())
            saves << Managers::Instance()->Preferences()->SingleplayerSave() << '\n';
        if (game.State().GamePhase >= MaxDeals)
            throw BrokenInvariant("the game does not end");
    }
    const SeatMap<int>& places = game.State().Result;
    if (!options.Quiet)
        out << "seed " << seed << " places " << places.at(1) << ' ' << places.at(2) << ' ' << places.at(3) << '\n';
    // GamePhase counts from 0: a game that ends in phase 11 had 12 deals.
    summary.Add(seed, game.State().GamePhase + 1, places);
}

void PrintEntry(std::ostream& out, const RecordingLink::Entry& entry) {
    out << "t=" << std::fixed << std::setprecision(2) << entry.Time << ' ' << entry.Name;
    if (entry.Name.starts_with("wait_for"))
        out << " seat " << entry.Command.WaitFor;
    out << '\n';
}

} // namespace

bool RunGames(const Options& options, std::ostream& out, std::ostream& errors) {
    // Tested before the files are opened, so that a run which cannot start does not empty them.
    if (!OfflinePlayers::GetUsers()) {
        errors << "A game needs two EasyBots in the settings\n";
        return false;
    }
    std::ofstream trace, saves;
    if (!options.Trace.empty())
        trace.open(options.Trace);
    if (!options.Saves.empty())
        saves.open(options.Saves);
    Summary summary;
    // A stream that was not asked for stays good and does not stop the loop. One that could not be
    // opened is not good, so no game is played and the flush below reports it.
    for (std::uint64_t game = 0; game < options.Games && trace.good() && saves.good(); ++game) {
        try {
            // Seed 7 with three games plays 7, 8 and 9, so a failing game can be played again
            // alone by its own seed.
            PlayGame(options, options.Seed + game, out, trace, saves, summary);
        } catch (const BrokenInvariant& broken) {
            errors << "seed " << options.Seed + game << ", " << broken.what() << '\n';
            return false;
        }
    }
    // Flushing brings out a write error that was still waiting in the buffer.
    if (!trace.flush()) {
        errors << "Cannot write " << options.Trace << '\n';
        return false;
    }
    if (!saves.flush()) {
        errors << "Cannot write " << options.Saves << '\n';
        return false;
    }
    summary.Print(out);
    return true;
}

bool RunTimeline(const Options& options, std::ostream& out, std::ostream& errors) {
    Random::Seed(options.Seed);
    // The rules follow from the seed and replace those in the preferences, so the same seed plays
    // under the same rules.
    Managers::Instance()->Preferences()->SingleplayerGameRules = std::make_shared<GameRules>(RulesOfSeed(options.Seed));
    RecordingLink link;
    // The bot is in place before the server starts, so that no turn of the user can go unanswered.
    link.PlayUserWith(GameObject::Create("User").AddComponent<Stupid2Bot>());
    GameObject::Create("Server").AddComponent<SinglePlayerServer>().Initizlization(link);

    for (double lastCommand = 0; Service<Clock>().Time() < lastCommand + MaxSilentSeconds;) {
        Engine::Current().Step(TimelineFrame);
        // Takes the entries out of the link, so each is printed once and the next frame starts
        // with an empty list.
        for (const auto& entry : std::exchange(link.Entries, {})) {
            PrintEntry(out, entry);
            if (entry.Name == "game_done")
                return true;
            // Moves the limit on: after a command at 12.50 the run gives up at 72.50.
            lastCommand = entry.Time;
        }
    }
    errors << "seed " << options.Seed << ": the server has fallen silent\n";
    return false;
}

} // namespace qv::selfplay
