#include "platform/localized.h"

#include <atomic>
#include <cstddef>
#include <memory>

namespace tesmo {

namespace {

// The one piece of program-wide state of the core: the user's language is a fact of the
// whole process, and every sentence, on whatever thread it is made, is said in it. The
// pointer is swapped whole, so a thread that is localizing keeps the localizer it read.
std::atomic<std::shared_ptr<const Localizer>>& installedLocalizer() {
    static std::atomic<std::shared_ptr<const Localizer>> localizer;
    return localizer;
}

std::string withCount(std::string text, int count) {
    if (count < 0) {
        return text;
    }
    const std::string number = std::to_string(count);
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return text;
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

} // namespace

void setLocalizer(Localizer localizer) {
    installedLocalizer().store(localizer ? std::make_shared<const Localizer>(std::move(localizer))
                                         : nullptr);
}

std::string localized(const char* context, const char* english, const char* disambiguation,
                      int count) {
    if (const std::shared_ptr<const Localizer> localizer = installedLocalizer().load()) {
        std::string translation = (*localizer)(context, english, disambiguation, count);
        // A translation that is missing is never an empty sentence: the English stands in.
        if (!translation.empty()) {
            return withCount(std::move(translation), count);
        }
    }
    return withCount(english, count);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t percent = pattern.find('%', at);
        if (percent == std::string_view::npos) {
            break;
        }
        std::size_t end = percent + 1;
        while (end < pattern.size() && isDigit(pattern[end])) {
            ++end;
        }
        text.append(pattern, at, percent - at);
        const std::string_view number = pattern.substr(percent + 1, end - percent - 1);
        const std::size_t index =
            number.size() == 1 ? static_cast<std::size_t>(number[0] - '0') : 0;
        if (index >= 1 && index <= arguments.size()) {
            text += arguments.begin()[index - 1];
        } else {
            text.append(pattern, percent, end - percent);
        }
        at = end;
    }
    text.append(pattern, at);
    return text;
}

} // namespace tesmo
