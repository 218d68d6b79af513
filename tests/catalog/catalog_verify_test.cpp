/*
 * Tests how Catalog::verify judges a signed update catalog. A document passes through stages: the
 * size limit, the reading of the envelope, the signature over the decoded payload bytes, the
 * reading of the payload, the rules for the catalog and then those for its releases. A fault in
 * one of these refuses the whole document, while a fault in a release's deltas costs just those
 * deltas and one log line. The tests sign documents with a CatalogSigner, judge them around the
 * fixed time T, and compare the string from outcome, the detail of the error, or the catalog and
 * log from verifyLogging.
 */
#include "catalog/catalog.h"
#include "catalog/catalog_format.h"
#include "catalog_fixture.h"
#include "platform/base64.h"
#include "platform/json_reader.h"
#include "platform/launcher_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace tesmo {

namespace {

using namespace std::chrono_literals;

// outcome returns this in place of an error sentence, so it must differ from the refusals below,
// which have to match LauncherError::message() to the letter.
const std::string accepted = "accepted";
const std::string tooLarge = "The update catalog is too large.";
const std::string signatureRejected = "Update signature rejected. Installed apps were kept.";
// One sentence covers a wrong schema, a revision below the minimum, a bad expiry and too many or
// repeated releases. The test of the error's detail further down tells these apart.
const std::string catalogRefused =
    "This catalog is expired, older than a trusted catalog, or invalid.";
const std::string releaseRefused = "Invalid app release metadata.";

constexpr std::int64_t T = 1'700'000'000;
constexpr std::int64_t day = 86'400;

std::chrono::system_clock::time_point at(std::int64_t seconds) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds));
}

// What verify made of a document: "accepted", the sentence of a LauncherError, or
// "unreadable at PATH" for the reader's error.
std::string outcome(std::string_view data, const CatalogKeys& keys,
                    std::chrono::system_clock::time_point now = at(T), std::int64_t minimum = 0,
                    std::string_view host = ReleaseTrust::builtIn().host) {
    try {
        Catalog::verify(data, keys, now, minimum, host);
        return accepted;
    } catch (const LauncherError& error) {
        return error.message();
    } catch (const JsonReadError& error) {
        // An error about the document itself has an empty path and gives "unreadable at " with the
        // blank at its end, as the expectations below spell it.
        return "unreadable at " + error.path();
    }
}

// GoogleTest builds a new fixture object for each test, and with it a new signer. A document has
// to be checked with the public key of the signer that made it.
class CatalogVerify : public ::testing::Test {
protected:
    // The defaults satisfy the catalog rules at T: revision 5 is above the minimum 0 that outcome
    // assumes, and the expiry lies one day ahead, inside the limit of 60 days.
    std::string signedCatalog(const std::vector<Release>& releases, std::int64_t revision = 5,
                              std::int64_t expires = T + day) const {
        return signer.catalog(releases, revision, expires);
    }
    std::string verdict(const std::vector<Release>& releases) const {
        return outcome(signedCatalog(releases), signer.publicKey());
    }

    test::CatalogSigner signer;
};

} // namespace

TEST_F(CatalogVerify, ReturnsTheCatalogExactlyAsSigned) {
    const std::vector<Release> releases{test::validRelease(AppID::launcher),
                                        test::validRelease(AppID::dovrelMail)};
    const Catalog catalog =
        Catalog::verify(signedCatalog(releases, 12, T + 30 * day), signer.publicKey(), at(T), 3);
    EXPECT_EQ(catalog, (Catalog{1, 12, T + 30 * day, releases}));
}

TEST_F(CatalogVerify, AcceptsAnEmptyReleaseList) {
    EXPECT_TRUE(Catalog::verify(signedCatalog({}), signer.publicKey(), at(T), 0).releases.empty());
}

