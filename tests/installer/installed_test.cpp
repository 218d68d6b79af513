/*
 * Builds small bundles under a temporary root and checks which of them Installer::installed
 * reports and with what values. A test writes an Info.plist at a candidate's path and then asks
 * the installer for that app. Lettrova has two candidate paths, the install location
 * tesmo/Lettrova.app and the legacy Lettrova Rell.app, and the tests also check in which order
 * they are tried. The right identifier is enough for a bundle to qualify; version, build and
 * source fall back to defaults when they are missing or of the wrong kind.
 */
#include "deep_property_list.h"
#include "helper_bundle.h"
#include "installer/installer.h"
#include "platform/property_list.h"
#include "temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Nothing is created under Applications until a test does so. The installer looks at the disk when
// asked, so it can be a member made before the bundles.
class InstalledApps : public ::testing::Test {
protected:
    // Writes Contents/Info.plist of a bundle at root/relative.
    fs::path writeInfo(const fs::path& relative, const PropertyDictionary& info,
                       PropertyListFormat format = PropertyListFormat::xml) {
        const fs::path bundle = directory / "Applications" / relative;
        test::writeInfoPlist(bundle, info, format);
        return bundle;
    }

    // Version 2.0, build 17 and source tesmo CI, the values the tests expect back. It is static so
    // that the lambdas below, which capture nothing, can call it.
    static PropertyDictionary info(AppID app) {
        return test::installedInfo(app.bundle(), "2.0", "17", "tesmo CI");
    }

    test::TemporaryDirectory directory;
    Installer installer{directory / "Applications"};
};

} // namespace

TEST_F(InstalledApps, AMissingRootHoldsNoApp) {
    for (AppID app : AppID::allCases) {
        EXPECT_EQ(installer.installed(app), std::nullopt);
    }
}

TEST_F(InstalledApps, ReportsTheInfoOfAQualifyingBundleInEitherForm) {
    for (const PropertyListFormat format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
        const fs::path bundle = writeInfo("Dovrel Mail.app", info(AppID::dovrelMail), format);
        EXPECT_EQ(installer.installed(AppID::dovrelMail),
                  (Installed{bundle, "2.0", 17, "tesmo CI"}));
        EXPECT_EQ(installer.installed(AppID::launcher), std::nullopt);
    }
}

TEST_F(InstalledApps, MissingKeysGiveTheDefaults) {
    // The version is a number and the source a boolean, so both count as missing, like the build,
    // which is not there at all.
    const fs::path bundle =
        writeInfo("tesmo Apps.app", {{"CFBundleIdentifier", AppID(AppID::launcher).bundle()},
                                     {"CFBundleShortVersionString", std::uint64_t{2}},
                                     {"TesmoSource", true}});
    EXPECT_EQ(installer.installed(AppID::launcher),
              (Installed{bundle, "Unknown", 0, "Local build"}));
}

