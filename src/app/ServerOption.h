#pragma once

#include "core/settings/ProxyServer.h"

namespace qv {

// Has the client use `server` alone, in place of the server lists of its settings. Before the registry starts.
void UseOnlyServer(const ProxyServer& server);

} // namespace qv
