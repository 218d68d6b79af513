/*
 * Makes and checks the detached CMS signature over a manifest with OpenSSL, and computes the SHA-1
 * by which a certificate is pinned. signManifest embeds the signer's certificate in the DER it
 * returns; verifyManifestSignature takes the certificate from there and returns its hash, which is
 * comparable with certificateHash because both go through sha1. Failures while signing or reading
 * a certificate throw LauncherError, while a signature that does not hold gives an empty result.
 */
#include "codesign/cms_signature.h"

#include "platform/hex.h"
#include "platform/launcher_error.h"
#include "platform/openssl_pointers.h"
#include "platform/scope_exit.h"

#include <climits>
#include <memory>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace tesmo::codesign {

namespace {

// A memory BIO that reads these bytes in place; nothing longer than INT_MAX is offered.
BIOPointer readOnlyBIO(std::string_view bytes) {
    // BIO_new_mem_buf takes an int and treats a negative length as a request to call strlen, so a
    // larger size must not reach the cast. The bytes are not copied and must outlive the BIO.
    if (bytes.size() > INT_MAX) {
        return nullptr;
    }
    return BIOPointer(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

// Reads the first certificate in the PEM text. A failed BIO and unreadable text end in the same
// error.
X509Pointer readCertificate(std::string_view pem) {
    BIOPointer input = readOnlyBIO(pem);
    X509Pointer certificate(input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr)
                                  : nullptr);
    ERR_clear_error();
    if (!certificate) {
        throw LauncherError("The certificate could not be read.");
    }
    return certificate;
}

std::optional<CertificateHash> sha1(X509* certificate) {
    CertificateHash hash{};
    unsigned int length = 0;
    // X509_digest hashes the certificate's DER form, so the line breaks or surrounding text of a
    // PEM file do not change the result.
    if (X509_digest(certificate, EVP_sha1(), hash.data(), &length) != 1 || length != hash.size()) {
        return std::nullopt;
    }
    return hash;
}

} // namespace

std::string upperHex(const CertificateHash& hash) {
    return hexText(hash, HexCase::upper);
}

std::string signManifest(std::string_view manifest, std::string_view keyPem,
                         std::string_view certificatePem) {
    // Errors of a failed call are not reported from here: clear them, so that they do not
    // surface in an unrelated later call on this thread.
    const ScopeExit clearErrors(ERR_clear_error);
    X509Pointer certificate = readCertificate(certificatePem);
    BIOPointer keyInput = readOnlyBIO(keyPem);
    KeyPointer key(keyInput ? PEM_read_bio_PrivateKey(keyInput.get(), nullptr, nullptr, nullptr)
                            : nullptr);
    if (!key) {
        throw LauncherError("The signing key could not be read.");
    }
    // Compares the certificate's public key with the one of the private key, so that a mismatched
    // pair gets its own message instead of the general one below.
    if (X509_check_private_key(certificate.get(), key.get()) != 1) {
        throw LauncherError("The signing key does not belong to the certificate.");
    }
    BIOPointer data = readOnlyBIO(manifest);
    // CMS_BINARY keeps OpenSSL from turning line ends into CRLF before hashing, so the exact bytes
    // are signed. CMS_DETACHED leaves the manifest out of the result. The signer's certificate is
    // included by default, and verification depends on finding it.
    CMSPointer cms(data ? CMS_sign(certificate.get(), key.get(), nullptr, data.get(),
                                   CMS_DETACHED | CMS_BINARY | CMS_NOSMIMECAP)
                        : nullptr);
    if (!cms) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    // The first call, without a buffer, only measures. The second writes and moves its pointer
    // past the end, which is why it gets out, a separate variable.
    const int length = i2d_CMS_ContentInfo(cms.get(), nullptr);
    if (length <= 0) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    std::string signature(static_cast<std::size_t>(length), '\0');
    auto* out = reinterpret_cast<unsigned char*>(signature.data());
    if (i2d_CMS_ContentInfo(cms.get(), &out) != length) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    return signature;
}

std::optional<CertificateHash> verifyManifestSignature(std::string_view signature,
                                                       std::string_view manifest) {
    const ScopeExit clearErrors(ERR_clear_error);
    if (signature.size() > LONG_MAX) {
        return std::nullopt;
    }
    const auto* cursor = reinterpret_cast<const unsigned char*>(signature.data());
    const auto* end = cursor + signature.size();
    CMSPointer cms(d2i_CMS_ContentInfo(nullptr, &cursor, static_cast<long>(signature.size())));
    // The decoder stops after one structure and moves cursor there; with two extra bytes behind
    // it, cursor is end - 2 and the signature is refused.
    if (!cms || cursor != end || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed ||
        CMS_is_detached(cms.get()) != 1) {
        return std::nullopt;
    }
    STACK_OF(CMS_SignerInfo)* signerInfos = CMS_get0_SignerInfos(cms.get());
    // With several signers it would be unclear whose certificate the returned hash stands for.
    if (signerInfos == nullptr || sk_CMS_SignerInfo_num(signerInfos) != 1) {
        return std::nullopt;
    }
    BIOPointer content = readOnlyBIO(manifest);
    // Checks the digest and the signature but builds no certificate chain, hence no certificate
    // store. CMS_BINARY has to match the flag used for signing.
    if (!content || CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                               CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY) != 1) {
        return std::nullopt;
    }
    // CMS_get0_signers needs a successful CMS_verify before it. The stack is the caller's to free,
    // but its certificates belong to cms, so the hash is taken while cms is alive.
    CertificateStackPointer signers(CMS_get0_signers(cms.get()));
    if (!signers || sk_X509_num(signers.get()) != 1 || sk_X509_value(signers.get(), 0) == nullptr) {
        return std::nullopt;
    }
    return sha1(sk_X509_value(signers.get(), 0));
}

std::string certificateHash(std::string_view certificatePem) {
    const ScopeExit clearErrors(ERR_clear_error);
    X509Pointer certificate = readCertificate(certificatePem);
    const std::optional<CertificateHash> hash = sha1(certificate.get());
    if (!hash) {
        throw LauncherError("The certificate could not be read.");
    }
    return upperHex(*hash);
}

} // namespace tesmo::codesign
