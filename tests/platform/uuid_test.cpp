#include "platform/uuid.h"

#include <gtest/gtest.h>
#include <regex>

namespace tesmo {

TEST(UUIDText, IsUpperCaseCanonicalFormAndNewEachTime) {
    const std::string first = newUUIDText();
    const std::string second = newUUIDText();
    const std::regex canonical(
        "[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(first, canonical)) << first;
    EXPECT_TRUE(std::regex_match(second, canonical)) << second;
    EXPECT_NE(first, second);
}

} // namespace tesmo
