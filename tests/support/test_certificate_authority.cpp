/*
 * Makes a self-signed CA in memory with OpenSSL and uses its key to sign server certificates on
 * request. Both kinds start in newCertificate, which fills in the common fields; the caller then
 * sets the issuer name, adds extensions and signs last, since the signature covers everything
 * before it. The CA's key and certificate live as long as the object, and results leave as PEM
 * text.
 */
#include "test_certificate_authority.h"

#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace tesmo::test {

namespace {

// One deleter serves all the OpenSSL types; the pointer's type selects the matching free function.
struct Free {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, Free>;
using Certificate = std::unique_ptr<X509, Free>;

// OpenSSL reports failure through return values; this turns a failed check into an exception that
// names the step.
void require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("test CA: ") + what + " failed");
    }
}

Key newKey() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr, "key generation");
    return key;
}

// The context gives OpenSSL both certificates, because key identifiers are computed from them:
// "hash" needs the subject's public key to be set already, and "keyid" reads the issuer's own
// identifier. X509_add_ext stores a copy, so the extension made here is still freed here.
void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str()));
    require(extension != nullptr, "extension");
    require(X509_add_ext(certificate, extension.get(), -1) == 1, "adding an extension");
}

// Returns a certificate that has no issuer name, extensions or signature yet. The key stays with
// the caller, who must keep it for export or signing.
Certificate newCertificate(const std::string& commonName, EVP_PKEY* key) {
    Certificate certificate(X509_new());
    require(certificate != nullptr, "certificate");
    X509_set_version(certificate.get(), X509_VERSION_3);
    unsigned char serial[16];
    require(RAND_bytes(serial, sizeof serial) == 1, "serial");
    // Clearing the top bit keeps the number below 2^127, so it fits in 16 bytes as a positive DER
    // integer: a first byte of 0xFF becomes 0x7F.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate.get()));
    BN_free(number);
    // Valid from an hour ago, so that a clock a little behind does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    // The offset is in seconds from now: 30 days are 2,592,000.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 30L * 24 * 3600);
    // This points into the certificate, so the entry added below changes it directly and name must
    // not be freed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    require(X509_set_pubkey(certificate.get(), key) == 1, "public key");
    return certificate;
}

std::string pem(X509* certificate) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    require(PEM_write_bio_X509(bio.get(), certificate) == 1, "PEM encoding");
    char* data = nullptr;
    // The bytes belong to the BIO, so they are copied into a string before it is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string pem(EVP_PKEY* key) {
    std::unique_ptr<BIO, Free> bio(BIO_new(BIO_s_mem()));
    // Without a cipher the key is written unencrypted, so a server can load it without a
    // passphrase.
    require(PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
            "PEM encoding");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

// Defined here so that the header needs no OpenSSL types.
struct TestCertificateAuthority::Keys {
    Key key;
    Certificate certificate;
};

TestCertificateAuthority::TestCertificateAuthority() : m_keys(std::make_unique<Keys>()) {
    m_keys->key = newKey();
    m_keys->certificate = newCertificate("tesmo test CA", m_keys->key.get());
    X509* certificate = m_keys->certificate.get();
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    addExtension(certificate, certificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, certificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Issued certificates copy this identifier into their authority key identifier, so the CA must
    // have it before issueServer runs.
    addExtension(certificate, certificate, NID_subject_key_identifier, "hash");
    require(X509_sign(certificate, m_keys->key.get(), EVP_sha256()) > 0, "signing the CA");
    m_certificatePEM = pem(certificate);
}

// Defaulted here because unique_ptr can only destroy Keys where the type is complete.
TestCertificateAuthority::~TestCertificateAuthority() = default;

ServerIdentity
TestCertificateAuthority::issueServer(const std::vector<std::string>& dnsNames,
                                      const std::vector<std::string>& ipAddresses) const {
    Key key = newKey();
    // With no DNS name the first address becomes the common name; with neither, at(0) throws
    // std::out_of_range.
    const std::string commonName = dnsNames.empty() ? ipAddresses.at(0) : dnsNames.front();
    Certificate certificate = newCertificate(commonName, key.get());
    X509* issuer = m_keys->certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer));
    std::string alternativeNames;
    for (const std::string& name : dnsNames) {
        alternativeNames += (alternativeNames.empty() ? "DNS:" : ",DNS:") + name;
    }
    for (const std::string& address : ipAddresses) {
        alternativeNames += (alternativeNames.empty() ? "IP:" : ",IP:") + address;
    }
    addExtension(certificate.get(), issuer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), issuer, NID_key_usage, "critical,digitalSignature");
    addExtension(certificate.get(), issuer, NID_ext_key_usage, "serverAuth");
    addExtension(certificate.get(), issuer, NID_subject_alt_name, alternativeNames);
    addExtension(certificate.get(), issuer, NID_subject_key_identifier, "hash");
    addExtension(certificate.get(), issuer, NID_authority_key_identifier, "keyid:always");
    // The CA's key signs, not the new one, which is only returned to the caller.
    require(X509_sign(certificate.get(), m_keys->key.get(), EVP_sha256()) > 0,
            "signing the server certificate");
    return ServerIdentity{pem(certificate.get()), pem(key.get())};
}

} // namespace tesmo::test
