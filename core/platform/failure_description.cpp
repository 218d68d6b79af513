#include "platform/failure_description.h"

#include "platform/characters.h"
#include "platform/error_detail.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/system_error.h"

#include <filesystem>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>

namespace tesmo {

namespace {

// A text that does not end as a sentence does gets its full stop.
std::string asSentence(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) {
        text.pop_back();
    }
    if (text.empty()) {
        return localized("General", "The operation failed.");
    }
    if (text.back() != '.' && text.back() != '!' && text.back() != '?') {
        text += '.';
    }
    return text;
}

struct LibraryOperation {
    std::string_view words; // what the standard library's error says it was doing
    FileOperation operation;
};

// The operations of std::filesystem that this program calls. Their errors carry no operation
// but their own words, which are matched whole, never searched: the paths may hold any word.
constexpr LibraryOperation libraryOperations[] = {
    {"cannot create directories", FileOperation::createFolder},
    {"cannot create directory", FileOperation::createFolder},
    {"cannot remove", FileOperation::remove},
    {"cannot remove all", FileOperation::remove},
    {"cannot rename", FileOperation::move},
    {"cannot copy", FileOperation::copy},
    {"cannot copy file", FileOperation::copy},
    {"cannot get file size", FileOperation::readStatus},
    {"status", FileOperation::readStatus},
    {"directory iterator cannot open directory", FileOperation::readFolder},
    {"recursive directory iterator cannot open directory", FileOperation::readFolder},
    {"directory iterator cannot advance", FileOperation::readFolder},
    {"recursive directory iterator cannot advance", FileOperation::readFolder},
    {"is_empty", FileOperation::readStatus},
    {"cannot set permissions", FileOperation::setPermissions},
    {"temp_directory_path", FileOperation::readStatus},
};

// The words between "filesystem error: " and ": <the code's message>" of what() of an error of
// the standard library.
std::string_view libraryWords(const std::filesystem::filesystem_error& error) {
    std::string_view text = error.what();
    constexpr std::string_view prefix = "filesystem error: ";
    if (text.starts_with(prefix)) {
        text.remove_prefix(prefix.size());
    }
    const std::string ending = ": " + error.code().message();
    const std::size_t end = text.find(ending);
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end);
}

std::optional<FileOperation> libraryOperation(const std::filesystem::filesystem_error& error) {
    const std::string_view words = libraryWords(error);
    for (const LibraryOperation& entry : libraryOperations) {
        if (entry.words == words) {
            return entry.operation;
        }
    }
    return std::nullopt;
}

} // namespace

FailureDescription describeFailure(const std::exception& error) {
    // The launcher's sentences are given word for word: scripts and the window rely on them.
    if (const auto* launcher = dynamic_cast<const LauncherError*>(&error)) {
        return {launcher->message(), launcher->detail()};
    }
    if (const auto* detailed = dynamic_cast<const ErrorDetail*>(&error)) {
        return {asSentence(error.what()), detailed->detail()};
    }
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        const bool hasFrom = !file->path1().empty();
        const bool hasTo = !file->path2().empty();
        return {fileFailureSentence(libraryOperation(*file),
                                    hasFrom || hasTo ? &file->path1() : nullptr,
                                    hasTo ? &file->path2() : nullptr, file->code()),
                file->what()};
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        return {systemFailureSentence(system->code()), system->what()};
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        return {localized("General", "There is not enough memory."), error.what()};
    }
    return {asSentence(error.what()), {}};
}

std::string failureReport(const FailureDescription& description) {
    // The detail carries the system's and the libraries' words about outside input: paths,
    // names, addresses.
    std::string report = printableText(description.sentence) + "\n";
    std::string_view rest = description.detail;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty()) {
            report += "  ";
            report += printableText(line);
            report += '\n';
        }
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return report;
}

} // namespace tesmo
