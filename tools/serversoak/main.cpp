// The local back end under many clients over loopback, some of them misbehaving. Exits 0 when every check holds, 1
// otherwise, 2 on a wrong command line.

#include "platform/text/Strings.h"
#include "serversoak/ServerSoak.h"

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Usage(std::ostream& out, int code) {
    out << "Usage: serversoak [--clients N] [--misbehaving PERCENT] [--seconds S] [--speed X] [--deals D]\n"
           "                  [--seed S] [--p99 MS]\n"
           "Runs the local back end on a thread of its own and N clients (200) over loopback HTTP and socket for S\n"
           "seconds of wall time (180), the back end's clock X times the wall's (10) and each game ended after D\n"
           "deals (5; 0 plays games to their end), its winner drawn, so that games end. PERCENT of\n"
           "the clients (10) misbehave: they never read, read slowly, send garbage, guess passcodes and passwords,\n"
           "or spend while their seat waits. Checks that the others' 99th percentile latency is under MS (50; 0\n"
           "checks nothing), that every balance matches its games and purchases, that no bet stays held and no\n"
           "balance is below 0, and that the back end stops within a second.\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    using namespace qv;
    std::signal(SIGPIPE, SIG_IGN);
    serversoak::SoakOptions options;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h")
            return Usage(std::cout, 0);
        if (i + 1 >= arguments.size())
            return Usage(std::cerr, 2);
        const std::string& value = arguments[++i];
        const auto number = platform::ParseInt(value);
        const auto fraction = platform::ParseNumber<double>(value);
        if (option == "--clients" && number && *number > 0)
            options.Clients = static_cast<int>(*number);
        else if (option == "--misbehaving" && fraction && *fraction >= 0 && *fraction <= 100)
            options.Misbehaving = *fraction / 100;
        else if (option == "--seconds" && fraction && *fraction > 0)
            options.Seconds = *fraction;
        else if (option == "--speed" && fraction && *fraction >= 1 && *fraction <= 100)
            options.Speed = *fraction;
        else if (option == "--deals" && number && *number >= 0)
            options.Deals = static_cast<int>(*number);
        else if (option == "--seed" && number && *number >= 0)
            options.Seed = static_cast<std::uint64_t>(*number);
        else if (option == "--p99" && fraction && *fraction >= 0)
            options.LatencyAim = *fraction;
        else
            return Usage(std::cerr, 2);
    }
    const serversoak::SoakResult result = serversoak::RunSoak(options);
    result.Print(std::cout, options);
    return result.Passed() ? 0 : 1;
}
