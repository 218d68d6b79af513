#pragma once

#include "platform/launcher_error.h"
#include "platform/localized.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/stat.h>

namespace tesmo::codesign {

// Folders nested deeper than this are refused: a bundle has no use for them, and the walk
// holds one open folder for each level.
inline constexpr std::size_t maximumDepth = 256;

// Folders nested deeper than maximumDepth: a fact about the bundle, which the signer reports
// as it is and the signature check as a forbidden entry.
class NestedTooDeeply : public LauncherError {
public:
    NestedTooDeeply()
        : LauncherError(localized("Signature", "The bundle's folders are nested too deeply.")) {}
};

// One entry met by walkBundle. status is the entry's own (a link is not followed); parent is
// the open folder that holds it under name.
struct BundleEntry {
    const std::string& path; // relative to the bundle, "/"-separated
    const struct stat& status;
    int parent;
    const char* name;
};

// Visits every entry below the open folder bundle, depth first, names sorted, never
// following a symbolic link. For a folder, visit answers whether to walk into it. Throws the
// file system's error when a folder cannot be read, NestedTooDeeply when folders are nested
// too deeply, and whatever visit throws.
void walkBundle(int bundle, const std::function<bool(const BundleEntry&)>& visit);

} // namespace tesmo::codesign
