// Renders every scene of the client, and the extra views listed below, to DIR/NAME.png for a person to look at.
// Each picture comes from its own run of the client, as `quorvane --screenshot` makes it.

#include "app/Client.h"
#include "app/Content.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using qv::platform::Service;

struct Shot {
    std::string Name;
    std::string Scene;
    int Frames = 40;
    std::vector<std::string> Options; // Further options of the client.
};

// Views that need more than a scene's opening frames, or fewer. A scene not named here is shot after 40 frames as
// itself.
const std::vector<Shot> kExtraShots = {
    {"cards", "table demo", 40},
    {"score-list-simple-demo", "score list simple demo", 30},
    {"score-list-standard-demo", "score list standard demo", 30},
    {"score-list-alt-demo", "score list alt demo", 30},
    {"score-list-four-lines-demo", "score list four lines demo", 30},
    {"score-list-alt-falls-demo", "score list alt falls demo", 30},
    {"score-table-demo", "score table demo", 30},
    {"hand", "table demo", 40},
    {"deal", "table demo", 200, {}},
    {"seats", "table seats demo", 60},
    {"game-play", "game play", 720, {"--single-player"}}, // The dealt table of a new offline game.
};

std::vector<std::string> SceneNames() {
    const qv::platform::Engine engine;
    qv::RegisterContent();
    return Service<qv::platform::SceneManager>().Names();
}

// "popups demo" becomes "popups-demo".
std::string FileName(std::string name) {
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == ' ' || c == '/'; }, '-');
    return name;
}

int Usage(std::ostream& out, int code) {
    out << "Usage: screens DIR [NAME...]\n"
           "Writes DIR/NAME.png for every scene and extra view, or only for the names given.\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty())
        return Usage(std::cerr, 2);
    if (arguments[0] == "--help" || arguments[0] == "-h")
        return Usage(std::cout, 0);

    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "screens: cannot make \"" << folder.string() << "\": " << error.message() << '\n';
        return 1;
    }

    // Pictures of a new user's client, whatever the data of this machine's user holds.
    std::filesystem::path madeData;
    if (!std::getenv("QUORVANE_DATA_DIR")) {
        std::string temp = (std::filesystem::temp_directory_path() / "quorvane-screens-XXXXXX").string();
        if (!mkdtemp(temp.data())) {
            std::cerr << "screens: cannot make a data folder in " << std::filesystem::temp_directory_path() << '\n';
            return 1;
        }
        setenv("QUORVANE_DATA_DIR", temp.c_str(), 1);
        madeData = temp;
    }

    std::vector<Shot> shots;
    for (const std::string& scene : SceneNames())
        shots.push_back({FileName(scene), scene});
    // An extra view of the same name replaces the scene's own picture.
    std::erase_if(shots, [](const Shot& shot) {
        return std::any_of(kExtraShots.begin(), kExtraShots.end(),
                           [&](const Shot& extra) { return extra.Name == shot.Name; });
    });
    shots.insert(shots.end(), kExtraShots.begin(), kExtraShots.end());

    const std::vector<std::string> wanted(arguments.begin() + 1, arguments.end());
    int failures = 0;
    int written = 0;
    for (const Shot& shot : shots) {
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), shot.Name) == wanted.end())
            continue;
        const std::string path = (folder / (shot.Name + ".png")).string();
        std::vector<std::string> line = {"--screenshot", path,       "--scene",
                                         shot.Scene,     "--frames", std::to_string(shot.Frames)};
        line.insert(line.end(), shot.Options.begin(), shot.Options.end());
        if (qv::RunClient(line) == 0) {
            std::cout << path << '\n';
            ++written;
        } else {
            std::cerr << "screens: " << shot.Name << " failed\n";
            ++failures;
        }
    }
    if (!madeData.empty())
        std::filesystem::remove_all(madeData, error);
    if (written == 0 && failures == 0) {
        std::cerr << "screens: no view is named so\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
