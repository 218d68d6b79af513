#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "process.h"
#include "temporary_directory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <regex>

namespace tesmo {

namespace {

// The shell blocks of the README's maker section that a maker runs in their own folder, in
// order: each is a fenced sh block right after a "maker-steps" marker. The blocks that build
// with cmake are left unmarked; this test's own build stands in for them.
std::vector<std::string> makerSteps() {
    const std::string readme =
        test::readFile(std::filesystem::path(TESMO_SOURCE_DIR) / "README.md");
    const std::regex block("<!-- maker-steps -->\n```sh\n([^`]*)```\n");
    std::vector<std::string> steps;
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), block);
         it != std::sregex_iterator(); ++it) {
        steps.push_back((*it)[1].str());
    }
    return steps;
}

// The README's placeholder host, which this build's release host takes the place of.
std::string withHost(std::string text, const std::string& host) {
    const std::string placeholder = "apps.example.org";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + host.size())) {
        text.replace(at, placeholder.size(), host);
    }
    return text;
}

} // namespace

TEST(MakerReadme, StepsRunAsWrittenEndInAVerifiedCatalogAndASiteTree) {
    const std::vector<std::string> steps = makerSteps();
    // Keys, bundles, notes, publishing, a later release and the single commands.
    ASSERT_GE(steps.size(), 5u);
    std::string script = "set -euo pipefail\n";
    for (const std::string& step : steps) {
        EXPECT_EQ(step.find("cmake"), std::string::npos) << step;
        script += step;
    }
    const std::string host = ReleaseTrust::builtIn().host;
    script = withHost(script, host);

    // A throwaway home: the steps make their folder and a new identity there.
    const test::TemporaryDirectory home;
    const std::string tools = std::filesystem::path(TESMO_RELEASE_TOOL).parent_path().string();
    const test::ProcessResult result =
        test::runProcess({"env", "HOME=" + home.path().string(), "PATH=" + tools + ":/usr/bin:/bin",
                          "bash", "-c", script});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    const std::filesystem::path maker = home / "tesmo-maker";
    const std::filesystem::path site = maker / "site";
    std::vector<std::string> names;
    for (const auto& [name, item] : test::readTree(site)) {
        names.push_back(name + (item.type == 'd' ? "/" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"apps/", "apps/releases/",
                                               "apps/releases/dovrelmail-1.1-110.zip",
                                               "apps/releases/dovrelmail-1.2-120.zip",
                                               "apps/releases/lettrova-rell-2.4-240.zip",
                                               "apps/updates/", "apps/updates/catalog.json"}));

    // Published twice and renewed once; the later release of one app kept the other's.
    const std::string publicKey = test::readFile(maker / "catalog-public-key").substr(0, 44);
    const auto now = std::chrono::system_clock::now();
    const Catalog catalog =
        Catalog::verify(test::readFile(site / "apps/updates/catalog.json"), publicKey, now, 3);
    EXPECT_EQ(catalog.revision, 3);
    ASSERT_EQ(catalog.releases.size(), 2u);
    EXPECT_EQ(catalog.releases[0].app, AppID::dovrelMail);
    EXPECT_EQ(catalog.releases[0].version, "1.2");
    EXPECT_EQ(catalog.releases[0].build, 120);
    EXPECT_EQ(catalog.releases[0].notes, "Faster search.\nA week view in the calendar.\n");
    EXPECT_EQ(catalog.releases[1].app, AppID::lettrova);
    EXPECT_EQ(catalog.releases[1].build, 240);
    EXPECT_EQ(catalog.releases[1].notes, "Two new themes.\n");
    for (const Release& release : catalog.releases) {
        SCOPED_TRACE(release.url);
        const std::string prefix = "https://" + host + "/";
        ASSERT_TRUE(release.url.starts_with(prefix));
        const std::filesystem::path archive = site / release.url.substr(prefix.size());
        EXPECT_EQ(Installer::digest(archive), release.sha256);
        EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(archive)), release.bytes);
    }

    // The single commands for scripts end in a catalog of their own, and package the bundle
    // publish signed into the very bytes publish put on the site.
    EXPECT_EQ(test::readFile(maker / "scripted/lettrova-rell-2.4-240.zip"),
              test::readFile(site / "apps/releases/lettrova-rell-2.4-240.zip"));
    const Catalog scripted =
        Catalog::verify(test::readFile(maker / "scripted/catalog.json"), publicKey, now, 3);
    ASSERT_EQ(scripted.releases.size(), 1u);
    EXPECT_EQ(scripted.releases[0].url,
              "https://" + host + "/apps/releases/lettrova-rell-2.4-240.zip");
}

} // namespace tesmo
