#include "platform/atomic_file.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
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
    const FileDescriptor file = createFileAt(AT_FDCWD, temporary.c_str(), 0600, temporary);
    // Clean-up never reports its own failure and never replaces the error being reported.
    ScopeExit removeUnlessRenamed([&] { ::unlink(temporary.c_str()); });

    writeAll(file.get(), bytes, temporary);
    // The umask may have taken bits from the mode given to open.
    if (::fchmod(file.get(), 0600) != 0) {
        throwSystemError(FileOperation::setPermissions, temporary);
    }
    syncOpen(file.get(), temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        throwSystemError(FileOperation::move, temporary, path);
    }
    removeUnlessRenamed.dismiss();
    // Make the rename itself durable; a failure here leaves the new content in place.
    try {
        syncOpen(openFolder(folder, LastLink::follow).get(), folder);
    } catch (const FileError&) {
    }
}

} // namespace tesmo
