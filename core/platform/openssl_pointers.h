#pragma once

#include <memory>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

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
using KeyPointer = std::unique_ptr<EVP_PKEY, OpenSSLFree<EVP_PKEY, EVP_PKEY_free>>;
using BNPointer = std::unique_ptr<BIGNUM, OpenSSLFree<BIGNUM, BN_free>>;

} // namespace tesmo
