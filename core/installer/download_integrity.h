#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesmo {

// What was downloaded, checked against the record that pins it: a release's archive against
// the release, a delta against the catalog.
enum class DownloadedFile {
    archive,
    delta,
};

// Throws LauncherError(sentence) unless file holds exactly bytes bytes whose SHA-256 is sha256
// (in either case). The detail names the file and its record: "the archive has 9 bytes, the
// release says 10".
void checkDownloadIntegrity(const std::filesystem::path& file, std::int64_t bytes,
                            std::string_view sha256, const std::string& sentence,
                            DownloadedFile what);

} // namespace tesmo
