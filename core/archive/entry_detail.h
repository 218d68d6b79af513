#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tesmo {

// An entry's name as a refusal's detail shows it: in double quotes, cut after a few hundred
// bytes, with control characters, quotes, backslashes and any byte of a name that is not
// UTF-8 written as \xNN, so that a hostile name cannot disturb the terminal or the log that
// prints it.
std::string quotedEntryName(std::string_view name);

// "entry "<name>": <rule>", the detail of a refusal that concerns one entry.
std::string entryDetail(std::string_view name, std::string_view rule);

// A CRC-32 as details show it: "0x" and eight hexadecimal digits.
std::string crcText(std::uint32_t value);

} // namespace tesmo
