#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// A delta file is a release-style ZIP archive whose one top-level folder, deltaRoot, holds
// the manifest and the payload entries. The archive validator checks it whole before
// anything in it is read.
inline constexpr std::string_view deltaRoot = "delta";
inline constexpr std::string_view deltaManifestName = "manifest.json";
inline constexpr std::string_view deltaPayloadFolder = "payload";

// The sentence of every failure of a delta: the caller logs it and installs the full archive.
inline constexpr const char* deltaFailure = "The update's delta could not be applied.";
// The same sentence in the user's language, as it is thrown.
std::string deltaFailureSentence();

// Where an entry's bytes come from.
enum class DeltaSource {
    installed, // the bytes of an installed file (base), under the same or another path
    patch,     // a patch (payload) against an installed file (base)
    whole,     // a payload entry of the delta as it is
};

// One entry of the new bundle. Paths are relative to the bundle's folder.
struct DeltaEntry {
    std::string path;
    bool folder = false;
    std::uint32_t mode = 0; // permission bits only
    // Files only:
    std::uint64_t size = 0;
    std::string sha256; // 64 lower-case hexadecimal digits
    DeltaSource source = DeltaSource::whole;
    std::string base;    // installed, patch
    std::string payload; // patch, whole: a name below the payload folder

    friend bool operator==(const DeltaEntry&, const DeltaEntry&) = default;
};

// Every entry of the new bundle; anything not listed does not exist in it.
struct DeltaManifest {
    std::int64_t fromBuild = 0;
    std::int64_t toBuild = 0;
    std::uint32_t mode = 0; // the bundle folder's own permission bits
    std::vector<DeltaEntry> entries;

    friend bool operator==(const DeltaManifest&, const DeltaManifest&) = default;
};

// The manifest is at most this long.
inline constexpr std::uint64_t maximumManifestSize = 16'777'216;

// Reads a manifest and applies all its rules: every path (and base) a safe relative path in
// composed form within the archive's name limits, no path twice, every parent listed as a
// folder before the entries below it, permission bits only, sizes and counts within the
// archive's limits, each source with exactly the names it needs, no links. Throws
// LauncherError deltaFailure whose detail names the first rule broken.
DeltaManifest readDeltaManifest(std::string_view text);

// The manifest as text, every member written.
std::string writeDeltaManifest(const DeltaManifest& manifest);

} // namespace tesmo
