#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmo {

// User-perceived characters are extended grapheme clusters of UTF-8 text; ill-formed bytes
// read as U+FFFD.

// The number of characters in utf8, counting no further than limit + 1: enough to tell
// whether the text fits in limit characters without walking all of a long text. Throws
// std::runtime_error when the characters cannot be told apart.
std::size_t graphemeCount(std::string_view utf8, std::size_t limit);

// True when the text has at most limit characters.
inline bool fitsInCharacters(std::string_view utf8, std::size_t limit) {
    return graphemeCount(utf8, limit) <= limit;
}

// The first count characters of text, or all of it when it is shorter or its characters
// cannot be told apart.
std::string firstCharacters(std::string_view text, std::size_t count);

// Text from outside (the command line, a file, the network) made safe to show on a terminal
// or in the log: every control character (C0, DEL and C1) could move the cursor or change the
// terminal's state, and a byte that is not well-formed UTF-8 reads as C1 on some terminals,
// so each becomes "?". Everything else passes as it is.
std::string printableText(std::string_view text);

} // namespace tesmo
