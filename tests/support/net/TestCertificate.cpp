/*
 * Makes a throwaway P-256 certificate with OpenSSL and keeps it and its key as PEM text, so that
 * the object can be copied freely and holds no OpenSSL handles. Serve() parses that text again for
 * each server context it is given.
 */
#include "support/net/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>

namespace qv::test {

namespace {

constexpr long DaySeconds = 24 * 60 * 60;

std::string Written(auto write) {
    // The BIO owns the text, so it must live until the string has been copied from it.
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

} // namespace

TestCertificate::TestCertificate(const std::string& subjectAltName, const std::string& commonName) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from a day before now to a day after, so small differences between clocks do not
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), DaySeconds);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    if (!commonName.empty())
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                                   -1, -1, 0);
    // The issuer equals the subject, as self-signing needs, so this must follow the last change to
    // the name.
    X509_set_issuer_name(certificate, name);
    if (!subjectAltName.empty()) {
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName.c_str());
        X509_add_ext(certificate, names, -1);
        // The certificate has taken a copy of the extension, so this one is freed here.
        X509_EXTENSION_free(names);
    }
    // The signature covers all the fields above; a field changed after it would make it invalid.
    X509_sign(certificate, key.get(), EVP_sha256());

    Certificate = Written([&](BIO* to) { PEM_write_bio_X509(to, certificate); });
    Key = Written([&](BIO* to) { PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

bool TestCertificate::Serve(SSL_CTX* context) const {
    // Both are read from one BIO in turn, so the certificate must come first, as it is read first.
    const std::string both = Certificate + Key;
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(BIO_new_mem_buf(both.c_str(), -1), BIO_free);
    X509* certificate = PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr);
    const bool served = SSL_CTX_use_certificate(context, certificate) == 1 && SSL_CTX_use_PrivateKey(context, key) == 1;
    // The context holds its own references, so these are released whether or not it took them.
    X509_free(certificate);
    EVP_PKEY_free(key);
    return served;
}

} // namespace qv::test
