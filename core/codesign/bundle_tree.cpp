/*
 * Walks a bundle's folder tree and hands the entries to a callback, opening each subfolder
 * relative to its parent's descriptor.
 */
#include "codesign/bundle_tree.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tesmo::codesign {

namespace {

void walkFolder(int folder, const std::string& prefix, std::size_t depth,
                const std::function<bool(const BundleEntry&)>& visit) {
    // The bundle itself is depth 1, so a folder 255 levels below it is still read and one 256
    // levels below throws, even when empty.
    if (depth > maximumDepth) {
        throw NestedTooDeeply();
    }
    std::vector<std::string> names = namesIn(folder, prefix);
    // Sorting makes the order independent of the file system, so the signer lists equal trees in
    // the same order.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = prefix.empty() ? name : prefix + "/" + name;
        const struct stat status = statusAt(folder, name.c_str(), path);
        // visit runs first for every kind of entry; its answer counts for folders only. The entry
        // refers to locals of this loop and must not be kept after the call.
        if (!visit(BundleEntry{path, status, folder, name.c_str()}) || !S_ISDIR(status.st_mode)) {
            continue;
        }
        struct stat opened {};
        const FileDescriptor child = openAt(folder, name.c_str(), FileKind::folder, path, &opened);
        if (!sameFile(opened, status)) {
            // Replaced between the look and the open: what was examined is not what is here.
            throw FileError(FileOperation::open, path,
                            std::error_code(ESTALE, std::generic_category()));
        }
        walkFolder(child.get(), path, depth + 1, visit);
    }
}

} // namespace

void walkBundle(int bundle, const std::function<bool(const BundleEntry&)>& visit) {
    walkFolder(bundle, "", 1, visit);
}

} // namespace tesmo::codesign
