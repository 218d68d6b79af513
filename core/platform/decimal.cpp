#include "platform/decimal.h"

#include <limits>

namespace tesmo {

std::optional<std::int64_t> parseDecimal(std::string_view text, PlusSign plus) {
    bool negative = false;
    if (!text.empty() &&
        (text.front() == '-' || (plus == PlusSign::allowed && text.front() == '+'))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate towards the negative side, which holds one more value than the positive.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        if (value < (lowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    if (value == lowest) {
        return std::nullopt;
    }
    return -value;
}

} // namespace tesmo
