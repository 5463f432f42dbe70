#pragma once

#include "core/records/QLanguage.h"
#include "core/settings/ProxyServer.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

struct CommandLine {
    bool Help = false;
    bool Version = false;
    bool Headless = false;
    bool Verbose = false;
    std::optional<int> Frames;
    std::optional<std::string> Scene;
    std::optional<std::string> Screenshot;
    std::string LaunchLink;
    std::optional<std::string> GalleryFolder;
    std::optional<std::string> PickedFile;
    std::optional<ProxyServer> Server; // In place of the settings' list.
    // An offline game for the gameplay scene: "new", or "continue" for the saved one.
    std::optional<std::string> SinglePlayer;
    // A new rating game against the back end, opened on its table after the sign-in.
    bool RatingGame = false;
    // Chosen as in the settings, in place of the stored or the system's language.
    std::optional<QLanguage> Language;

    // What is wrong with the arguments; empty when they are fine.
    std::string Error;

    bool IsWindowed() const { return !Headless && !Screenshot; }

    static CommandLine Parse(const std::vector<std::string>& arguments);

    // The options, the scenes by name (the first one is where the client starts), the environment and the exit codes.
    static std::string Usage(const std::vector<std::string>& scenes, const std::string& firstScene);
};

} // namespace qv
