#include "platform/file_system.h"

#include "platform/localized.h"
#include "platform/system_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace tesmo {

namespace {

class FileKindCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override {
        return localized("Files", "it is a device, pipe or socket");
    }
};

// The kind of what status describes against what was asked for; 0 when it fits.
std::error_code kindMismatch(const struct stat& status, FileKind kind) {
    const bool file = S_ISREG(status.st_mode);
    const bool folder = S_ISDIR(status.st_mode);
    if (kind == FileKind::file && folder) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (kind == FileKind::folder && file) {
        return std::make_error_code(std::errc::not_a_directory);
    }
    if ((kind == FileKind::file && !file) || (kind == FileKind::folder && !folder) ||
        (kind == FileKind::fileOrFolder && !file && !folder)) {
        return specialFileError();
    }
    return {};
}

// The flags of every open of this module: O_NONBLOCK so that a FIFO or a device cannot hold
// the open up (a regular file and a folder ignore it).
constexpr int readFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

FileDescriptor checked(FileDescriptor fd, FileKind kind, const std::filesystem::path& path,
                       struct stat* status) {
    if (!fd.valid()) {
        throwSystemError(FileOperation::open, path);
    }
    struct stat found = statusOf(fd.get(), path);
    if (const std::error_code mismatch = kindMismatch(found, kind)) {
        throw FileError(FileOperation::open, path, mismatch);
    }
    if (status != nullptr) {
        *status = found;
    }
    return fd;
}

FileDescriptor openPath(const std::filesystem::path& path, FileKind kind, LastLink link) {
    const int flags = readFlags | (link == LastLink::refuse ? O_NOFOLLOW : 0) |
                      (kind == FileKind::folder ? O_DIRECTORY : 0);
    return checked(FileDescriptor(::open(path.c_str(), flags)), kind, path, nullptr);
}

} // namespace

std::error_code specialFileError() {
    static const FileKindCategory category;
    return {1, category};
}

bool isAbsentOrOtherKind(std::error_code code) {
    return code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory ||
           code == std::errc::is_a_directory || code == std::errc::too_many_symbolic_link_levels ||
           code == specialFileError();
}

FileDescriptor openFolder(const std::filesystem::path& path, LastLink link) {
    return openPath(path, FileKind::folder, link);
}

FileDescriptor openFile(const std::filesystem::path& path, LastLink link) {
    return openPath(path, FileKind::file, link);
}

FileDescriptor openAt(int parent, const char* name, FileKind kind,
                      const std::filesystem::path& path, struct stat* status) {
    const int flags = readFlags | O_NOFOLLOW | (kind == FileKind::folder ? O_DIRECTORY : 0);
    return checked(FileDescriptor(::openat(parent, name, flags)), kind, path, status);
}

FileDescriptor createFileAt(int parent, const char* name, mode_t mode,
                            const std::filesystem::path& path) {
    // O_EXCL with O_CREAT never follows a link and never opens what was there before.
    FileDescriptor file(
        ::openat(parent, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) {
        throwSystemError(FileOperation::create, path);
    }
    return file;
}

FileDescriptor createFolderAt(int parent, const char* name, const std::filesystem::path& path) {
    if (::mkdirat(parent, name, 0700) != 0) {
        throwSystemError(FileOperation::createFolder, path);
    }
    return openAt(parent, name, FileKind::folder, path);
}

bool linkFileAt(int file, int parent, const char* name, const std::filesystem::path& path) {
    // An unprivileged process links an open file through its name in /proc; without /proc
    // the file is copied instead.
    const std::string open = "/proc/self/fd/" + std::to_string(file);
    if (::linkat(AT_FDCWD, open.c_str(), parent, name, AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    switch (errno) {
    case EXDEV:
    case EPERM:
    case EMLINK:
    case ENOENT:
    case ENOSYS:
    case EOPNOTSUPP:
        return false;
    default:
        throwSystemError(FileOperation::create, path);
    }
}

struct stat statusAt(int parent, const char* name, const std::filesystem::path& path) {
    struct stat status {};
    if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        throwSystemError(FileOperation::readStatus, path);
    }
    return status;
}

struct stat statusOf(int fd, const std::filesystem::path& path) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throwSystemError(FileOperation::readStatus, path);
    }
    return status;
}

std::vector<std::string> namesIn(int folder, const std::filesystem::path& path) {
    // fdopendir takes the descriptor it is given, so it gets a copy of its own. The copy
    // shares the file position with folder, which an earlier listing left at the end: the
    // rewind makes every listing whole.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        throwSystemError(FileOperation::readFolder, path);
    }
    DIR* listing = ::fdopendir(copy);
    if (listing == nullptr) {
        const int error = errno;
        ::close(copy);
        errno = error;
        throwSystemError(FileOperation::readFolder, path);
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closer(listing, ::closedir);
    ::rewinddir(listing);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            if (errno != 0) {
                throwSystemError(FileOperation::readFolder, path);
            }
            return names;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
}

bool sameFile(const struct stat& first, const struct stat& second) noexcept {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

void syncOpen(int fd, const std::filesystem::path& path) {
    if (::fsync(fd) != 0) {
        throwSystemError(FileOperation::sync, path);
    }
}

void createFolders(const std::filesystem::path& path) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code) {
        throw FileError(FileOperation::createFolder, path, code);
    }
}

bool createFolder(const std::filesystem::path& path) {
    std::error_code code;
    const bool created = std::filesystem::create_directory(path, code);
    if (code) {
        throw FileError(FileOperation::createFolder, path, code);
    }
    return created;
}

bool removeFile(const std::filesystem::path& path) {
    std::error_code code;
    const bool removed = std::filesystem::remove(path, code);
    if (code) {
        throw FileError(FileOperation::remove, path, code);
    }
    return removed;
}

std::uintmax_t fileSize(const std::filesystem::path& path) {
    std::error_code code;
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code) {
        throw FileError(FileOperation::readStatus, path, code);
    }
    return size;
}

std::filesystem::file_type linkType(const std::filesystem::path& path) {
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, code);
    if (code && status.type() != std::filesystem::file_type::not_found) {
        throw FileError(FileOperation::readStatus, path, code);
    }
    return status.type();
}

} // namespace tesmo
