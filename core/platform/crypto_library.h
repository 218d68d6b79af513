#pragma once

#include "platform/opened_library.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <string>

// In turn: memory buffers, stacks and errors; digests, keys and Ed25519 signatures;
// certificates and their keys in PEM text, and the signing identity the maker's tool makes;
// detached CMS signatures of a bundle's manifest.
// clang-format off
#define TESMO_LIBCRYPTO_FUNCTIONS(function) \
    function(BIO_ctrl)                      \
    function(BIO_free_all)                  \
    function(BIO_new)                       \
    function(BIO_new_mem_buf)               \
    function(BIO_s_mem)                     \
    function(ERR_clear_error)               \
    function(RAND_bytes)                    \
    function(OPENSSL_sk_free)               \
    function(OPENSSL_sk_num)                \
    function(OPENSSL_sk_pop_free)           \
    function(OPENSSL_sk_value)              \
    function(EVP_DigestFinal_ex)            \
    function(EVP_DigestInit_ex)             \
    function(EVP_DigestSign)                \
    function(EVP_DigestSignInit)            \
    function(EVP_DigestUpdate)              \
    function(EVP_DigestVerify)              \
    function(EVP_DigestVerifyInit)          \
    function(EVP_MD_CTX_free)               \
    function(EVP_MD_CTX_new)                \
    function(EVP_MD_fetch)                  \
    function(EVP_MD_free)                   \
    function(EVP_PKEY_Q_keygen)             \
    function(EVP_PKEY_free)                 \
    function(EVP_PKEY_get_id)               \
    function(EVP_PKEY_get_raw_public_key)   \
    function(EVP_PKEY_new_raw_private_key)  \
    function(EVP_PKEY_new_raw_public_key)   \
    function(EVP_sha1)                      \
    function(EVP_sha256)                    \
    function(BN_bin2bn)                     \
    function(BN_free)                       \
    function(BN_to_ASN1_INTEGER)            \
    function(PEM_X509_INFO_read_bio)        \
    function(PEM_read_bio_PrivateKey)       \
    function(PEM_read_bio_X509)             \
    function(PEM_write_bio_PKCS8PrivateKey) \
    function(PEM_write_bio_PrivateKey)      \
    function(PEM_write_bio_X509)            \
    function(X509V3_EXT_conf_nid)           \
    function(X509V3_set_ctx)                \
    function(X509_EXTENSION_free)           \
    function(X509_INFO_free)                \
    function(X509_NAME_add_entry_by_txt)    \
    function(X509_STORE_add_cert)           \
    function(X509_add_ext)                  \
    function(X509_check_private_key)        \
    function(X509_digest)                   \
    function(X509_free)                     \
    function(X509_get_serialNumber)         \
    function(X509_get_subject_name)         \
    function(X509_getm_notAfter)            \
    function(X509_getm_notBefore)           \
    function(X509_gmtime_adj)               \
    function(X509_new)                      \
    function(X509_set_issuer_name)          \
    function(X509_set_pubkey)               \
    function(X509_set_version)              \
    function(X509_sign)                     \
    function(CMS_ContentInfo_free)          \
    function(CMS_get0_SignerInfos)          \
    function(CMS_get0_signers)              \
    function(CMS_get0_type)                 \
    function(CMS_is_detached)               \
    function(CMS_sign)                      \
    function(CMS_verify)                    \
    function(OBJ_obj2nid)                   \
    function(d2i_CMS_ContentInfo)           \
    function(i2d_CMS_ContentInfo)
// clang-format on

namespace tesmo {

// The functions of libcrypto that the core calls, each named as in OpenSSL's headers. The
// library is opened when first needed, not when the program starts: many runs of the window
// never check a signature or hash a file, and its loading would otherwise delay every start.
// What the headers' macros and inline functions expand to is here too (BIO_ctrl, the
// OPENSSL_sk_ functions), with the helpers below taking their place. The soname is that of
// OpenSSL 3, whose headers these are; when libcurl has loaded it already, this is the same
// library, so the objects of either are the other's too.
TESMO_OPENED_FUNCTIONS(CryptoLibrary, libcrypto, "libcrypto.so.3", TESMO_LIBCRYPTO_FUNCTIONS);

// The number of elements of an OpenSSL stack, as its sk_TYPE_num would answer.
template <typename Stack>
int stackSize(const Stack* stack) {
    return libcrypto().OPENSSL_sk_num(reinterpret_cast<const OPENSSL_STACK*>(stack));
}

// The element at index of an OpenSSL stack of Element, as its sk_TYPE_value would answer.
template <typename Element, typename Stack>
Element* stackElement(const Stack* stack, int index) {
    return static_cast<Element*>(
        libcrypto().OPENSSL_sk_value(reinterpret_cast<const OPENSSL_STACK*>(stack), index));
}

// A copy of the bytes a memory BIO holds.
std::string memoryBIOBytes(BIO* bio);

} // namespace tesmo
