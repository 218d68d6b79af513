#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace tesmo {

// The first limit bytes of the file at path, or all of it when it is shorter. Asking for one
// byte more than a format allows shows a file that is too long without reading all of it.
// Throws the file system's error.
std::string readAtMost(const std::filesystem::path& path, std::size_t limit);

// The same from an open file's current position; errors name path.
std::string readAtMost(int fd, std::size_t limit, const std::filesystem::path& path);

// The whole of the regular file open at fd when it holds at most limit bytes; nothing when
// it is something else or longer, also when it grew past the limit since it was measured.
// Read errors throw the file system's error naming path.
std::optional<std::string> readFileWithin(int fd, std::size_t limit,
                                          const std::filesystem::path& path);

} // namespace tesmo
