#pragma once

#include "platform/net/HostLookup.h"
#include "platform/net/SocketBackend.h"
#include "platform/net/TlsTrust.h"

namespace qv::platform {

// The real socket backend, over Boost.Asio and Boost.Beast.
std::unique_ptr<SocketBackend> CreateAsioSocketBackend(const TlsTrust& trust = {},
                                                       HostResolver resolver = ResolveWithSystem);

} // namespace qv::platform
