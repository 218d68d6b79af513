#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace tesmo {

// The file system's own error for the failed call: errno with the call and the path.
[[noreturn]] void throwSystemError(const std::string& operation, const std::filesystem::path& path);
[[noreturn]] void throwSystemError(const std::string& operation);

// Whether anything is at path; a link counts itself, whether or not its target exists.
bool somethingAt(const std::filesystem::path& path);

// Owns one open file descriptor and closes it on every path; a failed close is ignored.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

} // namespace tesmo
