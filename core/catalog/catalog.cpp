/*
 * Turns the bytes of a signed update catalog into a Catalog, or throws a LauncherError naming the
 * rule that was broken. Checks run from the outside in: size, envelope, signature, then the rules
 * for the catalog, its releases and their deltas. The rule functions share one convention: they
 * return nothing when all is well, else the text of the first broken rule. A broken delta does not
 * refuse the catalog; it costs that release its deltas and leaves the full archive. Releases and
 * deltas go through the same address check, which can also be called by itself.
 */
#include "catalog/catalog.h"

#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "platform/base64.h"
#include "platform/characters.h"
#include "platform/ed25519.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/own_files.h"
#include "platform/uri_reference.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>

namespace tesmo {

namespace {

// In seconds: 60 days, or 5,184,000.
constexpr std::int64_t maximumLifetime = 60 * 86'400;
constexpr std::size_t maximumReleases = 3;
// Both text limits count grapheme clusters, not bytes, so an accented letter counts once however
// it is encoded.
constexpr std::size_t maximumLabelCharacters = 64;
constexpr std::size_t maximumNotesCharacters = 4'096;
// 1,073,741,824 bytes, for a full archive and for a delta alike. The shift is done in 64 bits.
constexpr std::int64_t maximumArchiveBytes = std::int64_t{1} << 30;
// The closing slash matters: without it a path such as "/apps/releases-old/a.zip" would pass the
// prefix test.
constexpr std::string_view releaseArea = "/apps/releases/";

// This text and the three after it are the general message, the first argument of LauncherError;
// the exact rule that was broken goes in the second.
std::string tooLarge() {
    return localized("Catalog", "The update catalog is too large.");
}

std::string signatureRejected() {
    return localized("Catalog", "Update signature rejected. Installed apps were kept.");
}

std::string catalogRefused() {
    return localized("Catalog",
                     "This catalog is expired, older than a trusted catalog, or invalid.");
}

std::string releaseRefused() {
    return localized("Catalog", "Invalid app release metadata.");
}

// Exactly 64 ASCII hexadecimal digits. Each ASCII digit or letter is a grapheme cluster of
// its own, so checking bytes is checking characters: a full-width digit or a digit with a
// combining mark brings non-ASCII bytes and fails.
bool isDigest(std::string_view text) {
    // The length is tested as well because all_of alone would accept a short or empty text. Both
    // letter cases pass, and the digest keeps the case it was written in.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

bool isArchitecture(const std::string& name) {
    return name == "arm64" || name == "x86_64";
}

std::string number(std::int64_t value) {
    return std::to_string(value);
}

// later - earlier, or the largest span when that does not fit: any instant may be written.
std::int64_t distance(std::int64_t later, std::int64_t earlier) {
    std::int64_t result = 0;
    // Both callers pass the later instant first, so an overflow can only be upward and the largest
    // value is the right end to stop at.
    return __builtin_sub_overflow(later, earlier, &result)
               ? std::numeric_limits<std::int64_t>::max()
               : result;
}

// A span of seconds in the words a maker reads: whole days when it is whole days.
std::string span(std::int64_t seconds) {
    constexpr std::int64_t day = 86'400;
    // 172,800 gives "2 days", while 90,000 is no whole number of days and is told in seconds. Zero
    // is kept out because its remainder is zero too and it would read as days.
    if (seconds != 0 && seconds % day == 0) {
        // Beyond what a count holds, the number is told as it is.
        if (seconds / day > INT_MAX) {
            return filled(localized("Catalog", "%1 days"), {number(seconds / day)});
        }
        const auto days = static_cast<int>(seconds / day);
        return days == 1 ? localized("Catalog", "%n day", nullptr, days)
                         : localized("Catalog", "%n days", nullptr, days);
    }
    if (seconds > INT_MAX) {
        return filled(localized("Catalog", "%1 seconds"), {number(seconds)});
    }
    const auto count = static_cast<int>(seconds);
    return count == 1 ? localized("Catalog", "%n second", nullptr, count)
                      : localized("Catalog", "%n seconds", nullptr, count);
}

// The text rule of one field: "version longer than 64 characters".
std::optional<std::string> characterRule(const char* name, const std::string& text,
                                         std::size_t limit) {
    // The limit itself is allowed: with a limit of 64, a text of 64 clusters passes and one of 65
    // is refused.
    const std::size_t count = graphemeCount(text, limit);
    if (count <= limit) {
        return std::nullopt;
    }
    return filled(localized("Catalog", "%1 longer than %2 characters"),
                  {name, std::to_string(limit)});
}

// Which release rule the release breaks, in the launcher's order, or nothing.
std::optional<std::string> releaseRefusal(const Release& release, std::string_view host) {
    // deltasRefusal relies on this lower bound: it subtracts 1 from the build, which cannot
    // overflow once the build is at least 1.
    if (release.build < 1) {
        return filled(localized("Catalog", "build %1, at least 1"), {number(release.build)});
    }
    if (auto broken = characterRule("version", release.version, maximumLabelCharacters)) {
        return broken;
    }
    if (auto broken = characterRule("source", release.source, maximumLabelCharacters)) {
        return broken;
    }
    if (auto broken = characterRule("notes", release.notes, maximumNotesCharacters)) {
        return broken;
    }
    if (release.bytes < 1 || release.bytes > maximumArchiveBytes) {
        return filled(localized("Catalog", "bytes %1, expected 1 to %2"),
                      {number(release.bytes), number(maximumArchiveBytes)});
    }
    if (!isDigest(release.sha256)) {
        return localized("Catalog", "sha256 is not 64 hexadecimal digits");
    }
    if (auto broken = Catalog::releaseURLRefusal(release.url, host)) {
        return broken;
    }
    // An empty list needs its own test, since the loop below would find nothing wrong with it.
    if (release.architectures.empty()) {
        return localized("Catalog", "architectures is empty, expected arm64 or x86_64");
    }
    for (const std::string& name : release.architectures) {
        if (!isArchitecture(name)) {
            return filled(localized("Catalog", "architecture \"%1\", expected arm64 or x86_64"),
                          {name});
        }
    }
    return std::nullopt;
}

// Which rule the release's deltas break, or nothing: each delta under the archive's rules for
// its address, size and digest, from an earlier build, one per build.
std::optional<std::string> deltasRefusal(const Release& release, std::string_view host) {
    for (std::size_t i = 0; i < release.deltas.size(); ++i) {
        const ReleaseDelta& delta = release.deltas[i];
        // Puts the delta's build in front of a rule, as in "delta from build 7: given twice", so
        // that the log tells which delta was at fault.
        const auto which = [&delta](const std::string& rule) {
            return filled(localized("Catalog", "delta from build %1: %2"),
                          {number(delta.fromBuild), rule});
        };
        // A release of build 12 takes deltas from builds 1 to 11. A release of build 1 can have
        // none, as no earlier build exists.
        if (delta.fromBuild < 1 || delta.fromBuild >= release.build) {
            return which(filled(localized("Catalog", "expected a build from 1 to %1"),
                                {number(release.build - 1)}));
        }
        // Looking back at the deltas before this one is enough to find each pair. With one delta
        // per build, the first match in Release::deltaFrom is the sole match.
        for (std::size_t j = 0; j < i; ++j) {
            if (release.deltas[j].fromBuild == delta.fromBuild) {
                return which(localized("Catalog", "given twice"));
            }
        }
        if (delta.bytes < 1 || delta.bytes > maximumArchiveBytes) {
            return which(filled(localized("Catalog", "bytes %1, expected 1 to %2"),
                                {number(delta.bytes), number(maximumArchiveBytes)}));
        }
        if (!isDigest(delta.sha256)) {
            return which(localized("Catalog", "sha256 is not 64 hexadecimal digits"));
        }
        if (auto broken = Catalog::releaseURLRefusal(delta.url, host)) {
            return which(*broken);
        }
    }
    return std::nullopt;
}

void logDroppedDeltas(AppID app, std::string_view reason) {
    logLine("the catalog's deltas of " + app.rawValue() +
            " were dropped, its full archive stays: " + std::string(reason));
}

// Which catalog rule the catalog breaks, in the launcher's order, or nothing.
std::optional<std::string> catalogRefusal(const Catalog& catalog, std::int64_t seconds,
                                          std::int64_t minimum) {
    if (catalog.schema != 1) {
        return filled(localized("Catalog", "schema %1, expected 1"), {number(catalog.schema)});
    }
    // An equal revision passes, so the catalog that set the minimum can be read again: with a
    // minimum of 7, revision 7 is accepted and 6 is refused.
    if (catalog.revision < minimum) {
        return filled(localized("Catalog", "revision %1 is older than the trusted revision %2"),
                      {number(catalog.revision), number(minimum)});
    }
    // The second of expiry already counts as expired. It has a text of its own, so span is not
    // asked to word a length of zero here.
    if (catalog.expires <= seconds) {
        return catalog.expires == seconds ? localized("Catalog", "expired this second")
                                          : filled(localized("Catalog", "expired %1 ago"),
                                                   {span(distance(seconds, catalog.expires))});
    }
    // Exactly 60 days ahead is still accepted.
    if (catalog.expires > seconds + maximumLifetime) {
        // Read in days, as the limit is: a part of a day counts as a day begun.
        const std::int64_t ahead = distance(catalog.expires, seconds);
        // One second over the limit gives 5,184,001, which is 60 whole days and a remainder, so
        // 61. Rounded down, the message would say 60 days, at most 60, and seem to contradict
        // itself.
        const std::int64_t days = ahead / 86'400 + (ahead % 86'400 != 0 ? 1 : 0);
        const std::string most = number(maximumLifetime / 86'400);
        if (days > INT_MAX) {
            return filled(localized("Catalog", "expires in %1 days, at most %2"),
                          {number(days), most});
        }
        // The count is a plain name: the translation tools read no cast in its place.
        const auto count = static_cast<int>(days);
        return filled(localized("Catalog", "expires in %n days, at most %1", nullptr, count),
                      {most});
    }
    // This test has to come before the search for duplicates, whose wording relies on there being
    // at most three releases.
    if (catalog.releases.size() > maximumReleases) {
        // The catalog's size bounds the count of its releases far below the largest count.
        const auto count = static_cast<int>(catalog.releases.size());
        return filled(localized("Catalog", "%n releases, at most %1", nullptr, count),
                      {std::to_string(maximumReleases)});
    }
    for (std::size_t i = 0; i < catalog.releases.size(); ++i) {
        const AppID app = catalog.releases[i].app;
        const auto count = std::count_if(catalog.releases.begin(), catalog.releases.end(),
                                         [app](const Release& other) { return other.app == app; });
        // The release counts itself, so 1 means no duplicate. With at most three releases in the
        // list, a greater count is 2 or 3, and the two texts below cover both.
        if (count > 1) {
            return filled(count == 2 ? localized("Catalog", "two releases of %1")
                                     : localized("Catalog", "three releases of %1"),
                          {app.rawValue()});
        }
    }
    return std::nullopt;
}

// The port's digits name 443; leading zeros do not change the number.
bool isPort443(std::string_view digits) {
    // "0443" is cut to "443" and accepted, while "4430" differs and is refused. A port of zeros
    // alone has no other digit to find and is refused by the npos test.
    const std::size_t first = digits.find_first_not_of('0');
    return first != std::string_view::npos && digits.substr(first) == "443";
}

// Walks the path from slash to slash and compares whole components: "/apps/releases/../a.zip" is
// caught, but a name like "a..b.zip" is not. The last component has no slash after it; substr then
// takes the rest of the path, so a closing ".." is found as well.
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

// The minimum is the lowest revision still accepted, and now decides about expiry; both come from
// the caller. The order of the steps matters: nothing inside the payload is parsed before its
// signature has been verified.
Catalog Catalog::verify(std::string_view data, const CatalogKeys& keys,
                        std::chrono::system_clock::time_point now, std::int64_t minimum,
                        std::string_view host) {
    // Tested before anything is parsed, so the size of the input bounds the work of all later
    // steps.
    if (data.size() > maximumSize) {
        throw LauncherError(tooLarge(),
                            filled(localized("Catalog", "%1 bytes, at most %2"),
                                   {std::to_string(data.size()), std::to_string(maximumSize)}));
    }
    const Envelope envelope = readEnvelope(data);
    // The signature covers the decoded bytes of the payload, not their Base64 text, so both fields
    // are decoded before any key is tried.
    const auto payload = decodeBase64(envelope.payload);
    const auto signature = decodeBase64(envelope.signature);
    if (!payload || !signature) {
        throw LauncherError(signatureRejected(),
                            !payload
                                ? localized("Catalog", "the payload is not standard Base64")
                                : localized("Catalog", "the signature is not standard Base64"));
    }
    // A key that is not usable verifies nothing; the others may still accept the catalog.
    const bool signedByTrustedKey =
        std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
            const auto publicKey = decodeBase64(key);
            // An Ed25519 public key is 32 bytes long. A key that fails to decode or has another
            // length is passed over, and the search ends at the first key that verifies.
            return publicKey && publicKey->size() == 32 &&
                   verifyEd25519(*publicKey, *signature, *payload);
        });
    // An empty list of keys ends here too, because any_of is false when there is nothing to test.
    if (!signedByTrustedKey) {
        std::string trusted;
        for (const std::string& key : keys) {
            trusted += (trusted.empty() ? "" : ", ") + key;
        }
        throw LauncherError(
            signatureRejected(),
            keys.size() == 1
                ? filled(localized("Catalog", "the signature does not verify with the key %1"),
                         {trusted})
                : filled(localized("Catalog", "the signature verifies with none of the keys %1"),
                         {trusted}));
    }
    // Only the bytes whose signature was just tested are read.
    std::vector<DroppedDeltas> dropped;
    // Deltas that could not be read are collected in dropped instead of failing the catalog. They
    // are logged further down, after the catalog and its releases have passed, so a refused
    // catalog leaves no such lines in the log.
    Catalog catalog = readCatalog(*payload, &dropped);

