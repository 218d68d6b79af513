#include "codesign/bundle_tree.h"

#include "platform/launcher_error.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tesmo::codesign {

namespace {

std::vector<std::string> sortedNames(int folder, const std::string& path) {
    // fdopendir takes the descriptor it is given, so it gets a copy of its own.
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        throwSystemError("fcntl", path);
    }
    DIR* listing = ::fdopendir(copy);
    if (listing == nullptr) {
        ::close(copy);
        throwSystemError("fdopendir", path);
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) {
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    const int readError = errno;
    ::closedir(listing);
    if (readError != 0) {
        errno = readError;
        throwSystemError("readdir", path);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void walkFolder(int folder, const std::string& prefix, std::size_t depth,
                const std::function<bool(const BundleEntry&)>& visit) {
    if (depth > maximumDepth) {
        throw LauncherError("The bundle's folders are nested too deeply.");
    }
    for (const std::string& name : sortedNames(folder, prefix)) {
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        struct stat status {};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            throwSystemError("fstatat", path);
        }
        if (!visit(BundleEntry{path, status, folder, name.c_str()}) || !S_ISDIR(status.st_mode)) {
            continue;
        }
        FileDescriptor child = openFolderAt(folder, name.c_str());
        struct stat opened {};
        if (!child.valid() || ::fstat(child.get(), &opened) != 0) {
            throwSystemError("openat", path);
        }
        if (opened.st_dev != status.st_dev || opened.st_ino != status.st_ino) {
            // Replaced between the look and the open: what was examined is not what is here.
            errno = ESTALE;
            throwSystemError("openat", path);
        }
        walkFolder(child.get(), path, depth + 1, visit);
    }
}

} // namespace

void walkBundle(int bundle, const std::function<bool(const BundleEntry&)>& visit) {
    walkFolder(bundle, "", 1, visit);
}

FileDescriptor openFolderAt(int parent, const char* name) {
    return FileDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

FileDescriptor openFileAt(int parent, const char* name) {
    FileDescriptor file(::openat(parent, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.valid() && ::fstat(file.get(), &status) == 0 && !S_ISREG(status.st_mode)) {
        file.reset();
        errno = EINVAL;
    }
    return file;
}

} // namespace tesmo::codesign
