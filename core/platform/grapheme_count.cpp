/*
 * Counts user-perceived characters by stepping ICU's character iterator over the UTF-8 bytes, read
 * in place through a UText, and stops once the limit is passed.
 */
#include "platform/grapheme_count.h"

#include <memory>
#include <stdexcept>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace tesmo {

std::size_t graphemeCount(std::string_view utf8, std::size_t limit) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText text = UTEXT_INITIALIZER;
    utext_openUTF8(&text, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    // ICU calls do nothing once status holds a failure, so this one check covers both creating the
    // iterator and opening the text.
    if (U_FAILURE(status)) {
        utext_close(&text);
        throw std::runtime_error(std::string("ICU: cannot count characters: ") +
                                 u_errorName(status));
    }
    characters->setText(&text, status);
    std::size_t count = 0;
    if (U_SUCCESS(status)) {
        characters->first();
        // With limit 3 and ten characters, the loop runs while count is 0 to 3 and leaves it at 4.
        while (count <= limit && characters->next() != icu::BreakIterator::DONE) {
            ++count;
        }
    }
    // The iterator refers to the text; it goes first.
    characters.reset();
    utext_close(&text);
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("ICU: cannot count characters: ") +
                                 u_errorName(status));
    }
    return count;
}

} // namespace tesmo
