/*
 * Runs the tool through test::runTool and checks its exit codes and output. The expected text is
 * built from the same ReleaseTrust and AppID values the program links in, so a changed anchor
 * needs no edit here while a changed line layout does.
 */
#include "catalog/app_id.h"
#include "catalog/release_trust.h"
#include "process.h"

#include <gtest/gtest.h>

namespace tesmo {

TEST(ReleaseTool, TrustPrintsTheBuiltInAnchorsOneALineAndEachKeyOnItsOwn) {
    const test::ProcessResult result = test::runTool({"trust"});
    const ReleaseTrust& trust = ReleaseTrust::builtIn();
    // With no keys the expected text would just lack key lines, and an empty trust list could pass
    // the comparison below.
    ASSERT_GE(trust.publicKeys.size(), 1u);
    std::string keys;
    for (const std::string& key : trust.publicKeys) {
        keys += "public-key: " + key + "\n";
    }
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "host: " + trust.host + "\n" + keys + "certificate: " + trust.certificate + "\n");
}

TEST(ReleaseTool, UsageErrorsExitTwo) {
    EXPECT_EQ(test::runTool({}).exitCode, 2);
    EXPECT_EQ(test::runTool({"no-such-command"}).exitCode, 2);
    EXPECT_EQ(test::runTool({"trust", "extra"}).exitCode, 2);
    const test::ProcessResult help = test::runTool({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("trust"), std::string::npos);
}

TEST(ReleaseTool, HelpNamesEachAppWithTheBundleItIsPublishedFrom) {
    const std::string help = test::runTool({"--help"}).out;
    for (const AppID app : AppID::allCases) {
        SCOPED_TRACE(app.rawValue());
        const std::string line = "  " + app.rawValue();
        const std::size_t at = help.find(line);
        ASSERT_NE(at, std::string::npos) << help;
        // Cut to this app's own line, so that a name on another app's line cannot satisfy the
        // checks below.
        const std::string rest = help.substr(at, help.find('\n', at) - at);
        EXPECT_NE(rest.find('"' + app.fileName() + '"'), std::string::npos) << rest;
        EXPECT_NE(rest.find("CFBundleIdentifier " + app.bundle()), std::string::npos) << rest;
    }
    EXPECT_EQ(help.find("RAW"), std::string::npos);
}

} // namespace tesmo
