/*
 * Compiles a requirement text of one fixed form, identifier "NAME" and certificate leaf = H"40 hex
 * digits", into a Requirement by cutting matched pieces off the front; other spacing or order
 * gives nothing.
 */
#include "codesign/requirement.h"

namespace tesmo::codesign {

namespace {

constexpr std::string_view identifierClause = "identifier \"";
// Starts with the quote that closes the identifier, so compileRequirement cuts the text just
// before that quote, not after it.
constexpr std::string_view certificateClause = "\" and certificate leaf = H\"";

int hexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

bool identifierCharacter(char c) {
    // Admits visible ASCII only. Bytes from 0x80 up fail whether char is signed (negative) or
    // unsigned (above 0x7F).
    return c > ' ' && c < 0x7F && c != '"' && c != '\\';
}

} // namespace

std::optional<Requirement> compileRequirement(std::string_view text) {
    if (!text.starts_with(identifierClause)) {
        return std::nullopt;
    }
    text.remove_prefix(identifierClause.size());
    const std::size_t identifierEnd = text.find('"');
    // Position 0 means an empty identifier, npos a missing closing quote.
    if (identifierEnd == 0 || identifierEnd == std::string_view::npos) {
        return std::nullopt;
    }
    Requirement requirement;
    requirement.identifier = std::string(text.substr(0, identifierEnd));
    for (char c : requirement.identifier) {
        if (!identifierCharacter(c)) {
            return std::nullopt;
        }
    }
    text.remove_prefix(identifierEnd);
    if (!text.starts_with(certificateClause)) {
        return std::nullopt;
    }
    text.remove_prefix(certificateClause.size());
    const std::size_t digits = requirement.certificateHash.size() * 2;
    // Twenty bytes need 40 digits, so exactly 41 characters must remain, the closing quote being
    // the last.
    if (text.size() != digits + 1 || text.back() != '"') {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < requirement.certificateHash.size(); ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // Two digits make one byte: "AF" gives 10 * 16 + 15 = 175.
        requirement.certificateHash[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return requirement;
}

} // namespace tesmo::codesign
