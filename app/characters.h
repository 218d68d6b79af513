#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmo {

// The first count user-perceived characters (extended grapheme clusters) of UTF-8 text,
// or all of it when it is shorter.
std::string firstCharacters(std::string_view text, std::size_t count);

} // namespace tesmo
