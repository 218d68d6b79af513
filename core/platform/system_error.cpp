#include "platform/system_error.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace tesmo {

namespace {

struct Wording {
    FileOperation operation;
    std::string_view name; // for the detail
    std::string_view verb; // for the sentence
    std::string_view to;   // between the two paths of a sentence, when there are two
};

// The one table of how each operation is said.
constexpr Wording wordings[] = {
    {FileOperation::open, "open", "open", "to"},
    {FileOperation::create, "create", "create", "to"},
    {FileOperation::createFolder, "create folder", "create the folder", "to"},
    {FileOperation::read, "read", "read", "to"},
    {FileOperation::readFolder, "read folder", "read the folder", "to"},
    {FileOperation::readStatus, "stat", "read", "to"},
    {FileOperation::write, "write", "write", "to"},
    {FileOperation::sync, "sync", "write", "to"},
    {FileOperation::lock, "lock", "lock", "to"},
    {FileOperation::truncate, "truncate", "write", "to"},
    {FileOperation::setPermissions, "set permissions", "set the permissions of", "to"},
    {FileOperation::copy, "copy", "copy", "to"},
    {FileOperation::move, "move", "move", "to"},
    {FileOperation::exchange, "exchange", "exchange", "with"},
    {FileOperation::remove, "remove", "remove", "to"},
};

const Wording& wordingOf(FileOperation operation) {
    for (const Wording& wording : wordings) {
        if (wording.operation == operation) {
            return wording;
        }
    }
    return wordings[0]; // every operation has its row; the table test holds it to that
}

std::string rawFileText(FileOperation operation, const std::filesystem::path& path,
                        const std::filesystem::path* to, std::error_code code) {
    std::string text = std::string(nameOf(operation)) + " " + path.string();
    if (to != nullptr) {
        text += " -> " + to->string();
    }
    return text + ": " + rawReason(code);
}

} // namespace

std::string_view nameOf(FileOperation operation) {
    return wordingOf(operation).name;
}

std::string_view verbOf(FileOperation operation) {
    return wordingOf(operation).verb;
}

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
    case EAGAIN:
        return "it is temporarily unavailable";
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

FileError::FileError(FileOperation operation, const std::filesystem::path& path,
                     std::error_code code)
    : std::filesystem::filesystem_error(std::string(nameOf(operation)), path, code),
      ErrorDetail(rawFileText(operation, path, nullptr, code)), m_operation(operation),
      m_sentence("Cannot " + std::string(verbOf(operation)) + " " + path.string() + ": " +
                 plainReason(code) + ".") {}

FileError::FileError(FileOperation operation, const std::filesystem::path& from,
                     const std::filesystem::path& to, std::error_code code)
    : std::filesystem::filesystem_error(std::string(nameOf(operation)), from, to, code),
      ErrorDetail(rawFileText(operation, from, &to, code)), m_operation(operation),
      m_sentence("Cannot " + std::string(verbOf(operation)) + " " + from.string() + " " +
                 std::string(wordingOf(operation).to) + " " + to.string() + ": " +
                 plainReason(code) + ".") {}

const char* FileError::what() const noexcept {
    return m_sentence.c_str();
}

SystemCallError::SystemCallError(const std::string& call, std::error_code code)
    : std::system_error(code, call), ErrorDetail(call + ": " + rawReason(code)),
      m_sentence("The system could not complete a request: " + plainReason(code) + ".") {}

const char* SystemCallError::what() const noexcept {
    return m_sentence.c_str();
}

void throwSystemError(FileOperation operation, const std::filesystem::path& path) {
    const int code = errno;
    throw FileError(operation, path, std::error_code(code, std::generic_category()));
}

void throwSystemError(FileOperation operation, const std::filesystem::path& from,
                      const std::filesystem::path& to) {
    const int code = errno;
    throw FileError(operation, from, to, std::error_code(code, std::generic_category()));
}

void throwSystemError(const std::string& call) {
    const int code = errno;
    throw SystemCallError(call, std::error_code(code, std::generic_category()));
}

bool somethingAt(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace tesmo
