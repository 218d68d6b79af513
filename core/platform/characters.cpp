#include "platform/characters.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace tesmo {

namespace {

// How far a walk over the character boundaries from the start of a text got.
struct Walk {
    std::size_t count = 0; // characters passed
    std::size_t end = 0;   // the byte offset after the last of them
    bool whole = false;    // the text ended before the walk did
};

[[noreturn]] void fail(UErrorCode status) {
    throw std::runtime_error(std::string("ICU: cannot count characters: ") + u_errorName(status));
}

// Passes at most most characters of utf8. The offsets found are offsets into utf8.
Walk walkCharacters(std::string_view utf8, std::size_t most) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, decltype(&utext_close)> text(
        utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status),
        &utext_close);
    // The iterator refers to the text, so it goes first.
    const std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) {
        fail(status);
    }
    characters->setText(text.get(), status);
    if (U_FAILURE(status)) {
        fail(status);
    }
    Walk walk;
    characters->first();
    while (walk.count < most) {
        const int32_t next = characters->next();
        if (next == icu::BreakIterator::DONE) {
            walk.whole = true;
            break;
        }
        ++walk.count;
        walk.end = static_cast<std::size_t>(next);
    }
    return walk;
}

} // namespace

std::size_t graphemeCount(std::string_view utf8, std::size_t limit) {
    return walkCharacters(utf8,
                          limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1)
        .count;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
    if (count == 0) {
        return {};
    }
    try {
        const Walk walk = walkCharacters(text, count);
        if (walk.whole) {
            return std::string(text);
        }
        return std::string(text.substr(0, walk.end));
    } catch (const std::runtime_error&) {
        return std::string(text);
    }
}

} // namespace tesmo
