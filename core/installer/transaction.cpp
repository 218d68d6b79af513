#include "codesign/bundle_signature_service.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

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
    fs::create_directories(m_root);
    // One transaction per root at a time, across processes. What an earlier one left half
    // done is finished or undone first, so that its copies count for the rules below.
    const RootLock lock(m_root, m_options.lockWait);
    try {
        recoverLocked({});
    } catch (...) {
        // What cannot be recovered now waits for the next recovery; it does not stop this
        // installation.
    }

    const fs::path target = installLocation(app);
    const fs::path appFolder = target.parent_path();
    if (appFolder != m_root && somethingAt(appFolder)) {
        const fs::file_status status = fs::symlink_status(appFolder);
        if (status.type() != fs::file_type::directory) {
            throw LauncherError("The app folder is not a regular directory.");
        }
    }
    // An app folder made for an installation that then fails goes again; it is removed only
    // while it is empty.
    ScopeExit removeAppFolder([&] { ::rmdir(appFolder.c_str()); });
    if (appFolder == m_root || somethingAt(appFolder)) {
        removeAppFolder.dismiss();
    }
    fs::create_directories(appFolder);

    // The word processor once lived directly in root. A genuine copy there is retired once
    // the new copy is in place, but only if it carries the maker's signature: the user's
    // own bundle under that name is never touched.
    std::optional<fs::path> legacyToRetire;
    std::int64_t legacyBuild = 0;
    if (app == AppID::lettrova) {
        const fs::path legacy = m_root / app.fileName();
        const std::optional<PropertyList> info = bundleInfo(legacy);
        if (somethingAt(legacy) && isCopyOf(info, app) && !isLink(legacy)) {
            checkSignature(legacy, app, certificate);
            legacyToRetire = legacy;
            legacyBuild = buildNumber(info->text("TesmoBuild").value_or(""));
        }
    }

    const auto current = installed(app);
    const std::int64_t installedBuild = current ? current->build : 0;
    if (release.build < std::max(legacyBuild, installedBuild)) {
        throw LauncherError("A newer build is installed. Downgrades are blocked.");
    }

    if (somethingAt(target)) {
        if (!isCopyOf(bundleInfo(target), app) || isLink(target)) {
            throw LauncherError("An unrelated app occupies the install location.");
        }
    }

    // The exchange. From here on the staging copy goes when the transaction ends: under its
    // staging name there is only ever the new copy.
    const fs::path staging = m_root / (".tesmo-stage-" + newUUIDText());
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

    const fs::path previous = m_root / (".tesmo-previous-" + app.rawValue() + "-" + newUUIDText());
    const bool targetExisted = somethingAt(target);
    const fs::path retired = m_root / (".tesmo-legacy-" + newUUIDText());

    if (targetExisted) {
        // The new copy takes the previous-copy name first, so that the old copy never lies
        // under a staging name, which recovery removes unseen. Until the exchange, that name
        // holds the new copy; after it, the old one.
        files.move(staging, previous);
        files.checkpoint("named previous");
        try {
            files.exchange(previous, target);
        } catch (...) {
            removeQuietly(files, previous);
            throw;
        }
    } else {
        files.move(staging, target);
    }
    bool legacyRetired = false;
    try {
        syncFolders(files, appFolder, m_root);
        files.checkpoint(targetExisted ? "exchanged" : "moved in");
        verify(target);
        if (legacyToRetire) {
            files.move(*legacyToRetire, retired);
            legacyRetired = true;
            files.syncFolder(m_root);
            files.checkpoint("retired legacy");
        }
    } catch (...) {
        // Put the replaced copy back, and the legacy copy if it was moved already.
        if (legacyRetired) {
            try {
                files.move(retired, *legacyToRetire);
            } catch (...) {
            }
        }
        if (!targetExisted) {
            removeQuietly(files, target);
        } else {
            bool exchangedBack = false;
            try {
                files.exchange(previous, target);
                exchangedBack = true;
                syncFolders(files, appFolder, m_root);
            } catch (...) {
                // Without the exchange back, the replaced copy waits under its
                // ".tesmo-previous-" name.
            }
            if (exchangedBack) {
                removeQuietly(files, previous);
            }
        }
        throw;
    }

    if (targetExisted) {
        removeQuietly(files, previous);
        files.checkpoint("removed previous");
    }
    if (legacyToRetire) {
        removeQuietly(files, retired);
        files.checkpoint("removed legacy");
    }
}

} // namespace tesmo
