/*
 * Runs parseDecimal over a table of texts, twice for a row: once with a leading plus allowed and
 * once with it refused. An empty optional is the expected answer for a refused text.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

namespace tesmo {

TEST(Decimal, AcceptsOnlyAnOptionalSignThenDigitsWithinRange) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> withPlus;    // PlusSign::allowed
        std::optional<std::int64_t> withoutPlus; // PlusSign::refused
    };
    const std::optional<std::int64_t> none;
    // 9223372036854775808 is one past INT64_MAX and is refused, while INT64_MAX behind a long run
    // of zeros is accepted, so the range check must go by the value and not by the number of
    // digits. "-0" gives plain 0.
    const Case cases[] = {
        {"0", 0, 0},
        {"42", 42, 42},
        {"007", 7, 7},
        {"-0", 0, 0},
        {"-15", -15, -15},
        {"+15", 15, none},
        {"9223372036854775807", INT64_MAX, INT64_MAX},
        {"-9223372036854775808", INT64_MIN, INT64_MIN},
        {"00000000000000000000009223372036854775807", INT64_MAX, INT64_MAX},
        {"9223372036854775808", none, none},
        {"-9223372036854775809", none, none},
        {"+9223372036854775808", none, none},
        {"99999999999999999999", none, none},
        {"", none, none},
        {"+", none, none},
        {"-", none, none},
        {"+-1", none, none},
        {"-+1", none, none},
        {"--1", none, none},
        {" 1", none, none},
        {"1 ", none, none},
        {"1\n", none, none},
        {"1.0", none, none},
        {"1e3", none, none},
        {"0x10", none, none},
        {"\xd9\xa3", none, none}, // a digit of another script
    };
    // The two settings differ in a single row, "+15", which gives 15 or nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDecimal(c.text, PlusSign::allowed), c.withPlus);
        EXPECT_EQ(parseDecimal(c.text, PlusSign::refused), c.withoutPlus);
    }
    // The whole text counts, not a prefix up to a NUL.
    EXPECT_EQ(parseDecimal(std::string_view("12\0"
                                            "3",
                                            4),
                           PlusSign::allowed),
              std::nullopt);
}

} // namespace tesmo
