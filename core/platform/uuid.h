#pragma once

#include <string>
#include <string_view>

namespace tesmo {

// A new random UUID in its 36-character upper-case text form, for transient names.
std::string newUUIDText();

// Whether text has exactly that form: groups of 8, 4, 4, 4 and 12 upper-case hexadecimal
// digits joined by "-".
bool isUUIDText(std::string_view text);

} // namespace tesmo
