#include "commands.h"
#include "publish_checks.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "installer/bundle_program.h"
#include "installer/file_operations.h"
#include "installer/installer.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/lock_file.h"
#include "platform/property_list.h"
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
constexpr std::int64_t day = 86'400;
// The longest a catalog may live, as the launcher counts it.
constexpr std::int64_t maximumLifetime = 60 * day;
const char* const catalogRefused =
    "This catalog is expired, older than a trusted catalog, or invalid.";
const char* const nothingPublished = " Nothing was published.";

// Whether an identity that this build does not trust stops the publish or is only named.
enum class Untrusted { refused, allowed };

struct Bundle {
    std::filesystem::path path;
    AppID app;
};

// What the command line asks for.
struct PublishRequest {
    std::filesystem::path site;
    std::string catalogKeyPath;
    std::int64_t days = 0;
    std::optional<std::string> codesignKeyPath;
    std::optional<std::string> codesignCertificatePath;
    std::int64_t minimumOS = 0;
    std::string architectures;
    std::map<std::string, std::string> notesFiles; // by the app's raw value
    std::vector<Bundle> bundles;
    Untrusted untrusted = Untrusted::refused;
    std::int64_t deltas = 2; // from how many of the site's earlier builds of each app
};

// What this run signs with, and the keys that the site's catalog may carry.
struct SigningKeys {
    Ed25519PrivateKey catalogKey;
    std::string publicKey;
    CatalogKeys trusted; // the build's keys and this run's
    std::string certificate;
    std::string codesignKeyPem;
    std::string codesignCertificatePem;
};

// The places of one site.
struct SitePaths {
    explicit SitePaths(std::filesystem::path folder)
        : site(std::move(folder)), apps(site / "apps"), releases(apps / "releases"),
          updates(apps / "updates"), catalog(updates / "catalog.json"),
          lock(site / ".tesmo-publish-lock") {}

    std::filesystem::path site;
    std::filesystem::path apps;
    std::filesystem::path releases;
    std::filesystem::path updates;
    std::filesystem::path catalog;
    std::filesystem::path lock;
};

// One bundle made ready in the work folder: its archive and its release.
struct MadeRelease {
    Release release;
    std::filesystem::path archive;
    std::string signedIdentifier; // empty when the bundle came signed
    std::vector<MadeDelta> deltas;
};

// The catalog this run writes, signed, with the base it follows.
struct NextCatalog {
    std::optional<Catalog> base;
    Catalog catalog;
    std::string document;
};

std::filesystem::path withoutTrailingSlash(std::filesystem::path path) {
    path = std::filesystem::absolute(path).lexically_normal();
    // "site/" names the folder itself.
    return path.has_filename() ? path : path.parent_path();
}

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

std::map<std::string, std::string> readNotesOptions(Arguments& arguments) {
    std::map<std::string, std::string> notesFiles;
    while (const std::optional<std::string> notes = arguments.option("--notes")) {
        const std::size_t equals = notes->find('=');
        if (equals == std::string::npos || !AppID::fromRawValue(notes->substr(0, equals))) {
            throw UsageError("--notes takes APP=FILE, APP one of " + appNames() + ": " + *notes);
        }
        if (!notesFiles.emplace(notes->substr(0, equals), notes->substr(equals + 1)).second) {
            throw UsageError("--notes names " + notes->substr(0, equals) + " twice");
        }
    }
    return notesFiles;
}

