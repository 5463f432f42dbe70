#pragma once

#include <string>

namespace qv::platform {

// Whom a server's certificate must come from. Verification itself cannot be switched off.
struct TlsTrust {
    // PEM text of the only certificates to trust; empty for the system's.
    std::string Certificates;
};

} // namespace qv::platform
