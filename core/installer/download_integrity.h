#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tesmo {

// Throws LauncherError(sentence) unless file holds exactly bytes bytes whose SHA-256 is sha256
// (in either case). The detail names the file as what ("the archive") and the record that
// pins it as source ("the release"): "the archive has 9 bytes, the release says 10".
void checkDownloadIntegrity(const std::filesystem::path& file, std::int64_t bytes,
                            std::string_view sha256, const std::string& sentence,
                            std::string_view what, std::string_view source);

} // namespace tesmo
