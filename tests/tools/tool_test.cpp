#include "catalog/release_trust.h"
#include "process.h"

#include <gtest/gtest.h>

namespace tesmo {

TEST(ReleaseTool, TrustPrintsTheBuiltInAnchorsOneALineAndEachKeyOnItsOwn) {
    const test::ProcessResult result = test::runTool({"trust"});
    const ReleaseTrust& trust = ReleaseTrust::builtIn();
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

} // namespace tesmo
