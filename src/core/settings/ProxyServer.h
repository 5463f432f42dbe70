#pragma once

#include <cstdint>
#include <string>

namespace qv {

// One back-end server of a list in the build settings.
struct ProxyServer {
    std::string name;
    std::string scheme; // With "://".
    std::string host;
    int port = 0;
    bool isDefault = false;

    // Results of the server chooser's last test.
    bool isAlive = false;
    std::int64_t ping = 0; // Milliseconds.
    std::string lastError;
};

} // namespace qv