PublishRequest readRequest(Arguments& arguments) {
    PublishRequest request;
    request.catalogKeyPath = arguments.requiredOption("--catalog-key");
    request.days =
        parseWholeNumber(arguments.requiredOption("--expires-in-days"), "--expires-in-days");
    request.codesignKeyPath = arguments.option("--codesign-key");
    request.codesignCertificatePath = arguments.option("--codesign-cert");
    const std::optional<std::string> minimumOS = arguments.option("--minimum-os");
    request.architectures = arguments.option("--arch").value_or(std::string(buildArchitecture()));
    request.notesFiles = readNotesOptions(arguments);
    request.untrusted =
        arguments.flag("--allow-untrusted") ? Untrusted::allowed : Untrusted::refused;
    if (const std::optional<std::string> deltas = arguments.option("--deltas")) {
        request.deltas = parseWholeNumber(*deltas, "--deltas");
        if (request.deltas < 0 ||
            request.deltas > static_cast<std::int64_t>(Catalog::maximumDeltas)) {
            throw UsageError("--deltas takes 0 to " + std::to_string(Catalog::maximumDeltas));
        }
    }
    request.site = withoutTrailingSlash(arguments.positional("SITE"));
    // Without a bundle, the site's releases are signed again under the next revision: a
    // catalog lives at most 60 days.
    while (true) {
        try {
            request.bundles.push_back({arguments.positional("BUNDLE"), AppID::dovrelMail});
        } catch (const UsageError&) {
            break;
        }
    }
    arguments.finish();

    if (request.codesignKeyPath.has_value() != request.codesignCertificatePath.has_value()) {
        throw UsageError("--codesign-key and --codesign-cert go together");
    }
    if (request.days < -36'500 || request.days > 36'500) {
        throw UsageError("--expires-in-days is out of range: " + std::to_string(request.days));
    }
    request.minimumOS = minimumOS ? parseWholeNumber(*minimumOS, "--minimum-os") : 0;
    for (Bundle& bundle : request.bundles) {
        bundle.path = withoutTrailingSlash(bundle.path);
        bundle.app = appOfBundle(bundle.path);
    }
    for (std::size_t i = 0; i < request.bundles.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (request.bundles[i].app == request.bundles[j].app) {
                // Two releases of one app: the launcher refuses such a catalog.
                throw LauncherError(catalogRefused,
                                    "two releases of " + request.bundles[i].app.rawValue());
            }
        }
    }
    for (const auto& notes : request.notesFiles) {
        const std::string& raw = notes.first;
        if (std::none_of(request.bundles.begin(), request.bundles.end(),
                         [&](const Bundle& bundle) { return bundle.app.rawValue() == raw; })) {
            throw UsageError("--notes names " + raw + ", whose bundle is not published");
        }
    }
    return request;
}

SigningKeys readSigningKeys(const PublishRequest& request) {
    SigningKeys keys{readCatalogKey(request.catalogKeyPath), {}, {},
                     ReleaseTrust::builtIn().certificate,    {}, {}};
    keys.publicKey = encodeBase64(keys.catalogKey.publicKey());
    std::vector<std::string> trusted = ReleaseTrust::builtIn().publicKeys.all();
    if (std::find(trusted.begin(), trusted.end(), keys.publicKey) == trusted.end()) {
        trusted.push_back(keys.publicKey);
    }
    keys.trusted = CatalogKeys(trusted);
    if (request.codesignKeyPath) {
        keys.codesignKeyPem = readAtMost(*request.codesignKeyPath, maximumPemSize);
        keys.codesignCertificatePem = readAtMost(*request.codesignCertificatePath, maximumPemSize);
        keys.certificate =
            checkCodesignPair(*request.codesignKeyPath, keys.codesignKeyPem,
                              *request.codesignCertificatePath, keys.codesignCertificatePem);
    }
    return keys;
}

// What every launcher of this build would refuse is refused here, before anything is made:
// a site signed with another identity stops updating for all of this build's users.
void checkTrust(const SigningKeys& keys, Untrusted untrusted) {
    if (untrusted == Untrusted::allowed) {
        return;
    }
    const std::string escape = " (--allow-untrusted publishes for a site of another build)";
    const ReleaseTrust& trust = ReleaseTrust::builtIn();
    if (keys.certificate != trust.certificate) {
        throw LauncherError(
            "This build does not trust the code-signing certificate; nothing was published.",
            "certificate " + keys.certificate + ", this build trusts certificate " +
                trust.certificate + escape);
    }
    if (std::find(trust.publicKeys.begin(), trust.publicKeys.end(), keys.publicKey) ==
        trust.publicKeys.end()) {
        std::string trusted;
        for (const std::string& key : trust.publicKeys) {
            trusted += (trusted.empty() ? "" : ", ") + key;
        }
        throw LauncherError("This build does not trust the catalog key; nothing was published.",
                            "catalog key " + keys.publicKey + ", this build trusts " + trusted +
                                escape);
    }
}