    // duration_cast truncates toward zero, which drops the fraction of a second.
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // The rules for the whole catalog come first, so an expired or outdated one is reported as
    // that and not by a fault in one of its releases.
    if (auto broken = catalogRefusal(catalog, seconds, minimum)) {
        throw LauncherError(catalogRefused(), *broken);
    }
    for (const Release& release : catalog.releases) {
        // One bad release refuses the whole catalog, with a detail such as "launcher: build 0, at
        // least 1". All releases are checked before any delta, since the delta rules need a valid
        // build.
        if (auto broken = releaseRefusal(release, host)) {
            throw LauncherError(releaseRefused(), filled(localized("Catalog", "%1: %2"),
                                                         {release.app.rawValue(), *broken}));
        }
    }
    for (const DroppedDeltas& unreadable : dropped) {
        logDroppedDeltas(unreadable.app, unreadable.reason);
    }
    for (Release& release : catalog.releases) {
        if (auto broken = deltasRefusal(release, host)) {
            logDroppedDeltas(release.app, *broken);
            // One broken delta removes all deltas of its release. deltaFrom then finds none, and
            // downloadBytes gives the size of the full archive.
            release.deltas.clear();
        }
    }
    return catalog;
}

// The result points into this release's own deltas, so it must not be used after the release is
// gone or its deltas have changed. Null means that no delta starts from the installed build.
const ReleaseDelta* Release::deltaFrom(std::int64_t installedBuild) const {
    const auto found = std::find_if(deltas.begin(), deltas.end(), [&](const ReleaseDelta& delta) {
        return delta.fromBuild == installedBuild;
    });
    return found == deltas.end() ? nullptr : &*found;
}

// Without an installed build the full archive is counted. Given an archive of 900 bytes and one
// delta of 100 from build 4, build 4 gives 100, while build 3 or no build gives 900.
std::int64_t Release::downloadBytes(std::optional<std::int64_t> installedBuild) const {
    const ReleaseDelta* delta = installedBuild ? deltaFrom(*installedBuild) : nullptr;
    return delta != nullptr ? delta->bytes : bytes;
}

bool Catalog::safeReleaseURL(std::string_view url) {
    return safeReleaseURL(url, ReleaseTrust::builtIn().host);
}

bool Catalog::safeReleaseURL(std::string_view url, std::string_view host) {
    return !releaseURLRefusal(url, host);
}

std::optional<std::string> Catalog::releaseURLRefusal(std::string_view url) {
    return releaseURLRefusal(url, ReleaseTrust::builtIn().host);
}

// Returns the first rule the address breaks. The parts are checked one by one after parsing, so
// text that merely contains the right host somewhere does not pass.
std::optional<std::string> Catalog::releaseURLRefusal(std::string_view url, std::string_view host) {
    const auto uri = URIReference::parse(url);
    if (!uri) {
        return filled(localized("Catalog", "\"%1\" is not an address"), {url});
    }
    // An address without a scheme also differs from "https" and lands here, which is why the
    // message has two forms.
    if (uri->scheme != "https") {
        return uri->scheme
                   ? filled(localized("Catalog", "scheme %1, expected https"), {*uri->scheme})
                   : localized("Catalog", "scheme (none), expected https");
    }
    if (!uri->host || uri->host->empty()) {
        return filled(localized("Catalog", "no host, expected %1"), {host});
    }
    // The whole host has to be equal; a subdomain of the expected host is refused.
    if (*uri->host != host) {
        return filled(localized("Catalog", "host %1, expected %2"), {*uri->host, host});
    }
    // An empty port is no port (RFC 3986, section 6.2.3).
    if (uri->port && !uri->port->empty() && !isPort443(*uri->port)) {
        return filled(localized("Catalog", "port %1, expected none or 443"), {*uri->port});
    }
    // Any user information, even an empty one, names a user.
    if (uri->userInfo) {
        return localized("Catalog", "a user name, expected none");
    }
    // This and the query test ask whether the part is present, not whether it holds text.
    if (uri->fragment) {
        return filled(localized("Catalog", "a fragment #%1, expected none"), {*uri->fragment});
    }
    if (uri->query) {
        return filled(localized("Catalog", "a query ?%1, expected none"), {*uri->query});
    }
    std::string_view path = uri->path;
    // One closing slash is left out of the prefix test, so the bare "/apps/releases/" becomes
    // "/apps/releases" and is refused: something must be named below the area. The view alone is
    // shortened; the messages show the path in full.
    if (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    if (!path.starts_with(releaseArea)) {
        return filled(localized("Catalog", "path %1, expected a path under %2"),
                      {uri->path, releaseArea});
    }
    // The prefix test cannot replace this one: "/apps/releases/../a.zip" begins correctly and
    // still leads out of the area.
    if (hasParentComponent(uri->path)) {
        return filled(localized("Catalog", "path %1 holds a \"..\" component"), {uri->path});
    }
    // The search covers the address as it was given, not the parsed path, so ".." written as
    // "%2e%2e" is refused as well.
    if (url.find('%') != std::string_view::npos) {
        return localized("Catalog", "a percent-escape in the address, expected none");
    }
    return std::nullopt;
}

} // namespace tesmo
