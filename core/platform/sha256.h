#pragma once

#include <filesystem>
#include <string>

namespace tesmo {

// The SHA-256 of everything from the open file's current position to its end, read in
// 1 MiB chunks, as 64 lower-case hexadecimal digits. Read errors name path.
std::string sha256Hex(int file, const std::filesystem::path& path);

// The same for a whole file; opening it fails with the file system's error.
std::string sha256File(const std::filesystem::path& path);

} // namespace tesmo
