/*
 * Turns a failed call into an exception that carries two texts: a localized sentence for what()
 * and a raw detail with the operation or call name and the error number. throwSystemError picks up
 * errno and builds a FileError or a SystemCallError, whose constructors compose both texts at
 * once. For a file, the sentence joins a pattern from patternOf with a reason from plainReason,
 * and the detail joins nameOf with rawReason. A new FileOperation therefore needs both a row in
 * wordings and a case in patternOf.
 */
#include "platform/system_error.h"

#include "platform/localized.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace tesmo {

namespace {

// The views point at string literals, so what nameOf and verbOf return stays valid for the whole
// run.
struct Wording {
    FileOperation operation;
    std::string_view name; // for the detail
    std::string_view verb; // as a person says it in English; each sentence says it whole
};

// The one table of each operation's names; its sentences are whole patterns below.
constexpr Wording wordings[] = {
    {FileOperation::open, "open", "open"},
    {FileOperation::create, "create", "create"},
    {FileOperation::createFolder, "create folder", "create the folder"},
    {FileOperation::read, "read", "read"},
    {FileOperation::readFolder, "read folder", "read the folder"},
    {FileOperation::readStatus, "stat", "read"},
    {FileOperation::write, "write", "write"},
    {FileOperation::sync, "sync", "write"},
    {FileOperation::lock, "lock", "lock"},
    {FileOperation::truncate, "truncate", "write"},
    {FileOperation::setPermissions, "set permissions", "set the permissions of"},
    {FileOperation::copy, "copy", "copy"},
    {FileOperation::move, "move", "move"},
    {FileOperation::exchange, "exchange", "exchange"},
    {FileOperation::remove, "remove", "remove"},
};

// Searches by value rather than by index, so the order of the rows need not follow the enum.
const Wording& wordingOf(FileOperation operation) {
    for (const Wording& wording : wordings) {
        if (wording.operation == operation) {
            return wording;
        }
    }
    return wordings[0]; // every operation has its row; the table test holds it to that
}

// Builds the detail of a FileError, untouched by localized. Moving a to b with ENOENT gives "move
// a -> b: No such file or directory (errno 2, ENOENT)"; with a null to, the arrow and second path
// are left out.
std::string rawFileText(FileOperation operation, const std::filesystem::path& path,
                        const std::filesystem::path* to, std::error_code code) {
    std::string text = std::string(nameOf(operation)) + " " + path.string();
    if (to != nullptr) {
        text += " -> " + to->string();
    }
    return text + ": " + rawReason(code);
}

// How many paths a sentence names.
enum class Paths {
    none,
    one,
    two,
};

// The sentence of the shape asked for, from the three of one operation.
std::string shaped(Paths paths, std::string none, std::string one, std::string two) {
    // All three sentences have been looked up by the time one is chosen, which costs little on a
    // path taken only for failures.
    return paths == Paths::none ? none : paths == Paths::one ? one : two;
}

// Each sentence is whole, so that a language may put the verb and the paths where it needs
// them; operations a person says alike share it. No operation means one the program cannot
// name, of the standard library.
std::string patternOf(std::optional<FileOperation> operation, Paths paths) {
    // The reason is the last placeholder in each shape: %1 without a path, %2 after one path, %3
    // after two. fileFailureSentence fills them in that order, so a changed pattern must keep the
    // numbering.
    if (!operation) {
        return shaped(paths, localized("Files", "Cannot use: %1."),
                      localized("Files", "Cannot use %1: %2."),
                      localized("Files", "Cannot use %1 to %2: %3."));
    }
    switch (*operation) {
    case FileOperation::open:
        return shaped(paths, localized("Files", "Cannot open: %1."),
                      localized("Files", "Cannot open %1: %2."),
                      localized("Files", "Cannot open %1 to %2: %3."));
    case FileOperation::create:
        return shaped(paths, localized("Files", "Cannot create: %1."),
                      localized("Files", "Cannot create %1: %2."),
                      localized("Files", "Cannot create %1 to %2: %3."));
    case FileOperation::createFolder:
        return shaped(paths, localized("Files", "Cannot create the folder: %1."),
                      localized("Files", "Cannot create the folder %1: %2."),
                      localized("Files", "Cannot create the folder %1 to %2: %3."));
    // A failed stat is told as a failed read; only the detail keeps the two apart.
    case FileOperation::read:
    case FileOperation::readStatus:
        return shaped(paths, localized("Files", "Cannot read: %1."),
                      localized("Files", "Cannot read %1: %2."),
                      localized("Files", "Cannot read %1 to %2: %3."));
    case FileOperation::readFolder:
        return shaped(paths, localized("Files", "Cannot read the folder: %1."),
                      localized("Files", "Cannot read the folder %1: %2."),
                      localized("Files", "Cannot read the folder %1 to %2: %3."));
    // A sync that fails with EIO reads "Cannot write a: the disk reported an input/output error."
    // while its detail begins with "sync".
    case FileOperation::write:
    case FileOperation::sync:
    case FileOperation::truncate:
        return shaped(paths, localized("Files", "Cannot write: %1."),
                      localized("Files", "Cannot write %1: %2."),
                      localized("Files", "Cannot write %1 to %2: %3."));
    case FileOperation::lock:
        return shaped(paths, localized("Files", "Cannot lock: %1."),
                      localized("Files", "Cannot lock %1: %2."),
                      localized("Files", "Cannot lock %1 to %2: %3."));
    case FileOperation::setPermissions:
        return shaped(paths, localized("Files", "Cannot set the permissions of: %1."),
                      localized("Files", "Cannot set the permissions of %1: %2."),
                      localized("Files", "Cannot set the permissions of %1 to %2: %3."));
    case FileOperation::copy:
        return shaped(paths, localized("Files", "Cannot copy: %1."),
                      localized("Files", "Cannot copy %1: %2."),
                      localized("Files", "Cannot copy %1 to %2: %3."));
    case FileOperation::move:
        return shaped(paths, localized("Files", "Cannot move: %1."),
                      localized("Files", "Cannot move %1: %2."),
                      localized("Files", "Cannot move %1 to %2: %3."));
    // The two paths are joined by "with" here, because neither is the destination of the other.
    case FileOperation::exchange:
        return shaped(paths, localized("Files", "Cannot exchange: %1."),
                      localized("Files", "Cannot exchange %1: %2."),
                      localized("Files", "Cannot exchange %1 with %2: %3."));
    case FileOperation::remove:
        return shaped(paths, localized("Files", "Cannot remove: %1."),
                      localized("Files", "Cannot remove %1: %2."),
                      localized("Files", "Cannot remove %1 to %2: %3."));
    }
    // Reached only by a value that matches no case. The switch has no default, so that a compiler
    // warning about unhandled enumerators can point at a missing one.
    return patternOf(std::nullopt, paths);
}

} // namespace

