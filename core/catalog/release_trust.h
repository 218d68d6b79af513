#pragma once

#include <string>

namespace tesmo {

// The trust anchors of one build. The program uses builtIn(); tests and the maker's
// tool pass their own values to the operations that take them.
struct ReleaseTrust {
    std::string host;        // the release host: catalog, release archives, apps page
    std::string publicKey;   // standard Base64 of the 32-byte Ed25519 catalog key
    std::string certificate; // SHA-1 of the code-signing leaf certificate, 40 upper-case hex

    // "https://" + host + "/apps/updates/catalog.json"
    std::string catalogURL() const;

    static const ReleaseTrust& builtIn();
};

} // namespace tesmo
