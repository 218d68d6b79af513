#include "codesign/signing_identity.h"

#include "codesign/cms_signature.h"
#include "platform/launcher_error.h"
#include "platform/openssl_pointers.h"

#include <array>
#include <memory>

namespace tesmo::codesign {

namespace {

[[noreturn]] void fail(const char* message) {
    libcrypto().ERR_clear_error();
    throw LauncherError(message);
}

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
    X509ExtensionPointer extension(libcrypto().X509V3_EXT_conf_nid(nullptr, context, nid, value));
    if (!extension) {
        fail("The signing identity could not be made.");
    }
    check(libcrypto().X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

SigningIdentity makeSigningIdentity(std::string_view subject) {
    if (subject.empty() || subject.size() > 64) {
        throw LauncherError("The subject must be 1 to 64 characters long.");
    }
    const CryptoLibrary& crypto = libcrypto();
    KeyPointer key(crypto.EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    X509Pointer certificate(crypto.X509_new());
    if (!key || !certificate) {
        fail("The signing identity could not be made.");
    }
    check(crypto.X509_set_version(certificate.get(), X509_VERSION_3));

    // A positive random serial of 127 bits, so that two identities never share one.
    std::array<unsigned char, 16> serial{};
    check(crypto.RAND_bytes(serial.data(), static_cast<int>(serial.size())));
    serial[0] &= 0x7F;
    BNPointer number(crypto.BN_bin2bn(serial.data(), static_cast<int>(serial.size()), nullptr));
    if (!number || crypto.BN_to_ASN1_INTEGER(
                       number.get(), crypto.X509_get_serialNumber(certificate.get())) == nullptr) {
        fail("The signing identity could not be made.");
    }

    constexpr long tenYears = 3650L * 24 * 60 * 60;
    if (crypto.X509_gmtime_adj(crypto.X509_getm_notBefore(certificate.get()), 0) == nullptr ||
        crypto.X509_gmtime_adj(crypto.X509_getm_notAfter(certificate.get()), tenYears) == nullptr) {
        fail("The signing identity could not be made.");
    }
    X509_NAME* name = crypto.X509_get_subject_name(certificate.get());
    const std::string commonName(subject);
    if (crypto.X509_NAME_add_entry_by_txt(
            name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
            -1, -1, 0) != 1) {
        fail("The subject is not a valid name.");
    }
    check(crypto.X509_set_issuer_name(certificate.get(), name));
    check(crypto.X509_set_pubkey(certificate.get(), key.get()));

    X509V3_CTX context;
    crypto.X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    addExtension(certificate.get(), &context, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate.get(), &context, NID_key_usage, "critical,digitalSignature");
    addExtension(certificate.get(), &context, NID_ext_key_usage, "codeSigning");
    addExtension(certificate.get(), &context, NID_subject_key_identifier, "hash");
    if (crypto.X509_sign(certificate.get(), key.get(), crypto.EVP_sha256()) <= 0) {
        fail("The signing identity could not be made.");
    }

    BIOPointer keyOut(crypto.BIO_new(crypto.BIO_s_mem()));
    BIOPointer certificateOut(crypto.BIO_new(crypto.BIO_s_mem()));
    if (!keyOut || !certificateOut) {
        fail("The signing identity could not be made.");
    }
    check(crypto.PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                          nullptr));
    check(crypto.PEM_write_bio_X509(certificateOut.get(), certificate.get()));

    SigningIdentity identity;
    identity.keyPem = drain(keyOut.get());
    identity.certificatePem = drain(certificateOut.get());
    identity.certificateHash = certificateHash(identity.certificatePem);
    return identity;
}

} // namespace tesmo::codesign
