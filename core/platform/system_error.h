#pragma once

#include "platform/error_detail.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace tesmo {

// A failed file-system call. It is still the file system's error (code() and the paths are
// kept), but what() says in plain words which file and what went wrong ("Cannot read
// notes.txt: no such file."), and the detail keeps the call, errno and the path.
class FileError : public std::filesystem::filesystem_error, public ErrorDetail {
public:
    // operation: the system call ("open") or a few words ("create folder").
    FileError(const std::string& operation, const std::filesystem::path& path,
              std::error_code code);
    FileError(const std::string& operation, const std::filesystem::path& from,
              const std::filesystem::path& to, std::error_code code);

    const char* what() const noexcept override;

private:
    std::string m_sentence;
};

// A failed system call that concerns no file, told the same way.
class SystemCallError : public std::system_error, public ErrorDetail {
public:
    SystemCallError(const std::string& operation, std::error_code code);

    const char* what() const noexcept override;

private:
    std::string m_sentence;
};

// What went wrong, in plain words without a capital or a full stop ("no such file").
std::string plainReason(std::error_code code);
// The raw form of a failure: the code's own text, its number and errno's name.
std::string rawReason(std::error_code code);

// The errors above for the failed call, with errno.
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