TEST_F(CatalogVerify, RefusesDocumentsLongerThan256KiBBeforeReadingThem) {
    const std::string document = signedCatalog({test::validRelease()});
    // JSON allows blanks after the value, so the same signed content can take any length.
    const std::string full = document + std::string(Catalog::maximumSize - document.size(), ' ');
    // 256 * 1024 is 262,144, so this pins the constant itself; without it the checks below would
    // follow maximumSize to whatever value it took.
    ASSERT_EQ(full.size(), 262'144u);
    EXPECT_EQ(outcome(full, signer.publicKey()), accepted);
    EXPECT_EQ(outcome(full + " ", signer.publicKey()), tooLarge);
    // A run of opening braces is not JSON. Getting the size sentence instead of "unreadable at "
    // proves that the length is checked before the parser runs.
    EXPECT_EQ(outcome(std::string(Catalog::maximumSize + 1, '{'), signer.publicKey()), tooLarge);
}

TEST_F(CatalogVerify, RefusesEverythingButTheExactSignedBytesUnderTheGivenKey) {
    const std::string payload = test::makePayload({test::validRelease()}, 5, T + day);
    const std::string signature = encodeBase64(signer.privateKey().sign(payload));
    const auto envelope = [](const std::string& payloadText, const std::string& signatureText) {
        return toJson(Envelope{payloadText, signatureText}).dump();
    };
    const std::string reserialised = nlohmann::json::parse(payload).dump(2);
    std::string wrapped = encodeBase64(payload);
    // Some Base64 decoders skip a line break after 76 digits. Here it makes the payload unusable,
    // although the bytes behind it are the signed ones.
    wrapped.insert(76, "\n");
    // 64 signature bytes make 88 characters: 86 digits and "==". The last digit, at index 85,
    // carries two real bits and four zero ones, so it is A, Q, g or w. Adding one gives B, R, h or
    // x, which a lenient decoder would turn into the same 64 bytes.
    std::string badBits = signature;
    badBits[85] = static_cast<char>(badBits[85] + 1); // the last digit before "=="
    const std::string otherKey = test::CatalogSigner().publicKey();
    // The raw key has 32 bytes. Cutting one off or adding one still gives well-formed Base64,
    // which tests the length apart from the decoding.
    const std::string rawKey = *decodeBase64(signer.publicKey());

    struct Case {
        const char* name;
        std::string document;
        std::string key;
        std::string expected;
    };
    // Apart from the first, each row must end in the same sentence, whether the key, the encoding
    // or the signature is at fault. 84 digits of the signature are valid Base64 for 63 bytes, so
    // that row fails on length and not on decoding.
    const Case cases[] = {
        {"as signed", envelope(encodeBase64(payload), signature), signer.publicKey(), accepted},
        {"re-serialised payload", envelope(encodeBase64(reserialised), signature),
         signer.publicKey(), signatureRejected},
        {"another key", envelope(encodeBase64(payload), signature), otherKey, signatureRejected},
        {"31-byte key", envelope(encodeBase64(payload), signature),
         encodeBase64(rawKey.substr(0, 31)), signatureRejected},
        {"33-byte key", envelope(encodeBase64(payload), signature), encodeBase64(rawKey + 'x'),
         signatureRejected},
        {"key not Base64", envelope(encodeBase64(payload), signature), "not a key",
         signatureRejected},
        {"payload wrapped over lines", envelope(wrapped, signature), signer.publicKey(),
         signatureRejected},
        {"payload not Base64", envelope("{}", signature), signer.publicKey(), signatureRejected},
        {"signature not Base64", envelope(encodeBase64(payload), "*"), signer.publicKey(),
         signatureRejected},
        {"signature with unused bits set", envelope(encodeBase64(payload), badBits),
         signer.publicKey(), signatureRejected},
        {"signature truncated", envelope(encodeBase64(payload), signature.substr(0, 84)),
         signer.publicKey(), signatureRejected},
        {"signature over the Base64 text",
         envelope(encodeBase64(payload),
                  encodeBase64(signer.privateKey().sign(encodeBase64(payload)))),
         signer.publicKey(), signatureRejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(c.document, c.key), c.expected);
    }
}

TEST_F(CatalogVerify, AcceptsASignatureUnderAnyTrustedKeyAndNoOther) {
    const test::CatalogSigner oldSigner;
    const test::CatalogSigner newSigner;
    const test::CatalogSigner stranger;
    const std::string byOld = oldSigner.catalog({test::validRelease()}, 5, T + day);
    const std::string byNew = newSigner.catalog({test::validRelease()}, 5, T + day);
    const std::string byStranger = stranger.catalog({test::validRelease()}, 5, T + day);
    const CatalogKeys both{oldSigner.publicKey(), newSigner.publicKey()};

    struct Case {
        const char* name;
        std::string document;
        CatalogKeys keys;
        std::string expected;
    };
    // While both keys are trusted, documents by either signer pass, so keys can be changed without
    // a gap; once the old key is dropped from the list, its documents fail. A key that is not
    // Base64 or has the wrong length is passed over instead of ending the search, and an empty
    // list trusts no signer.
    const Case cases[] = {
        {"first key", byOld, both, accepted},
        {"second key", byNew, both, accepted},
        {"neither key", byStranger, both, signatureRejected},
        {"the old key alone after it was dropped", byOld, CatalogKeys(newSigner.publicKey()),
         signatureRejected},
        {"an unusable key before the signer's", byNew,
         CatalogKeys{"not a key", encodeBase64("short"), newSigner.publicKey()}, accepted},
        {"no key at all", byOld, CatalogKeys(), signatureRejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(c.document, c.keys), c.expected);
    }
}

TEST_F(CatalogVerify, PassesTheReadersErrorOnForUnreadableDocuments) {
    EXPECT_EQ(outcome("not JSON", signer.publicKey()), "unreadable at ");
    EXPECT_EQ(outcome(R"({"payload":"e30="})", signer.publicKey()), "unreadable at signature");
    EXPECT_EQ(outcome(R"({"payload":"e30=","signature":"AAAA","x":1})", signer.publicKey()),
              signatureRejected);
    // A correctly signed payload that is not a catalog.
    nlohmann::json payload =
        nlohmann::json::parse(test::makePayload({test::validRelease()}, 5, T + day));
    // The payload is signed after this change, so the signature holds and the fault surfaces in
    // the payload's reader. Its path starts at the catalog and not at the envelope.
    payload["releases"][0]["app"] = "mail";
    EXPECT_EQ(outcome(signer.sign(payload.dump()), signer.publicKey()),
              "unreadable at releases[0].app");
    EXPECT_EQ(outcome(signer.sign("[]"), signer.publicKey()), "unreadable at ");
    // Nesting as deep as the size limit allows is read without exhausting the stack.
    const std::size_t depth = Catalog::maximumSize / 2 - 16;
    // depth is 262,144 / 2 - 16 = 131,056, so the brackets take 262,112 bytes and stay under the
    // size limit. A text over the limit would be refused before the parser saw the nesting.
    EXPECT_EQ(outcome(std::string(depth, '[') + std::string(depth, ']'), signer.publicKey()),
              "unreadable at ");
    // Half the depth, because Base64 enlarges the payload by a third: 131,067 bytes become 174,756
    // digits, which fit into 262,144 together with the signature. At full depth the envelope would
    // be too large.
    EXPECT_EQ(outcome(signer.sign(R"({"schema":)" + std::string(depth / 2, '[') +
                                  std::string(depth / 2, ']') + "}"),
                      signer.publicKey()),
              "unreadable at schema");
}

TEST_F(CatalogVerify, AppliesTheCatalogRulesAtBoundaries) {
    const std::vector<Release> one{test::validRelease()};
    Release broken = test::validRelease();
    // Breaks a release rule while the catalog around it can be valid. The last two rows use it to
    // show the order: an expired catalog is refused as such before its releases are judged.
    broken.build = 0;
    struct Case {
        const char* name;
        std::string document;
        std::chrono::system_clock::time_point now;
        std::int64_t minimum;
        std::string expected;
    };
    // A catalog holds when revision >= minimum and now < expires <= now + 60 days, with now cut to
    // whole seconds. Rounding up would turn T + 900 ms into T + 1 and refuse an expiry at T + 1,
    // and it would accept T + 60 days + 1 at T + 999 ms. The schema rows sign a payload from
    // makePayload, which takes the schema as its last argument.
    const Case cases[] = {
        {"revision equal to minimum", signer.catalog(one, 9, T + day), at(T), 9, accepted},
        {"revision below minimum", signer.catalog(one, 8, T + day), at(T), 9, catalogRefused},
        {"negative revision, minimum 0", signer.catalog(one, -1, T + day), at(T), 0,
         catalogRefused},
        {"expires now", signer.catalog(one, 5, T), at(T), 0, catalogRefused},
        {"expires a second later", signer.catalog(one, 5, T + 1), at(T), 0, accepted},
        {"expires 60 days later", signer.catalog(one, 5, T + 60 * day), at(T), 0, accepted},
        {"expires 60 days and a second later", signer.catalog(one, 5, T + 60 * day + 1), at(T), 0,
         catalogRefused},
        {"fraction of a second dropped", signer.catalog(one, 5, T + 1), at(T) + 900ms, 0, accepted},
        {"fraction does not stretch 60 days", signer.catalog(one, 5, T + 60 * day + 1),
         at(T) + 999ms, 0, catalogRefused},
        {"expired long ago", signer.catalog(one, 5, 0), at(T), 0, catalogRefused},
        {"schema 2", signer.sign(test::makePayload(one, 5, T + day, 2)), at(T), 0, catalogRefused},
        {"schema 0", signer.sign(test::makePayload(one, 5, T + day, 0)), at(T), 0, catalogRefused},
        {"four releases",
         signer.catalog({test::validRelease(AppID::dovrelMail), test::validRelease(AppID::lettrova),
                         test::validRelease(AppID::launcher),
                         test::validRelease(AppID::dovrelMail)},
                        5, T + day),
         at(T), 0, catalogRefused},
        {"two releases of one app",
         signer.catalog({test::validRelease(AppID::launcher), test::validRelease(AppID::launcher)},
                        5, T + day),
         at(T), 0, catalogRefused},
        {"three apps",
         signer.catalog({test::validRelease(AppID::launcher), test::validRelease(AppID::lettrova),
                         test::validRelease(AppID::dovrelMail)},
                        5, T + day),
         at(T), 0, accepted},
        {"expired with a broken release", signer.catalog({broken}, 5, T), at(T), 0, catalogRefused},
        {"current with a broken release", signer.catalog({broken}, 5, T + day), at(T), 0,
         releaseRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(c.document, signer.publicKey(), c.now, c.minimum), c.expected);
    }
}

TEST_F(CatalogVerify, AppliesTheReleaseRulesToEveryRelease) {
    // Counts units and not bytes, so that a unit of several bytes can stand for one visible
    // character.
    const auto repeated = [](std::string_view unit, std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += unit;
        }
        return text;
    };
    const std::string hex64 = repeated("a", 64);
    struct Case {
        const char* name;
        std::function<void(Release&)> change;
        std::string expected;
    };
    // Text limits count visible characters: 64 times "e" with a combining accent is 192 bytes and
    // 128 code points, yet passes as 64. The sha256 must be 64 ASCII hex digits, so a full-width
    // digit or an accented "a" in the last place fails although 64 characters are visible. Sizes
    // run from 1 to 1,073,741,824 bytes. Architectures may repeat, but the list may not be empty.
    const Case cases[] = {
        {"valid", [](Release&) {}, accepted},
        {"build 0", [](Release& r) { r.build = 0; }, releaseRefused},
        {"build 1", [](Release& r) { r.build = 1; }, accepted},
        {"version empty", [](Release& r) { r.version = ""; }, accepted},
        {"version of 64 characters", [&](Release& r) { r.version = repeated("9", 64); }, accepted},
        {"version of 65 characters", [&](Release& r) { r.version = repeated("9", 65); },
         releaseRefused},
        {"version of 64 accented characters",
         [&](Release& r) { r.version = repeated("e\xcc\x81", 64); }, accepted},
        {"version of 65 flags",
         [&](Release& r) { r.version = repeated("\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", 65); },
         releaseRefused},
        {"source of 64 characters", [&](Release& r) { r.source = repeated("s", 64); }, accepted},
        {"source of 65 characters", [&](Release& r) { r.source = repeated("s", 65); },
         releaseRefused},
        {"notes of 4096 characters", [&](Release& r) { r.notes = repeated("\xc3\xa9", 4096); },
         accepted},
        {"notes of 4097 characters", [&](Release& r) { r.notes = repeated("n", 4097); },
         releaseRefused},
        {"bytes 0", [](Release& r) { r.bytes = 0; }, releaseRefused},
        {"bytes -1", [](Release& r) { r.bytes = -1; }, releaseRefused},
        {"bytes 1", [](Release& r) { r.bytes = 1; }, accepted},
        {"bytes 1 GiB", [](Release& r) { r.bytes = 1'073'741'824; }, accepted},
        {"bytes 1 GiB and one", [](Release& r) { r.bytes = 1'073'741'825; }, releaseRefused},
        {"bytes 5,000,000,000", [](Release& r) { r.bytes = 5'000'000'000; }, releaseRefused},
        {"sha256 upper case", [&](Release& r) { r.sha256 = repeated("F", 64); }, accepted},
        {"sha256 of 63 digits", [&](Release& r) { r.sha256 = repeated("a", 63); }, releaseRefused},
        {"sha256 of 65 digits", [&](Release& r) { r.sha256 = repeated("a", 65); }, releaseRefused},
        {"sha256 with g", [&](Release& r) { r.sha256 = hex64.substr(1) + "g"; }, releaseRefused},
        {"sha256 with a full-width digit",
         [&](Release& r) { r.sha256 = hex64.substr(1) + "\xef\xbc\x91"; }, releaseRefused},
        {"sha256 with a combining mark",
         [&](Release& r) { r.sha256 = hex64.substr(1) + "a\xcc\x81"; }, releaseRefused},
        {"url on another host",
         [](Release& r) { r.url = "https://example.org/apps/releases/a.zip"; }, releaseRefused},
        {"url relative", [](Release& r) { r.url = "/apps/releases/a.zip"; }, releaseRefused},
        {"url with an escape",
         [](Release& r) { r.url = "https://tesmo.dev/apps/releases/a%2Fb.zip"; }, releaseRefused},
        {"architectures empty", [](Release& r) { r.architectures.clear(); }, releaseRefused},
        {"architecture arm64e",
         [](Release& r) {
             r.architectures = {"arm64", "arm64e"};
         },
         releaseRefused},
        {"architecture in other case", [](Release& r) { r.architectures = {"ARM64"}; },
         releaseRefused},
        {"architecture repeated",
         [](Release& r) {
             r.architectures = {"arm64", "arm64"};
         },
         accepted},
        {"architecture x86_64 alone", [](Release& r) { r.architectures = {"x86_64"}; }, accepted},
        {"any minimumOS", [](Release& r) { r.minimumOS = -9'000; }, accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The release addresses and the host given to verify are both tesmo.dev, so a refusal
        // comes from the change in the row and not from the built-in host.
        Release release = test::validRelease(AppID::dovrelMail, "tesmo.dev");
        c.change(release);
        // The release is tested in the second place too: a later release counts as much.
        const std::string document =
            signer.catalog({test::validRelease(AppID::launcher, "tesmo.dev"), release}, 5, T + day);
        EXPECT_EQ(outcome(document, signer.publicKey(), at(T), 0, "tesmo.dev"), c.expected);
    }
}

TEST_F(CatalogVerify, JudgesReleaseAddressesOnTheBuiltInHostByDefault) {
    const Release release = test::validRelease(AppID::lettrova);
    const std::string document = signedCatalog({release});
    EXPECT_EQ(outcome(document, signer.publicKey()), accepted);
    // outcome passes a host of its own by default, so verify is also called here without one, to
    // test the default of verify itself.
    EXPECT_EQ(Catalog::verify(document, signer.publicKey(), at(T), 0).releases.at(0), release);
    EXPECT_EQ(outcome(document, signer.publicKey(), at(T), 0, "127.0.0.1"), releaseRefused);
}

} // namespace tesmo

namespace tesmo {

TEST_F(CatalogVerify, TheRefusalsDetailNamesTheRuleWithTheValuesFound) {
    Release mail = test::validRelease(AppID::dovrelMail);
    Release longVersion = mail;
    longVersion.version = std::string(65, 'v');
    Release foreign = mail;
    foreign.url = "https://example.org/apps/releases/a.zip";
    struct Case {
        const char* name;
        std::string document;
        std::chrono::system_clock::time_point now;
        std::int64_t minimum;
        std::string detail;
    };
    // Days until expiry are rounded up: 60 days and 1 second read as 61, and 63 days less 5
    // seconds as 63. Rounding down would give "expires in 60 days, at most 60". From the lowest
    // 64-bit expiry to T is more seconds than a signed 64-bit number holds, so the text stops at
    // 9223372036854775807. The row with four releases also repeats an app but is reported by its
    // count, which is therefore checked first.
    const Case cases[] = {
        {"older than trusted", signedCatalog({mail}, 5), at(T), 6,
         "revision 5 is older than the trusted revision 6"},
        {"expired a day ago", signedCatalog({mail}, 5, T - day), at(T), 0, "expired 1 day ago"},
        {"expired at the earliest instant that can be written",
         signedCatalog({mail}, 5, std::numeric_limits<std::int64_t>::min()), at(T), 0,
         "expired 9223372036854775807 seconds ago"},
        {"an expiry a second too far", signedCatalog({mail}, 5, T + 60 * day + 1), at(T), 0,
         "expires in 61 days, at most 60"},
        {"an expiry from a clock that ran ahead", signedCatalog({mail}, 5, T + 63 * day - 5), at(T),
         0, "expires in 63 days, at most 60"},
        {"four releases",
         signedCatalog({mail, mail, test::validRelease(AppID::lettrova),
                        test::validRelease(AppID::launcher)}),
         at(T), 0, "4 releases, at most 3"},
        {"three releases of one app", signedCatalog({mail, mail, mail}), at(T), 0,
         "three releases of dovrelmail"},
        {"a version too long", signedCatalog({longVersion}), at(T), 0,
         "dovrelmail: version longer than 64 characters"},
        {"an address on another host", signedCatalog({foreign}), at(T), 0,
         "dovrelmail: host example.org, expected " + ReleaseTrust::builtIn().host},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Catalog::verify(c.document, signer.publicKey(), c.now, c.minimum);
            ADD_FAILURE() << "the catalog was accepted";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.detail(), c.detail);
        }
    }
}

} // namespace tesmo

namespace tesmo {

namespace {

// Valid for a release of build 7, the build that validRelease gives, as long as fromBuild is from
// 1 to 6.
ReleaseDelta validDelta(std::int64_t fromBuild) {
    return {fromBuild,
            "https://tesmo.dev/apps/releases/dovrel-mail-7-from-" + std::to_string(fromBuild) +
                ".delta",
            std::string(64, 'c'), 2048};
}

// The payload of a catalog whose second release's "deltas" member is replaced by member.
std::string payloadWithDeltas(const nlohmann::json& member) {
    nlohmann::json payload = nlohmann::json::parse(
        test::makePayload({test::validRelease(AppID::launcher, "tesmo.dev"),
                           test::validRelease(AppID::dovrelMail, "tesmo.dev")},
                          5, T + day));
    // Takes raw JSON and not ReleaseDelta values, so that a test can insert null, text or other
    // shapes that the type cannot express.
    payload["releases"][1]["deltas"] = member;
    return payload.dump();
}

// The catalog that document verifies to on tesmo.dev, and what verification wrote to the log.
std::pair<std::optional<Catalog>, std::string> verifyLogging(const std::string& document,
                                                             const CatalogKeys& keys) {
    // GoogleTest allows one capture of stderr at a time, and GetCapturedStderr ends it. Both ways
    // out of this function have to call it, or the next CaptureStderr would abort the program.
    testing::internal::CaptureStderr();
    try {
        Catalog catalog = Catalog::verify(document, keys, at(T), 0, "tesmo.dev");
        return {std::move(catalog), testing::internal::GetCapturedStderr()};
    } catch (const std::exception& error) {
        testing::internal::GetCapturedStderr();
        ADD_FAILURE() << "the catalog was refused: " << error.what();
        return {std::nullopt, ""};
    }
}

} // namespace

TEST_F(CatalogVerify, KeepsAReleaseWhoseDeltasBreakARuleAndDropsOnlyTheDeltasLoggingOnce) {
    struct Case {
        const char* name;
        std::function<void(std::vector<ReleaseDelta>&)> change;
        // False means that the whole list is dropped, including a delta that broke no rule, while
        // the release and the catalog stay accepted.
        bool kept;
    };
    // The rows start from deltas for builds 6 and 5 of a release with build 7. fromBuild must be
    // at least 1 and below 7 and may occur once. Size and digest have the same limits as the
    // release's own, and the address must stay inside the release area, without a query or a
    // parent step.
    const Case cases[] = {
        {"valid", [](auto&) {}, true},
        {"from build 1", [](auto& d) { d[0].fromBuild = 1; }, true},
        {"from build 0", [](auto& d) { d[0].fromBuild = 0; }, false},
        {"from the release's own build", [](auto& d) { d[0].fromBuild = 7; }, false},
        {"from a later build", [](auto& d) { d[1].fromBuild = 9; }, false},
        {"one build twice", [](auto& d) { d[1].fromBuild = d[0].fromBuild; }, false},
        {"bytes 0", [](auto& d) { d[1].bytes = 0; }, false},
        {"bytes 1 GiB", [](auto& d) { d[1].bytes = 1'073'741'824; }, true},
        {"bytes 1 GiB and one", [](auto& d) { d[1].bytes = 1'073'741'825; }, false},
        {"sha256 of 63 digits", [](auto& d) { d[0].sha256.pop_back(); }, false},
        {"sha256 with g", [](auto& d) { d[0].sha256.back() = 'g'; }, false},
        {"url on another host",
         [](auto& d) { d[1].url = "https://example.org/apps/releases/a.delta"; }, false},
        {"url outside the release area",
         [](auto& d) { d[1].url = "https://tesmo.dev/apps/updates/a.delta"; }, false},
        {"url with a query", [](auto& d) { d[1].url += "?x"; }, false},
        {"url with a parent", [](auto& d) { d[1].url = "https://tesmo.dev/apps/releases/../a"; },
         false},
        {"a delta from every earlier build",
         [](auto& d) {
             // Yields the order 6, 5, 1, 2, 3, 4, which is kept, so the builds need not be sorted.
             for (std::int64_t build = 1; build <= 4; ++build) {
                 d.push_back(validDelta(build));
             }
         },
         true},
        {"nine deltas",
         [](auto& d) {
             for (std::int64_t build = 1; build <= 7; ++build) {
                 d.push_back(validDelta(build));
             }
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Release release = test::validRelease(AppID::dovrelMail, "tesmo.dev");
        release.deltas = {validDelta(6), validDelta(5)};
        c.change(release.deltas);
        const std::string document =
            signer.catalog({test::validRelease(AppID::launcher, "tesmo.dev"), release}, 5, T + day);
        const auto [verified, log] = verifyLogging(document, signer.publicKey());
        // verifyLogging has already recorded the failure, so the loop can go on to the next row.
        if (!verified) {
            continue;
        }
        const Catalog& catalog = *verified;
        // Compared as a whole: deltas that are kept must keep their fields and order, and a
        // dropped list must leave the release's other fields as signed.
        Release expected = release;
        if (!c.kept) {
            expected.deltas.clear();
        }
        ASSERT_EQ(catalog.releases.size(), 2U);
        EXPECT_EQ(catalog.releases[1], expected);
        EXPECT_EQ(catalog.releases[0], test::validRelease(AppID::launcher, "tesmo.dev"));
        // A dropped list must log exactly one line, even where two of its deltas are at fault, and
        // a kept one must log nothing.
        const auto lines = std::count(log.begin(), log.end(), '\n');
        EXPECT_EQ(lines, c.kept ? 0 : 1) << log;
        if (!c.kept) {
            EXPECT_NE(log.find(AppID(AppID::dovrelMail).rawValue()), std::string::npos) << log;
        }
    }
}

TEST_F(CatalogVerify, KeepsAReleaseWhoseDeltasMemberCannotBeReadAndDropsOnlyIt) {
    Release withDelta = test::validRelease(AppID::dovrelMail, "tesmo.dev");
    withDelta.deltas = {validDelta(6)};
    const nlohmann::json good = nlohmann::json::parse(toJson(withDelta).dump())["deltas"];
    struct Case {
        const char* name;
        nlohmann::json member;
        std::size_t deltas; // kept; a member that reads, even empty, is no fault and not logged
    };
    const Case cases[] = {
        {"a list of deltas", good, 1},
        {"an empty list", nlohmann::json::array(), 0},
        {"null", nullptr, 0},
        {"an object", good[0], 0},
        {"a text", "deltas", 0},
        {"an element without bytes",
         [&] {
             // The lambda runs at once on a copy, so the table stores a finished value and good
             // stays unchanged for the rows after it.
             nlohmann::json m = good;
             m[0].erase("bytes");
             return m;
         }(),
         0},
        {"bytes as text",
         [&] {
             nlohmann::json m = good;
             m[0]["bytes"] = "2048";
             return m;
         }(),
         0},
        {"fromBuild with a fraction",
         [&] {
             nlohmann::json m = good;
             m[0]["fromBuild"] = 6.5;
             return m;
         }(),
         0},
        {"a url that is no address",
         [&] {
             nlohmann::json m = good;
             // In a release's own url a blank refuses the whole document; inside deltas the same
             // fault costs the deltas alone.
             m[0]["url"] = "https://tesmo.dev/a b";
             return m;
         }(),
         0},
        {"a thousand elements", nlohmann::json::array_t(100, good[0]), 0},
        {"deeply nested",
         [] {
             nlohmann::json m = nlohmann::json::array();
             for (int i = 0; i < 200; ++i) {
                 m = nlohmann::json::array({m});
             }
             return m;
         }(),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string document = signer.sign(payloadWithDeltas(c.member));
        const auto [verified, log] = verifyLogging(document, signer.publicKey());
        if (!verified) {
            continue;
        }
        const Catalog& catalog = *verified;
        ASSERT_EQ(catalog.releases.size(), 2U);
        // A copy, so the deltas can be counted and then cleared; what remains must equal the
        // release as it would be without deltas.
        Release withoutDeltas = catalog.releases[1];
        EXPECT_EQ(withoutDeltas.deltas.size(), c.deltas);
        withoutDeltas.deltas.clear();
        EXPECT_EQ(withoutDeltas, test::validRelease(AppID::dovrelMail, "tesmo.dev"));
        // A count of 0 is ambiguous: the empty list reads correctly and must not be logged, while
        // the other rows with 0 are faults that log one line each.
        const bool readable = c.deltas > 0 || c.member == nlohmann::json::array();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), readable ? 0 : 1) << log;
    }
}

// Launchers that know nothing of deltas read a release member by member and ignore the
// others: with the deltas member dropped, a catalog that carries deltas is exactly the catalog
// that they read, so it stays valid for every launcher in the field.
TEST_F(CatalogVerify, ACatalogWithDeltasReadsWithTheMemberDroppedAsLaunchersWithoutDeltasReadIt) {
    Release release = test::validRelease(AppID::dovrelMail, "tesmo.dev");
    release.deltas = {validDelta(6), validDelta(3)};
    const std::string document = signer.catalog({release}, 5, T + day);
    const Catalog read = Catalog::verify(document, signer.publicKey(), at(T), 0, "tesmo.dev");
    EXPECT_EQ(read.releases.at(0).deltas, release.deltas);

    // The older reading: the payload's members that it knows, and nothing else.
    nlohmann::json payload = nlohmann::json::parse(*decodeBase64(readEnvelope(document).payload));
    const std::vector<std::string> known = {"app",           "version", "build", "source",
                                            "url",           "sha256",  "bytes", "minimumOS",
                                            "architectures", "notes"};
    for (auto& item : payload["releases"]) {
        nlohmann::json older = nlohmann::json::object();
        for (const std::string& key : known) {
            older[key] = item.at(key);
        }
        // Guards the test itself: if the payload carried no deltas, removing them would change
        // nothing and the comparison below would prove nothing.
        EXPECT_NE(item, older);
        item = older;
    }
    // The payload's bytes have changed, so it needs a new signature before verify will read it.
    const Catalog older =
        Catalog::verify(signer.sign(payload.dump()), signer.publicKey(), at(T), 0, "tesmo.dev");
    Catalog dropped = read;
    dropped.releases[0].deltas.clear();
    EXPECT_EQ(older, dropped);
    // deltaFrom returns a pointer into the release's own list, here to its second entry, so it is
    // valid while that list stays unchanged. For build 5, which has no delta, it returns null.
    EXPECT_EQ(read.releases[0].deltaFrom(3), &read.releases[0].deltas[1]);
    EXPECT_EQ(read.releases[0].deltaFrom(5), nullptr);
}

} // namespace tesmo
