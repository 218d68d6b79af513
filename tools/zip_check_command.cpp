#include "commands.h"

#include "archive/archive.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/remove_tree.h"
#include "platform/system_error.h"

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <sys/stat.h>

namespace tesmo::tool {

namespace {

// Removes what a failed extraction left: the folder when this command made it, otherwise
// everything inside it, which was empty before. Best effort.
void cleanUp(const std::filesystem::path& folder, bool created) {
    if (created) {
        removeTree(folder);
        return;
    }
    try {
        const FileDescriptor open = openFolder(folder);
        for (const std::string& name : namesIn(open.get(), folder)) {
            removeTree(folder / name);
        }
    } catch (const FileError&) {
        // What cannot be listed stays.
    }
}

} // namespace

int zipCheckCommand(Arguments& arguments) {
    const std::string root = arguments.requiredOption("--root");
    const std::optional<std::string> extractTo = arguments.option("--extract-to");
    const std::filesystem::path archive = arguments.positional("ARCHIVE");
    arguments.finish();

    // The destination must be a real, empty folder or nothing yet, so that extraction
    // never mixes with or replaces what is there.
    bool create = false;
    std::filesystem::path folder;
    if (extractTo) {
        folder = *extractTo;
        struct stat status {};
        if (::lstat(folder.c_str(), &status) != 0) {
            if (errno != ENOENT) {
                throwSystemError(FileOperation::readStatus, folder);
            }
            create = true;
        } else if (!S_ISDIR(status.st_mode)) {
            throw std::runtime_error("The extraction destination is not a folder: " +
                                     folder.string());
        } else if (!namesIn(openFolder(folder).get(), folder).empty()) {
            throw std::runtime_error("The extraction folder is not empty: " + folder.string());
        }
    }

    const std::vector<ArchiveEntry> entries = Archive::validate(archive, root);
    std::uint64_t expanded = 0;
    for (const ArchiveEntry& entry : entries) {
        expanded += entry.uncompressedSize;
    }

    if (extractTo) {
        if (create && (::mkdir(folder.c_str(), 0700) != 0 || ::chmod(folder.c_str(), 0700) != 0)) {
            throwSystemError(FileOperation::createFolder, folder);
        }
        try {
            Archive::extract(archive, entries, folder);
        } catch (...) {
            cleanUp(folder, create);
            throw;
        }
    }
    std::cout << "entries " << entries.size() << "\nexpanded " << expanded << '\n';
    return 0;
}

} // namespace tesmo::tool
