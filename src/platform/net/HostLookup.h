#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace qv::platform {

// The numeric addresses of a host name; none when it has none. May block for a long time.
using HostResolver = std::function<std::vector<std::string>(const std::string& host)>;

std::vector<std::string> ResolveWithSystem(const std::string& host);

// A name look-up on a thread of its own. Nobody ever waits for it: one that is dropped ends by itself.
class HostLookup {
public:
    HostLookup(const HostResolver& resolver, const std::string& host);

    // The addresses, once; none while the look-up runs.
    std::optional<std::vector<std::string>> Take();

private:
    std::future<std::vector<std::string>> _addresses;
};

} // namespace qv::platform
