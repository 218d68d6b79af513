/*
 * Converts between bytes and canonical Base64 text, using one alphabet for both directions; the
 * decoding table is derived from it at compile time. Decoding gathers six bits per character and
 * emits a byte whenever eight are there, while encoding takes three bytes at a time and pads the
 * remainder.
 */
#include "platform/base64.h"

#include <array>
#include <cstdint>

namespace tesmo {

namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character of the alphabet, -1 for every other byte.
constexpr std::array<int, 256> decodingTable() {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    }
    return table;
}

constexpr std::array<int, 256> values = decodingTable();

int valueOf(char character) {
    return values[static_cast<unsigned char>(character)];
}

} // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The text has at least four characters here, so size() - 2 is in range. At most two "="
        // count as padding: in "A===" the third is taken for a digit and rejected by the loop.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    const std::size_t digits = text.size() - padding;
    std::string bytes;
    bytes.reserve(digits * 3 / 4);
    std::uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const int value = valueOf(text[i]);
        if (value < 0) {
            return std::nullopt; // "=" inside the text lands here too
        }
        // Old bits may run off the top of the accumulator; only the low ones counted by bits are
        // still needed.
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((accumulator >> bits) & 0xFF));
        }
    }
    // The bits left over belong to no byte; a canonical encoder writes zeros there.
    if ((accumulator & ((1u << bits) - 1)) != 0) {
        // "TWE=" gives 18 bits: the two bytes "Ma" and two zero bits left over. "TWF=" would give
        // the same bytes but leaves 01, so it is refused.
        return std::nullopt;
    }
    return bytes;
}

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
            static_cast<unsigned char>(bytes[i + 2]);
        text.push_back(alphabet[group >> 18]);
        text.push_back(alphabet[(group >> 12) & 63]);
        text.push_back(alphabet[(group >> 6) & 63]);
        text.push_back(alphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                              << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text.push_back(alphabet[group >> 18]);
        text.push_back(alphabet[(group >> 12) & 63]);
        // One remaining byte fills two characters and needs "=="; two bytes fill three and need a
        // single "=".
        text.push_back(rest == 2 ? alphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

} // namespace tesmo
