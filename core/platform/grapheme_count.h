#pragma once

#include <cstddef>
#include <string_view>

namespace tesmo {

// The number of user-perceived characters (extended grapheme clusters) in UTF-8 text,
// counting no further than limit + 1: enough to tell whether the text fits in limit
// characters without walking all of a long text.
std::size_t graphemeCount(std::string_view utf8, std::size_t limit);

// True when the text has at most limit user-perceived characters.
inline bool fitsInCharacters(std::string_view utf8, std::size_t limit) {
    return graphemeCount(utf8, limit) <= limit;
}

} // namespace tesmo