// Where everything is made before anything reaches the site: a private folder beside it, on
// the same file system, so that finished archives are renamed into the site, never copied.
// The run holds a lock on the folder itself until it ends, so that a later publish knows a
// folder of a killed run by its free lock.
struct WorkFolder {
    std::filesystem::path path;
    FileDescriptor held;
};

constexpr std::string_view workFolderPrefix = ".tesmo-publish-";

WorkFolder makeWorkFolder(const std::filesystem::path& site) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string pattern = (site.parent_path() / workFolderPrefix).string() + "XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            throwSystemError(FileOperation::createFolder, pattern);
        }
        FileDescriptor folder = openFolder(pattern);
        // Another publish's sweep may take a folder between its making and its lock: it
        // holds the lock then, or has removed the folder.
        if (LockFile::tryLock(folder.get(), pattern) &&
            statusOf(folder.get(), pattern).st_nlink > 0) {
            return {pattern, std::move(folder)};
        }
    }
    throw std::runtime_error("No work folder could be held beside " + site.string() + "." +
                             nothingPublished);
}

// Whether name is exactly what makeWorkFolder names a folder: the prefix and mkdtemp's six
// letters or digits.
bool isWorkFolderName(std::string_view name) {
    if (!name.starts_with(workFolderPrefix) || name.size() != workFolderPrefix.size() + 6) {
        return false;
    }
    name.remove_prefix(workFolderPrefix.size());
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Removes the work folders that publishes killed before their end left beside the site:
// folders of this user, named exactly as a work folder, whose lock no run holds. Called under
// the site's lock; a folder that cannot be judged or removed is left as it is.
void removeLeftWorkFolders(const std::filesystem::path& site) {
    const std::filesystem::path parent = site.parent_path();
    try {
        const FileDescriptor folder = openFolder(parent);
        for (const std::string& name : namesIn(folder.get(), parent)) {
            if (!isWorkFolderName(name)) {
                continue;
            }
            struct stat status {};
            try {
                const FileDescriptor candidate =
                    openAt(folder.get(), name.c_str(), FileKind::folder, parent / name, &status);
                if (status.st_uid == ::geteuid() &&
                    LockFile::tryLock(candidate.get(), parent / name)) {
                    removeTree(parent / name);
                }
            } catch (const FileError&) {
                // Gone meanwhile, or not a folder: nothing of a killed publish.
            }
        }
    } catch (const FileError&) {
        // A folder that cannot be listed keeps what it holds; the publish goes on.
    }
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

std::string releaseURL(const std::string& name) {
    return "https://" + ReleaseTrust::builtIn().host + "/apps/releases/" + name;
}

// Signs and packages a private copy of the maker's bundle, so that a refusal leaves the
// maker's folder as it was, and describes the archive as the launcher will judge it.
MadeRelease makeRelease(const Bundle& bundle, const PublishRequest& request,
                        const SigningKeys& keys, const std::filesystem::path& work) {
    const std::filesystem::path copy = work / bundle.app.rawValue() / bundle.app.fileName();
    createFolder(copy.parent_path());
    FileOperations::system().copyTree(bundle.path, copy, nullptr);
    std::string identifier;
    if (!keys.codesignKeyPem.empty()) {
        identifier = codesign::signBundle(copy, keys.codesignKeyPem, keys.codesignCertificatePem);
    }
    const std::filesystem::path archive = work / (bundle.app.rawValue() + ".zip");
    packageBundle(copy, archive);

    Release release;
    release.app = bundle.app;
    release.minimumOS = request.minimumOS;
    release.architectures = splitArchitectures(request.architectures);
    if (const auto notes = request.notesFiles.find(bundle.app.rawValue());
        notes != request.notesFiles.end()) {
        release.notes = readNotes(notes->second);
    }
    // The address is known once the archive's version and build are: read them first with a
    // placeholder name in the release area, then describe it under its own.
    release.url = releaseURL(bundle.app.rawValue() + ".zip");
    release = describeRelease(archive, release, keys.certificate);
    release.url = releaseURL(archiveName(release));
    std::vector<MadeDelta> deltas =
        makeReleaseDeltas(release, copy, SitePaths(request.site).releases, request.deltas, work);
    for (const MadeDelta& delta : deltas) {
        release.deltas.push_back(delta.delta);
    }
    return {release, archive, identifier, std::move(deltas)};
}

std::map<AppID::Case, MadeRelease> makeReleases(const PublishRequest& request,
                                                const SigningKeys& keys,
                                                const std::filesystem::path& work) {
    std::map<AppID::Case, MadeRelease> made;
    for (const Bundle& bundle : request.bundles) {
        made.emplace(bundle.app.value(), makeRelease(bundle, request, keys, work));
    }
    return made;
}

// Each folder of the site is a folder or not there yet: nothing is created before every
// folder is known to be one, and nothing is followed through a link.
void checkSiteFolders(const SitePaths& paths) {
    for (const std::filesystem::path& folder :
         {paths.site, paths.apps, paths.releases, paths.updates}) {
        struct stat status {};
        if (::lstat(folder.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            throwSystemError(FileOperation::readStatus, folder);
        }
        if (!S_ISDIR(status.st_mode)) {
            throw std::runtime_error(folder.string() + " is not a folder." + nothingPublished);
        }
    }
}

// The bytes of the site's catalog, read without following a link or blocking on a FIFO;
// nothing when there is none.
std::optional<std::string> readCatalogDocument(const std::filesystem::path& path) {
    const std::string notPlain = path.string() + " is not a plain file." + nothingPublished;
    FileDescriptor file;
    try {
        file = openFile(path);
    } catch (const FileError& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        if (error.code() == std::errc::too_many_symbolic_link_levels) {
            throw std::runtime_error(path.string() + " is a link." + nothingPublished);
        }
        if (error.code() == std::errc::is_a_directory || error.code() == specialFileError()) {
            throw std::runtime_error(notPlain);
        }
        throw;
    }
    // One byte past the limit is enough for verify to refuse a longer document.
    std::optional<std::string> document =
        readFileWithin(file.get(), Catalog::maximumSize + 1, path);
    if (!document) {
        throw std::runtime_error(notPlain);
    }
    return document;
}

bool signedWithAnyOf(const std::string& document, const CatalogKeys& keys) {
    const Envelope envelope = readEnvelope(document);
    const std::optional<std::string> payload = decodeBase64(envelope.payload);
    const std::optional<std::string> signature = decodeBase64(envelope.signature);
    return payload && signature && std::any_of(keys.begin(), keys.end(), [&](const auto& key) {
               const std::optional<std::string> publicKey = decodeBase64(key);
               return publicKey && publicKey->size() == 32 &&
                      verifyEd25519(*publicKey, *signature, *payload);
           });
}

std::string keyList(const CatalogKeys& keys) {
    std::string list;
    for (const std::string& key : keys) {
        list += (list.empty() ? "" : ", ") + key;
    }
    return list;
}

// The catalog the site serves now, checked as the launcher checks it: signed under a key the
// build trusts (or the key this run signs with), every catalog and release rule. Its expiry
// is judged at an instant where it is current: a site left alone for longer than a catalog
// lives can still be published to, and so can one whose catalog a clock that ran ahead
// signed (that catalog is the site's own; the next revision replaces its expiry).
std::optional<Catalog> readSiteCatalog(const SitePaths& paths, const CatalogKeys& keys,
                                       std::chrono::system_clock::time_point now) {
    const std::optional<std::string> document = readCatalogDocument(paths.catalog);
    if (!document) {
        return std::nullopt;
    }
    std::chrono::system_clock::time_point judged = now;
    try {
        const std::optional<std::string> payload = decodeBase64(readEnvelope(*document).payload);
        const Catalog claimed = readCatalog(payload.value_or(""));
        const std::int64_t expires = std::clamp<std::int64_t>(claimed.expires, 1, 1LL << 40);
        const std::int64_t seconds = secondsSince1970(now);
        if (expires <= seconds) {
            judged = std::chrono::system_clock::time_point(std::chrono::seconds(expires - 1));
        } else if (expires > seconds + maximumLifetime) {
            judged = std::chrono::system_clock::time_point(
                std::chrono::seconds(expires - maximumLifetime));
        }
        if (!signedWithAnyOf(*document, keys)) {
            throw LauncherError("The site's catalog is not signed with a catalog key that this "
                                "build trusts or that this run signs with; nothing was "
                                "published.",
                                "the signature verifies with none of the keys " + keyList(keys));
        }
    } catch (const LauncherError&) {
        throw;
    } catch (const std::exception&) {
        // Unreadable: verify below refuses it with the launcher's own error.
    }
    return Catalog::verify(*document, keys, judged, 0);
}

void warnOfFutureExpiry(const Catalog& base, std::chrono::system_clock::time_point now) {
    if (base.expires > secondsSince1970(now) + maximumLifetime) {
        std::cerr << "warning: the site's catalog (revision " << base.revision << ") expires at "
                  << utcDate(base.expires)
                  << ", more than 60 days ahead (signed by a clock that ran ahead?); revision "
                  << base.revision + 1 << " replaces it\n";
    }
}

// A build is published once, and users move only forward: the site's current release of an
// app is the lowest build that may follow it.
void checkBuildIsHigher(AppID app, std::int64_t build, const std::optional<Catalog>& base) {
    if (!base) {
        return;
    }
    for (const Release& current : base->releases) {
        if (current.app == app && build <= current.build) {
            throw LauncherError(
                "The site already has this build or a higher one of this app; nothing was "
                "published.",
                app.rawValue() + " build " + std::to_string(build) +
                    ", the site's current release is build " + std::to_string(current.build) +
                    "; raise TesmoBuild in " + app.fileName() + "/Contents/Info.plist");
        }
    }
}

void checkBuildsAreHigher(const std::map<AppID::Case, MadeRelease>& made,
                          const std::optional<Catalog>& base) {
    for (const auto& [app, next] : made) {
        checkBuildIsHigher(next.release.app, next.release.build, base);
    }
}

// What can be known of the maker's bundles without signing or packaging them is checked
// first: a refusal then costs no copy of a large bundle.
void checkBundlesBeforeMaking(const PublishRequest& request, const SigningKeys& keys,
                              const std::optional<Catalog>& current) {
    for (const Bundle& bundle : request.bundles) {
        const std::int64_t build = checkBundleForPublishing(
            bundle.path, bundle.app, splitArchitectures(request.architectures),
            keys.codesignKeyPem.empty() ? Signing::byMaker : Signing::byPublish, keys.certificate);
        checkBuildIsHigher(bundle.app, build, current);
    }
}

// The next catalog: the apps published now, the others as the site has them, all in the
// registry's order, under the next revision; checked as the launcher will check it.
NextCatalog assembleCatalog(const std::map<AppID::Case, MadeRelease>& made,
                            std::optional<Catalog> base, const PublishRequest& request,
                            const SigningKeys& keys, std::chrono::system_clock::time_point now) {
    if (made.empty() && !base) {
        throw UsageError("BUNDLE is required while SITE has no catalog");
    }
    if (base && base->revision == std::numeric_limits<std::int64_t>::max()) {
        throw LauncherError(catalogRefused,
                            "revision " + std::to_string(base->revision) + " has no next revision");
    }
    checkBuildsAreHigher(made, base);
    Catalog catalog{
        1, base ? base->revision + 1 : 1, secondsSince1970(now) + request.days * day, {}};
    for (const AppID app : AppID::allCases) {
        if (const auto release = made.find(app.value()); release != made.end()) {
            catalog.releases.push_back(release->second.release);
        } else if (base) {
            for (const Release& kept : base->releases) {
                if (kept.app == app) {
                    catalog.releases.push_back(kept);
                }
            }
        }
    }
    checkAsTheLauncherDoes(catalog, now);
    std::string document = signedEnvelope(payloadText(catalog), keys.catalogKey);
    Catalog::verify(document, keys.trusted, now, base ? base->revision : 0);
    return {std::move(base), std::move(catalog), std::move(document)};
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
        throw std::runtime_error(path.string() + " is not a folder." + nothingPublished);
    }
}

// Held from reading the site's catalog to writing the next one, so that two publishes never
// both take the same revision. It is the program's lock file (LockFile) in the site; a
// publish killed meanwhile lets go of it with its last descriptor.
class SiteLock {
public:
    explicit SiteLock(const SitePaths& paths) {
        makeFolder(paths.site);
        const FileDescriptor site = openFolder(paths.site);
        const std::string name = paths.lock.filename().string();
        m_file = LockFile::take(site.get(), name, paths.lock, std::chrono::milliseconds(0));
        if (!m_file) {
            std::cerr << "waiting for another publish to " << paths.site.string() << " to finish\n";
            m_file = LockFile::take(site.get(), name, paths.lock, LockFile::noEnd);
        }
    }

private:
    std::optional<LockFile> m_file;
};

// Temporary catalogs that runs killed before their rename left; under the lock no other run
// is writing one.
void removeStaleCatalogFiles(const SitePaths& paths) {
    try {
        const FileDescriptor updates = openFolder(paths.updates);
        for (const std::string& name : namesIn(updates.get(), paths.updates)) {
            if (name.starts_with(".catalog.json-")) {
                ::unlinkat(updates.get(), name.c_str(), 0);
            }
        }
    } catch (const FileError&) {
        // What cannot be listed now is removed by a later publish.
    }
}

void syncFile(const std::filesystem::path& path) {
    syncOpen(openFile(path).get(), path);
}

// Moves a finished file from the work folder into the site. Never replaces anything unless
// asked to.
enum class Replace { never, allowed };
void moveInto(const std::filesystem::path& from, const std::filesystem::path& to, Replace replace) {
    if (replace == Replace::allowed) {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throwSystemError(FileOperation::move, to);
        }
        return;
    }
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

struct ArchiveMove {
    std::filesystem::path from;
    std::filesystem::path to;
    Replace replace;
};

// An archive the site's catalog names never changes: caches and users may hold it under its
// name. One that no catalog names is what a publish killed before its catalog left; it was
// never published, so the next publish of that build replaces it.
std::vector<ArchiveMove> planArchiveMoves(const std::map<AppID::Case, MadeRelease>& made,
                                          const std::optional<Catalog>& base,
                                          const SitePaths& paths) {
    std::vector<ArchiveMove> moves;
    for (const auto& entry : made) {
        const auto& next = entry.second;
        const std::filesystem::path target = paths.releases / archiveName(next.release);
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                throwSystemError(FileOperation::readStatus, target);
            }
            moves.push_back({next.archive, target, Replace::never});
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            throw std::runtime_error(target.string() + " is not a plain file." + nothingPublished);
        }
        if (static_cast<std::int64_t>(status.st_size) == next.release.bytes &&
            Installer::digest(target) == next.release.sha256) {
            continue;
        }
        const bool named = base && std::any_of(base->releases.begin(), base->releases.end(),
                                               [&](const Release& release) {
                                                   return release.url == next.release.url;
                                               });
        if (named) {
            throw std::runtime_error(
                target.string() +
                " already exists with other bytes; a published archive never changes, so "
                "publish the app with a new build number." +
                nothingPublished);
        }
        moves.push_back({next.archive, target, Replace::allowed});
    }
    // A delta names a build that no catalog has named yet: one already there is what a
    // publish killed before its catalog left.
    for (const auto& [app, next] : made) {
        for (const MadeDelta& delta : next.deltas) {
            moves.push_back({delta.file, paths.releases / delta.name, Replace::allowed});
        }
    }
    return moves;
}

