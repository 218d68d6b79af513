#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace tesmo {

// A whole open file mapped into memory, read-only or shared for writing, unmapped on every
// path. Its pages are the file's own: they come from and go to the disk, so a large file
// costs no anonymous memory. An empty file maps to an empty span.
class MappedFile {
public:
    enum class Access { read, write };

    // Maps the first size bytes of the open file; errors name path.
    MappedFile(int fd, std::size_t size, Access access, const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const unsigned char> bytes() const { return {m_data, m_size}; }
    std::span<unsigned char> writable() const { return {m_data, m_size}; }

private:
    unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace tesmo
