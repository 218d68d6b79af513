#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tesmo {

// The one read loop and the one write loop over a file descriptor: both go on after an
// interrupted call and after a short transfer, and throw the file system's error naming
// path. With an offset they read or write there and leave the file position alone;
// without one they use and advance the file position.

// Reads until count bytes are in buffer or the file ends, and returns how many were read:
// fewer than count only at the end of the file.
std::size_t readAll(int fd, void* buffer, std::size_t count, const std::filesystem::path& path,
                    std::optional<std::uint64_t> offset = std::nullopt);

// Writes all count bytes.
void writeAll(int fd, const void* bytes, std::size_t count, const std::filesystem::path& path,
              std::optional<std::uint64_t> offset = std::nullopt);

inline void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    writeAll(fd, bytes.data(), bytes.size(), path);
}

} // namespace tesmo
