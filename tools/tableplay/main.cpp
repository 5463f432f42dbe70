// Plays one new game in the gameplay scene, headless, with an automatic user that acts only through the table's
// controls: offline, or a rating game of an in-process local back end on the same stepped clock. Exits 0 at the
// podium, 1 when the game is stuck or an error is logged, 2 on a wrong command line.

#include "app/Client.h"
#include "core/debug/QDebug.h"
#include "core/managers/Managers.h"
#include "core/preferences/UserPreferenceManager.h"
#include "core/scenes/SceneNames.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/text/Strings.h"
#include "server/GameTable.h"
#include "server/Games.h"
#include "server/Server.h"
#include "tableplay/LocalBackEnd.h"
#include "tableplay/TablePlayer.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;
using namespace qv::platform;

// The code is handed back so that a caller can print and leave in one statement: --help passes
// standard output and 0, a wrong command line passes standard error and 2.
int Usage(std::ostream& out, int code) {
    out << "Usage: tableplay [--seed S] [--shots DIR] [--idle] [--online [--deals N]]\n"
           "Plays one new offline game in the scene \"game play\" without a window, the user's seat by a bot's\n"
           "strategy through the table's buttons and card drags. --shots writes a picture per phase to DIR (deal,\n"
           "bidding, widow-up, discard-slots, final-bid, trick, last-trick, results, podium). Exits 0 at the\n"
           "podium, 1 with the seed, phase and last command when nothing moves for 30 s of game time or an error\n"
           "is logged. --idle leaves the user's turns unanswered, to show that report. --online signs the device in\n"
           "to a local back end started in this process and plays a rating game against its bots instead; --deals N\n"
           "ends that game after N deals, the leader first.\n";
    return code;
}

// The result starts at 1 and only the player's run replaces it, so a client that fails to install
// or launch, or a back end that fails to start, ends with 1 as a stuck game does.
int Play(tableplay::TablePlayer& player, std::uint64_t seed, bool online, int deals) {
    Engine engine;
    // The player learns of commands and errors from the log, so it gets each line, including the
    // info lines that are not printed. The sink holds the player by reference, which must
    // therefore outlive it.
    const Log::Sink previous = Log::SetSink([&player](LogLevel level, const std::string& line) {
        player.Observe(level == LogLevel::Error, line);
        if (level != LogLevel::Info || std::getenv("QV_TABLEPLAY_LOG"))
            std::cerr << line << '\n';
    });
    CommandLine line;
    line.Headless = true;
    int result = 1;
    if (!InstallClient(line)) {
        // The reason is logged.
    } else if (online) {
        // Seeded before the back end starts and the client launches, so that what they draw from
        // this generator follows the seed too.
        Random::Seed(seed);
        line.RatingGame = true;
        if (tableplay::StartLocalBackEnd("tableplay")) {
            // Set before the client launches, so that the limit is in place when a table opens.
            // The handler keeps its own copy of the number.
            tableplay::LocalBackEnd()->Rating().TableOpened = [deals](server::GameTable& table) {
                table.SetDealLimit(deals);
            };
            if (LaunchClient(line)) {
                QDebug::SetSwitches(true, std::getenv("QV_TABLEPLAY_LOG") != nullptr);
                Managers::Instance()->Preferences()->SetLicenseTermsVersion(1);
                result = player.Run();
            }
        }
    } else {
        Managers::Instance()->Init();
        // Seeded after Init, so that numbers drawn there cannot shift the game's sequence.
        Random::Seed(seed);
        line.Scene = std::string(SceneNames::GamePlay);
        line.SinglePlayer = "new";
        if (LaunchClient(line))
            result = player.Run();
    }
    // The engine is destroyed only on return, after this, so lines logged while it shuts down no
    // longer reach the player.
    Log::SetSink(previous);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    tableplay::TablePlayer::Options options;
    int deals = 0; // Of an online game; 0 for a whole one.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h")
            return Usage(std::cout, 0);
        if (option == "--idle") {
            options.Idle = true;
            continue;
        }
        if (option == "--online") {
            options.Online = true;
            continue;
        }
        // The options from here on take a value. In "--online --seed 5" the first word is done by
        // itself, then the increment below steps from "--seed" to "5". An unknown word at the end
        // also stops here, with 2.
        if (i + 1 >= arguments.size())
            return Usage(std::cerr, 2);
        const std::string& value = arguments[++i];
        if (option == "--seed") {
            const auto seed = ParseInt(value);
            // A negative number is refused before the cast, which would turn -1 into the largest
            // 64-bit value.
            if (!seed || *seed < 0)
                return Usage(std::cerr, 2);
            options.Seed = static_cast<std::uint64_t>(*seed);
        } else if (option == "--deals") {
            const auto number = ParseInt(value);
            if (!number || *number < 0)
                return Usage(std::cerr, 2);
            deals = *number;
        } else if (option == "--shots") {
            std::error_code error;
            // A folder that already exists is no error.
            std::filesystem::create_directories(value, error);
            if (error) {
                std::cerr << "tableplay: cannot make \"" << value << "\": " << error.message() << '\n';
                return 1;
            }
            options.Shots = value;
        } else {
            return Usage(std::cerr, 2);
        }
    }

    // A game of its own, whatever the data of this machine's user holds.
    std::filesystem::path madeData;
    // A folder named by the caller is used as it is and not removed afterwards, since madeData
    // then stays empty.
    if (!std::getenv("QUORVANE_DATA_DIR")) {
        // mkdtemp writes the unique name over the six X's, so it needs a string that can be
        // changed in place.
        std::string temp = (std::filesystem::temp_directory_path() / "quorvane-tableplay-XXXXXX").string();
        if (!mkdtemp(temp.data())) {
            std::cerr << "tableplay: cannot make a data folder\n";
            return 1;
        }
        // Must come before Play, which starts the engine and the client.
        setenv("QUORVANE_DATA_DIR", temp.c_str(), 1);
        madeData = temp;
    }
    tableplay::TablePlayer player(options);
    const int result = Play(player, options.Seed, options.Online, deals);
    // Play's engine is gone by now. A failed removal is ignored, so the exit code remains the
    // game's.
    if (!madeData.empty()) {
        std::error_code error;
        std::filesystem::remove_all(madeData, error);
    }
    return result;
}
