#include "server/SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace pomuserver {

namespace {

void addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is its own issuer and subject here. The "hash" key identifier is computed
    // from its public key, so the key must be set before this runs.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        throw std::runtime_error("cannot build a certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate()
{
    try {
        generate();
    } catch (...) {
        // The destructor does not run when the constructor throws, so the cleanup happens here;
        // both functions accept null, which covers a failure halfway.
        X509_free(_cert);
        EVP_PKEY_free(_key);
        throw;
    }
}

void SelfSignedCertificate::generate()
{
    _key = EVP_EC_gen("P-256");
    _cert = X509_new();
    if (!_key || !_cert)
        throw std::runtime_error("cannot generate a key");
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(_cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(_cert), 1);
    // Starting 60 seconds in the past tolerates a peer whose clock runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(_cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(_cert), 24 * 3600);
    X509_set_pubkey(_cert, _key);
    X509_NAME* name = X509_get_subject_name(_cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(_cert, name);
    // Self-issued and its own trust anchor: a test hands the PEM to the client as its CA bundle.
    addExtension(_cert, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(_cert, NID_subject_key_identifier, "hash");
    addExtension(_cert, NID_subject_alt_name, "IP:127.0.0.1");
    if (X509_sign(_cert, _key, EVP_sha256()) == 0)
        throw std::runtime_error("cannot sign the certificate");
}

SelfSignedCertificate::~SelfSignedCertificate()
{
    X509_free(_cert);
    EVP_PKEY_free(_key);
}

std::string SelfSignedCertificate::certificatePem() const
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, _cert);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The BIO owns the bytes, so they are copied before it is freed.
    std::string pem(data, static_cast<size_t>(size));
    BIO_free(bio);
    return pem;
}

} // namespace pomuserver
