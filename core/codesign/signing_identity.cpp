/*
 * Makes a P-256 key and a certificate that the key itself signs, and gives both back as PEM text
 * with the certificate's hash. The certificate is filled in step by step and signed last, since
 * the signature covers what was set before it. Failed OpenSSL calls end in a LauncherError, so a
 * caller gets a whole identity or none.
 */
#include "codesign/signing_identity.h"

#include "codesign/cms_signature.h"
#include "platform/launcher_error.h"
#include "platform/openssl_pointers.h"

#include <array>
#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tesmo::codesign {

namespace {

// OpenSSL queues its errors per thread; emptying the queue before the throw keeps them from being
// taken for the cause of a later failure.
[[noreturn]] void fail(const char* message) {
    ERR_clear_error();
    throw LauncherError(message);
}

// Fits only OpenSSL calls that report success as exactly 1. X509_sign returns the signature's
// length instead, so it is tested apart.
void check(int result) {
    if (result != 1) {
        fail("The signing identity could not be made.");
    }
}

std::string drain(BIO* bio) {
    std::string bytes = memoryBIOBytes(bio);
    if (bytes.empty()) {
        fail("The signing identity could not be made.");
    }
    return bytes;
}

void addExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value) {
    X509ExtensionPointer extension(X509V3_EXT_conf_nid(nullptr, context, nid, value));
    if (!extension) {
        fail("The signing identity could not be made.");
    }
    check(X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

SigningIdentity makeSigningIdentity(std::string_view subject) {
    if (subject.empty() || subject.size() > 64) {
        throw LauncherError("The subject must be 1 to 64 characters long.");
    }
    KeyPointer key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    X509Pointer certificate(X509_new());
    if (!key || !certificate) {
        fail("The signing identity could not be made.");
    }
    check(X509_set_version(certificate.get(), X509_VERSION_3));

    // A positive random serial of 127 bits, so that two identities never share one.
    std::array<unsigned char, 16> serial{};
    check(RAND_bytes(serial.data(), static_cast<int>(serial.size())));
    // The bytes are read as a big-endian number. With the top bit cleared, 0xFF becoming 0x7F for
    // example, its DER form fits in 16 bytes without a leading zero byte.
    serial[0] &= 0x7F;
    BNPointer number(BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr));
    if (!number ||
        BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get())) == nullptr) {
        fail("The signing identity could not be made.");
    }

    // 315,360,000 seconds; leap days are not counted, so the end falls a few days before the tenth
    // anniversary.
    constexpr long tenYears = 3650L * 24 * 60 * 60;
    if (X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), tenYears) == nullptr) {
        fail("The signing identity could not be made.");
    }
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The length -1 below makes OpenSSL read up to a terminating zero, which a string_view need
    // not have; hence this copy.
    const std::string commonName(subject);
    if (X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                                   -1, 0) != 1) {
        fail("The subject is not a valid name.");
    }
    check(X509_set_issuer_name(certificate.get(), name));
    check(X509_set_pubkey(certificate.get(), key.get()));

    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    addExtension(certificate.get(), &context, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), &context, NID_key_usage, "critical,digitalSignature");
    addExtension(certificate.get(), &context, NID_ext_key_usage, "codeSigning");
    // The hash is taken of the public key in the context's subject certificate, so X509_set_pubkey
    // has to come first.
    addExtension(certificate.get(), &context, NID_subject_key_identifier, "hash");
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0) {
        fail("The signing identity could not be made.");
    }

    BIOPointer keyOut(BIO_new(BIO_s_mem()));
    BIOPointer certificateOut(BIO_new(BIO_s_mem()));
    if (!keyOut || !certificateOut) {
        fail("The signing identity could not be made.");
    }
    check(PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
    check(PEM_write_bio_X509(certificateOut.get(), certificate.get()));

    SigningIdentity identity;
    identity.keyPem = drain(keyOut.get());
    identity.certificatePem = drain(certificateOut.get());
    identity.certificateHash = certificateHash(identity.certificatePem);
    return identity;
}

} // namespace tesmo::codesign
