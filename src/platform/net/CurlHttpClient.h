#pragma once

#include "platform/net/HttpClient.h"
#include "platform/net/TlsTrust.h"

namespace qv::platform {

// The real HTTP backend, over libcurl.
std::unique_ptr<HttpClient> CreateCurlHttpClient(TlsTrust trust = {});

} // namespace qv::platform
