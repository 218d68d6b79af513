/*
 * Turns entry names and CRC-32 values into text for error details. The entry sentence is built
 * around the quoted name, which is cut to a limit and escaped byte by byte.
 */
#include "archive/entry_detail.h"

#include "platform/archive_text.h"
#include "platform/localized.h"

#include <cstdio>

namespace tesmo {

namespace {

constexpr std::size_t shownBytes = 300;

void appendEscaped(std::string& out, unsigned char byte) {
    constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

} // namespace

std::string quotedEntryName(std::string_view name) {
    const bool text = isUTF8(name);
    // The limit counts bytes of the name before escaping. An escaped byte takes four characters,
    // so 300 such bytes show as 1200.
    std::size_t shown = std::min(name.size(), shownBytes);
    // Cut between characters, not inside one.
    while (text && shown < name.size() && shown > 0 &&
           (static_cast<unsigned char>(name[shown]) & 0xC0) == 0x80) {
        --shown;
    }
    std::string out = "\"";
    for (std::size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        // U+0080 to U+009F, the C1 controls, are 0xC2 followed by 0x80 to 0x9F.
        const bool c1Control = text && byte == 0xC2 && i + 1 < shown &&
                               static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || byte == '"' || byte == '\\' || (!text && byte >= 0x80)) {
            appendEscaped(out, byte);
        } else if (c1Control) {
            appendEscaped(out, byte);
            // Both bytes of the character are escaped here, and the increment keeps the loop from
            // visiting the second again: U+0085 becomes \xc2\x85.
            appendEscaped(out, static_cast<unsigned char>(name[++i]));
        } else {
            out += static_cast<char>(byte);
        }
    }
    out += '"';
    if (shown < name.size()) {
        out += " (" + std::to_string(name.size()) + " bytes)";
    }
    return out;
}

std::string entryDetail(std::string_view name, std::string_view rule) {
    return filled(localized("Archive", "entry %1: %2"), {quotedEntryName(name), rule});
}

std::string crcText(std::uint32_t value) {
    // Room for "0x", eight digits and the terminating null: 2 + 8 + 1 = 11.
    char text[11];
    std::snprintf(text, sizeof text, "0x%08x", value);
    return text;
}

} // namespace tesmo
