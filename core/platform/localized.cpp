#include "platform/localized.h"

#include <cstddef>
#include <memory>
#include <mutex>

namespace tesmo {

namespace {

// The one piece of program-wide state of the core: the user's language is a fact of the
// whole process, and every sentence, on whatever thread it is made, is said in it. The
// pointer is read and replaced under the lock, and a thread that is localizing keeps the
// localizer it read alive until it is done with it.
struct InstalledLocalizer {
    std::mutex lock;
    std::shared_ptr<const Localizer> localizer;
};

InstalledLocalizer& installed() {
    static InstalledLocalizer state;
    return state;
}

std::shared_ptr<const Localizer> currentLocalizer() {
    InstalledLocalizer& state = installed();
    const std::lock_guard guard(state.lock);
    return state.localizer;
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
    std::shared_ptr<const Localizer> replacement =
        localizer ? std::make_shared<const Localizer>(std::move(localizer)) : nullptr;
    InstalledLocalizer& state = installed();
    const std::lock_guard guard(state.lock);
    state.localizer.swap(replacement);
    // The one replaced, when no thread holds it any more, ends after the lock is left.
}

std::string localized(const char* context, const char* english, const char* disambiguation,
                      int count) {
    if (const std::shared_ptr<const Localizer> localizer = currentLocalizer()) {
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
