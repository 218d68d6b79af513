#include "installer/file_operations.h"

#include "platform/file_copy.h"
#include "platform/system_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Copies the contents of the folder open at from into the new folder open at to.
void copyFolder(int from, int to, const fs::path& fromPath) {
    const int listing = ::dup(from);
    if (listing < 0) {
        throwSystemError("open", fromPath);
    }
    DIR* directory = ::fdopendir(listing);
    if (directory == nullptr) {
        ::close(listing);
        throwSystemError("open", fromPath);
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closer(directory, ::closedir);
    ::rewinddir(directory);
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory);
        if (entry == nullptr) {
            if (errno != 0) {
                throwSystemError("read folder", fromPath);
            }
            return;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const fs::path path = fromPath / name;
        struct stat status {};
        if (::fstatat(from, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            throwSystemError("stat", path);
        }
        const mode_t mode = status.st_mode & 07777;
        if (S_ISDIR(status.st_mode)) {
            if (::mkdirat(to, entry->d_name, 0700) != 0) {
                throwSystemError("create folder", path);
            }
            FileDescriptor source(
                ::openat(from, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            FileDescriptor copy(
                ::openat(to, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!source.valid() || !copy.valid()) {
                throwSystemError("open", path);
            }
            copyFolder(source.get(), copy.get(), path);
            // The folder's own mode comes last, so that a read-only folder can be filled.
            if (::fchmod(copy.get(), mode) != 0) {
                throwSystemError("set permissions", path);
            }
        } else if (S_ISREG(status.st_mode)) {
            FileDescriptor source(::openat(from, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!source.valid()) {
                throwSystemError("open", path);
            }
            FileDescriptor copy(::openat(
                to, entry->d_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!copy.valid()) {
                throwSystemError("create", path);
            }
            copyFileContents(source.get(), copy.get(), path);
            if (::fchmod(copy.get(), mode) != 0) {
                throwSystemError("set permissions", path);
            }
        } else {
            errno = EINVAL;
            throwSystemError("copy a link or special file", path);
        }
    }
}

} // namespace

void FileOperations::copyTree(const fs::path& from, const fs::path& to) const {
    FileDescriptor source(::open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.valid()) {
        throwSystemError("open", from);
    }
    struct stat status {};
    if (::fstat(source.get(), &status) != 0) {
        throwSystemError("stat", from);
    }
    if (::mkdir(to.c_str(), 0700) != 0) {
        throwSystemError("create folder", to);
    }
    FileDescriptor copy(::open(to.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.valid()) {
        throwSystemError("open", to);
    }
    copyFolder(source.get(), copy.get(), from);
    if (::fchmod(copy.get(), status.st_mode & 07777) != 0) {
        throwSystemError("set permissions", to);
    }
}

void FileOperations::move(const fs::path& from, const fs::path& to) const {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        const int code = errno;
        throw fs::filesystem_error("move", from, to,
                                   std::error_code(code, std::generic_category()));
    }
}

void FileOperations::removeTree(const fs::path& path) const {
    // remove_all removes a link itself and never follows it. Folders without write or search
    // permission are opened up first, so that a read-only bundle can be removed.
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
        for (auto it = fs::recursive_directory_iterator(path, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_symlink(error) && it->is_directory(error)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
    }
    fs::remove_all(path);
}

void FileOperations::checkpoint(std::string_view) const {}

const FileOperations& FileOperations::system() {
    static const FileOperations operations;
    return operations;
}

} // namespace tesmo