std::string_view nameOf(FileOperation operation) {
    return wordingOf(operation).name;
}

// patternOf spells out its own verbs, so changing one in the table changes no sentence built here.
std::string_view verbOf(FileOperation operation) {
    return wordingOf(operation).verb;
}

std::string fileFailureSentence(std::optional<FileOperation> operation,
                                const std::filesystem::path* from, const std::filesystem::path* to,
                                std::error_code code) {
    const std::string reason = plainReason(code);
    // from decides first: when it is null, to is not looked at, and the sentence names no path.
    if (from == nullptr) {
        return filled(patternOf(operation, Paths::none), {reason});
    }
    if (to == nullptr) {
        return filled(patternOf(operation, Paths::one), {from->string(), reason});
    }
    return filled(patternOf(operation, Paths::two), {from->string(), to->string(), reason});
}

std::string plainReason(std::error_code code) {
    // Only these two categories hold errno values here. In another one the number 2 need not mean
    // ENOENT, so its own message is used instead of the cases below.
    if (code.category() != std::generic_category() && code.category() != std::system_category()) {
        return code.message();
    }
    switch (code.value()) {
    case ENOENT:
        return localized("Files", "no such file");
    case EACCES:
    case EPERM:
        return localized("Files", "permission denied");
    case EEXIST:
        return localized("Files", "something is already there");
    case ENOTDIR:
        return localized("Files", "a part of its path is not a folder");
    case EISDIR:
        return localized("Files", "it is a folder");
    case ELOOP:
        return localized("Files", "it is a symbolic link");
    case ENOSPC:
        return localized("Files", "the disk is full");
    case EDQUOT:
        return localized("Files", "the disk quota is used up");
    case EROFS:
        return localized("Files", "the disk is read-only");
    case EIO:
        return localized("Files", "the disk reported an input/output error");
    case ENAMETOOLONG:
        return localized("Files", "the name is too long");
    case EMFILE:
    case ENFILE:
        return localized("Files", "too many files are open");
    case EBUSY:
    case ETXTBSY:
        return localized("Files", "it is in use");
    case EXDEV:
        return localized("Files", "it is on another file system");
    case ENOTEMPTY:
        return localized("Files", "the folder is not empty");
    case EFBIG:
        return localized("Files", "the file is too large");
    case ENOMEM:
        return localized("Files", "there is not enough memory");
    // On Linux EWOULDBLOCK has this same value, so a non-blocking lock held elsewhere is told this
    // way too; a case of its own would not compile.
    case EAGAIN:
        return localized("Files", "it is temporarily unavailable");
    default: {
        // The system's own words, as it says them.
        std::string text = code.message();
        // The reason stands in the middle of a sentence, so a leading capital is lowered: "Invalid
        // argument" becomes "invalid argument". Two capitals in a row suggest an abbreviation, and
        // a text such as "RPC struct is bad" stays as it is.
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
        // Null for a number that glibc has no name for; the detail then shows the number alone.
        if (const char* name = ::strerrorname_np(code.value())) {
            text += std::string(", ") + name;
        }
    } else {
        // Numbers of other categories mean something only beside the category's name, as in
        // "iostream 1".
        text += std::string(code.category().name()) + " " + std::to_string(code.value());
    }
    return text + ")";
}

// The filesystem_error base keeps the path and code for handlers that catch the standard type. The
// text it receives is just the operation's name, since what() is overridden to give the sentence.
FileError::FileError(FileOperation operation, const std::filesystem::path& path,
                     std::error_code code)
    : std::filesystem::filesystem_error(std::string(nameOf(operation)), path, code),
      ErrorDetail(rawFileText(operation, path, nullptr, code)), m_operation(operation),
      m_sentence(fileFailureSentence(operation, &path, nullptr, code)) {}

// Passing the address of to is what selects the two-path forms of both texts. The pointers are
// used only while the texts are built.
FileError::FileError(FileOperation operation, const std::filesystem::path& from,
                     const std::filesystem::path& to, std::error_code code)
    : std::filesystem::filesystem_error(std::string(nameOf(operation)), from, to, code),
      ErrorDetail(rawFileText(operation, from, &to, code)), m_operation(operation),
      m_sentence(fileFailureSentence(operation, &from, &to, code)) {}

// Composing the sentence could throw, which is not allowed here, so the stored one is returned.
// The pointer is good for as long as the exception object.
const char* FileError::what() const noexcept {
    return m_sentence.c_str();
}

// The call's name goes into the detail only; the sentence gives the person just the reason.
SystemCallError::SystemCallError(const std::string& call, std::error_code code)
    : std::system_error(code, call), ErrorDetail(call + ": " + rawReason(code)),
      m_sentence(systemFailureSentence(code)) {}

std::string systemFailureSentence(std::error_code code) {
    return filled(localized("Files", "The system could not complete a request: %1."),
                  {plainReason(code)});
}

const char* SystemCallError::what() const noexcept {
    return m_sentence.c_str();
}

void throwSystemError(FileOperation operation, const std::filesystem::path& path) {
    // errno is copied before anything else, since building the exception allocates and looks up
    // texts, which may change it. For the same reason the caller must make no other call between
    // the failure and this one. The generic category is one of the two that plainReason and
    // rawReason read as errno.
    const int code = errno;
    throw FileError(operation, path, std::error_code(code, std::generic_category()));
}

// The order of the paths matters: from becomes path1() and the first name in the sentence, to
// becomes path2() and the second.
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
    // Any failure of lstat answers false, a folder on the way that may not be searched as well as
    // a missing name.
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace tesmo
