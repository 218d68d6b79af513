/*
 * Cuts UTF-8 text after a number of whole grapheme clusters, using ICU's character break iterator.
 */
#include "characters.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace tesmo {

std::string firstCharacters(std::string_view text, std::size_t count) {
    if (count == 0) {
        return {};
    }
    UErrorCode status = U_ZERO_ERROR;
    // Ill-formed bytes read as U+FFFD; the offsets found are still offsets into text.
    UText* raw = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    std::unique_ptr<UText, decltype(&utext_close)> utext(raw, &utext_close);
    std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    // ICU calls do nothing once status holds a failure, so one test covers both calls above. On
    // failure the text comes back uncut and may be longer than count.
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    breaks->setText(utext.get(), status);
    if (U_FAILURE(status)) {
        return std::string(text);
    }
    int32_t end = breaks->first();
    for (std::size_t seen = 0; seen < count; ++seen) {
        const int32_t next = breaks->next();
        if (next == icu::BreakIterator::DONE) {
            return std::string(text);
        }
        // A byte offset: for "e" with a combining acute accent (three bytes) and then "a", the
        // first step gives 3.
        end = next;
    }
    return std::string(text.substr(0, static_cast<std::size_t>(end)));
}

} // namespace tesmo
