#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace tesmo {

// The catalog public keys that a build trusts, each the standard Base64 of a 32-byte
// Ed25519 key. A catalog is accepted when its one signature verifies under any of them, so
// a maker can move to a new signing key while builds that know only the old one still
// update. A single key converts implicitly: most callers trust exactly one.
class CatalogKeys {
public:
    CatalogKeys() = default;
    CatalogKeys(std::string key) : m_keys{std::move(key)} {}
    CatalogKeys(std::initializer_list<std::string> keys) : m_keys(keys) {}
    explicit CatalogKeys(std::vector<std::string> keys) : m_keys(std::move(keys)) {}

    const std::vector<std::string>& all() const { return m_keys; }
    auto begin() const { return m_keys.begin(); }
    auto end() const { return m_keys.end(); }
    std::size_t size() const { return m_keys.size(); }

    friend bool operator==(const CatalogKeys&, const CatalogKeys&) = default;

private:
    std::vector<std::string> m_keys;
};

// The trust anchors of one build. The program uses builtIn(); tests and the maker's
// tool pass their own values to the operations that take them.
struct ReleaseTrust {
    std::string host;        // the release host: catalog, release archives, apps page
    CatalogKeys publicKeys;  // the catalog keys, one to four
    std::string certificate; // SHA-1 of the code-signing leaf certificate, 40 upper-case hex

    // "https://" + host + "/apps/updates/catalog.json"
    std::string catalogURL() const;

    static const ReleaseTrust& builtIn();
};

} // namespace tesmo
