#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "platform/base64.h"
#include "platform/decimal.h"
#include "platform/ed25519.h"
#include "platform/json_reader.h"
#include "platform/read_file.h"

#include <limits>

namespace tesmo::tool {

std::int64_t parseWholeNumber(const std::string& text, const std::string& option) {
    const std::optional<std::int64_t> value = parseDecimal(text, PlusSign::refused);
    if (!value) {
        throw UsageError(option + " takes a whole number: " + text);
    }
    return *value;
}

std::int64_t secondsSince1970(std::chrono::system_clock::time_point now) {
    return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
}

std::string payloadText(const Catalog& catalog) {
    return toJson(catalog).dump(2) + "\n";
}

void checkAsTheLauncherDoes(const Catalog& catalog, std::chrono::system_clock::time_point now) {
    // The launcher's own verification with a key made for this check alone: every catalog
    // and release rule applies in the launcher's order and refuses with its message, the
    // size limit included (a signature is as long under any key).
    const Ed25519PrivateKey key = Ed25519PrivateKey::generate();
    Catalog::verify(signedEnvelope(payloadText(catalog), key), encodeBase64(key.publicKey()), now,
                    0);
}

int catalogPayloadCommand(Arguments& arguments) {
    const std::int64_t revision =
        parseWholeNumber(arguments.requiredOption("--revision"), "--revision");
    const std::int64_t days =
        parseWholeNumber(arguments.requiredOption("--expires-in-days"), "--expires-in-days");
    const std::string out = arguments.requiredOption("--out");
    std::vector<std::string> entries;
    entries.push_back(arguments.positional("ENTRY.json"));
    while (true) {
        try {
            entries.push_back(arguments.positional("ENTRY.json"));
        } catch (const UsageError&) {
            break;
        }
    }
    arguments.finish();
    // Far beyond the 60 days the launcher accepts, yet safe to multiply and add.
    if (days < -36'500 || days > 36'500) {
        throw UsageError("--expires-in-days is out of range: " + std::to_string(days));
    }

    const auto now = std::chrono::system_clock::now();
    Catalog catalog{1, revision, secondsSince1970(now) + days * 86'400, {}};
    for (const std::string& entry : entries) {
        // A release is one member of a catalog, so a catalog's limit bounds it too.
        catalog.releases.push_back(
            readRelease(parseJson(readAtMost(entry, Catalog::maximumSize + 1)), ""));
    }
    checkAsTheLauncherDoes(catalog, now);
    writeNewFile(out, payloadText(catalog), 0644);
    return 0;
}

} // namespace tesmo::tool
