#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tesmo {

// Hashes one file after another with one digest and one 1 MiB buffer, so that a file costs
// no set-up of its own. One per thread.
class Sha256Hasher {
public:
    struct Digest {
        std::string hex; // 64 lower-case hexadecimal digits
        std::uint64_t size = 0;
    };

    Sha256Hasher();
    ~Sha256Hasher();
    Sha256Hasher(const Sha256Hasher&) = delete;
    Sha256Hasher& operator=(const Sha256Hasher&) = delete;

    // The SHA-256 of everything from the open file's current position to its end, and how
    // many bytes that was. Read errors name path.
    Digest hash(int file, const std::filesystem::path& path);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The SHA-256 of everything from the open file's current position to its end, read in
// 1 MiB chunks, as 64 lower-case hexadecimal digits. Read errors name path.
std::string sha256Hex(int file, const std::filesystem::path& path);

// The same for a whole file; opening it fails with the file system's error.
std::string sha256File(const std::filesystem::path& path);

} // namespace tesmo
