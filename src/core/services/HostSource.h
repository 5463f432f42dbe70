#pragma once

#include <string>

namespace qv {

// What the core needs of the server chooser: `Managers::Instance()->Host<HostSource>()`.
class HostSource {
public:
    virtual ~HostSource() = default;

    // The base address of the chosen server, ending in "/"; empty when there is no server.
    virtual std::string Host() = 0;
};

} // namespace qv
