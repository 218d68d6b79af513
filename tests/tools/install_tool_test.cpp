#include "bundle_fixture.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

class InstallTool : public ::testing::Test {
protected:
    // Packages a signed build of the mail app and writes its release file.
    std::pair<fs::path, fs::path> release(std::int64_t build) {
        const test::PackagedRelease packaged =
            test::packageRelease(folder.path(), test::testRelease(AppID::dovrelMail, build));
        const fs::path json = folder / ("release-" + std::to_string(build) + ".json");
        test::writeFile(json, test::releaseJson(packaged.release));
        return {packaged.archive, json};
    }

    test::ProcessResult install(const std::pair<fs::path, fs::path>& files) const {
        return test::runTool({"install", files.first.string(), "--release", files.second.string(),
                              "--root", root.string(), "--certificate",
                              test::testIdentity().certificateHash});
    }

    test::TemporaryDirectory folder;
    fs::path root = folder / "My Apps";
};

} // namespace

TEST_F(InstallTool, InstallsUpdatesAndRefusesADowngradeAndAForeignOccupant) {
    const auto first = release(5);
    const auto second = release(6);
    const fs::path target = root / "Dovrel Mail.app";

    test::ProcessResult result = install(first);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "installed dovrelmail \"1.2.3\" build 5 at " + target.string() + "\n");
    EXPECT_EQ(test::runTool({"app-verify", target.string(), "--release", first.second.string(),
                             "--certificate", test::testIdentity().certificateHash})
                  .exitCode,
              0);

    result = install(second);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::runTool({"app-verify", target.string(), "--release", second.second.string(),
                             "--certificate", test::testIdentity().certificateHash})
                  .exitCode,
              0);

    result = install(first);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "A newer build is installed. Downgrades are blocked.\n");
    EXPECT_EQ(result.out, "");

    fs::remove_all(target);
    test::writeFile(target, "someone else's file");
    result = install(second);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "An unrelated app occupies the install location.\n");
    EXPECT_EQ(test::readFile(target), "someone else's file");

    EXPECT_EQ(test::folderNames(root), std::vector<std::string>{"Dovrel Mail.app"});
}

TEST_F(InstallTool, LeavesNoWorkspaceAndTakesOnlyItsArguments) {
    const auto first = release(5);
    const fs::path temporary = folder / "tmp";
    fs::create_directories(temporary);
    // A refused archive: its digest no longer matches the release file.
    test::writeFile(first.first, test::readFile(first.first) + "x");
    const test::ProcessResult refused = test::runProcess(
        {"/usr/bin/env", "TMPDIR=" + temporary.string(), TESMO_RELEASE_TOOL, "install",
         first.first.string(), "--release", first.second.string(), "--root", root.string(),
         "--certificate", test::testIdentity().certificateHash});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n') + 1),
              "Download integrity check failed. Installed app was kept.\n");
    EXPECT_NE(refused.err.find("\n  the archive has "), std::string::npos) << refused.err;
    EXPECT_TRUE(fs::is_empty(temporary));

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"no root", {"install", first.first.string(), "--release", first.second.string()}},
        {"no release", {"install", first.first.string(), "--root", root.string()}},
        {"no archive", {"install", "--release", first.second.string(), "--root", root.string()}},
        {"a short certificate",
         {"install", first.first.string(), "--release", first.second.string(), "--root",
          root.string(), "--certificate", "abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(test::runTool(c.arguments).exitCode, 2);
    }
    const test::ProcessResult help = test::runTool({"install", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("install ARCHIVE --release RELEASE.json --root DIR"),
              std::string::npos);
}

} // namespace tesmo
