#include "installer/file_operations.h"

#include "platform/digest_record.h"
#include "platform/file_copy.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/remove_tree.h"
#include "platform/system_error.h"
#include "platform/worker_pool.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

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

// Links the open regular file source, as status describes it, at name below the folder open
// at to when the record knows it: a file this program wrote and checked, unchanged since,
// needs no second copy of its bytes. The link changes only the file's change time, so a file
// that is otherwise as it was when it was linked keeps its digest. False when it was not
// linked.
bool linkKnownFile(int source, const struct stat& status, int to, const char* name,
                   const fs::path& path, DigestRecord* record) {
    std::optional<std::string> digest = record != nullptr ? record->find(status) : std::nullopt;
    if (!digest || !linkFileAt(source, to, name, path)) {
        return false;
    }
    const struct stat linked = statusOf(source, path);
    if (sameFile(linked, status) && linked.st_size == status.st_size &&
        linked.st_mode == status.st_mode && linked.st_uid == status.st_uid &&
        linked.st_mtim.tv_sec == status.st_mtim.tv_sec &&
        linked.st_mtim.tv_nsec == status.st_mtim.tv_nsec) {
        record->note(linked, std::move(*digest));
    }
    return true;
}

// Walks the folder open at from, creating its folders below the new folder open at to, and
// hands each of its regular files, opened at both ends, to push (false stops the walk). A file
// that the record knows is linked instead where the file system allows it.
template <typename Push>
bool copyFolder(int from, int to, const fs::path& fromPath, const Push& push,
                DigestRecord* record) {
    for (const std::string& name : namesIn(from, fromPath)) {
        fs::path path = fromPath / name;
        const struct stat status = statusAt(from, name.c_str(), path);
        const mode_t mode = status.st_mode & 07777;
        if (S_ISDIR(status.st_mode)) {
            const FileDescriptor copy = createFolderAt(to, name.c_str(), path);
            const FileDescriptor source = openAt(from, name.c_str(), FileKind::folder, path);
            if (!copyFolder(source.get(), copy.get(), path, push, record)) {
                return false;
            }
            // The folder's own mode comes last, so that a read-only folder can be filled.
            if (::fchmod(copy.get(), mode) != 0) {
                throwSystemError(FileOperation::setPermissions, path);
            }
        } else if (S_ISREG(status.st_mode)) {
            CopyJob job;
            struct stat opened {};
            job.source = openAt(from, name.c_str(), FileKind::file, path, &opened);
            if (linkKnownFile(job.source.get(), opened, to, name.c_str(), path, record)) {
                continue;
            }
            job.copy = createFileAt(to, name.c_str(), 0600, path);
            job.mode = mode;
            job.path = std::move(path);
            if (!push(std::move(job))) {
                return false;
            }
        } else {
            throw FileError(FileOperation::copy, path,
                            S_ISLNK(status.st_mode)
                                ? std::make_error_code(std::errc::too_many_symbolic_link_levels)
                                : specialFileError());
        }
    }
    return true;
}

// The files and folders below the open folder, each folder after what it holds.
void listTree(int folder, const fs::path& path, std::vector<fs::path>& files,
              std::vector<fs::path>& folders) {
    for (const std::string& name : namesIn(folder, path)) {
        const fs::path inner = path / name;
        const struct stat status = statusAt(folder, name.c_str(), inner);
        if (S_ISDIR(status.st_mode)) {
            const FileDescriptor child = openAt(folder, name.c_str(), FileKind::folder, inner);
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
    const std::size_t workers = std::min<std::size_t>(paths.size(), 32);
    WorkerPool<const fs::path*>(workers).run(
        [] {
            return [](const fs::path* path) {
                const FileDescriptor fd =
                    openAt(AT_FDCWD, path->c_str(), FileKind::fileOrFolder, *path);
                syncOpen(fd.get(), *path);
            };
        },
        [&](const auto& push) {
            for (const fs::path& path : paths) {
                if (!push(&path)) {
                    return;
                }
            }
        });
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
    const struct stat status = statusOf(source.get(), from);
    if (::mkdir(to.c_str(), 0700) != 0) {
        throwSystemError(FileOperation::createFolder, to);
    }
    const FileDescriptor copy = openFolder(to);
    // One thread walks the tree, creating folders and opening files; the copying, where the
    // time goes, is spread over the processors.
    WorkerPool<CopyJob>(processorsUpTo(4))
        .run(
            [record] {
                return [record](const CopyJob& job) {
                    copyFile(job, record);
                };
            },
            [&](const auto& push) { copyFolder(source.get(), copy.get(), from, push, record); });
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
    // The folders synced are the caller's own: a link at the end of the path is followed.
    const FileDescriptor folder = openFolder(path, LastLink::follow);
    syncOpen(folder.get(), path);
}

void FileOperations::removeTree(const fs::path& path) const {
    std::error_code failure;
    if (!tesmo::removeTree(path, &failure)) {
        throw FileError(FileOperation::remove, path,
                        failure ? failure : std::make_error_code(std::errc::io_error));
    }
}

void FileOperations::checkpoint(std::string_view) const {}

const FileOperations& FileOperations::system() {
    static const FileOperations operations;
    return operations;
}

} // namespace tesmo
