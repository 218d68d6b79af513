#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/failure_description.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"

#include <algorithm>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// The copies of app that an interrupted update replaced and a recovery could not give up
// yet: once the app is gone they would wait in the root for good, so they go to the trash
// with it.
std::vector<fs::path> replacedCopies(const fs::path& root, AppID app) {
    const std::string prefix = ".tesmo-previous-" + app.rawValue() + "-";
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with(prefix) && !entry.is_symlink() &&
            entry.is_directory()) {
            copies.push_back(entry.path());
        }
    }
    std::sort(copies.begin(), copies.end());
    return copies;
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
    const LauncherError notInstalled(app.title() + " is not installed.");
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
            trash.moveIn(copy, now);
            moved.push_back(copy);
        }
        for (const fs::path& copy : replacedCopies(m_root, app)) {
            trash.moveIn(copy, now);
        }
        removeEmptyAppFolders(m_root, moved);
    } catch (const LauncherError&) {
        throw;
    } catch (const std::exception& error) {
        throw LauncherError(app.title() + " could not be moved to the Trash.",
                            describeFailure(error).detail);
    }
    return moved;
}

} // namespace tesmo
