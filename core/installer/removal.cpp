#include "installer/installer.h"
#include "installer/installer_names.h"
#include "installer/root_lock.h"
#include "platform/failure_description.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/system_error.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// The copies of app that an interrupted update replaced and a recovery could not give up
// yet: once the app is gone they would wait in the root for good, so they go to the trash
// with it.
std::vector<fs::path> replacedCopies(const fs::path& root, AppID app) {
    // The root is the caller's: a link at its end is followed.
    const FileDescriptor folder = openFolder(root, LastLink::follow);
    std::vector<fs::path> copies;
    for (const std::string& name : namesIn(folder.get(), root)) {
        struct stat status {};
        if (previousCopyOf(name) == app &&
            ::fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(status.st_mode)) {
            copies.push_back(root / name);
        }
    }
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Where a copy lies, as the user finds it: from the install root's own folder on.
std::string shownLocation(const fs::path& root, const fs::path& copy) {
    return (root.filename() / copy.lexically_relative(root)).string();
}

// The sentence of a removal that moved the copies moved and then failed on kept.
std::string partlyMoved(AppID app, const fs::path& root, const std::vector<fs::path>& moved,
                        const fs::path& kept) {
    std::string went;
    for (const fs::path& copy : moved) {
        went += (went.empty() ? "" : ", ") + shownLocation(root, copy);
    }
    return filled(localized("Removal", "%1 was moved to the Trash only in part: %2 went; %3 "
                                       "could not be moved and stays."),
                  {app.title(), went, shownLocation(root, kept)});
}

// A folder of the root that held copies (the maker's "tesmo") goes with its last app: an
// empty folder of ours would stay behind for good. One that holds anything else stays.
void removeEmptyAppFolders(const fs::path& root, const std::vector<fs::path>& moved) {
    for (const fs::path& copy : moved) {
        const fs::path folder = copy.lexically_relative(root).parent_path();
        if (!folder.empty() && folder != "." && folder != "..") {
            ::rmdir((root / folder).c_str());
        }
    }
}

} // namespace

std::vector<fs::path> Installer::moveToTrash(AppID app, const Trash& trash,
                                             std::chrono::system_clock::time_point now) const {
    const LauncherError notInstalled(
        filled(localized("Removal", "%1 is not installed."), {app.title()}));
    if (!somethingAt(m_root)) {
        throw notInstalled;
    }
    std::vector<fs::path> moved;
    try {
        const RootLock lock(m_root, m_options.lockWait, m_options.lockWaiting);
        try {
            recoverLocked({});
        } catch (...) {
            // What cannot be recovered now waits for the next recovery; the copies in place
            // still move.
        }
        const std::vector<fs::path> copies = installedCopies(app);
        if (copies.empty()) {
            throw notInstalled;
        }
        for (const fs::path& copy : copies) {
            try {
                trash.moveIn(copy, now);
            } catch (const std::exception& error) {
                if (moved.empty()) {
                    throw;
                }
                // Some copies went and this one stays: the sentence says which.
                throw LauncherError(partlyMoved(app, m_root, moved, copy),
                                    describeFailure(error).detail);
            }
            moved.push_back(copy);
        }
        for (const fs::path& copy : replacedCopies(m_root, app)) {
            trash.moveIn(copy, now);
        }
        removeEmptyAppFolders(m_root, moved);
    } catch (const LauncherError&) {
        throw;
    } catch (const std::exception& error) {
        throw LauncherError(
            filled(localized("Removal", "%1 could not be moved to the Trash."), {app.title()}),
            describeFailure(error).detail);
    }
    return moved;
}

std::optional<std::string> Installer::damage(const Installed& copy, const Release& release) const {
    if (copy.build < release.build) {
        return std::nullopt;
    }
    return signatureRefusal(copy.url, release.app, m_options.trust.certificate);
}

bool Installer::moveDamagedToTrash(const Release& release, const Trash* trash,
                                   std::chrono::system_clock::time_point now) const {
    const AppID app = release.app;
    const auto failed = [&app](const std::string& detail) {
        return LauncherError(
            filled(localized("Removal", "%1 could not be moved to the Trash."), {app.title()}),
            detail);
    };
    if (!somethingAt(m_root)) {
        return false;
    }
    // Only a copy that looks damaged waits for the root; it is judged again under the lock.
    if (const std::optional<Installed> seen = installed(app); !seen || !damage(*seen, release)) {
        return false;
    }
    try {
        const RootLock lock(m_root, m_options.lockWait, m_options.lockWaiting);
        const std::optional<Installed> copy = installed(app);
        if (!copy || !damage(*copy, release)) {
            return false;
        }
        if (trash == nullptr) {
            throw failed(localized("Removal", "no trash folder: HOME is not set"));
        }
        trash->moveIn(copy->url, now);
    } catch (const LauncherError&) {
        throw;
    } catch (const std::exception& error) {
        throw failed(describeFailure(error).detail);
    }
    return true;
}

} // namespace tesmo
