#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace tesmo {

// The SHA-256 of everything from the open file's current position to its end, read in
// 1 MiB chunks, as 64 lower-case hexadecimal digits. Read errors name path.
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
