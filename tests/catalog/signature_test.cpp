#include "platform/base64.h"
#include "platform/ed25519.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>

namespace tesmo {

namespace {

std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

} // namespace

TEST(Base64, DecodesOnlyTheCanonicalStandardForm) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"", std::string()},
        {"AA==", std::string(1, '\0')},
        {"AAA=", std::string(2, '\0')},
        {"AAAA", std::string(3, '\0')},
        {"+/+/", "\xfb\xff\xbf"},
        {"aGVsbG8=", "hello"},
        {"aGVsbG8", std::nullopt},      // padding missing
        {"aGVsbG8==", std::nullopt},    // not a multiple of four
        {"aGVs\nbG8=", std::nullopt},   // a line break
        {"aGVs bG8=", std::nullopt},    // a blank
        {" aGVsbG8=", std::nullopt},    // a leading blank
        {"aGVsbG8=\n", std::nullopt},   // a trailing line break
        {"-_-_", std::nullopt},         // the URL-safe alphabet
        {"aG=sbG8=", std::nullopt},     // padding inside
        {"====", std::nullopt},         // padding only
        {"A===", std::nullopt},         // three padding characters
        {"AB==", std::nullopt},         // non-zero unused bits
        {"AAB=", std::nullopt},         // non-zero unused bits
        {"aGVsbG8=aGVs", std::nullopt}, // data after the padding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeBase64(c.text), c.bytes);
    }
}

TEST(Base64, EncodingRoundTripsEveryLengthAndByte) {
    std::string bytes;
    for (int i = 0; i < 260; ++i) {
        const std::string text = encodeBase64(bytes);
        ASSERT_EQ(text.size() % 4, 0u);
        ASSERT_EQ(decodeBase64(text), bytes) << text;
        bytes.push_back(static_cast<char>(i * 37));
    }
}

// RFC 8032, section 7.1.
TEST(Ed25519, SignsAndVerifiesTheRfc8032Vectors) {
    struct Case {
        const char* name;
        const char* seed;
        const char* publicKey;
        const char* message;
        const char* signature;
    };
    const Case cases[] = {
        {"TEST 1", "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
         "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522490155"
         "5fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
        {"TEST 2", "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
         "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
         "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
        {"TEST 3", "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
         "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
         "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac"
         "18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a"},
        {"TEST SHA(abc)", "833fe62409237b9d62ec77587520911e9a759cec1d19755b7da901b96dca3d42",
         "ec172b93ad5e563bf4932c70e1245034c35467ef2efd4d64ebf819683467e2bf",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
         "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f",
         "dc2a4459e7369633a52b1bf277839a00201009a3efbf3ecb69bea2186c26b589"
         "09351fc9ac90b3ecfdfbc7c66431e0303dca179c138ac17ad9bef1177331a704"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ed25519PrivateKey key = Ed25519PrivateKey::fromSeed(fromHex(c.seed));
        EXPECT_EQ(key.publicKey(), fromHex(c.publicKey));
        EXPECT_EQ(key.sign(fromHex(c.message)), fromHex(c.signature));
        EXPECT_TRUE(verifyEd25519(fromHex(c.publicKey), fromHex(c.signature), fromHex(c.message)));

        std::string tampered = fromHex(c.message) + "x";
        EXPECT_FALSE(verifyEd25519(fromHex(c.publicKey), fromHex(c.signature), tampered));
    }
}

TEST(Ed25519, RefusesKeysAndSignaturesOfTheWrongLength) {
    const Ed25519PrivateKey key = Ed25519PrivateKey::generate();
    const std::string message = "catalog";
    const std::string signature = key.sign(message);
    const std::string publicKey = key.publicKey();
    ASSERT_TRUE(verifyEd25519(publicKey, signature, message));
    EXPECT_FALSE(verifyEd25519(publicKey.substr(0, 31), signature, message));
    EXPECT_FALSE(verifyEd25519(publicKey + '\0', signature, message));
    EXPECT_FALSE(verifyEd25519(publicKey, signature.substr(0, 63), message));
    EXPECT_FALSE(verifyEd25519(publicKey, signature + '\0', message));
    EXPECT_FALSE(verifyEd25519(Ed25519PrivateKey::generate().publicKey(), signature, message));
}

TEST(Ed25519, PrivateKeysSurviveTheirPemForm) {
    const Ed25519PrivateKey key = Ed25519PrivateKey::generate();
    const std::string pem = key.pem();
    EXPECT_TRUE(pem.starts_with("-----BEGIN PRIVATE KEY-----\n")) << pem;
    EXPECT_EQ(Ed25519PrivateKey::fromPEM(pem).publicKey(), key.publicKey());
    EXPECT_THROW(Ed25519PrivateKey::fromPEM("not a key"), std::runtime_error);
}

// Project Wycheproof's Ed25519 vectors: malleable, non-canonical and truncated signatures
// among valid ones.
TEST(Ed25519, AgreesWithEveryWycheproofVerdict) {
    std::ifstream file(TESMO_SOURCE_DIR "/tests/catalog/data/wycheproof-ed25519.json");
    ASSERT_TRUE(file);
    const nlohmann::json vectors = nlohmann::json::parse(file);
    int count = 0;
    for (const nlohmann::json& group : vectors.at("testGroups")) {
        const std::string publicKey = fromHex(group.at("publicKey").at("pk").get<std::string>());
        for (const nlohmann::json& test : group.at("tests")) {
            SCOPED_TRACE("tcId " + std::to_string(test.at("tcId").get<int>()) + ": " +
                         test.at("comment").get<std::string>());
            const bool expected = test.at("result") == "valid";
            EXPECT_EQ(verifyEd25519(publicKey, fromHex(test.at("sig").get<std::string>()),
                                    fromHex(test.at("msg").get<std::string>())),
                      expected);
            ++count;
        }
    }
    EXPECT_EQ(count, vectors.at("numberOfTests").get<int>());
    EXPECT_EQ(count, 151);
}

} // namespace tesmo
