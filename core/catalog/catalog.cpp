#include "catalog/catalog.h"

#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/grapheme_count.h"
#include "platform/launcher_error.h"
#include "platform/uri_reference.h"

#include <algorithm>
#include <unordered_set>

namespace tesmo {

namespace {

constexpr std::int64_t maximumLifetime = 60 * 86'400;
constexpr std::size_t maximumReleases = 3;
constexpr std::size_t maximumLabelCharacters = 64;
constexpr std::size_t maximumNotesCharacters = 4'096;
constexpr std::int64_t maximumArchiveBytes = std::int64_t{1} << 30;
constexpr std::string_view releaseArea = "/apps/releases/";

const char* const tooLarge = "The update catalog is too large.";
const char* const signatureRejected = "Update signature rejected. Installed apps were kept.";
const char* const catalogRefused =
    "This catalog is expired, older than a trusted catalog, or invalid.";
const char* const releaseRefused = "Invalid app release metadata.";

// Exactly 64 ASCII hexadecimal digits. Each ASCII digit or letter is a grapheme cluster of
// its own, so checking bytes is checking characters: a full-width digit or a digit with a
// combining mark brings non-ASCII bytes and fails.
bool isDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

bool isArchitecture(const std::string& name) {
    return name == "arm64" || name == "x86_64";
}

bool releaseHolds(const Release& release, std::string_view host) {
    return release.build >= 1 && fitsInCharacters(release.version, maximumLabelCharacters) &&
           fitsInCharacters(release.source, maximumLabelCharacters) &&
           fitsInCharacters(release.notes, maximumNotesCharacters) && release.bytes >= 1 &&
           release.bytes <= maximumArchiveBytes && isDigest(release.sha256) &&
           Catalog::safeReleaseURL(release.url, host) && !release.architectures.empty() &&
           std::all_of(release.architectures.begin(), release.architectures.end(), isArchitecture);
}

bool catalogHolds(const Catalog& catalog, std::int64_t seconds, std::int64_t minimum) {
    std::unordered_set<AppID> apps;
    for (const Release& release : catalog.releases) {
        apps.insert(release.app);
    }
    return catalog.schema == 1 && catalog.revision >= minimum && catalog.expires > seconds &&
           catalog.expires <= seconds + maximumLifetime &&
           catalog.releases.size() <= maximumReleases && apps.size() == catalog.releases.size();
}

// The port's digits name 443; leading zeros do not change the number.
bool isPort443(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first != std::string_view::npos && digits.substr(first) == "443";
}

bool hasParentComponent(std::string_view path) {
    while (true) {
        const std::size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        path.remove_prefix(slash + 1);
    }
}

} // namespace

Catalog Catalog::verify(std::string_view data, const CatalogKeys& keys,
                        std::chrono::system_clock::time_point now, std::int64_t minimum) {
    return verify(data, keys, now, minimum, ReleaseTrust::builtIn().host);
}

Catalog Catalog::verify(std::string_view data, const CatalogKeys& keys,
                        std::chrono::system_clock::time_point now, std::int64_t minimum,
                        std::string_view host) {
    if (data.size() > maximumSize) {
        throw LauncherError(tooLarge);
    }
    const Envelope envelope = readEnvelope(data);
    const auto payload = decodeBase64(envelope.payload);
    const auto signature = decodeBase64(envelope.signature);
    // A key that is not usable verifies nothing; the others may still accept the catalog.
    const bool signedByTrustedKey =
        payload && signature && std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            const auto publicKey = decodeBase64(key);
            return publicKey && verifyEd25519(*publicKey, *signature, *payload);
        });
    if (!signedByTrustedKey) {
        throw LauncherError(signatureRejected);
    }
    // Only the bytes whose signature was just tested are read.
    Catalog catalog = readCatalog(*payload);

    // duration_cast truncates toward zero, which drops the fraction of a second.
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    if (!catalogHolds(catalog, seconds, minimum)) {
        throw LauncherError(catalogRefused);
    }
    for (const Release& release : catalog.releases) {
        if (!releaseHolds(release, host)) {
            throw LauncherError(releaseRefused);
        }
    }
    return catalog;
}

bool Catalog::safeReleaseURL(std::string_view url) {
    return safeReleaseURL(url, ReleaseTrust::builtIn().host);
}

bool Catalog::safeReleaseURL(std::string_view url, std::string_view host) {
    const auto uri = URIReference::parse(url);
    if (!uri || uri->scheme != "https") {
        return false;
    }
    if (!uri->host || uri->host->empty() || *uri->host != host) {
        return false;
    }
    // An empty port is no port (RFC 3986, section 6.2.3).
    if (uri->port && !uri->port->empty() && !isPort443(*uri->port)) {
        return false;
    }
    // Any user information, even an empty one, names a user.
    if (uri->userInfo || uri->fragment || uri->query) {
        return false;
    }
    std::string_view path = uri->path;
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    if (!path.starts_with(releaseArea) || hasParentComponent(uri->path)) {
        return false;
    }
    return url.find('%') == std::string_view::npos;
}

} // namespace tesmo
