/*
 * Makes catalog documents for tests. Releases pass through makePayload, which gives JSON text, and
 * CatalogSigner::sign wraps that text in an envelope made with the signer's key. A checker needs
 * publicKey from the same CatalogSigner, since each one generates its own key.
 */
#include "catalog_fixture.h"

#include "catalog/catalog_format.h"
#include "platform/base64.h"

namespace tesmo::test {

std::string CatalogSigner::publicKey() const {
    return encodeBase64(m_key.publicKey());
}

std::string CatalogSigner::sign(std::string_view payload) const {
    return signedEnvelope(payload, m_key);
}

std::string CatalogSigner::catalog(const std::vector<Release>& releases, std::int64_t revision,
                                   std::int64_t expires) const {
    // Neither number is checked here, so a test can ask for an expiry that has already passed.
    return sign(makePayload(releases, revision, expires));
}

std::string makePayload(const std::vector<Release>& releases, std::int64_t revision,
                        std::int64_t expires, std::int64_t schema) {
    return toJson(Catalog{schema, revision, expires, releases}).dump();
}

Release validRelease(AppID app, const std::string& host) {
    Release release;
    release.app = app;
    release.version = "1.2.0";
    release.build = 7;
    release.source = "tesmo CI";
    // The version is spelled out again, so changing release.version afterwards leaves this address
    // at 1.2.0.
    release.url = "https://" + host + "/apps/releases/" + app.rawValue() + "-1.2.0.zip";
    release.sha256 = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    release.bytes = 4096;
    release.minimumOS = 14;
    release.architectures = {"arm64", "x86_64"};
    release.notes = "Faster start-up.";
    return release;
}

} // namespace tesmo::test
