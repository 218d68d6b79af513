/*
 * Checks the JSON form of catalogs and envelopes: toJson writes it, readCatalog and readEnvelope
 * read it back, and unreadable text raises a JsonReadError with the key path of the fault. The
 * tables start from validCatalogJson, change one spot in the parsed document or its text, and
 * compare the path that readingFailure returns. An empty path stands for the document as a whole.
 */
#include "catalog/catalog_format.h"
#include "catalog_fixture.h"
#include "platform/json_reader.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace tesmo {

namespace {

using nlohmann::json;

// Index 0 holds lettrova and index 1 dovrelMail; the key paths expected below rely on that order.
json validCatalogJson() {
    return json::parse(test::makePayload(
        {test::validRelease(AppID::lettrova), test::validRelease(AppID::dovrelMail)}, 5,
        1'700'086'400));
}

// The key path of the reading error, or nothing when the document reads.
std::optional<std::string> readingFailure(std::string_view document) {
    try {
        readCatalog(document);
        return std::nullopt;
    } catch (const JsonReadError& error) {
        // The message must contain the key path as well. For an empty path the words "the
        // document" are looked for instead, since a search for an empty string would succeed in
        // whatever message.
        EXPECT_NE(
            std::string(error.what()).find(error.path().empty() ? "the document" : error.path()),
            std::string::npos)
            << error.what();
        return error.path();
    }
}

} // namespace

TEST(CatalogFormat, ReadsWhatItWrites) {
    Release odd = test::validRelease(AppID::launcher);
    odd.version = "";
    odd.minimumOS = -3;
    odd.architectures = {"arm64", "arm64"};
    odd.notes = "Zeilen\n\"zitiert\" 🎉";
    const Catalog catalog{1, 9, 1'700'000'000, {test::validRelease(), odd}};
    EXPECT_EQ(readCatalog(toJson(catalog).dump()), catalog);
}

TEST(CatalogFormat, WritesEveryKeyInDeclarationOrder) {
    // Takes an ordered_json because that type keeps insertion order, whereas a plain
    // nlohmann::json sorts its keys and would hide the order in which toJson adds them.
    const auto keys = [](const nlohmann::ordered_json& object) {
        std::vector<std::string> names;
        for (const auto& item : object.items()) {
            names.push_back(item.key());
        }
        return names;
    };
    const Catalog catalog{1, 2, 3, {test::validRelease()}};
    EXPECT_EQ(keys(toJson(catalog)),
              (std::vector<std::string>{"schema", "revision", "expires", "releases"}));
    // No deltas key is expected here: a release without deltas leaves the key out instead of
    // writing an empty list.
    EXPECT_EQ(keys(toJson(catalog.releases[0])),
              (std::vector<std::string>{"app", "version", "build", "source", "url", "sha256",
                                        "bytes", "minimumOS", "architectures", "notes"}));
    EXPECT_EQ(toJson(catalog.releases[0])["app"], "lettrova-rell");
    EXPECT_EQ(keys(toJson(Envelope{"p", "s"})), (std::vector<std::string>{"payload", "signature"}));
}

TEST(CatalogFormat, RefusesMissingNullAndMistypedMembersNamingTheFirstByKeyPath) {
    // failure is nullopt where the changed document must still read, and otherwise the expected
    // key path. An empty string, unlike nullopt, is a failure of the document itself.
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {"unchanged", [](json&) {}, std::nullopt},
        {"extra release member",
         [](json& c) {
             c["releases"][0]["channel"] = {1, 2};
         },
         std::nullopt},
        {"extra catalog member", [](json& c) { c["signedBy"] = nullptr; }, std::nullopt},
        {"relative url", [](json& c) { c["releases"][0]["url"] = "a.zip"; }, std::nullopt},
        {"empty releases", [](json& c) { c["releases"] = json::array(); }, std::nullopt},
        {"notes missing", [](json& c) { c["releases"][0].erase("notes"); }, "releases[0].notes"},
        {"notes null", [](json& c) { c["releases"][0]["notes"] = nullptr; }, "releases[0].notes"},
        {"key in other case",
         [](json& c) {
             // Copied before the erase, so the text still holds the notes under "Notes". Keys are
             // compared with case, so the reader ignores that member as unknown and reports notes
             // as missing.
             c["releases"][1]["Notes"] = c["releases"][1]["notes"];
             c["releases"][1].erase("notes");
         },
         "releases[1].notes"},
        {"build as string", [](json& c) { c["releases"][0]["build"] = "7"; }, "releases[0].build"},
        {"build as boolean", [](json& c) { c["releases"][0]["build"] = true; },
         "releases[0].build"},
        {"version as number", [](json& c) { c["releases"][0]["version"] = 1; },
         "releases[0].version"},
        {"architectures as object",
         [](json& c) {
             c["releases"][0]["architectures"] = {{"arm64", true}};
         },
         "releases[0].architectures"},
        {"architecture as number", [](json& c) { c["releases"][0]["architectures"][1] = 64; },
         "releases[0].architectures[1]"},
        {"app not managed", [](json& c) { c["releases"][0]["app"] = "mail"; }, "releases[0].app"},
        {"app as case name", [](json& c) { c["releases"][1]["app"] = "dovrelMail"; },
         "releases[1].app"},
        {"url with a blank",
         [](json& c) { c["releases"][0]["url"] = "https://tesmo.dev/apps/releases/a b.zip"; },
         "releases[0].url"},
        {"url with a broken escape",
         [](json& c) { c["releases"][0]["url"] = "https://tesmo.dev/apps/releases/a%2.zip"; },
         "releases[0].url"},
        {"expires as digits", [](json& c) { c["expires"] = "1700086400"; }, "expires"},
        {"releases as object", [](json& c) { c["releases"] = json::object(); }, "releases"},
        {"release as string", [](json& c) { c["releases"][1] = "lettrova-rell"; }, "releases[1]"},
        {"first failure in declaration order",
         [](json& c) {
             c["releases"][0].erase("notes");
             c["releases"][0]["build"] = nullptr;
             c["releases"][0]["bytes"] = "1";
         },
         "releases[0].build"},
        {"app before version",
         [](json& c) {
             c["releases"][0].erase("version");
             c["releases"][0]["app"] = "";
         },
         "releases[0].app"},
        {"schema before releases",
         [](json& c) {
             // The dumped text has its keys sorted, and releases sorts ahead of schema. The
             // expected path is still schema, so the order of checks is that of the declaration
             // and not of the text.
             c["releases"] = nullptr;
             c.erase("schema");
         },
         "schema"},
        {"document an array", [](json& c) { c = json::array({c}); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json document = validCatalogJson();
        c.change(document);
        EXPECT_EQ(readingFailure(document.dump()), c.failure);
    }
}

TEST(CatalogFormat, DropsUnknownMembers) {
    json document = validCatalogJson();
    document["releases"][0]["channel"] = "beta";
    EXPECT_EQ(readCatalog(document.dump()).releases[0], test::validRelease(AppID::lettrova));
}

TEST(CatalogFormat, ReadsIntegersInTheSigned64BitRangeWrittenAsIntegers) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // The ends of the range are 2^63-1 and -2^63, and one step beyond either fails. 2^64-1 fits an
    // unsigned 64-bit integer but would become -1 if it were cast. 1e3 and 4096.0 are whole
    // numbers, yet are refused for being written with an exponent or a fraction.
    const Case cases[] = {
        {"5000000000", 5'000'000'000},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-0", 0},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1e3", std::nullopt},
        {"4096.0", std::nullopt},
        {"4096.5", std::nullopt},
        {"1E400", std::nullopt},
    };
    const std::string valid = validCatalogJson().dump();
    const std::string member = "\"bytes\":4096";
    // std::string::replace throws when it is given npos, so a fixture without this exact member
    // has to stop the test here.
    ASSERT_NE(valid.find(member), std::string::npos);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string document = valid;
        // The literal goes into the text directly, because a json value would respell 1e3 or -0
        // when dumped. find returns the first match, which lies in releases[0].
        document.replace(document.find(member), member.size(), "\"bytes\":" + std::string(c.text));
        if (c.value) {
            EXPECT_EQ(readCatalog(document).releases[0].bytes, *c.value);
        } else {
            const auto failure = readingFailure(document);
            ASSERT_TRUE(failure);
            // An exponent too large for any double stops the parser itself.
            EXPECT_EQ(*failure, std::string(c.text) == "1E400" ? "" : "releases[0].bytes");
        }
    }
}

TEST(CatalogFormat, RefusesTextThatIsNotOneJsonDocument) {
    // If reading stopped after the first value, {"schema":1} {} would be reported as a missing
    // revision; the empty path shows that the text itself is refused.
    const char* const documents[] = {
        "",
        "not json",
        "{",
        "{\"schema\":1} {}",
        "{\"schema\":1,}",
        "// note\n{}",
        "{\"schema\":\"\xff\"}",
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        EXPECT_EQ(readingFailure(document), "");
    }
}

TEST(CatalogFormat, ReadsEnvelopesWithExtraMembersButNotWithoutASignature) {
    EXPECT_EQ(readEnvelope(R"({"note":{"a":[1]},"signature":"s","payload":"p"})"),
              (Envelope{"p", "s"}));
    const auto failure = [](std::string_view document) {
        try {
            readEnvelope(document);
            return std::string("reads");
        } catch (const JsonReadError& error) {
            return error.path();
        }
    };
    EXPECT_EQ(failure(R"({"payload":"p"})"), "signature");
    EXPECT_EQ(failure(R"({"payload":1,"signature":null})"), "payload");
    EXPECT_EQ(failure(R"({"payload":"p","signature":["s"]})"), "signature");
    EXPECT_EQ(failure(R"("payload")"), "");
}

TEST(CatalogFormat, RefusesAnObjectThatHoldsAKeyTwiceNamingItsPath) {
    const std::string release = validCatalogJson()["releases"][0].dump();
    const std::string second = validCatalogJson()["releases"][1].dump();
    const auto catalog = [&](const std::string& releases) {
        // Assembled as text because a json object cannot hold a key twice, so a duplicate would be
        // lost in parsing and dumping.
        return R"({"schema":1,"revision":5,"expires":1700086400,"releases":[)" + releases + "]}";
    };
    // Inserts right after the opening brace, so the added member stands before the release's own
    // member of that name.
    const auto withMember = [](std::string object, const std::string& member) {
        return object.insert(1, member + ",");
    };
    struct Case {
        const char* name;
        std::string document;
        std::optional<std::string> failure;
    };
    const Case cases[] = {
        {"a top-level key", R"({"schema":1,"schema":1,"revision":5})", "schema"},
        {"a release key", catalog(release + "," + withMember(second, R"("notes":"earlier")")),
         "releases[1].notes"},
        {"a key written with an escape", catalog(withMember(release, R"("\u0061pp":"launcher")")),
         "releases[0].app"},
        {"in an object the reader ignores",
         catalog(withMember(release, R"("extra":[{"a":1},{"b":1,"b":2}])")),
         "releases[0].extra[1].b"},
        {"equal keys in different objects", catalog(release + "," + second), std::nullopt},
        {"keys that differ in case", catalog(withMember(release, R"("App":1)")), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readingFailure(c.document), c.failure);
    }
    try {
        // Keeping the first payload would give p and keeping the last would give q; the envelope
        // is refused instead of choosing.
        readEnvelope(R"({"payload":"p","signature":"s","payload":"q"})");
        ADD_FAILURE() << "read an envelope with two payloads";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(), "Cannot read payload: the key appears twice in its object.");
    }
}

} // namespace tesmo
