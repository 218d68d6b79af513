/*
 * Writes bytes as hexadecimal text through a digit table: 0xAF splits into 10 and 15 and becomes
 * "af" or "AF".
 */
#include "platform/hex.h"

namespace tesmo {

std::string hexText(std::span<const unsigned char> bytes, HexCase letters) {
    const char* const digits = letters == HexCase::lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

} // namespace tesmo
