#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace qv::platform {

// None for a variable that is unset or empty.
inline std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

// A base folder of the desktop's conventions: the variable when it holds an absolute path (a relative one is ignored,
// as the conventions say), else `underHome` in $HOME. None when neither is set.
inline std::optional<std::filesystem::path> UserBaseFolder(const char* variable, const char* underHome) {
    if (const auto chosen = EnvironmentVariable(variable); chosen && std::filesystem::path(*chosen).is_absolute())
        return *chosen;
    if (const auto home = EnvironmentVariable("HOME"))
        return std::filesystem::path(*home) / underHome;
    return std::nullopt;
}

} // namespace qv::platform
