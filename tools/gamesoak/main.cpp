// The back end and bot clients in one process over loopback: games played to their end or a deal limit, some
// sockets dropped, every move checked. Exits 0 when every check holds, 1 otherwise, 2 on a wrong command line.

#include "gamesoak/GameSoak.h"
#include "platform/text/Strings.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Help goes to standard output with code 0, a wrong command line to standard error with code 2, so
// main can return this call directly.
int Usage(std::ostream& out, int code) {
    out << "Usage: gamesoak [--games N] [--deals D] [--drops PERCENT] [--seed S] [--step SECONDS]\n"
           "Runs the local back end and three bot clients a game in one process on one stepped clock, over real\n"
           "loopback sockets: N rating games (50), each to its end or D deals (20), with PERCENT of the sockets\n"
           "(5) dropped once and opened again. Checks that every accepted move is once in the back end's journal\n"
           "and once, in order, in what each client saw, that selfplay's referee accepts every game, and that no\n"
           "legal move is refused; prints the moves a second of wall time.\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    using namespace qv;
    // A write to a socket whose other end has closed would end the process by this signal.
    // Ignored, it makes the write fail with an error, and sockets are dropped here on purpose.
    std::signal(SIGPIPE, SIG_IGN);
    gamesoak::SoakOptions options;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h")
            return Usage(std::cout, 0);
        // An option that stands last has no value, so it gets the usage text before its name is
        // even looked at.
        if (i + 1 >= arguments.size())
            return Usage(std::cerr, 2);
        const std::string& value = arguments[++i];
        // Both readings are tried before the option is known, and the branch takes the one it
        // needs. A reading that failed is empty, so a bad value ends in the usage text just as an
        // unknown option does.
        const auto number = platform::ParseInt(value);
        const auto fraction = platform::ParseNumber<double>(value);
        // Zero games or deals are refused, while seed 0 and a drop share of 0 are allowed. The
        // percentage becomes a fraction: "--drops 5" gives 0.05.
        if (option == "--games" && number && *number > 0)
            options.Games = static_cast<int>(*number);
        else if (option == "--deals" && number && *number > 0)
            options.MaxDeals = static_cast<int>(*number);
        else if (option == "--drops" && fraction && *fraction >= 0 && *fraction <= 100)
            options.DropShare = *fraction / 100;
        else if (option == "--seed" && number && *number >= 0)
            options.Seed = static_cast<std::uint64_t>(*number);
        else if (option == "--step" && fraction && *fraction > 0 && *fraction <= 1)
            options.Step = *fraction;
        else
            return Usage(std::cerr, 2);
    }
    const gamesoak::SoakResult result = gamesoak::RunSoak(options);
    result.Print(std::cout);
    return result.Passed() ? 0 : 1;
}