// Archives first, synced with their folder, the catalog last in one rename: a catalog never
// names an archive that is not there, also after a power cut.
void writeToSite(const std::vector<ArchiveMove>& moves, const NextCatalog& next,
                 const SitePaths& paths, const std::filesystem::path& work) {
    const std::filesystem::path stagedCatalog = work / "catalog.json";
    writeNewFile(stagedCatalog.string(), next.document, 0644);
    for (const ArchiveMove& move : moves) {
        syncFile(move.from);
    }
    makeFolder(paths.apps);
    makeFolder(paths.releases);
    makeFolder(paths.updates);
    // Folders that this run may have made stay made after a power cut.
    FileOperations::system().syncFolder(paths.site);
    FileOperations::system().syncFolder(paths.apps);
    removeStaleCatalogFiles(paths);
    std::vector<std::filesystem::path> placed;
    try {
        for (const ArchiveMove& move : moves) {
            moveInto(move.from, move.to, move.replace);
            placed.push_back(move.to);
        }
        FileOperations::system().syncFolder(paths.releases);
        // One rename replaces the old catalog: a reader sees the old or the new, never a mix.
        const std::filesystem::path temporary = paths.updates / (".catalog.json-" + newUUIDText());
        moveInto(stagedCatalog, temporary, Replace::never);
        if (::rename(temporary.c_str(), paths.catalog.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            errno = error;
            throwSystemError(FileOperation::move, paths.catalog);
        }
    } catch (...) {
        // The archives this run added are named by no catalog yet.
        for (const std::filesystem::path& path : placed) {
            ::unlink(path.c_str());
        }
        throw;
    }
    FileOperations::system().syncFolder(paths.updates);
}

void reportPublished(const std::map<AppID::Case, MadeRelease>& made, const SitePaths& paths,
                     const SigningKeys& keys, std::chrono::system_clock::time_point now,
                     std::int64_t floor) {
    for (const auto& [app, release] : made) {
        if (!release.signedIdentifier.empty()) {
            std::cout << "signed " << release.signedIdentifier << " with certificate "
                      << keys.certificate << '\n';
        }
    }
    // What the site now serves, checked as the launcher will check it.
    const std::optional<std::string> document = readCatalogDocument(paths.catalog);
    const Catalog published = Catalog::verify(document.value_or(""), keys.trusted, now, floor);
    std::cout << "published " << paths.catalog.string() << '\n';
    printCatalog(std::cout, published);
    std::cout << "key: " << keys.publicKey << '\n';
}

} // namespace

