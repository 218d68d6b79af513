#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "catalog_fixture.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/json_reader.h"
#include "process.h"
#include "temporary_directory.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tesmo {

namespace {

constexpr std::int64_t T = 1'700'000'000;
constexpr std::int64_t day = 86'400;
const std::string now = std::to_string(T);

class CatalogTool : public ::testing::Test {
protected:
    std::string write(const std::string& name, std::string_view bytes) {
        test::writeFile(folder / name, bytes);
        return (folder / name).string();
    }

    test::TemporaryDirectory folder;
    test::CatalogSigner signer;
};

} // namespace

TEST_F(CatalogTool, KeygenWritesAPrivatePemKeyAndPrintsItsPublicKey) {
    const std::string key = (folder / "key.pem").string();
    const test::ProcessResult result = test::runTool({"catalog-keygen", "--out", key});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::permissions(key), 0600u);
    const Ed25519PrivateKey made = Ed25519PrivateKey::fromPEM(test::readFile(key));
    EXPECT_TRUE(test::readFile(key).starts_with("-----BEGIN PRIVATE KEY-----\n"));
    EXPECT_EQ(result.out, encodeBase64(made.publicKey()) + "\n");
    EXPECT_EQ(result.out.size(), 45u);
}

TEST_F(CatalogTool, KeygenNeverReplacesAFileOrFollowsALink) {
    const std::string existing = write("key.pem", "keep me");
    const test::ProcessResult again = test::runTool({"catalog-keygen", "--out", existing});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, existing + " already exists; nothing was overwritten.\n");
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(test::readFile(existing), "keep me");

    const std::filesystem::path link = folder / "link.pem";
    std::filesystem::create_symlink(folder / "elsewhere.pem", link);
    EXPECT_EQ(test::runTool({"catalog-keygen", "--out", link.string()}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere.pem"));
}

TEST_F(CatalogTool, SignsTheExactPayloadBytesAndVerifyListsTheReleases) {
    const std::string key = (folder / "key.pem").string();
    const test::ProcessResult made = test::runTool({"catalog-keygen", "--out", key});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string publicKey = made.out.substr(0, 44);

    // Odd spacing and a final line break must survive: the signature covers these bytes.
    const Release release = test::validRelease(AppID::lettrova);
    const std::string payload =
        "{ \"schema\": 1,\n  \"revision\": 5, \"expires\": " + std::to_string(T + day) +
        ",\n  \"releases\": [" + toJson(release).dump() + "] }\n";
    const std::string payloadPath = write("payload.json", payload);
    const std::string catalog = (folder / "catalog.json").string();
    const test::ProcessResult signedResult =
        test::runTool({"catalog-sign", "--key", key, payloadPath, "--out", catalog});
    ASSERT_EQ(signedResult.exitCode, 0) << signedResult.err;
    EXPECT_EQ(decodeBase64(readEnvelope(test::readFile(catalog)).payload), payload);
    // What was signed and with which key; a key this build does not trust is named with the
    // keys it does, and the signing still happens.
    // The expiry also as a date, so that nobody has to count seconds since 1970.
    const std::string summary =
        "revision: 5\nexpires: " + std::to_string(T + day) +
        " (2023-11-15 22:13:20 UTC)\nrelease: lettrova-rell \"1.2.0\" build 7 4096 bytes " +
        release.url + "\n";
    EXPECT_EQ(signedResult.out, summary + "key: " + publicKey + "\n");
    std::string trusted;
    for (const std::string& builtIn : ReleaseTrust::builtIn().publicKeys) {
        trusted += " " + builtIn;
    }
    EXPECT_EQ(signedResult.err, "warning: signed with catalog key " + publicKey +
                                    ", but this build trusts only" + trusted +
                                    ": this build's launcher will refuse the result.\n");

    const test::ProcessResult verified =
        test::runTool({"catalog-verify", catalog, "--key", publicKey, "--now", now});
    EXPECT_EQ(verified.exitCode, 0) << verified.err;
    EXPECT_EQ(verified.out, summary);

    // The envelope is never written over, and a file that stands there is kept.
    const test::ProcessResult again =
        test::runTool({"catalog-sign", "--key", key, payloadPath, "--out", catalog});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(decodeBase64(readEnvelope(test::readFile(catalog)).payload), payload);
}

TEST_F(CatalogTool, SignRefusesAKeyThatIsNotAnEd25519PrivateKey) {
    const std::string payload = write("payload.json", "{}");
    const std::string notKey = write("key.pem", "-----BEGIN PRIVATE KEY-----\nAAAA\n");
    const test::ProcessResult result = test::runTool(
        {"catalog-sign", "--key", notKey, payload, "--out", (folder / "c.json").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The key is not an unencrypted PEM private key.\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "c.json"));
}

TEST_F(CatalogTool, VerifyReportsEachFailureWithItsExactSentence) {
    const Release valid = test::validRelease(AppID::dovrelMail);
    Release broken = valid;
    broken.sha256.back() = 'g';
    nlohmann::json unreadable = nlohmann::json::parse(test::makePayload({valid}, 5, T + day));
    unreadable["releases"][0]["app"] = "mail";
    const std::string document = signer.catalog({valid}, 5, T + day);
    std::string unreadableError;
    try {
        readCatalog(unreadable.dump());
    } catch (const JsonReadError& error) {
        unreadableError = error.what();
    }
    ASSERT_NE(unreadableError.find("releases[0].app"), std::string::npos);

    struct Case {
        const char* name;
        std::string document;
        std::vector<std::string> options;
        std::string error; // empty: accepted
    };
    const Case cases[] = {
        {"valid", document, {}, ""},
        {"too large",
         document + std::string(262'145 - document.size(), ' '),
         {},
         "The update catalog is too large.\n  262145 bytes, at most 262144"},
        {"not JSON",
         "<html>",
         {},
         "Cannot read the document: it is not JSON (syntax error at byte 1)."},
        {"envelope without signature",
         R"({"payload":"e30="})",
         {},
         "Cannot read signature: the key is missing."},
        {"built-in key",
         document,
         {"--key", ReleaseTrust::builtIn().publicKeys.all().front()},
         "Update signature rejected. Installed apps were kept.\n  the signature does not verify "
         "with the key " +
             ReleaseTrust::builtIn().publicKeys.all().front()},
        {"payload not a catalog", signer.sign(unreadable.dump()), {}, unreadableError},
        {"older than trusted",
         document,
         {"--minimum", "6"},
         "This catalog is expired, older than a trusted catalog, or invalid.\n  revision 5 is "
         "older than the trusted revision 6"},
        {"equal to trusted", document, {"--minimum", "5"}, ""},
        {"expires at the given instant",
         document,
         {"--now", std::to_string(T + day) + ".9"},
         "This catalog is expired, older than a trusted catalog, or invalid.\n  expired this "
         "second"},
        {"expires within the second", document, {"--now", std::to_string(T + day - 1) + ".9"}, ""},
        {"broken release",
         signer.catalog({broken}, 5, T + day),
         {},
         "Invalid app release metadata.\n  dovrelmail: sha256 is not 64 hexadecimal digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments{"catalog-verify", write("catalog.json", c.document)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        // A repeated option is a usage error: the defaults go in only where the case has none.
        for (const auto& [option, value] :
             {std::pair<std::string, std::string>{"--now", now}, {"--key", signer.publicKey()}}) {
            if (std::find(c.options.begin(), c.options.end(), option) == c.options.end()) {
                arguments.insert(arguments.end(), {option, value});
            }
        }
        const test::ProcessResult result = test::runTool(arguments);
        if (c.error.empty()) {
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_EQ(result.err, "");
        } else {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, c.error + "\n");
            EXPECT_EQ(result.out, "");
        }
    }
}

TEST_F(CatalogTool, VerifyAcceptsACatalogSignedUnderAnyGivenKey) {
    const test::CatalogSigner newSigner;
    const test::CatalogSigner stranger;
    struct Case {
        const char* name;
        const test::CatalogSigner& by;
        int exitCode;
    };
    const Case cases[] = {
        {"old key", signer, 0}, {"new key", newSigner, 0}, {"third key", stranger, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string catalog = write("catalog.json", c.by.catalog({}, 5, T + day));
        const test::ProcessResult result =
            test::runTool({"catalog-verify", catalog, "--key", signer.publicKey(), "--key",
                           newSigner.publicKey(), "--now", now});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(result.err, c.exitCode == 0
                                  ? ""
                                  : "Update signature rejected. Installed apps were kept.\n  the "
                                    "signature verifies with none of the keys " +
                                        signer.publicKey() + ", " + newSigner.publicKey() + "\n");
    }
}

TEST_F(CatalogTool, VerifyTakesOnlyWellFormedOptions) {
    const std::string catalog = write("catalog.json", signer.catalog({}, 5, T + day));
    const std::vector<std::vector<std::string>> usageErrors{
        {"catalog-verify"},
        {"catalog-verify", catalog, "--now", "soon"},
        {"catalog-verify", catalog, "--now", "1700000000."},
        {"catalog-verify", catalog, "--now", "99999999999999999999"},
        {"catalog-verify", catalog, "--minimum", "1.5"},
        {"catalog-verify", catalog, "--minimum", "99999999999999999999"},
        {"catalog-verify", catalog, "--key"},
        {"catalog-verify", catalog, "extra"},
    };
    for (const auto& arguments : usageErrors) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(test::runTool(arguments).exitCode, 2);
    }
    const test::ProcessResult missing =
        test::runTool({"catalog-verify", (folder / "missing.json").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.json"), std::string::npos) << missing.err;
    EXPECT_EQ(test::runTool({"catalog-verify", "--help"}).exitCode, 0);
}

TEST(UrlCheck, PrintsTheVerdictOfTheAddressRuleOnTheBuiltInHost) {
    const std::string host = ReleaseTrust::builtIn().host;
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://" + host + "/apps/releases/a.zip", true},
        {"https://" + host + ":443/apps/releases/a.zip", true},
        {"https://" + host + ":8443/apps/releases/a.zip", false},
        {"https://" + host + "/apps/releases/", false},
        {"https://" + host + "/apps/releases/a%20b.zip", false},
        {"https://" + host + "/apps/releases/a.zip?x", false},
        {"https://example.org/apps/releases/a.zip", false},
        {"not a url", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const test::ProcessResult result = test::runTool({"url-check", c.url});
        EXPECT_EQ(result.exitCode, c.accepted ? 0 : 1);
        EXPECT_EQ(result.out, c.accepted ? "accepted\n" : "refused\n");
    }
    EXPECT_EQ(test::runTool({"url-check"}).exitCode, 2);
}

} // namespace tesmo
