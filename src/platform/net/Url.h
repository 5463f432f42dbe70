#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv::platform {

// An absolute http, https, ws or wss address.
struct Url {
    std::string Scheme; // Lower case, as is the host.
    std::string Host;   // An IPv6 address without its brackets.
    int Port = 0;
    std::string Target; // Path and query as given, with spaces and non-ASCII bytes percent-encoded.

    // None for other schemes, for a user name before the host and for control characters.
    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
    bool IsLoopback() const;

    std::string Path() const { return Target.substr(0, Target.find('?')); }

    // As in a Host header: the port is left out when it is the scheme's own.
    std::string Authority() const;
    std::string ToString() const { return Scheme + "://" + Authority() + Target; }
};

// Why `url` is not connected to; empty when it is. Never quotes the address, which may hold a token.
std::string RefusalOf(const std::optional<Url>& url);

} // namespace qv::platform
