#include "selfplay/HeadlessClient.h"
#include "selfplay/Runs.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace qv::selfplay;
    const auto options = Options::Parse({argv + 1, argv + argc});
    if (!options) {
        std::cerr << Options::Usage;
        return 2;
    }
    const HeadlessClient client;
    const auto run = options->Timeline ? RunTimeline : RunGames;
    return run(*options, std::cout, std::cerr) ? 0 : 1;
}
