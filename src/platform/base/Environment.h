#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace qv::platform {

// None for a variable that is unset or empty.
inline std::optional<std::string> EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace qv::platform
