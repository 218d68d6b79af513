#include "codesign/cms_signature.h"

#include "platform/hex.h"
#include "platform/launcher_error.h"
#include "platform/openssl_pointers.h"
#include "platform/scope_exit.h"

#include <climits>
#include <memory>

namespace tesmo::codesign {

namespace {

// A memory BIO that reads these bytes in place; nothing longer than INT_MAX is offered.
BIOPointer readOnlyBIO(std::string_view bytes) {
    if (bytes.size() > INT_MAX) {
        return nullptr;
    }
    return BIOPointer(libcrypto().BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

X509Pointer readCertificate(std::string_view pem) {
    BIOPointer input = readOnlyBIO(pem);
    X509Pointer certificate(
        input ? libcrypto().PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr) : nullptr);
    libcrypto().ERR_clear_error();
    if (!certificate) {
        throw LauncherError("The certificate could not be read.");
    }
    return certificate;
}

std::optional<CertificateHash> sha1(X509* certificate) {
    CertificateHash hash{};
    unsigned int length = 0;
    if (libcrypto().X509_digest(certificate, libcrypto().EVP_sha1(), hash.data(), &length) != 1 ||
        length != hash.size()) {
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
    const CryptoLibrary& crypto = libcrypto();
    const ScopeExit clearErrors(crypto.ERR_clear_error);
    X509Pointer certificate = readCertificate(certificatePem);
    BIOPointer keyInput = readOnlyBIO(keyPem);
    KeyPointer key(keyInput
                       ? crypto.PEM_read_bio_PrivateKey(keyInput.get(), nullptr, nullptr, nullptr)
                       : nullptr);
    if (!key) {
        throw LauncherError("The signing key could not be read.");
    }
    if (crypto.X509_check_private_key(certificate.get(), key.get()) != 1) {
        throw LauncherError("The signing key does not belong to the certificate.");
    }
    BIOPointer data = readOnlyBIO(manifest);
    CMSPointer cms(data ? crypto.CMS_sign(certificate.get(), key.get(), nullptr, data.get(),
                                          CMS_DETACHED | CMS_BINARY | CMS_NOSMIMECAP)
                        : nullptr);
    if (!cms) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    const int length = crypto.i2d_CMS_ContentInfo(cms.get(), nullptr);
    if (length <= 0) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    std::string signature(static_cast<std::size_t>(length), '\0');
    auto* out = reinterpret_cast<unsigned char*>(signature.data());
    if (crypto.i2d_CMS_ContentInfo(cms.get(), &out) != length) {
        throw LauncherError("The manifest could not be signed with this key.");
    }
    return signature;
}

std::optional<CertificateHash> verifyManifestSignature(std::string_view signature,
                                                       std::string_view manifest) {
    const CryptoLibrary& crypto = libcrypto();
    const ScopeExit clearErrors(crypto.ERR_clear_error);
    if (signature.size() > LONG_MAX) {
        return std::nullopt;
    }
    const auto* cursor = reinterpret_cast<const unsigned char*>(signature.data());
    const auto* end = cursor + signature.size();
    CMSPointer cms(
        crypto.d2i_CMS_ContentInfo(nullptr, &cursor, static_cast<long>(signature.size())));
    if (!cms || cursor != end ||
        crypto.OBJ_obj2nid(crypto.CMS_get0_type(cms.get())) != NID_pkcs7_signed ||
        crypto.CMS_is_detached(cms.get()) != 1) {
        return std::nullopt;
    }
    STACK_OF(CMS_SignerInfo)* signerInfos = crypto.CMS_get0_SignerInfos(cms.get());
    if (signerInfos == nullptr || stackSize(signerInfos) != 1) {
        return std::nullopt;
    }
    BIOPointer content = readOnlyBIO(manifest);
    if (!content || crypto.CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                                      CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY) != 1) {
        return std::nullopt;
    }
    CertificateStackPointer signers(crypto.CMS_get0_signers(cms.get()));
    if (!signers || stackSize(signers.get()) != 1 ||
        stackElement<X509>(signers.get(), 0) == nullptr) {
        return std::nullopt;
    }
    return sha1(stackElement<X509>(signers.get(), 0));
}

std::string certificateHash(std::string_view certificatePem) {
    const CryptoLibrary& crypto = libcrypto();
    const ScopeExit clearErrors(crypto.ERR_clear_error);
    X509Pointer certificate = readCertificate(certificatePem);
    const std::optional<CertificateHash> hash = sha1(certificate.get());
    if (!hash) {
        throw LauncherError("The certificate could not be read.");
    }
    return upperHex(*hash);
}

} // namespace tesmo::codesign
