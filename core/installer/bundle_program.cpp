#include "installer/bundle_program.h"

#include "codesign/bundle_tree.h"
#include "platform/launcher_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tesmo {

namespace {

constexpr const char* programFailure = "App program cannot start. Installed app was kept.";

// Why a folder on the way to the program could not be opened, in a maker's words.
std::string folderRefusal(const std::string& path, int error) {
    if (error == ENOENT) {
        return path + " is missing";
    }
    if (error == ELOOP || error == ENOTDIR) {
        return path + " is not a folder";
    }
    return path + " cannot be opened: " + std::strerror(error);
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

} // namespace

std::optional<std::string> bundleProgramRefusal(const std::filesystem::path& bundle,
                                                const PropertyList& info) {
    const std::optional<std::string> name = info.text("CFBundleExecutable");
    if (!name) {
        return "Info.plist lacks CFBundleExecutable";
    }
    if (name->empty() || *name == "." || *name == ".." ||
        name->find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return "CFBundleExecutable \"" + *name + "\" is not a file name in Contents/MacOS";
    }
    const FileDescriptor top = codesign::openFolderAt(AT_FDCWD, bundle.c_str());
    if (!top.valid()) {
        return folderRefusal(bundle.filename().string(), errno);
    }
    const FileDescriptor contents = codesign::openFolderAt(top.get(), "Contents");
    if (!contents.valid()) {
        return folderRefusal("Contents", errno);
    }
    const FileDescriptor programs = codesign::openFolderAt(contents.get(), "MacOS");
    if (!programs.valid()) {
        return folderRefusal("Contents/MacOS", errno);
    }
    const std::string program = "Contents/MacOS/" + *name;
    struct stat status {};
    if (::fstatat(programs.get(), name->c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? program + " is missing"
                               : program + " cannot be examined: " + std::strerror(errno);
    }
    if (S_ISLNK(status.st_mode)) {
        return program + " is a symbolic link, expected a regular file";
    }
    if (S_ISDIR(status.st_mode)) {
        return program + " is a folder, expected a regular file";
    }
    if (!S_ISREG(status.st_mode)) {
        return program + " is a special file, expected a regular file";
    }
    // The app is started as the user who owns the installed copy, so the owner's bit counts.
    if ((status.st_mode & S_IXUSR) == 0) {
        return program + " has mode " + octal(status.st_mode) +
               ", expected one with the owner's execute bit";
    }
    return std::nullopt;
}

void checkBundleProgram(const std::filesystem::path& bundle, const PropertyList& info) {
    if (std::optional<std::string> refused = bundleProgramRefusal(bundle, info)) {
        throw LauncherError(programFailure, *refused);
    }
}

} // namespace tesmo
