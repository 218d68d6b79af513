#include "installer/bundle_program.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tesmo {

namespace {

constexpr const char* programFailure = "App program cannot start. Installed app was kept.";

// Why a folder on the way to the program could not be opened, in a maker's words: it is not
// there, or something else than a folder is. A failure of the system goes on as itself.
std::string folderRefusal(const std::string& path, const FileError& error) {
    if (!isAbsentOrOtherKind(error.code())) {
        throw error;
    }
    if (error.code() == std::errc::no_such_file_or_directory) {
        return path + " is missing";
    }
    return path + " is not a folder";
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// Why the entry name of the folder open at programs cannot be started, if it cannot.
std::optional<std::string> programRefusal(int programs, const std::string& name,
                                          const std::filesystem::path& bundle) {
    const std::string program = "Contents/MacOS/" + name;
    struct stat status {};
    if (::fstatat(programs, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return program + " is missing";
        }
        throwSystemError(FileOperation::readStatus, bundle / program);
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
    // Each folder on the way is opened without following a link, so the refusal names the
    // first one that is not a folder.
    std::string step = bundle.filename().string();
    try {
        const FileDescriptor top = openFolder(bundle);
        step = "Contents";
        const FileDescriptor contents =
            openAt(top.get(), "Contents", FileKind::folder, bundle / "Contents");
        step = "Contents/MacOS";
        const FileDescriptor programs =
            openAt(contents.get(), "MacOS", FileKind::folder, bundle / "Contents" / "MacOS");
        return programRefusal(programs.get(), *name, bundle);
    } catch (const FileError& error) {
        return folderRefusal(step, error);
    }
}

void checkBundleProgram(const std::filesystem::path& bundle, const PropertyList& info) {
    if (std::optional<std::string> refused = bundleProgramRefusal(bundle, info)) {
        throw LauncherError(programFailure, *refused);
    }
}

} // namespace tesmo
