#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv::selfplay {

struct Options {
    static const char* const Usage;

    std::uint64_t Games = 1;
    std::uint64_t Seed = 0;
    int ReloadEvery = 1;
    std::string Trace;
    bool Quiet = false;
    bool Timeline = false;

    // None when an argument is wrong.
    static std::optional<Options> Parse(const std::vector<std::string>& arguments);
};

} // namespace qv::selfplay
