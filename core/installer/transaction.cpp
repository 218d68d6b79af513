#include "codesign/bundle_signature_service.h"
#include "installer/installer.h"
#include "installer/installer_names.h"
#include "installer/root_lock.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/property_list.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

bool isLink(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The bundle identifier of the bundle at path, when its Info.plist can be read.
std::optional<PropertyList> bundleInfo(const fs::path& bundle) {
    return PropertyList::read(bundle / "Contents/Info.plist");
}

bool isCopyOf(const std::optional<PropertyList>& info, AppID app) {
    return info && info->text("CFBundleIdentifier") == app.bundle();
}

// Removal of transient copies never reports its own failure.
void removeQuietly(const FileOperations& files, const fs::path& path) {
    try {
        files.removeTree(path);
    } catch (...) {
    }
}

// Puts the entries of the folders that a rename touched on disk.
void syncFolders(const FileOperations& files, const fs::path& first, const fs::path& second) {
    files.syncFolder(first);
    if (second != first) {
        files.syncFolder(second);
    }
}

// A copy of the word processor from before it had an app folder, directly in root: retired
// once the new copy is in place, but only if it carries the maker's signature, so that the
// user's own bundle under that name is never touched.
struct LegacyCopy {
    fs::path path;
    std::int64_t build = 0;
};

std::optional<LegacyCopy> genuineLegacyCopy(const fs::path& root, AppID app,
                                            const std::string& certificate) {
    if (app != AppID::lettrova) {
        return std::nullopt;
    }
    const fs::path legacy = root / app.fileName();
    const std::optional<PropertyList> info = bundleInfo(legacy);
    if (!somethingAt(legacy) || !isCopyOf(info, app) || isLink(legacy)) {
        return std::nullopt;
    }
    checkSignature(legacy, app, certificate);
    return LegacyCopy{legacy, buildNumber(info->text("TesmoBuild").value_or(""))};
}

void refuseForeignAppFolder(const fs::path& root, const fs::path& appFolder) {
    if (appFolder != root && somethingAt(appFolder) &&
        linkType(appFolder) != fs::file_type::directory) {
        throw LauncherError(localized("Install", "The app folder is not a regular directory."));
    }
}

void refuseDowngrade(const Release& release, const std::optional<Installed>& current,
                     const std::optional<LegacyCopy>& legacy) {
    const std::int64_t installedBuild = current ? current->build : 0;
    const std::int64_t legacyBuild = legacy ? legacy->build : 0;
    if (release.build < std::max(legacyBuild, installedBuild)) {
        throw LauncherError(
            localized("Install", "A newer build is installed. Downgrades are blocked."));
    }
}

void refuseOccupant(const fs::path& target, AppID app) {
    if (somethingAt(target) && (!isCopyOf(bundleInfo(target), app) || isLink(target))) {
        throw LauncherError(
            localized("Install", "An unrelated app occupies the install location."));
    }
}

// The new copy's way into its install location, and back out when a later step fails.
class Exchange {
public:
    Exchange(const FileOperations& files, const fs::path& root, const fs::path& target, AppID app)
        : m_files(files), m_root(root), m_target(target), m_appFolder(target.parent_path()),
          m_previous(root / previousName(app)), m_retired(root / legacyName()),
          m_targetExisted(somethingAt(target)) {}

    // Puts the staging copy at the install location, exchanged with the copy there.
    void putInPlace(const fs::path& staging) {
        if (!m_targetExisted) {
            m_files.move(staging, m_target);
            return;
        }
        // The new copy takes the previous-copy name first, so that the old copy never lies
        // under a staging name, which recovery removes unseen. Until the exchange, that name
        // holds the new copy; after it, the old one.
        m_files.move(staging, m_previous);
        m_files.checkpoint("named previous");
        try {
            m_files.exchange(m_previous, m_target);
        } catch (...) {
            removeQuietly(m_files, m_previous);
            throw;
        }
    }

    void syncFolders() const { tesmo::syncFolders(m_files, m_appFolder, m_root); }
    bool targetExisted() const { return m_targetExisted; }

    void retire(const fs::path& legacy) {
        m_files.move(legacy, m_retired);
        m_legacy = legacy;
        m_files.syncFolder(m_root);
        m_files.checkpoint("retired legacy");
    }

    // Puts the replaced copy back, and the legacy copy if it was moved already.
    void undo() noexcept {
        if (m_legacy) {
            try {
                m_files.move(m_retired, *m_legacy);
            } catch (...) {
            }
        }
        if (!m_targetExisted) {
            removeQuietly(m_files, m_target);
            return;
        }
        try {
            m_files.exchange(m_previous, m_target);
        } catch (...) {
            // Without the exchange back, the replaced copy waits under its ".tesmo-previous-"
            // name.
            return;
        }
        try {
            syncFolders();
        } catch (...) {
        }
        removeQuietly(m_files, m_previous);
    }

    // The replaced copies go only once the new one is in place for good.
    void removeReplaced() const {
        if (m_targetExisted) {
            removeQuietly(m_files, m_previous);
            m_files.checkpoint("removed previous");
        }
        if (m_legacy) {
            removeQuietly(m_files, m_retired);
            m_files.checkpoint("removed legacy");
        }
    }

private:
    const FileOperations& m_files;
    const fs::path& m_root;
    const fs::path& m_target;
    fs::path m_appFolder;
    fs::path m_previous;
    fs::path m_retired;
    bool m_targetExisted;
    std::optional<fs::path> m_legacy;
};

} // namespace

