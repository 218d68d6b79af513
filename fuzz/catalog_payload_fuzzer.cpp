// The readers behind the signature: the input is a catalog payload, which is read directly
// and, when it reads, signed with the throwaway key and verified, so that the catalog and
// release rules see every document the reader accepts. The same bytes also go through the
// envelope reader, the Base64 decoder and the address rule.
#include "fuzz_support.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "platform/base64.h"
#include "platform/json_reader.h"
#include "platform/launcher_error.h"

#include <cstddef>
#include <cstdint>

using namespace tesmo;

namespace {

void readAsEnvelope(std::string_view text) {
    try {
        const Envelope envelope = readEnvelope(text);
        // Writing what was read and reading it again gives the same envelope.
        if (readEnvelope(toJson(envelope).dump()) != envelope) {
            __builtin_trap();
        }
    } catch (const JsonReadError&) {
    }
}

void decodeAsBase64(std::string_view text) {
    // Only the canonical form decodes, so decoding and encoding again gives the same text.
    if (const auto bytes = decodeBase64(text); bytes && encodeBase64(*bytes) != text) {
        __builtin_trap();
    }
}

void verifyAsPayload(std::string_view payload) {
    try {
        const Catalog read = readCatalog(payload);
        // Writing what was read and reading it again gives the same catalog.
        if (readCatalog(toJson(read).dump()) != read) {
            __builtin_trap();
        }
    } catch (const JsonReadError&) {
        return;
    }
    static const std::string key = fuzz::catalogPublicKey();
    const std::string document = signedEnvelope(payload, fuzz::catalogKey());
    if (document.size() > Catalog::maximumSize) {
        return;
    }
    try {
        const Catalog catalog =
            Catalog::verify(document, key, fuzz::catalogNow(), 0, fuzz::releaseHost);
        if (catalog != readCatalog(payload)) {
            __builtin_trap();
        }
    } catch (const LauncherError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAsEnvelope(text);
    decodeAsBase64(text);
    Catalog::safeReleaseURL(text, fuzz::releaseHost);
    verifyAsPayload(text);
    return 0;
}
