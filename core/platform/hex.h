#pragma once

#include <span>
#include <string>

namespace tesmo {

enum class HexCase { lower, upper };

// Two hexadecimal digits a byte, high half first.
std::string hexText(std::span<const unsigned char> bytes, HexCase letters = HexCase::lower);

} // namespace tesmo
