#include "selfplay/HeadlessClient.h"
#include "selfplay/Runs.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace qv::selfplay;
    const Options options = Options::Parse({argv + 1, argv + argc});
    if (!options.Error.empty()) {
        std::cerr << "selfplay: " << options.Error << '\n' << Options::Usage;
        return 2;
    }
    if (options.Help) {
        std::cout << Options::Usage;
        return 0;
    }
    const HeadlessClient client;
    const auto run = options.Timeline ? RunTimeline : RunGames;
    return run(options, std::cout, std::cerr) ? 0 : 1;
}
