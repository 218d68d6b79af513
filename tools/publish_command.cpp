#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "installer/installer.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/launcher_error.h"
#include "platform/read_file.h"
#include "platform/remove_tree.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/system_info.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

namespace {

// A PEM key or certificate is a few kilobytes; a longer file is not one.
constexpr std::size_t maximumPemSize = 1024 * 1024;
const char* const catalogRefused =
    "This catalog is expired, older than a trusted catalog, or invalid.";

// Where everything is made before anything reaches the site: a private folder beside it, on
// the same file system, so that finished archives are renamed into the site, never copied.
std::filesystem::path makeWorkFolder(const std::filesystem::path& site) {
    std::string pattern = (site.parent_path() / ".tesmo-publish-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throwSystemError(FileOperation::createFolder, pattern);
    }
    return pattern;
}

struct Bundle {
    std::filesystem::path path;
    AppID app;
};

// The app a bundle folder is the release of, by its folder name as archives carry it.
AppID appOfBundle(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    for (const AppID app : AppID::allCases) {
        if (app.fileName() == name) {
            return app;
        }
    }
    std::string names;
    for (const AppID app : AppID::allCases) {
        names += (names.empty() ? "\"" : ", \"") + app.fileName() + "\"";
    }
    throw UsageError("a bundle folder is named " + names + ": " + path.string());
}

// The archive's name in the release area: the app, its version where the version is plain
// enough for an address and a file name, and its build, which names each release once.
std::string archiveName(const Release& release) {
    const std::string& version = release.version;
    const bool plain =
        !version.empty() && version.size() <= 32 && version.front() != '.' &&
        version.find("..") == std::string::npos &&
        version.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                  "abcdefghijklmnopqrstuvwxyz._-") == std::string::npos;
    return release.app.rawValue() + (plain ? "-" + version : "") + "-" +
           std::to_string(release.build) + ".zip";
}

std::string readRegularFile(const std::filesystem::path& path, std::size_t limit) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        throwSystemError(FileOperation::readStatus, path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw std::runtime_error(path.string() + " is not a plain file; nothing was published.");
    }
    return readAtMost(path, limit);
}

// The catalog the site serves now, checked as the launcher checks it: signed under a key the
// build trusts (or the key this run signs with), every catalog and release rule. Its expiry
// is judged at an instant before it, so that a site left alone for longer than a catalog
// lives can still be published to; its releases carry over only when they were valid.
std::optional<Catalog> currentCatalog(const std::filesystem::path& path, const CatalogKeys& keys,
                                      std::chrono::system_clock::time_point now) {
    if (!somethingAt(path)) {
        return std::nullopt;
    }
    const std::string document = readRegularFile(path, Catalog::maximumSize + 1);
    // The signature is tested first in verify; this reading only finds the instant to judge at.
    std::chrono::system_clock::time_point judged = now;
    try {
        const std::optional<std::string> payload = decodeBase64(readEnvelope(document).payload);
        const Catalog claimed = readCatalog(payload.value_or(""));
        const auto lastCurrent = std::chrono::system_clock::time_point(
            std::chrono::seconds(std::clamp<std::int64_t>(claimed.expires, 1, 1LL << 40) - 1));
        judged = std::min(now, lastCurrent);
    } catch (const std::exception&) {
        // Unreadable: verify below refuses it with the launcher's own error.
    }
    return Catalog::verify(document, keys, judged, 0);
}

// Moves a finished file from the work folder into the site, never replacing anything there.
void moveInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return;
    }
    // A file system that cannot rename without replacing: a new link never replaces either.
    if ((errno == EINVAL || errno == ENOSYS) && ::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return;
    }
    throwSystemError(FileOperation::move, to);
}

void makeFolder(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        throwSystemError(FileOperation::createFolder, path);
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        throwSystemError(FileOperation::readStatus, path);
    }
    if (!S_ISDIR(status.st_mode)) {
        throw std::runtime_error(path.string() + " is not a folder; nothing was published.");
    }
}

} // namespace

