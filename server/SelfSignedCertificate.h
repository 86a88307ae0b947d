#pragma once
// A throwaway certificate for 127.0.0.1, generated in memory whenever a local
// server starts with HTTPS, so no key ever sits in the source tree.

#include <string>

typedef struct x509_st X509;
typedef struct evp_pkey_st EVP_PKEY;

namespace pomuserver {

class SelfSignedCertificate {
public:
    /// Generates a fresh P-256 key and a one-day certificate with subject and
    /// alternative name 127.0.0.1; throws std::runtime_error when OpenSSL fails.
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    /// Owned by this object.
    [[nodiscard]] X509* certificate() const { return _cert; }
    /// Owned by this object.
    [[nodiscard]] EVP_PKEY* key() const { return _key; }
    /// The certificate in PEM form, usable as a CA bundle.
    [[nodiscard]] std::string certificatePem() const;

private:
    void generate();

    X509* _cert = nullptr;
    EVP_PKEY* _key = nullptr;
};

} // namespace pomuserver
