#pragma once

#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <string>

namespace tesmo {

// Owners of OpenSSL objects, each freed with its own function.
template <typename T, void (*Free)(T*)>
struct OpenSSLFree {
    void operator()(T* value) const { Free(value); }
};
using BIOPointer = std::unique_ptr<BIO, OpenSSLFree<BIO, BIO_free_all>>;
using CMSPointer =
    std::unique_ptr<CMS_ContentInfo, OpenSSLFree<CMS_ContentInfo, CMS_ContentInfo_free>>;
using X509Pointer = std::unique_ptr<X509, OpenSSLFree<X509, X509_free>>;
using X509ExtensionPointer =
    std::unique_ptr<X509_EXTENSION, OpenSSLFree<X509_EXTENSION, X509_EXTENSION_free>>;
using KeyPointer = std::unique_ptr<EVP_PKEY, OpenSSLFree<EVP_PKEY, EVP_PKEY_free>>;
using BNPointer = std::unique_ptr<BIGNUM, OpenSSLFree<BIGNUM, BN_free>>;
using DigestPointer = std::unique_ptr<EVP_MD, OpenSSLFree<EVP_MD, EVP_MD_free>>;
using DigestContextPointer = std::unique_ptr<EVP_MD_CTX, OpenSSLFree<EVP_MD_CTX, EVP_MD_CTX_free>>;

// A stack of certificates that does not own them (as CMS_get0_signers returns it).
inline void freeCertificateStack(STACK_OF(X509) * stack) {
    sk_X509_free(stack);
}
using CertificateStackPointer =
    std::unique_ptr<STACK_OF(X509), OpenSSLFree<STACK_OF(X509), freeCertificateStack>>;

// A stack of certificate entries that owns them and what they hold (as read from PEM text).
inline void freeCertificateInfoStack(STACK_OF(X509_INFO) * stack) {
    sk_X509_INFO_pop_free(stack, X509_INFO_free);
}
using CertificateInfoStackPointer =
    std::unique_ptr<STACK_OF(X509_INFO),
                    OpenSSLFree<STACK_OF(X509_INFO), freeCertificateInfoStack>>;

// A copy of the bytes a memory BIO holds.
inline std::string memoryBIOBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    if (data == nullptr || size <= 0) {
        return {};
    }
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace tesmo
