#include "platform/remove_tree.h"

#include "platform/system_error.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace {

// Opens the folder name below parent to empty it, giving its owner every permission first.
// Invalid when it is not a folder or is replaced meanwhile.
FileDescriptor openToEmpty(int parent, const char* name) {
    struct stat status {};
    if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode)) {
        return {};
    }
    if ((status.st_mode & S_IRWXU) != S_IRWXU) {
        // Fails on a folder of someone else; the open below then tells.
        ::fchmodat(parent, name, (status.st_mode & 07777) | S_IRWXU, 0);
    }
    FileDescriptor folder(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat opened {};
    if (!folder.valid() || ::fstat(folder.get(), &opened) != 0 || opened.st_dev != status.st_dev ||
        opened.st_ino != status.st_ino) {
        return {};
    }
    return folder;
}

// Removes everything but the folders directly in folder and answers whether that went; the
// folders' names go to folders.
bool removeFiles(int folder, std::vector<std::string>& folders) {
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        return false;
    }
    DIR* listing = ::fdopendir(copy);
    if (listing == nullptr) {
        ::close(copy);
        return false;
    }
    bool complete = true;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            complete = complete && errno == 0;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // unlink refuses a folder with EISDIR, which tells folders apart without a stat.
        if (::unlinkat(folder, entry->d_name, 0) != 0) {
            if (errno == EISDIR) {
                folders.emplace_back(name);
            } else if (errno != ENOENT) {
                complete = false;
            }
        }
    }
    ::closedir(listing);
    return complete;
}

// A folder being emptied: its name in its parent, the parent's identity, to be sure that
// ".." leads back to it, and the folders in it still to remove.
struct Level {
    std::string name;
    dev_t parentDevice;
    ino_t parentInode;
    std::vector<std::string> folders;
};

} // namespace

bool removeTree(const std::filesystem::path& path) noexcept {
    try {
        std::filesystem::path target = path;
        if (!target.has_filename()) {
            target = target.parent_path();
        }
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISDIR(status.st_mode)) {
            return ::unlink(target.c_str()) == 0 || errno == ENOENT;
        }
        const std::filesystem::path parentPath =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        FileDescriptor current(::open(parentPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat parent {};
        if (!current.valid() || ::fstat(current.get(), &parent) != 0) {
            return false;
        }

        bool complete = true;
        std::vector<Level> levels;
        std::string next = target.filename().string();
        for (;;) {
            if (!next.empty()) {
                // Down into next, emptying it of everything but its folders.
                FileDescriptor inner = openToEmpty(current.get(), next.c_str());
                struct stat here {};
                if (!inner.valid() || ::fstat(current.get(), &here) != 0) {
                    complete = false;
                    if (levels.empty()) {
                        return false;
                    }
                } else {
                    levels.push_back(Level{std::move(next), here.st_dev, here.st_ino, {}});
                    current = std::move(inner);
                    complete = removeFiles(current.get(), levels.back().folders) && complete;
                }
                next.clear();
            }
            Level& level = levels.back();
            if (!level.folders.empty()) {
                next = std::move(level.folders.back());
                level.folders.pop_back();
                continue;
            }
            // Everything below is done: back up to the parent and remove this folder there.
            FileDescriptor up(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            struct stat above {};
            if (!up.valid() || ::fstat(up.get(), &above) != 0 ||
                above.st_dev != level.parentDevice || above.st_ino != level.parentInode) {
                // Moved away meanwhile: what is left is no longer where it was.
                return false;
            }
            current = std::move(up);
            if (::unlinkat(current.get(), level.name.c_str(), AT_REMOVEDIR) != 0) {
                complete = false;
            }
            levels.pop_back();
            if (levels.empty()) {
                return complete;
            }
        }
    } catch (...) {
        return false;
    }
}

} // namespace tesmo
