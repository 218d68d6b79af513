#include "installer/file_operations.h"

#include "platform/digest_record.h"
#include "platform/file_copy.h"
#include "platform/file_descriptor.h"
#include "platform/system_error.h"
#include "platform/work_queue.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// The names in the open folder, without "." and "..".
std::vector<std::string> namesIn(int folder, const fs::path& path) {
    const int listing = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (listing < 0) {
        throwSystemError(FileOperation::open, path);
    }
    DIR* directory = ::fdopendir(listing);
    if (directory == nullptr) {
        ::close(listing);
        throwSystemError(FileOperation::open, path);
    }
    std::unique_ptr<DIR, int (*)(DIR*)> closer(directory, ::closedir);
    ::rewinddir(directory);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(directory);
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

// One regular file to copy: both ends open, the copy new and empty.
struct CopyJob {
    FileDescriptor source;
    FileDescriptor copy;
    mode_t mode = 0;
    fs::path path;
};

// Copies one regular file's contents and mode, and passes on its digest when the source
// provably stayed as the record knows it for the whole copy.
void copyFile(const CopyJob& job, DigestRecord* record) {
    struct stat before {};
    std::optional<std::string> digest;
    if (record != nullptr && ::fstat(job.source.get(), &before) == 0) {
        digest = record->find(before);
    }
    copyFileContents(job.source.get(), job.copy.get(), job.path);
    if (::fchmod(job.copy.get(), job.mode) != 0) {
        throwSystemError(FileOperation::setPermissions, job.path);
    }
    // Writing starts now, while the other files are copied; syncTree waits for it later.
    ::sync_file_range(job.copy.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    if (digest) {
        struct stat after {};
        struct stat copied {};
        if (::fstat(job.source.get(), &after) == 0 && record->find(after) == digest &&
            ::fstat(job.copy.get(), &copied) == 0 && copied.st_size == after.st_size) {
            record->note(copied, std::move(*digest));
        }
    }
}

// Walks the folder open at from, creating its folders below the new folder open at to, and
// hands each of its regular files, opened at both ends, to push (false stops the walk).
template <typename Push>
bool copyFolder(int from, int to, const fs::path& fromPath, const Push& push) {
    for (const std::string& name : namesIn(from, fromPath)) {
        fs::path path = fromPath / name;
        struct stat status {};
        if (::fstatat(from, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            throwSystemError(FileOperation::readStatus, path);
        }
        const mode_t mode = status.st_mode & 07777;
        if (S_ISDIR(status.st_mode)) {
            if (::mkdirat(to, name.c_str(), 0700) != 0) {
                throwSystemError(FileOperation::createFolder, path);
            }
            FileDescriptor source(
                ::openat(from, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            FileDescriptor copy(
                ::openat(to, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!source.valid() || !copy.valid()) {
                throwSystemError(FileOperation::open, path);
            }
            if (!copyFolder(source.get(), copy.get(), path, push)) {
                return false;
            }
            // The folder's own mode comes last, so that a read-only folder can be filled.
            if (::fchmod(copy.get(), mode) != 0) {
                throwSystemError(FileOperation::setPermissions, path);
            }
        } else if (S_ISREG(status.st_mode)) {
            CopyJob job;
            job.source.reset(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
            if (!job.source.valid()) {
                throwSystemError(FileOperation::open, path);
            }
            job.copy.reset(::openat(to, name.c_str(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!job.copy.valid()) {
                throwSystemError(FileOperation::create, path);
            }
            job.mode = mode;
            job.path = std::move(path);
            if (!push(std::move(job))) {
                return false;
            }
        } else {
            errno = EINVAL;
            throwSystemError(FileOperation::copy, path);
        }
    }
    return true;
}

FileDescriptor openFolder(const fs::path& path) {
    FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) {
        throwSystemError(FileOperation::open, path);
    }
    return folder;
}

void syncDescriptor(int fd, const fs::path& path) {
    if (::fsync(fd) != 0) {
        throwSystemError(FileOperation::sync, path);
    }
}

// The files and folders below the open folder, each folder after what it holds.
void listTree(int folder, const fs::path& path, std::vector<fs::path>& files,
              std::vector<fs::path>& folders) {
    for (const std::string& name : namesIn(folder, path)) {
        const fs::path inner = path / name;
        struct stat status {};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            throwSystemError(FileOperation::readStatus, inner);
        }
        if (S_ISDIR(status.st_mode)) {
            const FileDescriptor child(
                ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!child.valid()) {
                throwSystemError(FileOperation::open, inner);
            }
            listTree(child.get(), inner, files, folders);
        } else if (S_ISREG(status.st_mode)) {
            files.push_back(inner);
        }
    }
    folders.push_back(path);
}

// Syncs each path, on several threads at once: the file system joins the journal commits
// and cache flushes of syncs that wait at the same time.
void syncAll(const std::vector<fs::path>& paths) {
    std::atomic<std::size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            try {
                const FileDescriptor fd(
                    ::open(paths[i].c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
                if (!fd.valid()) {
                    throwSystemError(FileOperation::open, paths[i]);
                }
                syncDescriptor(fd.get(), paths[i]);
            } catch (...) {
                const std::lock_guard lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
                next = paths.size();
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 1; i < std::min<std::size_t>(paths.size(), 32); ++i) {
            threads.emplace_back(work);
        }
        work();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace

void syncEachFile(const fs::path& path) {
    const FileDescriptor folder = openFolder(path);
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    listTree(folder.get(), path, files, folders);
    syncAll(files);
    syncAll(folders);
}

void syncFileSystem(const fs::path& path) {
    const FileDescriptor folder = openFolder(path);
    if (::syncfs(folder.get()) != 0) {
        throwSystemError(FileOperation::sync, path);
    }
}

void FileOperations::copyTree(const fs::path& from, const fs::path& to,
                              DigestRecord* record) const {
    const FileDescriptor source = openFolder(from);
    struct stat status {};
    if (::fstat(source.get(), &status) != 0) {
        throwSystemError(FileOperation::readStatus, from);
    }
    if (::mkdir(to.c_str(), 0700) != 0) {
        throwSystemError(FileOperation::createFolder, to);
    }
    const FileDescriptor copy = openFolder(to);
    // One thread walks the tree, creating folders and opening files; the copying, where the
    // time goes, is spread over the processors.
    const std::size_t workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    WorkQueue<CopyJob> queue(64);
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto keep = [&] {
        const std::lock_guard lock(failureMutex);
        if (!failure) {
            failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < workers; ++i) {
            threads.emplace_back([&] {
                try {
                    while (std::optional<CopyJob> job = queue.pop()) {
                        copyFile(*job, record);
                    }
                } catch (...) {
                    keep();
                    queue.fail();
                }
            });
        }
        try {
            copyFolder(source.get(), copy.get(), from,
                       [&](CopyJob job) { return queue.push(std::move(job)); });
        } catch (...) {
            keep();
            queue.fail();
        }
        queue.close();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    if (::fchmod(copy.get(), status.st_mode & 07777) != 0) {
        throwSystemError(FileOperation::setPermissions, to);
    }
}

void FileOperations::move(const fs::path& from, const fs::path& to) const {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        throwSystemError(FileOperation::move, from, to);
    }
}

void FileOperations::exchange(const fs::path& first, const fs::path& second) const {
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0) {
        throwSystemError(FileOperation::exchange, first, second);
    }
}

void FileOperations::syncTree(const fs::path& path) const {
    // Syncing the whole file system would also write the workspace, which is removed right
    // after (on a file system mounted with discard, its removal then costs as much again).
    syncEachFile(path);
}

void FileOperations::syncFolder(const fs::path& path) const {
    const FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        throwSystemError(FileOperation::open, path);
    }
    syncDescriptor(folder.get(), path);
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
