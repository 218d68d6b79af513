#pragma once

#include <memory>
#include <string>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;

namespace tesmo {

// True only when signature is a valid pure Ed25519 (RFC 8032) signature of message under
// publicKey. The key must be exactly 32 raw bytes and the signature exactly 64; anything
// else, including a key that is not a point of the curve, answers false.
bool verifyEd25519(std::string_view publicKey, std::string_view signature,
                   std::string_view message);

// An Ed25519 signing key: the maker's tool and the tests sign catalogs with it.
class Ed25519PrivateKey {
public:
    static Ed25519PrivateKey generate();
    // From the 32-byte seed of RFC 8032.
    static Ed25519PrivateKey fromSeed(std::string_view seed);
    // From an unencrypted PKCS#8 PEM text; throws std::runtime_error for anything else.
    static Ed25519PrivateKey fromPEM(std::string_view pem);

    std::string pem() const;                          // PKCS#8, "-----BEGIN PRIVATE KEY-----"
    std::string publicKey() const;                    // the 32 raw bytes
    std::string sign(std::string_view message) const; // the 64-byte signature

private:
    explicit Ed25519PrivateKey(EVP_PKEY* key);
    std::shared_ptr<EVP_PKEY> m_key; // never null; shared because signing does not change it
};

} // namespace tesmo
