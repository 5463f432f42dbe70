/*
 * Turns the server's arguments into a ServerCommandLine, and gets the device sign-in key out of a
 * settings file. Parse reads no file and does not throw for a wrong option: the first mistake ends
 * the loop and stays in Error, so Error and Help have to be looked at before Options is used. A
 * path from --settings is only kept; FindSettings looks for a settings file by itself, and
 * ReadDeviceSignInKey takes whichever path it is given. No state is shared between the calls.
 */
#include "server/ServerCommandLine.h"

#include "core/settings/GameSettings.h"
#include "platform/data/Json.h"
#include "platform/text/Strings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qv::server {

using namespace platform;

namespace {

constexpr std::string_view SettingsAsset = "Quorvane/Settings.json";
// The position of a name is its number in GameSettings::BackendEnv, because ReadDeviceSignInKey
// casts the index: "prod" gives 2. Keep the order in step with that enum.
constexpr const char* Environments[] = {"dev", "staging", "prod", "stagingWeb", "prodWeb"};

} // namespace

ServerCommandLine ServerCommandLine::Parse(const std::vector<std::string>& arguments) {
    ServerCommandLine line;
    bool portGiven = false;
    for (std::size_t i = 0; i < arguments.size() && line.Error.empty(); ++i) {
        const std::string& option = arguments[i];
        // Moves the loop's own index on, so the value is not read again as an option. The next
        // argument is taken whatever it looks like; at the end of the list the result is empty and
        // Error is set.
        const auto value = [&] {
            if (++i < arguments.size())
                return arguments[i];
            line.Error = option + " needs a value";
            return std::string();
        };
        if (option == "--help" || option == "-h") {
            line.Help = true;
        } else if (option == "--port") {
            const auto port = ParseInt(value());
            // Must come before the range check, which would otherwise replace "needs a value" with
            // the message about port numbers.
            if (!line.Error.empty())
                break;
            if (!port || *port < 0 || *port > 65535) {
                line.Error = "--port needs a port number from 0 to 65535";
                break;
            }
            // The first --port drops the default {0} and later ones add to the list: "--port 0
            // --port 8080" gives {0, 8080}, while no --port at all leaves {0}.
            if (!portGiven)
                line.Options.Ports.clear();
            portGiven = true;
            line.Options.Ports.push_back(*port);
        } else if (option == "--data") {
            line.Options.DataFolder = value();
        } else if (option == "--min-client-version") {
            line.Options.MinClientVersion = value();
            if (line.Error.empty() && Split(line.Options.MinClientVersion, '.').size() != 3)
                line.Error = "--min-client-version needs three numbers with dots between, as 1.2.3";
        } else if (option == "--password-rounds") {
            const auto rounds = ParseInt(value());
            // With the value missing, Error is already set and the else branch stores 0, which is
            // why PasswordRounds means nothing until Error has been found empty.
            if (line.Error.empty() && (!rounds || *rounds < 1))
                line.Error = "--password-rounds needs a whole number, 1 or more";
            else
                line.Options.PasswordRounds = rounds.value_or(0);
        } else if (option == "--settings") {
            line.Settings = value();
        } else {
            line.Error = "unknown option '" + option + "'";
        }
    }
    // Help alone needs no data folder. An empty value for --data counts as none given.
    if (line.Error.empty() && !line.Help && line.Options.DataFolder.empty())
        line.Error = "--data DIR is needed";
    return line;
}

std::string ServerCommandLine::Usage() {
    // The defaults are written out by hand here, so a change to those in ServerOptions has to be
    // repeated in this text.
    return "Usage: quorvane-server --data DIR [OPTION...]\n"
           "The local back end of the client, on 127.0.0.1: HTTP, the channel socket at /socket/websocket and the\n"
           "server test. It prints \"listening on 127.0.0.1:PORT\" for each port, then one line a request.\n"
           "  --data DIR                the folder of its store and token secret; one server at a time\n"
           "  --port N                  listen on port N, 0 for a free one (default); again for more ports\n"
           "  --min-client-version V    refuse calls of clients older than V, as 1.2.3, with error code 9\n"
           "  --password-rounds N       rounds of the password hash (default 600000)\n"
           "  --settings FILE           the client's settings, which hold the device sign-in key (default: the\n"
           "                            client's, in assets beside the program or in ../share/quorvane)\n"
           "  -h, --help                print this text\n"
           "Stop it with an interrupt. Exit codes: 0 stopped, 1 could not start, 2 the command line is wrong.\n";
}

std::optional<std::filesystem::path> FindSettings(const std::filesystem::path& program) {
    std::vector<std::filesystem::path> folders;
    // A folder named by the environment goes first, and the first folder that holds the file wins.
    // An empty variable counts as unset.
    if (const char* assets = std::getenv("QUORVANE_ASSETS"); assets && *assets)
        folders.emplace_back(assets);
    const auto beside = program.parent_path();
    folders.push_back(beside / "assets");
    folders.push_back(beside / ".." / "share" / "quorvane");
    for (const auto& folder : folders) {
        std::error_code error;
        // The overload with an error code does not throw, so a folder that is missing or cannot be
        // read is passed over and the next one is tried.
        if (std::filesystem::is_regular_file(folder / SettingsAsset, error))
            return folder / SettingsAsset;
    }
    return std::nullopt;
}

std::optional<std::string> ReadDeviceSignInKey(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto tree = in ? ParseJson(text.str()) : std::nullopt;
    if (!tree || !tree->is_object()) {
        error = "cannot read the settings " + file.string();
        return std::nullopt;
    }
    GameSettings settings;
    // A key that is missing or is no string leaves the field at the default of GameSettings.
    const auto read = [&](const char* key, std::string& field) {
        if (const auto found = tree->find(key); found != tree->end() && found->is_string())
            field = found->get<std::string>();
    };
    read("DeviceSignInKeyDev", settings.DeviceSignInKeyDev);
    read("DeviceSignInKeyRelease", settings.DeviceSignInKeyRelease);
    // The environment may be a number or one of the names above; an unknown name or another type
    // keeps the default.
    if (const auto found = tree->find("BackendEnviroment"); found != tree->end()) {
        if (found->is_number_integer())
            settings.BackendEnviroment = static_cast<GameSettings::BackendEnv>(found->get<int>());
        else if (found->is_string())
            if (const auto name = std::ranges::find(Environments, found->get<std::string>());
                name != std::end(Environments))
                settings.BackendEnviroment = static_cast<GameSettings::BackendEnv>(name - std::begin(Environments));
    }
    // Asked only after both keys and the environment are filled in, since the choice depends on
    // them.
    if (settings.DeviceSignInKey().empty()) {
        error = "the settings " + file.string() + " hold no device sign-in key";
        return std::nullopt;
    }
    return settings.DeviceSignInKey();
}

} // namespace qv::server
