/*
 * Checks compileRequirement from both sides: one exact form of text gives an identifier and a
 * 20-byte hash, and near misses of it give no value. Both tests build text with requirementText,
 * so a case can break one part and leave the rest in the accepted form.
 */
#include "codesign/requirement.h"

#include <gtest/gtest.h>

namespace tesmo::codesign {

namespace {

constexpr std::string_view hash = "5D3B5FE67CA7755D0CE7B89B4AAE4BBFE0CA7ED6";

std::string requirementText(std::string_view identifier, std::string_view digits) {
    return "identifier \"" + std::string(identifier) + "\" and certificate leaf = H\"" +
           std::string(digits) + "\"";
}

} // namespace

TEST(Requirement, CompilesTheIdentifierAndTheLeafHashInEitherCase) {
    const auto upper = compileRequirement(requirementText("dev.tesmo.lettrova", hash));
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(upper->identifier, "dev.tesmo.lettrova");
    // Two digits make one byte, in the order written: the 40 digits begin with 5D and end with D6,
    // so bytes 0 and 19 pin both ends.
    EXPECT_EQ(upper->certificateHash[0], 0x5D);
    EXPECT_EQ(upper->certificateHash[19], 0xD6);

    std::string lower(hash);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(compileRequirement(requirementText("dev.tesmo.lettrova", lower)), upper);
}

TEST(Requirement, AnyOtherTextDoesNotCompile) {
    const std::string valid = requirementText("dev.tesmo.launcher", hash);
    // The digit cases surround the 40 that 20 bytes need: 39, 41, and 40 with a last G, which is
    // no hex digit. Others show that spacing, quotes and the capital H must match exactly, and
    // that an identifier may not be empty or hold a space or backslash.
    const std::string cases[] = {
        "",
        valid + " ",
        " " + valid,
        valid + " or anchor apple",
        "anchor apple generic",
        requirementText("", hash),
        requirementText("dev tesmo", hash),
        requirementText("dev.tesmo.\\launcher", hash),
        requirementText("dev.tesmo.launcher", hash.substr(1)),
        requirementText("dev.tesmo.launcher", std::string(hash) + "0"),
        requirementText("dev.tesmo.launcher", "5D3B5FE67CA7755D0CE7B89B4AAE4BBFE0CA7EDG"),
        "identifier \"dev.tesmo.launcher\" and certificate leaf = h\"" + std::string(hash) + "\"",
        "identifier \"dev.tesmo.launcher\"  and certificate leaf = H\"" + std::string(hash) + "\"",
        "identifier \"dev.tesmo.launcher\" and certificate leaf = H\"" + std::string(hash),
        "identifier dev.tesmo.launcher and certificate leaf = H\"" + std::string(hash) + "\"",
        "identifier \"dev.tesmo.launcher\"",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(compileRequirement(text).has_value());
    }
}

} // namespace tesmo::codesign
