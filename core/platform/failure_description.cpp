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
        // An error of the standard library itself: its words about what it was doing are not
        // ours to read, so only its paths and code are told.
        const bool hasFrom = !file->path1().empty();
        const bool hasTo = !file->path2().empty();
        return {fileFailureSentence(std::nullopt, hasFrom || hasTo ? &file->path1() : nullptr,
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
