#include "deep_property_list.h"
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

TEST(PropertyList, ANestingBeyondTheLimitIsUnreadableInBothForms) {
    // The dictionary is the first level, so limit - 1 arrays inside it reach the limit.
    constexpr std::size_t limit = PropertyList::maximumDepth;
    struct Case {
        PropertyListFormat format;
        std::size_t arrays;
        bool readable;
    };
    const Case cases[] = {
        {PropertyListFormat::xml, limit - 1, true},
        {PropertyListFormat::binary, limit - 1, true},
        {PropertyListFormat::xml, limit, false},
        {PropertyListFormat::binary, limit, false},
        // Deep enough to overflow the parser's stack: 3 MB and 1.3 MB.
        {PropertyListFormat::xml, 200'000, false},
        {PropertyListFormat::binary, 100'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arrays) +
                     (c.format == PropertyListFormat::xml ? " xml" : " binary"));
        const auto list =
            PropertyList::parse(test::deepPropertyList(c.format, c.arrays, "dev.tesmo.deep"));
        ASSERT_EQ(list.has_value(), c.readable);
        if (list) {
            EXPECT_EQ(list->text("CFBundleIdentifier"), "dev.tesmo.deep");
        }
    }
}

TEST(PropertyList, MarkupTheParserSkipsNeitherHidesNorAddsLevels) {
    constexpr std::size_t limit = PropertyList::maximumDepth;
    const auto repeat = [](std::string_view text, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i) {
            out += text;
        }
        return out;
    };
    const auto document = [](const std::string& body) {
        return "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//x//EN\" \"p.dtd\">\n"
               "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>a</string>"
               "<key>k</key>" +
               body + "</dict></plist>";
    };
    const std::string half = repeat("<array>", limit / 2);
    const std::string halfClose = repeat("</array>", limit / 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    const Case cases[] = {
        // End tags in a comment, a value, a CDATA section or a processing instruction close
        // nothing for the parser, so they must not make room for more levels.
        {"end tags in a comment",
         document(half + "<!--" + halfClose + "-->" + half + halfClose + halfClose), false},
        {"end tags in a string",
         document(half + "<string>&lt;/array&gt;<![CDATA[" + halfClose + "]]></string>" + half +
                  halfClose + halfClose),
         false},
        {"end tags in a processing instruction",
         document(half + "<?x " + halfClose + "?>" + half + halfClose + halfClose), false},
        // Start tags there open nothing either.
        {"start tags in a comment",
         document("<array><!--" + repeat("<array>", 2 * limit) + "--></array>"), true},
        {"start tags in a string",
         document("<array><string><![CDATA[" + repeat("<array>", 2 * limit) +
                  "]]></string></array>"),
         true},
        {"empty arrays open no level",
         document("<array>" + repeat("<array/>", 2 * limit) + "</array>"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PropertyList::parse(c.bytes).has_value(), c.readable);
    }
}

TEST(PropertyList, ABinaryListThatRefersBackOrMultipliesItsObjectsIsUnreadable) {
    using test::binaryMarker;
    using test::binaryReference;
    const std::string dictionaryHead = binaryMarker(0xD, 2) + binaryReference(1) +
                                       binaryReference(2) + binaryReference(3) + binaryReference(4);
    const std::vector<std::string> keys = {test::binaryText("CFBundleIdentifier"),
                                           test::binaryText("k"), test::binaryText("a")};
    const auto list = [&](std::vector<std::string> more) {
        std::vector<std::string> objects{dictionaryHead};
        objects.insert(objects.end(), keys.begin(), keys.end());
        objects.insert(objects.end(), more.begin(), more.end());
        return test::binaryPropertyList(objects);
    };
    // Forty arrays, each holding the next one twice: 2^40 nodes once expanded.
    std::vector<std::string> doubling;
    for (std::uint64_t i = 0; i < 40; ++i) {
        doubling.push_back(i + 1 < 40 ? binaryMarker(0xA, 2) + binaryReference(5 + i) +
                                            binaryReference(5 + i)
                                      : binaryMarker(0xA, 0));
    }
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    const Case cases[] = {
        {"an array holding a text twice",
         list({binaryMarker(0xA, 2) + binaryReference(3) + binaryReference(3)}), true},
        {"an array holding itself", list({binaryMarker(0xA, 1) + binaryReference(4)}), false},
        {"two arrays holding each other",
         list({binaryMarker(0xA, 1) + binaryReference(5),
               binaryMarker(0xA, 1) + binaryReference(4)}),
         false},
        {"a reference past the last object", list({binaryMarker(0xA, 1) + binaryReference(9)}),
         false},
        {"more items than the file holds", list({binaryMarker(0xA, 1'000'000)}), false},
        {"a doubling chain", list(doubling), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = PropertyList::parse(c.bytes);
        ASSERT_EQ(parsed.has_value(), c.readable);
        if (parsed) {
            EXPECT_EQ(parsed->text("CFBundleIdentifier"), "a");
        }
    }
}

} // namespace tesmo
