/*
 * Keeps the bytes of an interrupted download on disk for a later attempt and sweeps away what no
 * attempt will use. PartialDownload::open secures the folder, then takes the lock file named by
 * digest and size without waiting; an unusable folder or a FileError gives an empty result, so the
 * caller can still download without it. The record owns the folder and file descriptors, and
 * length, path and remove work through these. sweepPartials visits the folder on its own and tries
 * a lock before it deletes a regular file.
 */
#include "download/partial_download.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/own_files.h"
#include "platform/private_folders.h"
#include "platform/user_folders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// The folder opened without following a link at its last component, owned by this user
// and made private; nothing otherwise.
FileDescriptor openPrivateFolder(const fs::path& folder) {
    try {
        createPrivateFolders(folder);
    } catch (const std::exception&) {
        return {};
    }
    FileDescriptor descriptor;
    struct stat info {};
    try {
        descriptor = openFolder(folder);
        info = statusOf(descriptor.get(), folder);
    } catch (const FileError&) {
        return {};
    }
    if (info.st_uid != ::geteuid()) {
        return {};
    }
    // The mask takes in the set-id and sticky bits, so 02700 is reset just as 0755 is. The change
    // goes through the descriptor and so reaches the very folder whose owner was checked above.
    if ((info.st_mode & 07777) != 0700 && ::fchmod(descriptor.get(), 0700) != 0) {
        return {};
    }
    return descriptor;
}

// Whether name in folder still names the file open as fd.
bool stillNamed(int folder, const std::string& name, int fd) {
    struct stat byName {};
    struct stat open {};
    // Device and inode number together identify a file. A link put at the name is compared as
    // itself and does not match, even when it points to the open file.
    return ::fstatat(folder, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &open) == 0 && byName.st_dev == open.st_dev && byName.st_ino == open.st_ino;
}

// Whether the regular file name in folder can be locked now, that is, no download holds it.
bool unheld(int folder, const std::string& name, const fs::path& folderPath) {
    try {
        const FileDescriptor file = openAt(folder, name.c_str(), FileKind::file, folderPath / name);
        return LockFile::tryLock(file.get(), folderPath / name);
    } catch (const FileError&) {
        // A file that cannot be opened counts as held, so the sweep leaves it.
        return false;
    }
}

} // namespace

fs::path defaultPartialFolder() {
    try {
        return UserFolders::standard().cache / "tesmo Apps" / "partial";
    } catch (const LauncherError&) {
        // Without a home, every download starts from zero.
        return {};
    }
}

std::string PartialDownload::fileName(std::string_view sha256, std::int64_t size) {
    std::string name(sha256);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + "-" + std::to_string(size);
}

std::optional<PartialDownload> PartialDownload::open(const fs::path& folder,
                                                     std::string_view sha256, std::int64_t size) {
    // Turning away sizes below 1 also keeps the cast to std::uint64_t further down from making a
    // huge number out of a negative one.
    if (folder.empty() || size < 1) {
        return std::nullopt;
    }
    FileDescriptor directory = openPrivateFolder(folder);
    if (!directory.valid()) {
        return std::nullopt;
    }
    const std::string name = fileName(sha256, size);
    std::optional<LockFile> file;
    try {
        // Nothing is waited for: another process holding the file is downloading the same
        // body.
        file = LockFile::take(directory.get(), name, folder / name, std::chrono::milliseconds(0),
                              {"partial download", static_cast<std::uint64_t>(size), true});
    } catch (const FileError&) {
        return std::nullopt;
    }
    if (!file) {
        return std::nullopt;
    }
    return PartialDownload(std::move(directory), std::move(*file), name, size);
}

std::int64_t PartialDownload::length() const {
    struct stat info {};
    if (::fstat(m_file.get(), &info) != 0) {
        throwSystemError(FileOperation::readStatus, path());
    }
    return info.st_size;
}

fs::path PartialDownload::path() const {
    // With descriptor 7 this is /proc/self/fd/7, which leads to the file only inside this process
    // and while the record keeps the descriptor open.
    return fs::path("/proc/self/fd") / std::to_string(m_file.get());
}

void PartialDownload::remove() noexcept {
    // If the name was given to another file meanwhile, that file stays.
    if (stillNamed(m_folder.get(), m_name, m_file.get())) {
        ::unlinkat(m_folder.get(), m_name.c_str(), 0);
    }
}

bool isStalePartial(std::string_view name, std::chrono::system_clock::time_point modified,
                    std::chrono::system_clock::time_point now,
                    const std::vector<std::string>& wanted) {
    // The name is compared exactly and before the age, so an unwanted file goes even when it was
    // written a moment ago.
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
        return true;
    }
    // The limit is 336 hours: a file exactly that old stays, and one dated tomorrow has age 0.
    return now - std::min(modified, now) > partialLifetime;
}

void sweepPartials(const fs::path& folder, const std::vector<std::string>& wanted,
                   std::chrono::system_clock::time_point now) noexcept {
    if (folder.empty()) {
        return;
    }
    try {
        const FileDescriptor descriptor = openFolder(folder);
        for (const std::string& name : namesIn(descriptor.get(), folder)) {
            struct stat info {};
            if (::fstatat(descriptor.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                S_ISDIR(info.st_mode)) {
                continue;
            }
            const auto modified = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(info.st_mtim.tv_sec) +
                    std::chrono::nanoseconds(info.st_mtim.tv_nsec)));
            // Links, sockets and the like skip the name, age and lock checks and go straight to
            // unlinkat, which removes a link itself and not its target.
            if (S_ISREG(info.st_mode)) {
                if (!isStalePartial(name, modified, now, wanted)) {
                    continue;
                }
                // A file another process holds is being downloaded: it stays.
                if (!unheld(descriptor.get(), name, folder)) {
                    continue;
                }
            }
            ::unlinkat(descriptor.get(), name.c_str(), 0);
        }
    } catch (const std::exception&) {
        // Sweeping is tidying: what cannot be read now is tried again at the next start.
    }
}

} // namespace tesmo
