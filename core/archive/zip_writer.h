#pragma once

#include <filesystem>

namespace tesmo {

// Writes the folder as a release archive at out: the folder itself as the one top-level
// entry, everything below it sorted by name, each file deflated unless storing is smaller,
// with fixed times so that equal folders give equal bytes. Refuses links, special files and
// anything the launcher's validation would refuse, with std::runtime_error saying what;
// never replaces anything at out; the archive is validated as the launcher does before it
// is kept, and nothing is left at out after any failure.
void writeReleaseArchive(const std::filesystem::path& folder, const std::filesystem::path& out);

} // namespace tesmo
