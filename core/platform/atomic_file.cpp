#include "platform/atomic_file.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::filesystem::path temporary = folder / (".tesmo-write-" + newUUIDText());
    FileDescriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file.valid()) {
        throwSystemError(FileOperation::open, temporary);
    }
    // Clean-up never reports its own failure and never replaces the error being reported.
    ScopeExit removeUnlessRenamed([&] { ::unlink(temporary.c_str()); });

    writeAll(file.get(), bytes, temporary);
    // The umask may have taken bits from the mode given to open.
    if (::fchmod(file.get(), 0600) != 0) {
        throwSystemError(FileOperation::setPermissions, temporary);
    }
    if (::fsync(file.get()) != 0) {
        throwSystemError(FileOperation::sync, temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        throwSystemError(FileOperation::move, temporary, path);
    }
    removeUnlessRenamed.dismiss();
    // Make the rename itself durable; a failure here leaves the new content in place.
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) {
        ::fsync(directory.get());
    }
}

} // namespace tesmo
