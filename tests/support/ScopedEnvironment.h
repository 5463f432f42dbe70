/*
 * Remembers what each variable held before its first change, or that it was unset, and restores
 * that at the end.
 */
#pragma once

#include "platform/base/Environment.h"

#include <map>

namespace qv::test {

// Changes environment variables and puts them back when it is destroyed.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (const auto& [name, value] : _before)
            Apply(name, value);
    }

    // None unsets it.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Has to read the old value before `Apply` replaces it. `emplace` leaves an existing entry
        // alone, so a second `Set` of a name still restores the value from before the first.
        _before.emplace(name, platform::EnvironmentVariable(name.c_str()));
        Apply(name, value);
    }

private:
    static void Apply(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> _before;
};

} // namespace qv::test