int publishCommand(Arguments& arguments) {
    const PublishRequest request = readRequest(arguments);
    const SigningKeys keys = readSigningKeys(request);
    checkTrust(keys, request.untrusted);
    const SitePaths paths(request.site);
    const auto now = std::chrono::system_clock::now();

    // Everything is made and checked before the site changes: first against the catalog
    // that the site has now, then again under the lock, against the one it has then.
    checkSiteFolders(paths);
    const std::optional<Catalog> current = readSiteCatalog(paths, keys.trusted, now);
    if (request.bundles.empty() && !current) {
        throw UsageError("BUNDLE is required while SITE has no catalog");
    }
    checkBundlesBeforeMaking(request, keys, current);
    const WorkFolder workFolder = makeWorkFolder(paths.site);
    const std::filesystem::path& work = workFolder.path;
    const ScopeExit removeWork([&] { removeTree(work); });
    const std::map<AppID::Case, MadeRelease> made = makeReleases(request, keys, work);
    assembleCatalog(made, current, request, keys, now);

    const SiteLock lock(paths);
    removeLeftWorkFolders(paths.site);
    checkSiteFolders(paths);
    const NextCatalog next =
        assembleCatalog(made, readSiteCatalog(paths, keys.trusted, now), request, keys, now);
    if (next.base) {
        warnOfFutureExpiry(*next.base, now);
    }
    writeToSite(planArchiveMoves(made, next.base, paths), next, paths, work);
    reportPublished(made, paths, keys, now, next.catalog.revision);
    if (request.untrusted == Untrusted::allowed) {
        warnIfUntrustedCertificate(keys.certificate);
        warnIfUntrustedCatalogKey(keys.publicKey);
    }
    return 0;
}

} // namespace tesmo::tool
