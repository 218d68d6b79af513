#include "installer/root_lock.h"

#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/own_files.h"
#include "platform/remove_tree.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Why what status describes is not a lock file of ours; nothing when it is.
std::optional<std::string> lockRefusal(const struct stat& status) {
    if (auto refused = ownFileRefusal(status, 0)) {
        return refused;
    }
    if ((status.st_mode & 07777) != 0600) {
        return "its mode is not 0600";
    }
    return std::nullopt;
}

// Removes what was looked at (found) at name: a lock file that another of our processes made
// in its place meanwhile stays.
void removeLooked(int folder, const char* name, const fs::path& path, const struct stat& found) {
    struct stat now {};
    if (::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(now, found)) {
        return;
    }
    if (S_ISDIR(found.st_mode)) {
        std::error_code failure;
        if (!removeTree(path, &failure)) {
            throw FileError(FileOperation::remove, path, failure);
        }
    } else if (::unlinkat(folder, name, 0) != 0 && errno != ENOENT) {
        throwSystemError(FileOperation::remove, path);
    }
}

// Opens the lock file name in the folder open at folder, without following a link and
// without blocking, made (0600) when missing; nothing when what is there is not a lock file
// of ours, which is then removed.
FileDescriptor tryOpenLockFile(int folder, const char* name, const fs::path& path) {
    // Opened or made in one call: not one of the file module's opens, but with its guards.
    FileDescriptor file(
        ::openat(folder, name, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    struct stat found {};
    std::optional<std::string> refused;
    if (file.valid()) {
        found = statusOf(file.get(), path);
        refused = lockRefusal(found);
        if (!refused) {
            return file;
        }
        file.reset();
    } else if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EACCES ||
               errno == EPERM) {
        // A link, a folder, a socket, or a file this user may not open.
        const std::error_code code(errno, std::generic_category());
        found = statusAt(folder, name, path);
        refused = ownFileRefusal(found, 0).value_or(plainReason(code));
    } else {
        throwSystemError(FileOperation::open, path);
    }
    logOwnFileRefusal(path, "lock file", *refused, "replaced");
    removeLooked(folder, name, path, found);
    try {
        file = createFileAt(folder, name, 0600, path);
    } catch (const FileError& error) {
        if (error.code() != std::errc::file_exists) {
            throw;
        }
        // Another of our processes made it first: it is looked at again.
        return {};
    }
    // The umask may have taken bits from the mode; it never adds any.
    if (::fchmod(file.get(), 0600) != 0) {
        throwSystemError(FileOperation::setPermissions, path);
    }
    return file;
}

} // namespace

RootLock::RootLock(const fs::path& root, std::chrono::milliseconds wait,
                   const std::function<void()>& waiting) {
    const FileDescriptor folder = openFolder(root, LastLink::follow);
    const std::string name(rootLockName);
    const fs::path path = root / name;
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + wait;
    // A person at a terminal learns why nothing happens, once and not at the first turn.
    bool told = !waiting;
    for (int attempt = 0;;) {
        if (!m_file.valid()) {
            // Whatever keeps replacing the file is given a few turns, not forever.
            if (++attempt > 5) {
                throw FileError(FileOperation::open, path,
                                std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            m_file = tryOpenLockFile(folder.get(), name.c_str(), path);
            continue;
        }
        if (::flock(m_file.get(), LOCK_EX | LOCK_NB) == 0) {
            // Held, but only counts while the name still leads to it: a process that
            // replaced the file meanwhile locks the new one.
            struct stat named {};
            if (::fstatat(folder.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameFile(named, statusOf(m_file.get(), path))) {
                return;
            }
            m_file.reset();
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            throwSystemError(FileOperation::lock, path);
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            throw LauncherError(std::string(installationBusy));
        }
        if (!told && now - start >= std::chrono::seconds(1)) {
            told = true;
            waiting();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace tesmo
