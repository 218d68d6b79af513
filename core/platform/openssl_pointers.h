#pragma once

#include "platform/crypto_library.h"

#include <memory>

namespace tesmo {

// Owners of OpenSSL objects, each freed with its own function of the opened library. Only
// an object that exists is freed, and the library that made it is open by then.
template <typename T, auto CryptoLibrary::*Free>
struct OpenSSLFree {
    void operator()(T* value) const { (libcrypto().*Free)(value); }
};
using BIOPointer = std::unique_ptr<BIO, OpenSSLFree<BIO, &CryptoLibrary::BIO_free_all>>;
using CMSPointer =
    std::unique_ptr<CMS_ContentInfo,
                    OpenSSLFree<CMS_ContentInfo, &CryptoLibrary::CMS_ContentInfo_free>>;
using X509Pointer = std::unique_ptr<X509, OpenSSLFree<X509, &CryptoLibrary::X509_free>>;
using X509ExtensionPointer =
    std::unique_ptr<X509_EXTENSION,
                    OpenSSLFree<X509_EXTENSION, &CryptoLibrary::X509_EXTENSION_free>>;
using KeyPointer = std::unique_ptr<EVP_PKEY, OpenSSLFree<EVP_PKEY, &CryptoLibrary::EVP_PKEY_free>>;
using BNPointer = std::unique_ptr<BIGNUM, OpenSSLFree<BIGNUM, &CryptoLibrary::BN_free>>;
using DigestPointer = std::unique_ptr<EVP_MD, OpenSSLFree<EVP_MD, &CryptoLibrary::EVP_MD_free>>;
using DigestContextPointer =
    std::unique_ptr<EVP_MD_CTX, OpenSSLFree<EVP_MD_CTX, &CryptoLibrary::EVP_MD_CTX_free>>;

// A stack of certificates that does not own them (as CMS_get0_signers returns it).
struct CertificateStackFree {
    void operator()(STACK_OF(X509) * stack) const {
        libcrypto().OPENSSL_sk_free(reinterpret_cast<OPENSSL_STACK*>(stack));
    }
};
using CertificateStackPointer = std::unique_ptr<STACK_OF(X509), CertificateStackFree>;

// A stack of certificate entries that owns them and what they hold (as read from PEM text).
struct CertificateInfoStackFree {
    void operator()(STACK_OF(X509_INFO) * stack) const {
        const CryptoLibrary& crypto = libcrypto();
        crypto.OPENSSL_sk_pop_free(reinterpret_cast<OPENSSL_STACK*>(stack),
                                   reinterpret_cast<OPENSSL_sk_freefunc>(crypto.X509_INFO_free));
    }
};
using CertificateInfoStackPointer = std::unique_ptr<STACK_OF(X509_INFO), CertificateInfoStackFree>;

} // namespace tesmo
