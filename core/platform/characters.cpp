#include "platform/characters.h"

#include <algorithm>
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

namespace {

// The length of the well-formed UTF-8 sequence that text starts with, or 0 when it starts with
// a byte that begins none.
std::size_t sequenceLength(std::string_view text) {
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    if (byte(0) < 0x80) {
        return 1;
    }
    struct Rule {
        unsigned char firstLow, firstHigh;
        std::size_t length;
        unsigned char secondLow, secondHigh;
    };
    static constexpr Rule rules[] = {
        {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    for (const Rule& rule : rules) {
        if (byte(0) < rule.firstLow || byte(0) > rule.firstHigh) {
            continue;
        }
        if (text.size() < rule.length || byte(1) < rule.secondLow || byte(1) > rule.secondHigh) {
            return 0;
        }
        for (std::size_t i = 2; i < rule.length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return 0;
            }
        }
        return rule.length;
    }
    return 0;
}

} // namespace

std::string printableText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const auto first = static_cast<unsigned char>(text[0]);
        const bool control =
            length == 0 || (length == 1 && (first < 0x20 || first == 0x7F)) ||
            (length == 2 && first == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F);
        if (control) {
            result += '?';
        } else {
            result.append(text.substr(0, length));
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

} // namespace tesmo
