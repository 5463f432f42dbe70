#pragma once

#include <string>

struct ssl_ctx_st;

namespace qv::test {

// A new self-signed certificate and its key, both as PEM text.
struct TestCertificate {
    // As in "IP:127.0.0.1" or "DNS:game.test"; none when empty. The subject is "O=Test", with "CN=" and the common
    // name when there is one.
    explicit TestCertificate(const std::string& subjectAltName = "IP:127.0.0.1", const std::string& commonName = {});

    // Makes a server context present this certificate.
    bool Serve(ssl_ctx_st* context) const;

    std::string Certificate;
    std::string Key;
};

} // namespace qv::test
