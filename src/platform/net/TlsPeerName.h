#pragma once

#include <string>

struct X509_VERIFY_PARAM_st;

namespace qv::platform {

// Makes the verification of a server's certificate require `host`, a name or a numeric address, among its subject
// alternative names. Its common name never counts, whatever the TLS library or libcurl would otherwise fall back on.
bool RequirePeerName(X509_VERIFY_PARAM_st* verification, const std::string& host);

} // namespace qv::platform
