/*
 * Checks which bytes and files PropertyList accepts as a property list and which texts it then
 * gives for a key. An empty optional from parse or read means the whole list was refused; an empty
 * optional from text means the list is fine but has no text under that key. The input is written
 * from sample, put together as XML strings, or built object by object in the binary form, where
 * references and counts can be set freely. The sizes and depths at the edge are computed from the
 * limits of PropertyList, so those cases move with the limits. The tests share only constant data
 * and can run in any order.
 */
#include "deep_property_list.h"
#include "platform/property_list.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace tesmo {

namespace {

// One value of each kind the tests tell apart: a plain text, a text with characters outside ASCII
// and with & and < that XML has to escape, a number and a flag.
const PropertyDictionary sample{
    {"CFBundleIdentifier", std::string("dev.tesmo.launcher")},
    {"Name", std::string("Grüße & <Co>")},
    {"TesmoBuild", std::uint64_t{42}},
    {"Flag", true},
};

// A list, whether it is readable, and when it is and x is given, the text of "x". Every
// readable list of these holds "CFBundleIdentifier" = "a".
struct ReadCase {
    // Shown through SCOPED_TRACE, so a failure inside the shared loop names its case.
    const char* name;
    std::string bytes;
    bool readable;
    // Left empty, it means that "x" is not compared, not that the list must lack it.
    std::optional<std::string> x;
};

// ASSERT_EQ returns from this function alone: after the first list whose readability is wrong, the
// rest of the table is not tried, but the calling test goes on.
void expectReads(std::span<const ReadCase> cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = PropertyList::parse(c.bytes);
        ASSERT_EQ(list.has_value(), c.readable);
        if (list) {
            // text gives an optional, so a missing key fails this comparison instead of being
            // dereferenced.
            EXPECT_EQ(list->text("CFBundleIdentifier"), "a");
            if (c.x) {
                EXPECT_EQ(list->text("x"), c.x);
            }
        }
    }
}

} // namespace

TEST(PropertyList, ReadsTextsFromTheXMLAndBinaryFormsAndOnlyTexts) {
    for (const PropertyListFormat format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
        SCOPED_TRACE(format == PropertyListFormat::xml ? "xml" : "binary");
        const std::string bytes = writePropertyList(sample, format);
        // Makes sure the writer really produced two different forms; otherwise the loop could test
        // the same one twice.
        EXPECT_EQ(bytes.starts_with("bplist00"), format == PropertyListFormat::binary);
        const auto list = PropertyList::parse(bytes);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(list->text("CFBundleIdentifier"), "dev.tesmo.launcher");
        EXPECT_EQ(list->text("Name"), "Grüße & <Co>");
        // A number or flag is not turned into a text: the key is there, yet the answer is the same
        // as for the missing key below.
        EXPECT_EQ(list->text("TesmoBuild"), std::nullopt);
        EXPECT_EQ(list->text("Flag"), std::nullopt);
        EXPECT_EQ(list->text("Missing"), std::nullopt);
    }
}

// The cases cover blank input, other notations, lists cut short, a binary header with nothing or
// only 0xFF bytes after it, and well-formed lists whose top object is an array or a text. The last
// kind shows that a dictionary is required at the top.
TEST(PropertyList, AnythingElseIsUnreadable) {
    const std::string xml = writePropertyList(sample);
    // Cutting ten bytes off the end below damages the trailer, which closes a binary list and
    // tells where its objects are.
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
    // A directory exists and can be opened, but it is not a regular file.
    EXPECT_FALSE(PropertyList::read(directory.path()).has_value());
    // A FIFO would block a reader that waits for a writer.
    ASSERT_EQ(::mkfifo((directory / "fifo.plist").c_str(), 0644), 0);
    EXPECT_FALSE(PropertyList::read(directory / "fifo.plist").has_value());

    std::string padded = writePropertyList(sample);
    // Spaces between the prolog and the root element are allowed in XML, so the list stays well
    // formed and only its length, now above maximumSize, is wrong.
    padded.insert(padded.find("<plist"), PropertyList::maximumSize, ' ');
    test::writeFile(directory / "long.plist", padded);
    EXPECT_FALSE(PropertyList::read(directory / "long.plist").has_value());
}