fs::path Installer::installLocation(AppID app) const {
    return m_root / app.installPath();
}

void Installer::install(const Prepared& prepared) const {
    const Release& release = prepared.release;
    const AppID app = release.app;
    const std::string& certificate = m_options.trust.certificate;
    const FileOperations& files = *m_options.files;
    // Files that preparation wrote are judged by their recorded digests for as long as they
    // provably did not change; everything else is read again.
    const codesign::BundleSignatureService service(prepared.digests.get());
    const auto verify = [&](const fs::path& bundle) {
        verifyApp(bundle, release, certificate, &service);
    };

    // Everything that can refuse the installation happens before anything is moved.
    verify(prepared.app);
    createFolders(m_root);
    // One transaction per root at a time, across processes. What an earlier one left half
    // done is finished or undone first, so that its copies count for the rules below.
    const RootLock lock(m_root, m_options.lockWait, m_options.lockWaiting);
    try {
        recoverLocked({});
    } catch (...) {
        // What cannot be recovered now waits for the next recovery; it does not stop this
        // installation.
    }

    const fs::path target = installLocation(app);
    const fs::path appFolder = target.parent_path();
    refuseForeignAppFolder(m_root, appFolder);
    // An app folder made for an installation that then fails goes again; it is removed only
    // while it is empty.
    ScopeExit removeAppFolder([&] { ::rmdir(appFolder.c_str()); });
    if (appFolder == m_root || somethingAt(appFolder)) {
        removeAppFolder.dismiss();
    }
    createFolders(appFolder);
    const std::optional<LegacyCopy> legacy = genuineLegacyCopy(m_root, app, certificate);
    // The build an installed copy claims protects it only once the copy verifies: an edited
    // Info.plist, or a copy planted under the app's name, holds back no release.
    std::optional<Installed> current = installed(app);
    if (current && damage(*current, release)) {
        current.reset();
    }
    refuseDowngrade(release, current, legacy);
    refuseOccupant(target, app);

    // The staging copy goes when the transaction ends: under its staging name there is only
    // ever the new copy.
    const fs::path staging = m_root / stagingName();
    const ScopeExit removeStaging([&] {
        if (somethingAt(staging)) {
            removeQuietly(files, staging);
        }
    });
    files.copyTree(prepared.app, staging, prepared.digests.get());
    files.checkpoint("staged");
    verify(staging);
    // The new copy is on disk before it can take the place of the old one.
    files.syncTree(staging);
    files.checkpoint("synced");

    Exchange exchange(files, m_root, target, app);
    exchange.putInPlace(staging);
    try {
        exchange.syncFolders();
        files.checkpoint(exchange.targetExisted() ? "exchanged" : "moved in");
        verify(target);
        if (legacy) {
            exchange.retire(legacy->path);
        }
    } catch (...) {
        exchange.undo();
        throw;
    }
    exchange.removeReplaced();
}

} // namespace tesmo
