#pragma once

#include "platform/error_detail.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tesmo {

// What the program was doing to a file when the system refused. The sentence's verb comes
// from here (verbOf), never from the text of an error.
enum class FileOperation {
    open,
    create,
    createFolder,
    read,
    readFolder,
    readStatus,
    write,
    sync,
    lock,
    truncate,
    setPermissions,
    copy,
    move,
    exchange,
    remove,
};

// The operation's short name for the detail ("create folder"), and its verb as a person
// says it ("create the folder").
std::string_view nameOf(FileOperation operation);
std::string_view verbOf(FileOperation operation);

// A failed file-system call. It is still the file system's error (code() and the paths are
// kept), but what() says in plain words which file and what went wrong ("Cannot read
// notes.txt: no such file."), and the detail keeps the operation, errno and the path.
class FileError : public std::filesystem::filesystem_error, public ErrorDetail {
public:
    FileError(FileOperation operation, const std::filesystem::path& path, std::error_code code);
    // An operation on two paths: "Cannot move a to b", "Cannot exchange a with b".
    FileError(FileOperation operation, const std::filesystem::path& from,
              const std::filesystem::path& to, std::error_code code);

    FileOperation operation() const noexcept { return m_operation; }
    const char* what() const noexcept override;

private:
    FileOperation m_operation;
    std::string m_sentence;
};

// A failed system call that concerns no file, told the same way.
class SystemCallError : public std::system_error, public ErrorDetail {
public:
    SystemCallError(const std::string& call, std::error_code code);

    const char* what() const noexcept override;

private:
    std::string m_sentence;
};

// The sentence of a failed operation on a file in the user's language ("Cannot read notes.txt:
// no such file."), naming the paths it is given: from, or from and to, or neither. Without an
// operation it is one the program cannot name ("Cannot use notes.txt: ...").
std::string fileFailureSentence(std::optional<FileOperation> operation,
                                const std::filesystem::path* from, const std::filesystem::path* to,
                                std::error_code code);
// The sentence of a failed system call that concerns no file.
std::string systemFailureSentence(std::error_code code);

// What went wrong, in plain words without a capital or a full stop ("no such file").
std::string plainReason(std::error_code code);
// The raw form of a failure: the code's own text, its number and errno's name.
std::string rawReason(std::error_code code);

// The errors above for the call that just failed, with errno.
[[noreturn]] void throwSystemError(FileOperation operation, const std::filesystem::path& path);
[[noreturn]] void throwSystemError(FileOperation operation, const std::filesystem::path& from,
                                   const std::filesystem::path& to);
[[noreturn]] void throwSystemError(const std::string& call);

// Whether anything is at path; a link counts itself, whether or not its target exists.
bool somethingAt(const std::filesystem::path& path);

} // namespace tesmo
