#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tesmo {

enum class PlusSign { refused, allowed };

// The whole text as a base-10 signed 64-bit integer: one optional "-" (or "+" where allowed),
// then one or more ASCII digits and nothing else, within range. Leading zeros are fine;
// blanks, a second sign and anything else give nothing.
std::optional<std::int64_t> parseDecimal(std::string_view text, PlusSign plus);

} // namespace tesmo
