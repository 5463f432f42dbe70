/*
 * Starts the server from the command line and runs it until a signal asks it to stop. The device
 * key is read from the client's settings before the start. It ends with 2 for a bad command line,
 * 1 for a failed start and 0 otherwise.
 */
#include "server/Server.h"
#include "server/ServerCommandLine.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

// The handler only sets this flag; the loop in main does the stopping.
std::atomic<bool> stopped = false;

void Stop(int) {
    stopped = true;
}

int Fail(const std::string& reason) {
    std::cerr << "quorvane-server: " << reason << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace qv::server;
    // Writing to a connection the client has closed would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    auto line = ServerCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.Error.empty()) {
        std::cerr << "quorvane-server: " << line.Error << "\nTry 'quorvane-server --help'.\n";
        return 2;
    }
    if (line.Help) {
        std::cout << ServerCommandLine::Usage();
        return 0;
    }
    std::error_code noLink;
    const auto settings =
        line.Settings ? line.Settings : FindSettings(std::filesystem::read_symlink("/proc/self/exe", noLink));
    if (!settings)
        return Fail("cannot find the client's settings; name them with --settings FILE");
    std::string error;
    const auto key = ReadDeviceSignInKey(*settings, error);
    if (!key)
        return Fail(error);
    line.Options.DeviceSignInKey = *key;
    line.Options.Version = QV_VERSION;

    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    auto server = Server::Start(std::move(line.Options), error);
    if (!server)
        return Fail(error);
    for (const int port : server->Ports())
        std::cout << "listening on 127.0.0.1:" << port << '\n';
    std::cout << std::flush;
    // Each turn is limited to 100 ms so that the flag is looked at again soon after a signal.
    while (!stopped)
        server->RunFor(std::chrono::milliseconds(100));
    // Done by hand, because _Exit runs no destructors and flushes no streams.
    server.reset();
    // A worker may still be hashing a password whose answer nobody waits for: the program ends without it, and
    // without the libraries' clean-up under its feet.
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(0);
}
