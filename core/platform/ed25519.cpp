#include "platform/ed25519.h"

#include "platform/openssl_pointers.h"

#include <limits>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <stdexcept>

namespace tesmo {

namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t signatureSize = 64;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("Ed25519: ") + what);
}

// PEM reading never asks a terminal for a pass phrase: encrypted keys simply fail.
int noPassphrase(char*, int, int, void*) {
    return -1;
}

} // namespace

bool verifyEd25519(std::string_view publicKey, std::string_view signature,
                   std::string_view message) {
    if (publicKey.size() != keySize || signature.size() != signatureSize) {
        return false;
    }
    KeyPointer key(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytesOf(publicKey), keySize));
    DigestContextPointer context(EVP_MD_CTX_new());
    if (!key || !context) {
        return false;
    }
    // Pure Ed25519 takes no digest: the message goes in whole.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message),
                            message.size()) == 1;
}

// The shared owner takes the key's free function from its unique owner.
Ed25519PrivateKey::Ed25519PrivateKey(EVP_PKEY* key) : m_key(KeyPointer(key)) {}

Ed25519PrivateKey Ed25519PrivateKey::generate() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (key == nullptr) {
        fail("cannot generate a key");
    }
    return Ed25519PrivateKey(key);
}

Ed25519PrivateKey Ed25519PrivateKey::fromSeed(std::string_view seed) {
    if (seed.size() != keySize) {
        fail("a private key seed is 32 bytes");
    }
    EVP_PKEY* key =
        EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytesOf(seed), seed.size());
    if (key == nullptr) {
        fail("cannot use the seed");
    }
    return Ed25519PrivateKey(key);
}

Ed25519PrivateKey Ed25519PrivateKey::fromPEM(std::string_view pem) {
    if (pem.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("The key is not an unencrypted PEM private key.");
    }
    BIOPointer bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) {
        fail("cannot read the key");
    }
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr);
    if (key == nullptr) {
        throw std::runtime_error("The key is not an unencrypted PEM private key.");
    }
    Ed25519PrivateKey result(key);
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519) {
        throw std::runtime_error("The key is not an Ed25519 private key.");
    }
    return result;
}

std::string Ed25519PrivateKey::pem() const {
    BIOPointer bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PKCS8PrivateKey(bio.get(), m_key.get(), nullptr, nullptr, 0, nullptr,
                                              nullptr) != 1) {
        fail("cannot write the key");
    }
    return memoryBIOBytes(bio.get());
}

std::string Ed25519PrivateKey::publicKey() const {
    std::string bytes(keySize, '\0');
    std::size_t size = bytes.size();
    if (EVP_PKEY_get_raw_public_key(m_key.get(), reinterpret_cast<unsigned char*>(bytes.data()),
                                    &size) != 1 ||
        size != keySize) {
        fail("cannot read the public key");
    }
    return bytes;
}

std::string Ed25519PrivateKey::sign(std::string_view message) const {
    DigestContextPointer context(EVP_MD_CTX_new());
    std::string signature(signatureSize, '\0');
    std::size_t size = signature.size();
    if (!context ||
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, m_key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       bytesOf(message), message.size()) != 1 ||
        size != signatureSize) {
        fail("cannot sign");
    }
    return signature;
}

} // namespace tesmo
