#include "platform/property_list.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tesmo {

namespace {

const PropertyDictionary sample{
    {"CFBundleIdentifier", std::string("dev.tesmo.launcher")},
    {"Name", std::string("Grüße & <Co>")},
    {"TesmoBuild", std::uint64_t{42}},
    {"Flag", true},
};

} // namespace

TEST(PropertyList, ReadsTextsFromTheXMLAndBinaryFormsAndOnlyTexts) {
    for (const PropertyListFormat format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
        SCOPED_TRACE(format == PropertyListFormat::xml ? "xml" : "binary");
        const std::string bytes = writePropertyList(sample, format);
        EXPECT_EQ(bytes.starts_with("bplist00"), format == PropertyListFormat::binary);
        const auto list = PropertyList::parse(bytes);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->text("CFBundleIdentifier"), "dev.tesmo.launcher");
        EXPECT_EQ(list->text("Name"), "Grüße & <Co>");
        EXPECT_EQ(list->text("TesmoBuild"), std::nullopt);
        EXPECT_EQ(list->text("Flag"), std::nullopt);
        EXPECT_EQ(list->text("Missing"), std::nullopt);
    }
}

TEST(PropertyList, AnythingElseIsUnreadable) {
    const std::string xml = writePropertyList(sample);
    const std::string binary = writePropertyList(sample, PropertyListFormat::binary);
    const std::string cases[] = {
        "",
        "   ",
        "CFBundleIdentifier = dev.tesmo.launcher;",
        R"({"CFBundleIdentifier": "dev.tesmo.launcher"})",
        "{ CFBundleIdentifier = \"dev.tesmo.launcher\"; }",
        xml.substr(0, xml.size() / 2),
        binary.substr(0, binary.size() - 10),
        "bplist00",
        "bplist00" + std::string(64, '\xff'),
        "<plist version=\"1.0\"><array><string>a</string></array></plist>",
        "<plist version=\"1.0\"><string>a</string></plist>",
        "<html><body>hello</body></html>",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(PropertyList::parse(bytes).has_value());
    }
}

TEST(PropertyList, ReadsOnlyARegularFileWithinTheLimit) {
    test::TemporaryDirectory directory;
    test::writeFile(directory / "Info.plist", writePropertyList(sample));
    EXPECT_TRUE(PropertyList::read(directory / "Info.plist").has_value());
    EXPECT_FALSE(PropertyList::read(directory / "missing.plist").has_value());
    EXPECT_FALSE(PropertyList::read(directory.path()).has_value());
    // A FIFO would block a reader that waits for a writer.
    ASSERT_EQ(::mkfifo((directory / "fifo.plist").c_str(), 0644), 0);
    EXPECT_FALSE(PropertyList::read(directory / "fifo.plist").has_value());

    std::string padded = writePropertyList(sample);
    padded.insert(padded.find("<plist"), PropertyList::maximumSize, ' ');
    test::writeFile(directory / "long.plist", padded);
    EXPECT_FALSE(PropertyList::read(directory / "long.plist").has_value());
}

} // namespace tesmo
