#include "platform/lock_file.h"

#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/own_files.h"
#include "platform/remove_tree.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Why what status describes is not a lock file of kind; nothing when it is.
std::optional<std::string> lockRefusal(const struct stat& status, const LockFileKind& kind) {
    if (auto refused = ownFileRefusal(status, kind.limit)) {
        return refused;
    }
    if ((status.st_mode & 07777) != 0600) {
        return "its mode is not 0600";
    }
    if (status.st_nlink != 1) {
        return "it has " + std::to_string(status.st_nlink) + " names";
    }
    return std::nullopt;
}

// Opens, or with O_CREAT | O_EXCL in create makes, the file name in the folder open at
// folder. Opened for writing or made in one call, so not one of the file module's opens, but
// with its guards: no link followed, no FIFO or device blocking the open, close-on-exec.
FileDescriptor openNamed(int folder, const char* name, const LockFileKind& kind, int create) {
    const int access = kind.writable ? O_RDWR : O_RDONLY;
    return FileDescriptor(::openat(
        folder, name, access | create | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
}

// Makes the file name, 0600; nothing when another process made one first.
FileDescriptor make(int folder, const char* name, const fs::path& path, const LockFileKind& kind) {
    FileDescriptor file = openNamed(folder, name, kind, O_CREAT | O_EXCL);
    if (!file.valid()) {
        if (errno == EEXIST) {
            // It is looked at again.
            return {};
        }
        throwSystemError(FileOperation::create, path);
    }
    // The umask may have taken bits from the mode; it never adds any.
    if (::fchmod(file.get(), 0600) != 0) {
        throwSystemError(FileOperation::setPermissions, path);
    }
    return file;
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

// Opens the lock file name, made when missing; nothing when what is there is not a lock file
// of kind, which is then removed, or when another process made the file first.
FileDescriptor tryOpen(int folder, const char* name, const fs::path& path,
                       const LockFileKind& kind) {
    FileDescriptor file = openNamed(folder, name, kind, 0);
    struct stat found {};
    std::optional<std::string> refused;
    if (file.valid()) {
        found = statusOf(file.get(), path);
        refused = lockRefusal(found, kind);
        if (!refused) {
            return file;
        }
        file.reset();
    } else if (errno == ENOENT) {
        return make(folder, name, path, kind);
    } else if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == EACCES ||
               errno == EPERM) {
        // A link, a folder, a socket, or a file this user may not open.
        const std::error_code code(errno, std::generic_category());
        found = statusAt(folder, name, path);
        refused = ownFileRefusal(found, 0).value_or(plainReason(code));
    } else {
        throwSystemError(FileOperation::open, path);
    }
    logOwnFileRefusal(path, kind.what, *refused, "replaced");
    removeLooked(folder, name, path, found);
    return make(folder, name, path, kind);
}

// Takes the lock of what is open at fd, waiting as long as another holder keeps it; true.
// The waiter shows in /proc/locks, where a holder can see that someone waits.
bool waitForLock(int fd, const fs::path& path) {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            throwSystemError(FileOperation::lock, path);
        }
    }
    return true;
}

} // namespace

std::optional<LockFile> LockFile::take(int folder, std::string_view name, const fs::path& path,
                                       std::chrono::milliseconds wait, const LockFileKind& kind,
                                       const std::function<void()>& waiting) {
    const std::string named(name);
    const auto start = std::chrono::steady_clock::now();
    // A person at a terminal learns why nothing happens, once and not at the first turn.
    bool told = !waiting;
    FileDescriptor file;
    for (int attempt = 0;;) {
        if (!file.valid()) {
            // Whatever keeps replacing the file is given a few turns, not forever.
            if (++attempt > 5) {
                throw FileError(FileOperation::open, path,
                                std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            file = tryOpen(folder, named.c_str(), path, kind);
            continue;
        }
        if (wait == noEnd ? waitForLock(file.get(), path) : tryLock(file.get(), path)) {
            // Held, but only counts while the name still leads to it: a process that
            // replaced the file meanwhile locks the new one.
            struct stat current {};
            if (::fstatat(folder, named.c_str(), &current, AT_SYMLINK_NOFOLLOW) == 0 &&
                sameFile(current, statusOf(file.get(), path))) {
                return LockFile(std::move(file));
            }
            file.reset();
            continue;
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= wait) {
            return std::nullopt;
        }
        if (!told && waited >= std::chrono::seconds(1)) {
            told = true;
            waiting();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

LockFile LockFile::hold(int folder, std::string_view name, const fs::path& path,
                        std::chrono::milliseconds wait, std::string_view busy,
                        const LockFileKind& kind, const std::function<void()>& waiting) {
    std::optional<LockFile> lock = take(folder, name, path, wait, kind, waiting);
    if (!lock) {
        throw LauncherError(std::string(busy));
    }
    return std::move(*lock);
}

bool LockFile::tryLock(int fd, const fs::path& path) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EWOULDBLOCK) {
            return false;
        }
        if (errno != EINTR) {
            throwSystemError(FileOperation::lock, path);
        }
    }
}

} // namespace tesmo
