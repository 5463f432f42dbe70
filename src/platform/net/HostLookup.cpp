/*
 * Resolves a host name on a detached thread and hands the result over through a future that is
 * checked without waiting.
 */
#include "platform/net/HostLookup.h"

#include "platform/base/Detached.h"

#include <netdb.h>

namespace qv::platform {

std::vector<std::string> ResolveWithSystem(const std::string& host) {
    // Without a socket type, getaddrinfo would list an address once for each type.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return {};
    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next)
        if (char text[NI_MAXHOST];
            getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    freeaddrinfo(found);
    return addresses;
}

HostLookup::HostLookup(const HostResolver& resolver, const std::string& host) {
    // Captured by value, because the look-up may outlive both arguments and this object.
    _addresses = RunDetached([resolver, host] { return resolver(host); });
}

std::optional<std::vector<std::string>> HostLookup::Take() {
    if (!_addresses.valid() || _addresses.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return std::nullopt;
    // get() leaves the future invalid, so later calls return none.
    return _addresses.get();
}

} // namespace qv::platform
