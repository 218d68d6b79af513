#include "installer/installer.h"
#include "platform/file_copy.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"
#include "platform/user_folders.h"
#include "platform/uuid.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Whether the folder was made here; an existing one passes when mayExist.
bool makeFolder(const fs::path& path, bool mayExist = false) {
    if (::mkdir(path.c_str(), 0700) == 0) {
        return true;
    }
    if (!(mayExist && errno == EEXIST)) {
        throwSystemError(FileOperation::createFolder, path);
    }
    return false;
}

// Opens a database file for copying, or gives nothing when there is no regular file to copy
// under that name. The mail app's folder may hold anything: a link is not followed, and a
// FIFO, device or socket is never opened for reading, where it could block the installation
// for good (the open does not wait, and what it opened is looked at again).
FileDescriptor openSource(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return {};
    }
    try {
        return openFile(path);
    } catch (const FileError& error) {
        // Gone or replaced since the look: nothing to copy under that name.
        if (error.code() == std::errc::no_such_file_or_directory ||
            error.code() == std::errc::too_many_symbolic_link_levels ||
            error.code() == std::errc::is_a_directory || error.code() == specialFileError()) {
            return {};
        }
        throw;
    }
}

// The copy is private from its first byte: it is created 0600, whatever the source's mode.
void copyPrivately(int source, const fs::path& from, const fs::path& to) {
    const FileDescriptor copy = createFileAt(AT_FDCWD, to.c_str(), 0600, to);
    try {
        copyFileContents(source, copy.get(), from);
        if (::fchmod(copy.get(), 0600) != 0) {
            throwSystemError(FileOperation::setPermissions, to);
        }
        syncOpen(copy.get(), to);
    } catch (...) {
        // A half-written file must not pass for a backed-up one; the files copied before it
        // stay.
        ::unlink(to.c_str());
        throw;
    }
}

} // namespace

fs::path defaultMailDataFolder() {
    try {
        return mailDataFolder(UserFolders::standard().data);
    } catch (const LauncherError&) {
        return {};
    }
}

void Installer::backupMail() const {
    const fs::path& data = m_options.mailData;
    if (data.empty()) {
        // Without a home folder there is no mail data folder; a relative path would look in
        // whatever folder the program runs in.
        throw fs::filesystem_error("find the mail data folder", data,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    FileDescriptor database = openSource(data / "mail.sqlite");
    if (!database.valid()) {
        return;
    }
    const FileOperations& files = *m_options.files;
    const fs::path backups = data / "Backups";
    if (makeFolder(backups, true)) {
        files.syncFolder(data);
    }
    const fs::path folder = backups / ("launcher-" + newUUIDText());
    makeFolder(folder);
    files.syncFolder(backups);
    copyPrivately(database.get(), data / "mail.sqlite", folder / "mail.sqlite");
    for (const char* name : {"mail.sqlite-wal", "mail.sqlite-shm"}) {
        if (const FileDescriptor source = openSource(data / name); source.valid()) {
            copyPrivately(source.get(), data / name, folder / name);
        }
    }
    // Each copy is on disk already (copyPrivately syncs it); the names in the folder too
    // before the installation that follows replaces the mail app.
    files.syncFolder(folder);
}

} // namespace tesmo
