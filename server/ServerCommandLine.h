#pragma once

#include "server/Server.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv::server {

struct ServerCommandLine {
    ServerOptions Options;
    std::optional<std::filesystem::path> Settings;
    bool Help = false;
    std::string Error; // Empty when the arguments are fine.

    static ServerCommandLine Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

// The client's settings asset beside `program`, as the client finds it.
std::optional<std::filesystem::path> FindSettings(const std::filesystem::path& program);

// The device sign-in key of a settings asset, chosen by its environment as the client chooses it; none, with the
// reason in `error`, when the file cannot be read or holds no key.
std::optional<std::string> ReadDeviceSignInKey(const std::filesystem::path& file, std::string& error);

} // namespace qv::server
