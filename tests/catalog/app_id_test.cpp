#include "catalog/app_id.h"
#include "test_localizer.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace tesmo {

TEST(AppID, AllCasesAreTheThreeAppsInDeclarationOrder) {
    ASSERT_EQ(AppID::allCases.size(), 3u);
    EXPECT_EQ(AppID::allCases[0], AppID::dovrelMail);
    EXPECT_EQ(AppID::allCases[1], AppID::lettrova);
    EXPECT_EQ(AppID::allCases[2], AppID::launcher);
}

TEST(AppID, RawValueMatchesExactlyAndOnlyTheRawValue) {
    struct Case {
        const char* text;
        std::optional<AppID> expected;
    };
    const Case cases[] = {
        {"launcher", AppID::launcher},
        {"lettrova-rell", AppID::lettrova},
        {"dovrelmail", AppID::dovrelMail},
        {"Launcher", std::nullopt},
        {" launcher", std::nullopt},
        {"launcher ", std::nullopt},
        {"", std::nullopt},
        {"lettrova", std::nullopt},
        {"dovrelMail", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppID::fromRawValue(c.text), c.expected);
    }
}

TEST(AppID, PropertiesAreTheRegistryValues) {
    EXPECT_EQ(AppID(AppID::dovrelMail).fileName(), "Dovrel Mail.app");
    EXPECT_EQ(AppID(AppID::launcher).fileName(), AppID(AppID::launcher).title() + ".app");
    EXPECT_EQ(AppID(AppID::lettrova).title(), "Lettrova");
    EXPECT_NE(AppID(AppID::lettrova).fileName(), AppID(AppID::lettrova).title() + ".app");
    EXPECT_EQ(AppID(AppID::lettrova).bundle(), "dev.tesmo.lettrova");
    EXPECT_EQ(AppID(AppID::dovrelMail).summary(),
              "Mail and calendars. Native speed, classic controls.");
}

TEST(AppID, TheShownSummaryIsTheRegistrysUntilALanguageIsInstalled) {
    for (AppID app : AppID::allCases) {
        SCOPED_TRACE(app.rawValue());
        EXPECT_EQ(app.localizedSummary(), app.summary());
    }
    const test::TestLocalizer marked({{{"Catalog", "Install, open and update your tesmo apps."},
                                       "Installe, ouvre et met à jour tes apps tesmo."}});
    EXPECT_EQ(AppID(AppID::launcher).localizedSummary(),
              "Installe, ouvre et met à jour tes apps tesmo.");
    EXPECT_EQ(AppID(AppID::launcher).summary(), "Install, open and update your tesmo apps.");
}

TEST(AppID, RequirementsDifferOnlyInTheIdentifier) {
    const std::string certificate = "0123456789ABCDEF0123456789ABCDEF01234567";
    EXPECT_EQ(AppID(AppID::launcher).requirement(certificate),
              "identifier \"dev.tesmo.launcher\" and certificate leaf = "
              "H\"0123456789ABCDEF0123456789ABCDEF01234567\"");
    for (AppID app : AppID::allCases) {
        const std::string text = app.requirement(certificate);
        EXPECT_TRUE(text.starts_with("identifier \"" + app.bundle() + "\" and")) << text;
        EXPECT_TRUE(text.ends_with("\"")) << text;
    }
}

TEST(AppID, HashesLikeItsRawValue) {
    std::unordered_set<AppID> apps(AppID::allCases.begin(), AppID::allCases.end());
    apps.insert(AppID::lettrova);
    EXPECT_EQ(apps.size(), 3u);
    EXPECT_EQ(std::hash<AppID>{}(AppID::lettrova), std::hash<std::string>{}("lettrova-rell"));
}

} // namespace tesmo
