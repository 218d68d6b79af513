#pragma once

#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>

namespace tesmo {

class DigestRecord;

// What a delta is applied to and what it must make.
struct DeltaTarget {
    std::filesystem::path installed; // the installed bundle, never changed
    std::int64_t fromBuild = 0;      // its build, which the delta must start from
    std::int64_t toBuild = 0;        // the build the delta must make
    std::string bundleName;          // the new bundle's folder name in the workspace
};

// Builds in workspace / target.bundleName the bundle that the delta file describes, from the
// installed bundle and the delta's payload, and returns its path. The delta is validated as
// a release archive is before anything in it is read, and its payload is extracted into the
// workspace; the installed copy is outside input, opened below its folder without following a
// link, only read. A file that the new build keeps as it is, with its mode, is linked into the
// new bundle where the file system allows it rather than copied, so that an update writes and
// later frees only what changed. Every file's SHA-256 is checked against the manifest as it
// is written or linked, so a changed or damaged installed file fails the delta, never the
// result; with a record, each digest is noted for the signature check that follows. Throws
// LauncherError (deltaFailure or the archive's refusal), a file-system error or Cancelled;
// what was written stays in the workspace for the caller to remove.
std::filesystem::path applyDelta(const std::filesystem::path& delta, const DeltaTarget& target,
                                 const std::filesystem::path& workspace, DigestRecord* record,
                                 std::stop_token stop);

} // namespace tesmo
