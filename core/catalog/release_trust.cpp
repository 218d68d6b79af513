/*
 * Holds the process-wide trust values and derives the catalog address from the host.
 */
#include "catalog/release_trust.h"

#include "release_trust_values.h"

namespace tesmo {

std::string ReleaseTrust::catalogURL() const {
    return "https://" + host + "/apps/updates/catalog.json";
}

const ReleaseTrust& ReleaseTrust::builtIn() {
    // Initialised once, on first call, even with concurrent callers.
    static const ReleaseTrust trust{
        TESMO_RELEASE_HOST, {TESMO_CATALOG_PUBLIC_KEYS}, TESMO_SIGNING_CERTIFICATE};
    return trust;
}

} // namespace tesmo
