#pragma once

#include <string>
#include <string_view>

namespace tesmo {

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no cut-off sequence.
bool isUTF8(std::string_view bytes);

// The canonical composition (NFC) of well-formed UTF-8 text, so that a composed and a
// decomposed form of the same letter compare equal while case still matters.
std::string composed(std::string_view text);

} // namespace tesmo
