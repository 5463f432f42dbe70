/*
 * Registers `host` with OpenSSL as a numeric address if it parses as one, otherwise as a DNS name.
 */
#include "platform/net/TlsPeerName.h"

#include <openssl/x509v3.h>

namespace qv::platform {

bool RequirePeerName(X509_VERIFY_PARAM* verification, const std::string& host) {
    // OpenSSL takes an empty name to mean that no name is checked, so it is turned down here.
    if (!verification || host.empty())
        return false;
    X509_VERIFY_PARAM_set_hostflags(verification, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT);
    return X509_VERIFY_PARAM_set1_ip_asc(verification, host.c_str()) == 1 ||
           X509_VERIFY_PARAM_set1_host(verification, host.c_str(), host.size()) == 1;
}

} // namespace qv::platform
