// Whole catalog documents, as the launcher receives them from the network, through the
// verification it runs on them: size, envelope, Base64, Ed25519, then the catalog and
// release rules. The seeds are signed with the throwaway key, so mutations of the envelope
// and of well-signed documents are both explored.
#include "fuzz_support.h"

#include "catalog/catalog.h"
#include "platform/json_reader.h"
#include "platform/launcher_error.h"

#include <cstddef>
#include <cstdint>

using namespace tesmo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string key = fuzz::catalogPublicKey();
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    try {
        const Catalog catalog =
            Catalog::verify(document, key, fuzz::catalogNow(), 0, fuzz::releaseHost);
        // What verification promises about every catalog it lets through.
        if (catalog.schema != 1 || catalog.releases.size() > 3 ||
            catalog.expires <= fuzz::catalogNowSeconds) {
            __builtin_trap();
        }
        for (const Release& release : catalog.releases) {
            if (!Catalog::safeReleaseURL(release.url, fuzz::releaseHost)) {
                __builtin_trap();
            }
        }
    } catch (const LauncherError&) {
    } catch (const JsonReadError&) {
    }
    // Any other exception escapes and is reported: verification throws only these two.
    return 0;
}
