#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tesmo {

// The first limit bytes of the file at path, or all of it when it is shorter. Asking for one
// byte more than a format allows shows a file that is too long without reading all of it.
// Throws the file system's error.
std::string readAtMost(const std::filesystem::path& path, std::size_t limit);

// The same from an open file's current position; errors name path.
std::string readAtMost(int fd, std::size_t limit, const std::filesystem::path& path);

} // namespace tesmo
