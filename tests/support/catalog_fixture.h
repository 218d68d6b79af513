#pragma once

#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "platform/ed25519.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::test {

// A catalog signing key made for one test.
class CatalogSigner {
public:
    CatalogSigner() : m_key(Ed25519PrivateKey::generate()) {}

    // The public half as Catalog::verify takes it: standard Base64 of 32 bytes.
    std::string publicKey() const;
    const Ed25519PrivateKey& privateKey() const { return m_key; }

    // The envelope document over these exact payload bytes.
    std::string sign(std::string_view payload) const;
    // The envelope document of a schema 1 catalog holding releases.
    std::string catalog(const std::vector<Release>& releases, std::int64_t revision,
                        std::int64_t expires) const;

private:
    Ed25519PrivateKey m_key;
};

// The payload text of a catalog: the JSON object with every key in declaration order.
std::string makePayload(const std::vector<Release>& releases, std::int64_t revision,
                        std::int64_t expires, std::int64_t schema = 1);

// A release that passes every rule: version "1.2.0", build 7, a 64-digit sha256 and the
// archive address https://HOST/apps/releases/<raw value>-1.2.0.zip.
Release validRelease(AppID app = AppID::lettrova,
                     const std::string& host = ReleaseTrust::builtIn().host);

} // namespace tesmo::test
