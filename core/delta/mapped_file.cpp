/*
 * Maps the first bytes of an open file into memory on construction and unmaps them on destruction.
 */
#include "delta/mapped_file.h"

#include "platform/system_error.h"

#include <sys/mman.h>

namespace tesmo {

MappedFile::MappedFile(int fd, std::size_t size, Access access, const std::filesystem::path& path)
    : m_size(size) {
    // mmap refuses a length of zero, so an empty file keeps the null pointer that the destructor
    // checks for.
    if (size == 0) {
        return;
    }
    const int protection = access == Access::read ? PROT_READ : PROT_READ | PROT_WRITE;
    void* data = ::mmap(nullptr, size, protection, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED) {
        throwSystemError(FileOperation::read, path);
    }
    m_data = static_cast<unsigned char*>(data);
    ::madvise(data, size, MADV_SEQUENTIAL);
}

MappedFile::~MappedFile() {
    if (m_data != nullptr) {
        ::munmap(m_data, m_size);
    }
}

} // namespace tesmo