TEST_F(InstalledApps, ABundleThatDoesNotQualifyIsPassedOver) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // Some of these have no readable list, others have one whose identifier is absent or not
    // exactly the app's. The two deep lists are made with the app's own identifier; their depth
    // could exhaust the stack of a parser that calls itself for each level.
    const Case cases[] = {
        {"no Info.plist",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
         }},
        {"Info.plist is a folder",
         [](const fs::path& bundle) {
             // The path exists, so a mere check for existence would not rule the bundle out.
             fs::create_directories(bundle / "Contents/Info.plist");
         }},
        {"unparsable Info.plist",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist", "CFBundleIdentifier = x;");
         }},
        {"an array at the top",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist",
                             "<plist><array><string>dev.tesmo.lettrova</string></array></plist>");
         }},
        {"another app's identifier",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist",
                             writePropertyList(info(AppID::launcher)));
         }},
        {"the identifier in another case",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             // Identifiers are compared with upper and lower case kept apart.
             test::writeFile(
                 bundle / "Contents/Info.plist",
                 writePropertyList({{"CFBundleIdentifier", std::string("dev.tesmo.Lettrova")}}));
         }},
        {"an Info.plist of arrays nested 100,000 deep",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist",
                             test::deepPropertyList(PropertyListFormat::binary, 100'000,
                                                    AppID(AppID::lettrova).bundle()));
         }},
        {"an XML Info.plist nested 200,000 deep",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist",
                             test::deepPropertyList(PropertyListFormat::xml, 200'000,
                                                    AppID(AppID::lettrova).bundle()));
         }},
        {"no identifier",
         [](const fs::path& bundle) {
             fs::create_directories(bundle / "Contents");
             test::writeFile(bundle / "Contents/Info.plist",
                             writePropertyList({{"TesmoBuild", std::string("99")}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(directory / "Applications");
        // The bad bundle takes the place that is tried first. The folder was cleared, so the first
        // check has no legacy bundle to find.
        c.make(directory / "Applications/tesmo/Lettrova.app");
        EXPECT_EQ(installer.installed(AppID::lettrova), std::nullopt);
        // The legacy location is tried next.
        const fs::path legacy = writeInfo("Lettrova Rell.app", info(AppID::lettrova));
        const auto found = installer.installed(AppID::lettrova);
        ASSERT_TRUE(found.has_value());
        // A bundle that does not qualify does not end the search.
        EXPECT_EQ(found->url, legacy);
    }
}

TEST_F(InstalledApps, TheInstallLocationWinsOverTheLegacyLocation) {
    writeInfo("Lettrova Rell.app", info(AppID::lettrova));
    auto newer = info(AppID::lettrova);
    // Another build than the legacy bundle's 17, so the result shows which of the two was read.
    newer["TesmoBuild"] = std::string("18");
    const fs::path bundle = writeInfo("tesmo/Lettrova.app", newer);
    EXPECT_EQ(installer.installed(AppID::lettrova), (Installed{bundle, "2.0", 18, "tesmo CI"}));
}

TEST_F(InstalledApps, ASymbolicLinkAtACandidateIsFollowed) {
    const fs::path elsewhere = directory / "elsewhere.app";
    fs::create_directories(elsewhere / "Contents");
    test::writeFile(elsewhere / "Contents/Info.plist", writePropertyList(info(AppID::dovrelMail)));
    fs::create_directories(directory / "Applications");
    fs::create_directory_symlink(elsewhere, directory / "Applications/Dovrel Mail.app");
    const auto found = installer.installed(AppID::dovrelMail);
    ASSERT_TRUE(found.has_value());
    // The link's own path is reported, not that of its target.
    EXPECT_EQ(found->url, directory / "Applications/Dovrel Mail.app");
}

TEST_F(InstalledApps, TheBuildIsADecimalTextWithinSixtyFourBits) {
    struct Case {
        PropertyValue value;
        std::int64_t build;
    };
    // One sign and leading zeros are allowed, and both ends of the 64-bit range are read exactly.
    // One step past either end gives 0, not the nearest value, as do spaces, fractions, exponents,
    // digits outside ASCII and a number in place of a text.
    const Case cases[] = {
        {std::string("17"), 17},
        {std::string("+17"), 17},
        {std::string("-3"), -3},
        {std::string("0042"), 42},
        {std::string("0"), 0},
        {std::string("9223372036854775807"), INT64_MAX},
        {std::string("-9223372036854775808"), INT64_MIN},
        {std::string("9223372036854775808"), 0},
        {std::string("-9223372036854775809"), 0},
        {std::string("99999999999999999999"), 0},
        {std::string("17 "), 0},
        {std::string(" 17"), 0},
        {std::string("1.2"), 0},
        {std::string(""), 0},
        {std::string("+"), 0},
        {std::string("-"), 0},
        {std::string("+-1"), 0},
        {std::string("--1"), 0},
        {std::string("1e3"), 0},
        {std::string("0x10"), 0},
        {std::string("\xD9\xA3"), 0}, // ARABIC-INDIC DIGIT THREE
        {std::uint64_t{17}, 0},
    };
    for (const Case& c : cases) {
        const std::string* text = std::get_if<std::string>(&c.value);
        SCOPED_TRACE(text ? "text \"" + *text + "\"" : "integer");
        auto dictionary = info(AppID::launcher);
        dictionary["TesmoBuild"] = c.value;
        writeInfo("tesmo Apps.app", dictionary);
        const auto found = installer.installed(AppID::launcher);
        // A build that can't be read does not disqualify the bundle: it is still found, with build
        // 0. The text "0" gives the same value, so the two can't be told apart by it.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->build, c.build);
    }
}

} // namespace tesmo
