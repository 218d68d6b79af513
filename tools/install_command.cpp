/*
 * Installs a release archive into a folder, after finding the release that describes it. That
 * release comes from a JSON file given directly, or from a catalog that is verified first and then
 * searched for the archive's digest. The installer prepares the archive against that release,
 * installs the prepared result and discards it whatever the outcome. Contradictory options are
 * refused before any of these files is read.
 */
#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "installer/installer.h"
#include "platform/json_reader.h"
#include "platform/launcher_error.h"
#include "platform/read_file.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <iostream>

namespace tesmo::tool {

// The length is tested along with the characters because the search for a wrong character finds
// none in an empty or short text.
void checkCertificateOption(const std::string& certificate) {
    if (certificate.size() != 40 ||
        certificate.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
        throw UsageError("--certificate takes the 40 hexadecimal digits of a SHA-1");
    }
}

namespace {

// The release of archive that a verified catalog names: the one with its digest and size.
Release releaseFromCatalog(const std::string& catalogPath, const CatalogKeys& keys,
                           const std::filesystem::path& archive) {
    // One byte past the limit is enough for verify to refuse a longer document.
    const Catalog catalog = Catalog::verify(readAtMost(catalogPath, Catalog::maximumSize + 1), keys,
                                            std::chrono::system_clock::now(), 0);
    // Hashed once, ahead of the loop. Only the catalog's digests are lowercased below, so this one
    // has to be in lowercase already for a match.
    const std::string digest = Installer::digest(archive);
    for (const Release& release : catalog.releases) {
        std::string named = release.sha256;
        std::transform(named.begin(), named.end(), named.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (named == digest) {
            return release;
        }
    }
    // What the launcher says of an archive that is not the release it was promised.
    throw LauncherError("Download integrity check failed. Installed app was kept.",
                        "the catalog names no release with the archive's SHA-256 " + digest);
}

} // namespace

int installCommand(Arguments& arguments) {
    const std::optional<std::string> releasePath = arguments.option("--release");
    const std::optional<std::string> catalogPath = arguments.option("--catalog");
    std::vector<std::string> keys;
    // --key may be repeated, each adding one key; given at least once, these keys replace the
    // built-in ones instead of joining them.
    while (auto key = arguments.option("--key")) {
        keys.push_back(std::move(*key));
    }
    const std::string root = arguments.requiredOption("--root");
    const std::string certificate =
        arguments.option("--certificate").value_or(ReleaseTrust::builtIn().certificate);
    const std::string archive = arguments.positional("ARCHIVE");
    arguments.finish();
    checkCertificateOption(certificate);
    if (root.empty()) {
        throw UsageError("--root takes the folder to install into");
    }
    // Equal means both were given or neither was; exactly one must be there, since the choice
    // further down looks at releasePath alone.
    if (releasePath.has_value() == catalogPath.has_value()) {
        throw UsageError("either --release or --catalog names the release");
    }
    if (!keys.empty() && !catalogPath) {
        throw UsageError("--key goes with --catalog");
    }

    // A release is one member of a catalog, so a catalog's limit bounds it too.
    const Release release =
        releasePath ? readRelease(parseJson(readAtMost(*releasePath, Catalog::maximumSize)), "")
                    : releaseFromCatalog(*catalogPath,
                                         keys.empty() ? ReleaseTrust::builtIn().publicKeys
                                                      : CatalogKeys(std::move(keys)),
                                         archive);
    const Installer installer(root, certificate);
    const Prepared prepared = installer.prepareLocal(archive, release);
    try {
        installer.install(prepared);
    } catch (...) {
        // A failed installation must not leave the prepared files behind; the error then goes on
        // unchanged to decide the exit status.
        prepared.discard();
        throw;
    }
    prepared.discard();
    // Written as JSON, the version appears in quotes with control characters escaped, so it cannot
    // break the output line.
    std::cout << "installed " << release.app.rawValue() << ' '
              << nlohmann::json(release.version).dump() << " build " << release.build << " at "
              << installer.installLocation(release.app).string() << '\n';
    return 0;
}

} // namespace tesmo::tool