TEST(PropertyList, ANestingBeyondTheLimitIsUnreadableInBothForms) {
    // The dictionary is the first level, so limit - 1 arrays inside it reach the limit.
    constexpr std::size_t limit = PropertyList::maximumDepth;
    struct Case {
        PropertyListFormat format;
        // Counts the arrays inside the dictionary, so the depth is one more: limit - 1 arrays give
        // exactly limit levels and are read, limit arrays give limit + 1 and are refused.
        std::size_t arrays;
        bool readable;
    };
    const Case cases[] = {
        {PropertyListFormat::xml, limit - 1, true},
        {PropertyListFormat::binary, limit - 1, true},
        {PropertyListFormat::xml, limit, false},
        {PropertyListFormat::binary, limit, false},
        // Deep enough to overflow a reader that recursed once per level, within the length
        // limit: 900 kB and 910 kB.
        {PropertyListFormat::xml, 60'000, false},
        {PropertyListFormat::binary, 70'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arrays) +
                     (c.format == PropertyListFormat::xml ? " xml" : " binary"));
        const std::string bytes = test::deepPropertyList(c.format, c.arrays, "dev.tesmo.deep");
        // Without this, a list refused for its length would pass as one refused for its depth. In
        // XML a level costs 15 bytes, "<array>" and "</array>", so 60,000 levels make 900 kB.
        ASSERT_LE(bytes.size(), PropertyList::maximumSize);
        const auto list = PropertyList::parse(bytes);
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
    // The body becomes the value of "k", so it has to be exactly one complete element for the
    // document to be readable.
    const auto document = [](const std::string& body) {
        return "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//x//EN\" \"p.dtd\">\n"
               "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>a</string>"
               "<key>k</key>" +
               body + "</dict></plist>";
    };
    // Two halves inside the dictionary exceed an even limit by one. With a limit of 100, say, the
    // depth is 1 + 50 + 50 = 101. A count that believed the 50 end tags hidden between the halves
    // would drop back to 1 and peak at 51, letting the list through.
    const std::string half = repeat("<array>", limit / 2);
    const std::string halfClose = repeat("</array>", limit / 2);
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    // In the readable cases the true depth is small: the dictionary, one array and at most a text
    // or an empty array inside it. Counting the 2 * limit tags there as levels would refuse them.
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
    // A binary dictionary lists the references to its keys first and then those to its values, in
    // the same order. Object 1 is thus the key of object 3, and object 2 the key of object 4.
    const std::string dictionaryHead = binaryMarker(0xD, 2) + binaryReference(1) +
                                       binaryReference(2) + binaryReference(3) + binaryReference(4);
    const std::vector<std::string> keys = {test::binaryText("CFBundleIdentifier"),
                                           test::binaryText("k"), test::binaryText("a")};
    // Objects are numbered by their place: 0 is the dictionary, 1 to 3 are the texts in keys, and
    // more starts at 4. Its first object is therefore the value of "k", and the references in the
    // cases below count from there.
    const auto list = [&](std::vector<std::string> more) {
        std::vector<std::string> objects{dictionaryHead};
        objects.insert(objects.end(), keys.begin(), keys.end());
        objects.insert(objects.end(), more.begin(), more.end());
        return test::binaryPropertyList(objects);
    };
    // Forty arrays, each holding the next one twice: 2^40 nodes once expanded.
    std::vector<std::string> doubling;
    // Turn i makes object 4 + i, which refers twice to object 5 + i. Object 4 holds object 5
    // twice, and so on up to object 43, an empty array that ends the chain. There is no cycle, so
    // a check for cycles alone would not stop it.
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
    // Sharing an object is allowed, as the text held twice shows; what is refused is a cycle, a
    // reference to an object that does not exist, a count without the items to back it, and
    // sharing that multiplies.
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

TEST(PropertyList, ABinaryTextOfTheTopDictionaryReadsAsWrittenOrTheListIsUnreadable) {
    using test::binaryMarker;
    using test::binaryReference;
    // The marker counts 16-bit units, not bytes, and each unit is written high byte first: 'x'
    // becomes 00 78, and 0xD83D becomes D8 3D.
    const auto utf16 = [](std::vector<unsigned> units) {
        std::string out = binaryMarker(0x6, units.size());
        for (const unsigned unit : units) {
            out += static_cast<char>(unit >> 8);
            out += static_cast<char>(unit & 0xFF);
        }
        return out;
    };
    // "CFBundleIdentifier" = "a" and one more key and value.
    const auto list = [](std::string key, std::string value, std::vector<std::string> more = {}) {
        std::vector<std::string> objects{binaryMarker(0xD, 2) + binaryReference(1) +
                                             binaryReference(2) + binaryReference(3) +
                                             binaryReference(4),
                                         test::binaryText("CFBundleIdentifier"), std::move(key),
                                         test::binaryText("a"), std::move(value)};
        objects.insert(objects.end(), more.begin(), more.end());
        return test::binaryPropertyList(objects);
    };
    // The length is given because a string made from the literal alone would end at the NUL.
    const std::string nul("b\0c", 3);
    // The pair 0xD83D 0xDC4D stands for the one character U+1F44D, while either half alone has no
    // meaning as text. A NUL is kept when the text is in UTF-16 but makes the list unreadable when
    // it is in a one-byte text, key or value alike. In the nested case "x" is an array, so only
    // the identifier is compared.
    const ReadCase cases[] = {
        {"a text", list(test::binaryText("x"), test::binaryText("b")), true, "b"},
        {"a key in UTF-16", list(utf16({'x'}), test::binaryText("b")), true, "b"},
        {"a surrogate pair", list(test::binaryText("x"), utf16({0xD83D, 0xDC4D})), true,
         "\U0001F44D"},
        {"a NUL in UTF-16", list(test::binaryText("x"), utf16({'b', 0, 'c'})), true, nul},
        // The parser would end these texts early or drop a part of them.
        {"a NUL in a value", list(test::binaryText("x"), test::binaryText(nul)), false, {}},
        {"a NUL in a key",
         list(test::binaryText(std::string("x\0y", 3)), test::binaryText("b")),
         false,
         {}},
        {"half a surrogate pair at the end",
         list(test::binaryText("x"), utf16({'b', 0xD83D})),
         false,
         {}},
        {"half a surrogate pair at the start",
         list(test::binaryText("x"), utf16({0xDC4D, 'b'})),
         false,
         {}},
        // Below the top dictionary no text is read.
        {"a NUL in a nested text",
         list(test::binaryText("x"), binaryMarker(0xA, 1) + binaryReference(5),
              {test::binaryText(nul)}),
         true,
         {}},
    };
    expectReads(cases);
}

namespace {

// An XML Info.plist whose dictionary holds "CFBundleIdentifier" = "a" and then as many
// copies of unit between before and after as keep it within length bytes.
struct Filled {
    std::string bytes;
    // Lets a caller work out the text that the filled list must give back.
    std::size_t copies = 0;
};
// The length must be at least that of the parts around the copies, since the subtraction below is
// unsigned and would wrap. An empty unit adds no copies, and the list is then only as long as its
// fixed parts.
Filled xmlFilling(std::size_t length, std::string_view before, std::string_view unit,
                  std::string_view after) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                             "<dict><key>CFBundleIdentifier</key><string>a</string>";
    const std::string tail = "</dict></plist>\n";
    Filled filled{head + std::string(before)};
    // At this point bytes holds the head and before, so this is the length of everything except
    // the copies.
    const std::size_t fixed = filled.bytes.size() + after.size() + tail.size();
    // Rounds down, so the result may fall short of length by less than one unit: with 1,003 bytes,
    // 203 of them fixed, and the five bytes of "&amp;", 800 / 5 gives 160 copies. A unit of one
    // byte hits the length exactly, which the case one byte over the limit relies on.
    filled.copies = unit.empty() ? 0 : (length - fixed) / unit.size();
    filled.bytes.reserve(length);
    for (std::size_t i = 0; i < filled.copies; ++i) {
        filled.bytes += unit;
    }
    filled.bytes += std::string(after) + tail;
    return filled;
}

std::string repeated(std::string_view unit, std::size_t times) {
    std::string out;
    out.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += unit;
    }
    return out;
}

// A binary Info.plist with "CFBundleIdentifier" = "a" and "x" = an array of items
// references to one true.
std::string binaryWithReferences(std::size_t items) {
    using test::binaryMarker;
    using test::binaryReference;
    // The array is object 4 and the single true is object 5, so the file grows by one reference
    // per item while the number of objects stays at six.
    std::string array = binaryMarker(0xA, items);
    array.reserve(array.size() + 4 * items);
    for (std::size_t i = 0; i < items; ++i) {
        array += binaryReference(5);
    }
    return test::binaryPropertyList({binaryMarker(0xD, 2) + binaryReference(1) +
                                         binaryReference(2) + binaryReference(3) +
                                         binaryReference(4),
                                     test::binaryText("CFBundleIdentifier"), test::binaryText("x"),
                                     test::binaryText("a"), array, "\x09"});
}

// A binary Info.plist with "CFBundleIdentifier" = "a" and keys more keys "k<n>" = "v", the
// last of which repeats the first when duplicate.
std::string binaryWithKeys(std::size_t keys, bool duplicate = false) {
    using test::binaryMarker;
    using test::binaryReference;
    // 0: the dictionary, 1: "v", 2: "a", 3: "CFBundleIdentifier", then the keys.
    std::vector<std::string> objects{"", test::binaryText("v"), test::binaryText("a"),
                                     test::binaryText("CFBundleIdentifier")};
    // The count includes "CFBundleIdentifier", which comes first among the keys and so must have
    // its value first as well.
    std::string dictionary = binaryMarker(0xD, keys + 1) + binaryReference(3);
    for (std::size_t i = 0; i < keys; ++i) {
        // With 40,000 keys the last, i = 39,999, is named "k0" again. It is still an object of its
        // own, so the repetition shows only when the texts are compared, not the references.
        const std::size_t name = duplicate && i + 1 == keys ? 0 : i;
        objects.push_back(test::binaryText("k" + std::to_string(name)));
        // Four objects precede the names, so name i has just been added as object 4 + i.
        dictionary += binaryReference(4 + i);
    }
    // The values follow in the order of the keys: "a" for the identifier, then the one shared "v"
    // for each of the others.
    dictionary += binaryReference(2);
    for (std::size_t i = 0; i < keys; ++i) {
        dictionary += binaryReference(1);
    }
    // The place was held by an empty string from the start, because the dictionary has to be
    // object 0 but is complete only now.
    objects[0] = dictionary;
    return test::binaryPropertyList(objects);
}

} // namespace

TEST(PropertyList, EveryShapeWithinTheLimitsIsReadOrRefusedAndNothingLongerIsParsed) {
    // Each list below would take the reader seconds to minutes if its cost grew faster than
    // its length, or if the limits let a longer one in: reaching the end of the table is the
    // test of speed, and each outcome is checked.
    constexpr std::size_t limit = PropertyList::maximumSize;
    std::string keys;
    // The 300 bytes leave room for what is added later: the head and tail take 129, a further key
    // and value at most 30, and the last entry may overshoot by fewer than 30. The names run from
    // 0 upwards and do not repeat, so adding "0" again below puts the two equal keys as far apart
    // as possible.
    for (std::size_t i = 0; keys.size() < limit - 300; ++i) {
        keys += "<key>" + std::to_string(i) + "</key><true/>";
    }
    const Filled ampersands = xmlFilling(limit, "<key>x</key><string>", "&amp;", "</string>");
    // One decimal and one hexadecimal reference in each copy, which must come back as the two
    // characters that repeated writes out for comparison.
    const Filled characters =
        xmlFilling(limit, "<key>x</key><string>", "&#233;&#x1F44D;", "</string>");
    const Filled text = xmlFilling(limit, "<key>x</key><string>", "a", "</string>");
    // An empty comment, a "c" and an empty CDATA section per copy split the text into very many
    // pieces, which have to be joined into one "b" followed by all the c's.
    const Filled pieces =
        xmlFilling(limit, "<key>x</key><string>b", "<!---->c<![CDATA[]]>", "</string>");
    // "x" has its text before the array opens, so a case can fill the array with anything and
    // still check a known answer.
    const std::string_view ySoFar = "<key>x</key><string>y</string><key>z</key><array>";
    // The two cases with binary references place the limit on nodes between 100,000 and 200,000
    // items, counting each reference although they all lead to the same object.
    const ReadCase cases[] = {
        {"entity references filling the limit", ampersands.bytes, true,
         std::string(ampersands.copies, '&')},
        {"character references filling the limit", characters.bytes, true,
         repeated("\u00e9\U0001F44D", characters.copies)},
        {"two million entity references",
         xmlFilling(10'000'000, "<key>x</key><string>", "&amp;", "</string>").bytes,
         false,
         {}},
        {"one byte too long",
         xmlFilling(limit + 1, "<key>x</key><string>", "a", "</string>").bytes,
         false,
         {}},
        {"a text filling the limit", text.bytes, true, std::string(text.copies, 'a')},
        {"comments and empty CDATA sections in a text", pieces.bytes, true,
         "b" + std::string(pieces.copies, 'c')},
        {"keys filling the limit",
         xmlFilling(limit, keys + "<key>x</key><string>y</string>", "", "").bytes, true, "y"},
        {"a key twice", xmlFilling(limit, keys + "<key>0</key><false/>", "", "").bytes, false, {}},
        {"a key twice in a nested dictionary",
         xmlFilling(limit, "<key>d</key><dict><key>k</key><true/><key>k</key><true/></dict>", "",
                    "")
             .bytes,
         false,
         {}},
        {"items filling the limit", xmlFilling(limit, ySoFar, "<true/>", "</array>").bytes, true,
         "y"},
        {"empty dictionaries filling the limit",
         xmlFilling(limit, ySoFar, "<dict/>", "</array>").bytes, true, "y"},
        {"open and closed arrays filling the limit",
         xmlFilling(limit, ySoFar, "<array></array>", "</array>").bytes, true, "y"},
        {"binary references up to the node limit", binaryWithReferences(100'000), true, {}},
        {"binary references beyond the node limit", binaryWithReferences(200'000), false, {}},
        {"binary keys", binaryWithKeys(40'000), true, {}},
        {"a binary key twice", binaryWithKeys(40'000, true), false, {}},
    };
    expectReads(cases);
}

TEST(PropertyList, OnlyThePropertyListMarkupIsRead) {
    // Unlike the document of the nesting test, this one takes keys along with their values, so a
    // case can leave out a value or put one without a key.
    const auto document = [](std::string_view body) {
        return "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//x//EN\" \"p.dtd\">\n"
               "<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>a</string>" +
               std::string(body) + "</dict></plist>";
    };
    struct Case {
        std::string bytes;
        // The text of "x"; nothing when the list must be refused.
        std::optional<std::string> x;
    };
    // Of the named entities, the five of XML itself are read and others refuse the list, as do
    // references to NUL, to half a surrogate pair or beyond U+10FFFF. An empty string element
    // gives an empty text, not a missing one. After the root a comment is accepted, but no further
    // element or end tag; a byte order mark at the start is accepted too.
    const Case cases[] = {
        {document("<key>x</key><string>&lt;&gt;&quot;&apos;&amp;&#xe9;&#65;</string>"),
         "<>\"'&\u00e9A"},
        {document("<key>x</key><string><![CDATA[<&>]]></string>"), "<&>"},
        {document("<key>x</key><string/>"), ""},
        {document("<key>x</key >\n<string >b</string\n>"), "b"},
        {document("<key>x</key><string>&nbsp;</string>"), std::nullopt},
        {document("<key>x</key><string>&#0;</string>"), std::nullopt},
        {document("<key>x</key><string>&#xD800;</string>"), std::nullopt},
        {document("<key>x</key><string>&#x110000;</string>"), std::nullopt},
        {document("<key>x</key><string>&amp</string>"), std::nullopt},
        {document("<key>x</key><string>a<b/></string>"), std::nullopt},
        {document("<key>x</key><string id=\"1\">a</string>"), std::nullopt},
        {document("<key>x</key><string>a</strung>"), std::nullopt},
        {document("<key>x</key><unknown/>"), std::nullopt},
        {document("<key>x</key>"), std::nullopt},
        {document("<string>a</string>"), std::nullopt},
        {document("<key>x</key><true>yes</true>"), std::nullopt},
        {document("<key>x</key><array><key>k</key></array>"), std::nullopt},
        {document("<key>x</key><string>b</string>") + "<dict/>", std::nullopt},
        {document("<key>x</key><string>b</string>") + "</plist>", std::nullopt},
        {"<plist/>", std::nullopt},
        {"<plist><dict><key>x</key><string>b</string></dict><dict/></plist>", std::nullopt},
        {"<plist><dict><key>x</key><string>b</string></dict></plist><!-- end -->\n", "b"},
        {"\xEF\xBB\xBF<plist><dict><key>x</key><string>b</string></dict></plist>", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto list = PropertyList::parse(c.bytes);
        // Here an empty x does mean refusal, unlike in ReadCase. Some of the lists have no
        // "CFBundleIdentifier", so expectReads could not check them.
        ASSERT_EQ(list.has_value(), c.x.has_value());
        if (list) {
            EXPECT_EQ(list->text("x"), c.x);
        }
    }
}

} // namespace tesmo
