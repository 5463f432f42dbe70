/*
 * Splits an absolute address into scheme, host, port and target, and joins them again for headers
 * and display. Parse cuts off the fragment and checks the scheme, then leaves host and port to
 * ReadAuthority and the rest to EncodeTarget. RefusalOf judges the parsed result, letting a plain
 * connection through only to the loopback.
 */
#include "platform/net/Url.h"

#include "platform/data/Encoding.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace qv::platform {

namespace {

constexpr int HighestPort = 65535;

int DefaultPort(const Url& url) {
    return url.IsSecure() ? 443 : 80;
}

// Neither `@` nor `:` is among these characters, which turns down a user name before the host and
// an IPv6 address without brackets.
bool IsHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    });
}

std::optional<in6_addr> ParseIpv6(const std::string& host) {
    in6_addr address{};
    return inet_pton(AF_INET6, host.c_str(), &address) == 1 ? std::optional(address) : std::nullopt;
}

// The scheme must already be set in `url`, because the default port depends on it.
bool ReadAuthority(std::string_view text, Url& url) {
    url.Port = DefaultPort(url);
    // Text that ends in `]` has no port: its colons belong to the IPv6 address.
    if (const auto colon = text.rfind(':'); colon != text.npos && !text.ends_with(']')) {
        // A port that ParseInt cannot read becomes 0 and fails the range test.
        url.Port = ParseInt(text.substr(colon + 1)).value_or(0);
        if (url.Port < 1 || url.Port > HighestPort)
            return false;
        text = text.substr(0, colon);
    }
    const bool bracketed = text.starts_with('[') && text.ends_with(']');
    url.Host = utf8::ToLower(bracketed ? text.substr(1, text.size() - 2) : text);
    return bracketed ? ParseIpv6(url.Host).has_value() : IsHostName(url.Host);
}

// The target begins with a slash even when the address has no path: `?a=1` becomes `/?a=1`. A `%`
// is a visible character and stays as it is, so existing escapes are not encoded twice.
std::string EncodeTarget(std::string_view text) {
    std::string target = text.starts_with('/') ? "" : "/";
    for (const char& c : text) {
        if (std::isgraph(static_cast<unsigned char>(c)))
            target += c;
        else
            target += PercentEncode({&c, 1});
    }
    return target;
}

} // namespace

std::optional<Url> Url::Parse(std::string_view text) {
    constexpr std::string_view separator = "://";
    text = text.substr(0, text.find('#'));
    const auto schemeEnd = text.find(separator);
    if (schemeEnd == text.npos || std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c); }))
        return std::nullopt;

    Url url{.Scheme = utf8::ToLower(text.substr(0, schemeEnd))};
    if (!url.IsSecure() && url.Scheme != "http" && url.Scheme != "ws")
        return std::nullopt;
    text.remove_prefix(schemeEnd + separator.size());
    const auto authority = text.substr(0, text.find_first_of("/?"));
    if (!ReadAuthority(authority, url))
        return std::nullopt;
    url.Target = EncodeTarget(text.substr(authority.size()));
    return url;
}

bool Url::IsLoopback() const {
    if (const auto address = ParseIpv6(Host))
        return IN6_IS_ADDR_LOOPBACK(&*address);
    in_addr address{};
    // The first byte alone decides, so the whole 127 network counts and not just its best-known
    // address.
    if (inet_pton(AF_INET, Host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return Host == "localhost";
}

std::string Url::Authority() const {
    // A parsed host holds a colon only if it is an IPv6 address, which needs its brackets back to
    // keep the port apart.
    const std::string host = Host.find(':') == std::string::npos ? Host : "[" + Host + "]";
    return Port == DefaultPort(*this) ? host : host + ":" + std::to_string(Port);
}

std::string RefusalOf(const std::optional<Url>& url) {
    if (!url)
        return "the address is not valid";
    return url->IsSecure() || url->IsLoopback() ? "" : "an unencrypted connection may only go to this machine";
}

} // namespace qv::platform
