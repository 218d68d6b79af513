/*
 * Creates a folder path one component at a time from the top down, because mkdir makes only the
 * last component of its path.
 */
#include "platform/private_folders.h"

#include "platform/system_error.h"

#include <cerrno>
#include <sys/stat.h>

namespace tesmo {

void createPrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path prefix;
    for (const std::filesystem::path& part : folder) {
        prefix /= part;
        // The root and the empty part after a trailing slash, as in "/a/b/", name no new folder.
        if (part == prefix.root_path() || part.empty()) {
            continue;
        }
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            // The umask may have taken bits from the new folder.
            if (::chmod(prefix.c_str(), 0700) != 0) {
                throwSystemError(FileOperation::setPermissions, prefix);
            }
        } else if (errno != EEXIST) {
            throwSystemError(FileOperation::createFolder, prefix);
        }
    }
}

} // namespace tesmo
