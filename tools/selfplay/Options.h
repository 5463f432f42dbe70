#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv::selfplay {

struct Options {
    static const char* const Usage;

    std::uint64_t Games = 1;
    std::uint64_t Seed = 0;
    int ReloadEvery = 0; // 0: only where the game is saved.
    std::string Trace;
    std::string Saves;
    bool Quiet = false;
    bool Timeline = false;
    bool Help = false;

    // What is wrong with the arguments; empty when they are fine.
    std::string Error;

    static Options Parse(const std::vector<std::string>& arguments);
};

} // namespace qv::selfplay
