#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tesmo {

// Hashes one file after another with one digest and one 64 KiB buffer, so that a file costs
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
// 64 KiB chunks, as 64 lower-case hexadecimal digits. Read errors name path.
std::string sha256Hex(int file, const std::filesystem::path& path);

// The same for a whole file; opening it fails with the file system's error.
std::string sha256File(const std::filesystem::path& path);

// A SHA-256 fed in pieces, for data that is hashed while it is being written.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void update(const void* bytes, std::size_t count);
    // The digest of everything fed since the last finish (or since construction), as 64
    // lower-case hexadecimal digits; the hash then starts afresh.
    std::string finish();

private:
    struct Context;
    std::unique_ptr<Context> m_context;
};

} // namespace tesmo
