#include "platform/system_error.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

struct Verb {
    std::string_view operation;
    std::string_view verb;
};

// The operations that the code names, as a person would say them. An operation not listed
// is said as "use".
constexpr Verb verbs[] = {
    {"open", "open"},
    {"open for reading", "read"},
    {"openat", "open"},
    {"create", "create"},
    {"fdopendir", "read the folder"},
    {"readdir", "read the folder"},
    {"read folder", "read the folder"},
    {"read", "read"},
    {"seek", "read"},
    {"stat", "read"},
    {"fstat", "read"},
    {"lstat", "read"},
    {"fstatat", "read"},
    {"write", "write"},
    {"fsync", "write"},
    {"close", "write"},
    {"ftruncate", "write"},
    {"copy", "copy"},
    {"copy a link or special file", "copy"},
    {"chmod", "set the permissions of"},
    {"fchmod", "set the permissions of"},
    {"set permissions", "set the permissions of"},
    {"mkdir", "create the folder"},
    {"mkdirat", "create the folder"},
    {"mkdtemp", "create the folder"},
    {"create folder", "create the folder"},
    {"rename", "move"},
    {"renameat", "move"},
    {"unlink", "remove"},
    {"remove", "remove"},
};

std::string_view verbFor(std::string_view operation) {
    for (const Verb& entry : verbs) {
        if (entry.operation == operation) {
            return entry.verb;
        }
    }
    return "use";
}

std::string rawFileText(const std::string& operation, const std::filesystem::path& path,
                        const std::filesystem::path* to, std::error_code code) {
    std::string text = operation + " " + path.string();
    if (to != nullptr) {
        text += " -> " + to->string();
    }
    return text + ": " + rawReason(code);
}

} // namespace

std::string plainReason(std::error_code code) {
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return code.message();
    }
    switch (code.value()) {
    case ENOENT:
        return "no such file";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EEXIST:
        return "something is already there";
    case ENOTDIR:
        return "a part of its path is not a folder";
    case EISDIR:
        return "it is a folder";
    case ELOOP:
        return "it is a symbolic link";
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EROFS:
        return "the disk is read-only";
    case EIO:
        return "the disk reported an input/output error";
    case ENAMETOOLONG:
        return "the name is too long";
    case EMFILE:
    case ENFILE:
        return "too many files are open";
    case EBUSY:
    case ETXTBSY:
        return "it is in use";
    case EXDEV:
        return "it is on another file system";
    case ENOTEMPTY:
        return "the folder is not empty";
    case EFBIG:
        return "the file is too large";
    case ENOMEM:
        return "there is not enough memory";
    default: {
        std::string text = code.message();
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
            (text.size() < 2 || !(text[1] >= 'A' && text[1] <= 'Z'))) {
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        }
        return text;
    }
    }
}

std::string rawReason(std::error_code code) {
    std::string text = code.message() + " (";
    if (code.category() == std::generic_category() || code.category() == std::system_category()) {
        text += "errno " + std::to_string(code.value());
        if (const char* name = ::strerrorname_np(code.value())) {
            text += std::string(", ") + name;
        }
    } else {
        text += std::string(code.category().name()) + " " + std::to_string(code.value());
    }
    return text + ")";
}

FileError::FileError(const std::string& operation, const std::filesystem::path& path,
                     std::error_code code)
    : std::filesystem::filesystem_error(operation, path, code),
      ErrorDetail(rawFileText(operation, path, nullptr, code)),
      m_sentence("Cannot " + std::string(verbFor(operation)) + " " + path.string() + ": " +
                 plainReason(code) + ".") {}

FileError::FileError(const std::string& operation, const std::filesystem::path& from,
                     const std::filesystem::path& to, std::error_code code)
    : std::filesystem::filesystem_error(operation, from, to, code),
      ErrorDetail(rawFileText(operation, from, &to, code)),
      m_sentence("Cannot " + std::string(verbFor(operation)) + " " + from.string() + " to " +
                 to.string() + ": " + plainReason(code) + ".") {}

const char* FileError::what() const noexcept {
    return m_sentence.c_str();
}

SystemCallError::SystemCallError(const std::string& operation, std::error_code code)
    : std::system_error(code, operation), ErrorDetail(operation + ": " + rawReason(code)),
      m_sentence("The system could not complete a request: " + plainReason(code) + ".") {}

const char* SystemCallError::what() const noexcept {
    return m_sentence.c_str();
}

void throwSystemError(const std::string& operation, const std::filesystem::path& path) {
    const int code = errno;
    throw FileError(operation, path, std::error_code(code, std::generic_category()));
}

void throwSystemError(const std::string& operation) {
    const int code = errno;
    throw SystemCallError(operation, std::error_code(code, std::generic_category()));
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
