#include "platform/system_error.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

void throwSystemError(const std::string& operation, const std::filesystem::path& path) {
    const int code = errno;
    throw std::filesystem::filesystem_error(operation, path,
                                            std::error_code(code, std::generic_category()));
}

void throwSystemError(const std::string& operation) {
    const int code = errno;
    throw std::system_error(code, std::generic_category(), operation);
}

bool somethingAt(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        reset(other.release());
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    reset();
}

void FileDescriptor::reset(int fd) {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = fd;
}

} // namespace tesmo
