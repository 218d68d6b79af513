#include "installer/installer.h"
#include "installer/installer_names.h"
#include "installer/root_lock.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/own_files.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <sys/stat.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Whether path itself (not what a link there points to) is a folder; false when nothing is
// there.
bool isFolder(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throwSystemError(FileOperation::readStatus, path);
    }
    return S_ISDIR(status.st_mode);
}

} // namespace

void Installer::recover(const RecoveryReport& report,
                        std::optional<std::chrono::milliseconds> lockWait) const {
    if (!somethingAt(m_root)) {
        return;
    }
    const RootLock lock(m_root, lockWait.value_or(m_options.lockWait), m_options.lockWaiting);
    recoverLocked(report);
}

void Installer::recoverLocked(const RecoveryReport& report) const {
    const FileOperations& files = *m_options.files;
    std::vector<std::string> names;
    {
        // The root is the caller's: a link at its end is followed.
        const FileDescriptor root = openFolder(m_root, LastLink::follow);
        for (std::string& name : namesIn(root.get(), m_root)) {
            if (name.starts_with(rootNamePrefix)) {
                names.push_back(std::move(name));
            }
        }
    }
    std::sort(names.begin(), names.end());

    std::exception_ptr firstFailure;
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (...) {
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    };
    const auto done = [&](const std::string& action) {
        if (report) {
            report(action);
        }
    };

    // Staging copies first: they only ever hold a new copy that was never put in place.
    for (const std::string& name : names) {
        attempt([&] {
            if (isStagingName(name) && isFolder(m_root / name)) {
                files.removeTree(m_root / name);
                done("removed staging copy " + name);
            }
        });
    }
    for (const std::string& name : names) {
        attempt([&] {
            const std::optional<AppID> app = previousCopyOf(name);
            const fs::path copy = m_root / name;
            if (!app || !isFolder(copy)) {
                return;
            }
            const fs::path target = installLocation(*app);
            if (!somethingAt(target)) {
                // The transaction exchanges the copies in one step, so the install location
                // held a copy of the app all through it, and still did when it was cut
                // short: whoever emptied it did so afterwards, on purpose. It stays empty,
                // and the copy stays under its name (nothing of the user's is deleted) until
                // a copy of the app that verifies is installed there again. Putting it back
                // would also move in whatever was planted under such a name.
                logLine("kept " + copy.string() + ": " + target.string() +
                        " was emptied after an installation was cut short, so nothing is put "
                        "back there.");
                return;
            }
            bool verified = false;
            try {
                checkSignature(target, *app, m_options.trust.certificate);
                verified = isFolder(target);
            } catch (const LauncherError&) {
            }
            if (!verified) {
                throw LauncherError(filled(localized("Install", "Kept %1: %2 holds no copy of the "
                                                                "app whose signature verifies."),
                                           {name, target.string()}));
            }
            files.removeTree(copy);
            done("removed replaced copy " + name);
        });
    }
    // A legacy copy is retired only once the new copy verified at its install location.
    for (const std::string& name : names) {
        attempt([&] {
            if (isLegacyName(name) && isFolder(m_root / name)) {
                files.removeTree(m_root / name);
                done("removed retired legacy copy " + name);
            }
        });
    }
    if (firstFailure) {
        std::rethrow_exception(firstFailure);
    }
}

} // namespace tesmo
