#pragma once

#include <string_view>

namespace qv::server {
class Server;
}

namespace qv::tableplay {

// The local back end in this process, polled by the frame loop and on its stepped clock, its store under
// "local-server" in the client's data folder. It is installed in the current engine, and stops with it; the client
// is pointed at it. Call it between `InstallClient` and `LaunchClient`. False, with the reason on standard error
// after `tool`, when it cannot start.
bool StartLocalBackEnd(std::string_view tool);

// The running one, or none.
server::Server* LocalBackEnd();

} // namespace qv::tableplay