int publishCommand(Arguments& arguments) {
    const std::string catalogKeyPath = arguments.requiredOption("--catalog-key");
    const std::int64_t days =
        parseWholeNumber(arguments.requiredOption("--expires-in-days"), "--expires-in-days");
    const std::optional<std::string> codesignKeyPath = arguments.option("--codesign-key");
    const std::optional<std::string> codesignCertificatePath = arguments.option("--codesign-cert");
    const std::optional<std::string> minimumOSText = arguments.option("--minimum-os");
    const std::string architectures =
        arguments.option("--arch").value_or(std::string(buildArchitecture()));
    std::map<std::string, std::string> notesFiles;
    while (const std::optional<std::string> notes = arguments.option("--notes")) {
        const std::size_t equals = notes->find('=');
        if (equals == std::string::npos || !AppID::fromRawValue(notes->substr(0, equals))) {
            throw UsageError("--notes takes APP=FILE, APP one of dovrelmail, lettrova-rell or "
                             "launcher: " +
                             *notes);
        }
        if (!notesFiles.emplace(notes->substr(0, equals), notes->substr(equals + 1)).second) {
            throw UsageError("--notes names " + notes->substr(0, equals) + " twice");
        }
    }
    std::filesystem::path site =
        std::filesystem::absolute(arguments.positional("SITE")).lexically_normal();
    // "site/" names the folder itself, whose parent holds the work folder.
    if (!site.has_filename()) {
        site = site.parent_path();
    }
    // Without a bundle, the site's releases are signed again under the next revision: a
    // catalog lives at most 60 days.
    std::vector<Bundle> bundles;
    while (true) {
        try {
            bundles.push_back({arguments.positional("BUNDLE"), AppID::dovrelMail});
        } catch (const UsageError&) {
            break;
        }
    }
    arguments.finish();
    if (codesignKeyPath.has_value() != codesignCertificatePath.has_value()) {
        throw UsageError("--codesign-key and --codesign-cert go together");
    }
    if (days < -36'500 || days > 36'500) {
        throw UsageError("--expires-in-days is out of range: " + std::to_string(days));
    }
    const std::int64_t minimumOS =
        minimumOSText ? parseWholeNumber(*minimumOSText, "--minimum-os") : 0;
    for (Bundle& bundle : bundles) {
        bundle.path = std::filesystem::absolute(bundle.path).lexically_normal();
        if (!bundle.path.has_filename()) {
            bundle.path = bundle.path.parent_path();
        }
        bundle.app = appOfBundle(bundle.path);
    }
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (bundles[i].app == bundles[j].app) {
                // Two releases of one app: the launcher refuses such a catalog.
                throw LauncherError(catalogRefused);
            }
        }
    }
    for (const auto& [raw, file] : notesFiles) {
        if (std::none_of(bundles.begin(), bundles.end(),
                         [&](const Bundle& bundle) { return bundle.app.rawValue() == raw; })) {
            throw UsageError("--notes names " + raw + ", whose bundle is not published");
        }
    }

    // The keys first: a wrong file is found before any work is done.
    const Ed25519PrivateKey catalogKey =
        Ed25519PrivateKey::fromPEM(readAtMost(catalogKeyPath, maximumPemSize));
    const std::string publicKey = encodeBase64(catalogKey.publicKey());
    std::vector<std::string> keys = ReleaseTrust::builtIn().publicKeys.all();
    if (std::find(keys.begin(), keys.end(), publicKey) == keys.end()) {
        keys.push_back(publicKey);
    }
    const CatalogKeys trusted(keys);
    std::string certificate = ReleaseTrust::builtIn().certificate;
    std::string codesignKeyPem;
    std::string codesignCertificatePem;
    if (codesignKeyPath) {
        codesignKeyPem = readAtMost(*codesignKeyPath, maximumPemSize);
        codesignCertificatePem = readAtMost(*codesignCertificatePath, maximumPemSize);
        certificate = codesign::certificateHash(codesignCertificatePem);
    }

    const auto now = std::chrono::system_clock::now();
    const std::filesystem::path releasesFolder = site / "apps/releases";
    const std::filesystem::path updatesFolder = site / "apps/updates";
    const std::filesystem::path catalogPath = updatesFolder / "catalog.json";
    const std::optional<Catalog> current = currentCatalog(catalogPath, trusted, now);
    if (bundles.empty() && !current) {
        throw UsageError("BUNDLE is required while SITE has no catalog");
    }
    if (current && current->revision == std::numeric_limits<std::int64_t>::max()) {
        throw LauncherError(catalogRefused);
    }

    // Everything is made and checked in the work folder; the site changes only at the end.
    const std::filesystem::path work = makeWorkFolder(site);
    const ScopeExit removeWork([&] { removeTree(work); });
    std::map<AppID::Case, Release> made;
    std::map<AppID::Case, std::filesystem::path> archives;
    for (const Bundle& bundle : bundles) {
        if (codesignKeyPath) {
            const std::string identifier =
                codesign::signBundle(bundle.path, codesignKeyPem, codesignCertificatePem);
            std::cout << "signed " << identifier << " with certificate " << certificate << '\n';
        }
        const std::filesystem::path staged = work / (bundle.app.rawValue() + ".zip");
        packageBundle(bundle.path, staged);

        Release release;
        release.app = bundle.app;
        release.minimumOS = minimumOS;
        release.architectures = splitArchitectures(architectures);
        if (const auto notes = notesFiles.find(bundle.app.rawValue()); notes != notesFiles.end()) {
            release.notes = readNotes(notes->second);
        }
        // The address is known once the archive's version and build are: read them first
        // with a placeholder name in the release area, then describe it under its own.
        release.url = "https://" + ReleaseTrust::builtIn().host + "/apps/releases/" +
                      bundle.app.rawValue() + ".zip";
        release = describeRelease(staged, release, certificate);
        release.url =
            "https://" + ReleaseTrust::builtIn().host + "/apps/releases/" + archiveName(release);
        made.emplace(bundle.app.value(), release);
        archives.emplace(bundle.app.value(), staged);
    }

    // The apps not named keep the release the site has now; all in the registry's order.
    Catalog catalog{
        1, current ? current->revision + 1 : 1, secondsSince1970(now) + days * 86'400, {}};
    for (const AppID app : AppID::allCases) {
        if (const auto release = made.find(app.value()); release != made.end()) {
            catalog.releases.push_back(release->second);
        } else if (current) {
            for (const Release& kept : current->releases) {
                if (kept.app == app) {
                    catalog.releases.push_back(kept);
                }
            }
        }
    }
    checkAsTheLauncherDoes(catalog, now);
    const std::string document = signedEnvelope(payloadText(catalog), catalogKey);
    Catalog::verify(document, trusted, now, current ? current->revision : 0);

    // An archive once published never changes: caches and users may hold it under its name.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;
    for (const auto& [app, release] : made) {
        const std::filesystem::path target = releasesFolder / archiveName(release);
        if (!somethingAt(target)) {
            moves.emplace_back(archives.at(app), target);
            continue;
        }
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            throwSystemError(FileOperation::readStatus, target);
        }
        if (!S_ISREG(status.st_mode) ||
            static_cast<std::int64_t>(status.st_size) != release.bytes ||
            Installer::digest(target) != release.sha256) {
            throw std::runtime_error(target.string() +
                                     " already exists with other bytes; a published archive never "
                                     "changes, so publish the app with a new build number. Nothing "
                                     "was published.");
        }
    }
    const std::filesystem::path stagedCatalog = work / "catalog.json";
    writeNewFile(stagedCatalog.string(), document, 0644);

    // Archives first, the catalog last: a catalog never names an archive that is not there.
    makeFolder(site);
    makeFolder(site / "apps");
    makeFolder(releasesFolder);
    makeFolder(updatesFolder);
    std::vector<std::filesystem::path> placed;
    try {
        for (const auto& [from, to] : moves) {
            moveInto(from, to);
            placed.push_back(to);
        }
        // One rename replaces the old catalog: a reader sees the old or the new, never a mix.
        const std::filesystem::path next = updatesFolder / (".catalog.json-" + newUUIDText());
        moveInto(stagedCatalog, next);
        if (::rename(next.c_str(), catalogPath.c_str()) != 0) {
            const int error = errno;
            ::unlink(next.c_str());
            errno = error;
            throwSystemError(FileOperation::move, catalogPath);
        }
    } catch (...) {
        // The archives this run added are named by no catalog yet.
        for (const std::filesystem::path& path : placed) {
            ::unlink(path.c_str());
        }
        throw;
    }

    // What the site now serves, checked as the launcher will check it.
    const Catalog published =
        Catalog::verify(readRegularFile(catalogPath, Catalog::maximumSize + 1), trusted, now,
                        current ? current->revision : 0);
    std::cout << "published " << catalogPath.string() << '\n';
    printCatalog(std::cout, published);
    std::cout << "key: " << publicKey << '\n';
    if (codesignKeyPath) {
        warnIfUntrustedCertificate(certificate);
    }
    warnIfUntrustedCatalogKey(publicKey);
    return 0;
}

} // namespace tesmo::tool
