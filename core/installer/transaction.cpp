#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <algorithm>
#include <sys/stat.h>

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

} // namespace

fs::path Installer::installLocation(AppID app) const {
    return m_root / app.installPath();
}

void Installer::install(const Prepared& prepared) const {
    const Release& release = prepared.release;
    const AppID app = release.app;
    const std::string& certificate = m_options.trust.certificate;
    const FileOperations& files = *m_options.files;

    // Everything that can refuse the installation happens before anything is moved.
    verifyApp(prepared.app, release, certificate);
    fs::create_directories(m_root);

    const fs::path target = installLocation(app);
    const fs::path appFolder = target.parent_path();
    if (appFolder != m_root && somethingAt(appFolder)) {
        const fs::file_status status = fs::symlink_status(appFolder);
        if (status.type() != fs::file_type::directory) {
            throw LauncherError("The app folder is not a regular directory.");
        }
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

    // The exchange. From here on the staging copy goes when the transaction ends.
    const fs::path staging = m_root / (".tesmo-stage-" + newUUIDText());
    const ScopeExit removeStaging([&] {
        if (somethingAt(staging)) {
            removeQuietly(files, staging);
        }
    });

    files.copyTree(prepared.app, staging);
    files.checkpoint("staged");
    verifyApp(staging, release, certificate);

    const fs::path previous = m_root / (".tesmo-previous-" + app.rawValue() + "-" + newUUIDText());
    const bool targetExisted = somethingAt(target);
    const fs::path retired = m_root / (".tesmo-legacy-" + newUUIDText());

    if (targetExisted) {
        files.move(target, previous);
        files.checkpoint("moved aside");
    }
    try {
        files.move(staging, target);
        files.checkpoint("moved in");
        verifyApp(target, release, certificate);
        if (legacyToRetire) {
            files.move(*legacyToRetire, retired);
            files.checkpoint("retired legacy");
        }
    } catch (...) {
        // Put the replaced copy back; the legacy copy was never moved if we got here.
        if (somethingAt(target)) {
            removeQuietly(files, target);
        }
        if (targetExisted) {
            try {
                files.move(previous, target);
            } catch (...) {
                // The replaced copy then waits under its ".tesmo-previous-" name.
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
