#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tesmo {

// Standard Base64 (RFC 4648, section 4) in its one canonical form: the alphabet
// A-Z a-z 0-9 + /, "=" padding to a multiple of four characters, nothing else (no line
// breaks, blanks or missing padding), and zero bits in the unused low bits of the last
// character. So every byte string has exactly one text that decodes to it.
std::optional<std::string> decodeBase64(std::string_view text);
std::string encodeBase64(std::string_view bytes);

} // namespace tesmo
