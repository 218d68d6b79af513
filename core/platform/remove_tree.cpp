#include "platform/remove_tree.h"

#include "platform/file_system.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace {

// The first failure met, kept for the caller.
class Failures {
public:
    explicit Failures(std::error_code* first) : m_first(first) {}
    void note(int error) {
        m_complete = false;
        if (m_first != nullptr && !*m_first) {
            *m_first = std::error_code(error, std::generic_category());
        }
    }
    void note(const std::error_code& error) {
        m_complete = false;
        if (m_first != nullptr && !*m_first) {
            *m_first = error;
        }
    }
    bool complete() const { return m_complete; }

private:
    std::error_code* m_first;
    bool m_complete = true;
};

// Opens the folder name below parent to empty it, giving its owner every permission first.
// Invalid when it is not a folder or is replaced meanwhile.
FileDescriptor openToEmpty(int parent, const char* name, Failures& failures) {
    struct stat status {};
    if (::fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        failures.note(errno);
        return {};
    }
    if (!S_ISDIR(status.st_mode)) {
        failures.note(ENOTDIR);
        return {};
    }
    if ((status.st_mode & S_IRWXU) != S_IRWXU) {
        // Fails on a folder of someone else; the open below then tells.
        ::fchmodat(parent, name, (status.st_mode & 07777) | S_IRWXU, 0);
    }
    try {
        struct stat opened {};
        FileDescriptor folder = openAt(parent, name, FileKind::folder, name, &opened);
        if (!sameFile(opened, status)) {
            failures.note(ESTALE);
            return {};
        }
        return folder;
    } catch (const std::system_error& error) {
        failures.note(error.code());
        return {};
    }
}

// Removes everything but the folders directly in folder; the folders' names go to folders.
void removeFiles(int folder, std::vector<std::string>& folders, Failures& failures) {
    std::vector<std::string> names;
    try {
        names = namesIn(folder, ".");
    } catch (const std::system_error& error) {
        failures.note(error.code());
        return;
    }
    for (std::string& name : names) {
        // unlink refuses a folder with EISDIR, which tells folders apart without a stat.
        if (::unlinkat(folder, name.c_str(), 0) != 0) {
            if (errno == EISDIR) {
                folders.push_back(std::move(name));
            } else if (errno != ENOENT) {
                failures.note(errno);
            }
        }
    }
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
    return removeTree(path, nullptr);
}

bool removeTree(const std::filesystem::path& path, std::error_code* firstFailure) noexcept {
    Failures failures(firstFailure);
    try {
        std::filesystem::path target = path;
        if (!target.has_filename()) {
            target = target.parent_path();
        }
        struct stat status {};
        if (::lstat(target.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                return true;
            }
            failures.note(errno);
            return false;
        }
        if (!S_ISDIR(status.st_mode)) {
            if (::unlink(target.c_str()) == 0 || errno == ENOENT) {
                return true;
            }
            failures.note(errno);
            return false;
        }
        const std::filesystem::path parentPath =
            target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        // The parent is the caller's own path: a link in it is followed.
        FileDescriptor current = openFolder(parentPath, LastLink::follow);

        std::vector<Level> levels;
        std::string next = target.filename().string();
        for (;;) {
            if (!next.empty()) {
                // Down into next, emptying it of everything but its folders.
                FileDescriptor inner = openToEmpty(current.get(), next.c_str(), failures);
                struct stat here {};
                if (inner.valid() && ::fstat(current.get(), &here) != 0) {
                    failures.note(errno);
                    inner.reset();
                }
                if (!inner.valid()) {
                    if (levels.empty()) {
                        return false;
                    }
                } else {
                    levels.push_back(Level{std::move(next), here.st_dev, here.st_ino, {}});
                    current = std::move(inner);
                    removeFiles(current.get(), levels.back().folders, failures);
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
            // ".." is a link of the file system's own, followed on purpose, and checked.
            FileDescriptor up(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            struct stat above {};
            if (!up.valid() || ::fstat(up.get(), &above) != 0 ||
                above.st_dev != level.parentDevice || above.st_ino != level.parentInode) {
                // Moved away meanwhile: what is left is no longer where it was.
                failures.note(ESTALE);
                return false;
            }
            current = std::move(up);
            if (::unlinkat(current.get(), level.name.c_str(), AT_REMOVEDIR) != 0) {
                failures.note(errno);
            }
            levels.pop_back();
            if (levels.empty()) {
                return failures.complete();
            }
        }
    } catch (const std::system_error& error) {
        failures.note(error.code());
        return false;
    } catch (...) {
        failures.note(ENOMEM);
        return false;
    }
}

} // namespace tesmo
