#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace tesmo {

// What a made delta holds.
struct DeltaSummary {
    std::uint64_t bytes = 0;   // the delta file's size
    std::size_t installed = 0; // files taken as they are from the installed copy
    std::size_t patched = 0;   // files patched against an installed file
    std::size_t whole = 0;     // files carried whole
};

// Writes at out (which must not exist) the delta that turns the bundle at from, of build
// fromBuild, into the bundle at to, of build toBuild: a file whose bytes the old bundle holds
// anywhere is taken from there, a changed file is patched against the old file at its path
// when that is clearly smaller, everything else is carried whole. Then applies the delta to
// from in a private folder beside out and compares the result with to byte for byte, kind
// and mode included: a delta that does not reproduce to is removed and refused. Throws
// std::runtime_error (or the file system's or the delta's own error) saying what; nothing is
// left at out after a failure.
DeltaSummary makeDelta(const std::filesystem::path& from, std::int64_t fromBuild,
                       const std::filesystem::path& to, std::int64_t toBuild,
                       const std::filesystem::path& out);

// Throws std::runtime_error naming the first difference unless the two trees hold the same
// paths with the same kinds, permission bits and contents. Links and special files differ
// from everything.
void compareTrees(const std::filesystem::path& expected, const std::filesystem::path& found);

} // namespace tesmo
