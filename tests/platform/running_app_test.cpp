#include "platform/running_app.h"

#include "helper_bundle.h"
#include "platform/uuid.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using test::HelperBehaviour;
using test::OnTerminate;
using test::ProcessGuard;

struct Copy {
    pid_t pid;
    fs::path bundle;
    bool operator==(const Copy&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Copy& copy) {
    return out << copy.pid << " in " << copy.bundle;
}

std::vector<Copy> copiesOf(const std::vector<RunningApp>& apps) {
    std::vector<Copy> copies;
    for (const RunningApp& app : apps) {
        copies.push_back({app.pid(), app.bundle()});
    }
    return copies;
}

class RunningApps : public testing::Test {
protected:
    // Unique per test, so helpers of tests running at the same time never count.
    const std::string identifier = "org.tesmo.test." + newUUIDText();
    const std::string otherIdentifier = identifier + ".other";
    test::TemporaryDirectory folder;
    const fs::path root = fs::canonical(folder.path());
    const fs::path reports = root / "reports";
    std::vector<ProcessGuard> processes;

    void TearDown() override { test::endProcessesRunningFrom(root); }

    pid_t start(const fs::path& bundle, std::optional<uid_t> user = std::nullopt) {
        processes.push_back(test::startHelper(bundle, reports, "Helper", user));
        return processes.back().pid();
    }
};

TEST_F(RunningApps, ListsExactlyTheCopiesOfTheIdentifierInPIDOrderWhereverTheirBundlesAre) {
    const fs::path installed = root / "Applications" / "Helper.app";
    const fs::path elsewhere = root / "Downloads" / "Helper Copy.app";
    const fs::path other = root / "Other.app";
    // A folder with the right Info.plist but without the ".app" name is no bundle.
    const fs::path plain = root / "Plain";
    // An app inside another app belongs to the nearest bundle, not to the outer one.
    const fs::path outer = root / "Outer.app";
    const fs::path inner = outer / "Contents" / "Helpers" / "Inner.app";
    // A ".app" folder without an Info.plist is skipped on the way up to the real bundle.
    const fs::path host = root / "Host.app";
    const fs::path fake = host / "Contents" / "Tools" / "Fake.app";
    test::makeHelperBundle(installed, identifier, reports);
    test::makeHelperBundle(elsewhere, identifier, reports);
    test::makeHelperBundle(other, otherIdentifier, reports);
    test::makeHelperBundle(plain, identifier, reports);
    test::writeInfoPlist(outer, {{"CFBundleIdentifier", identifier}});
    test::makeHelperBundle(inner, otherIdentifier, reports);
    test::writeInfoPlist(host, {{"CFBundleIdentifier", identifier}});
    test::makeHelperBundle(fake, identifier, reports);
    fs::remove(fake / "Contents" / "Info.plist");

    std::vector<Copy> expected;
    expected.push_back({start(installed), installed});
    start(other);
    expected.push_back({start(elsewhere), elsewhere});
    start(plain);
    expected.push_back({start(installed), installed});
    start(inner);
    expected.push_back({start(fake), host});
    std::sort(expected.begin(), expected.end(),
              [](const Copy& a, const Copy& b) { return a.pid < b.pid; });

    EXPECT_EQ(copiesOf(runningApps(identifier)), expected);
    const std::vector<Copy> others = copiesOf(runningApps(otherIdentifier));
    ASSERT_EQ(others.size(), 2U);
    EXPECT_EQ(others[0].bundle, other);
    EXPECT_EQ(others[1].bundle, inner);
    EXPECT_TRUE(runningApps(identifier + ".absent").empty());
}

TEST_F(RunningApps, SkipsTheCopiesOfOtherUsers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can start a process as another user";
    }
    const fs::path bundle = root / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports);
    fs::permissions(root, fs::perms(0755));
    fs::permissions(reports, fs::perms(0777));
    const pid_t own = start(bundle);
    start(bundle, 65534);

    EXPECT_EQ(copiesOf(runningApps(identifier)), (std::vector<Copy>{{own, bundle}}));
}

TEST_F(RunningApps, KnowsACopyWhoseExecutableWasReplacedUntilItsBundleIsGone) {
    const fs::path bundle = root / "Helper.app";
    const fs::path executable = bundle / "Contents" / "MacOS" / "Helper";
    test::makeHelperBundle(bundle, identifier, reports);
    const pid_t pid = start(bundle);

    // An update puts a new file in the old one's place while the copy runs.
    fs::copy_file(executable, root / "New");
    fs::rename(root / "New", executable);
    ASSERT_TRUE(
        fs::read_symlink("/proc/" + std::to_string(pid) + "/exe").string().ends_with(" (deleted)"));
    EXPECT_EQ(copiesOf(runningApps(identifier)), (std::vector<Copy>{{pid, bundle}}));

    fs::remove_all(bundle);
    EXPECT_TRUE(runningApps(identifier).empty());
}

TEST_F(RunningApps, PoliteQuitEndsACooperativeCopyAfterItsOwnDelay) {
    const fs::path bundle = root / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports,
                           HelperBehaviour{OnTerminate::quit, std::chrono::milliseconds(400)});
    const pid_t pid = start(bundle);
    const std::vector<RunningApp> copies = runningApps(identifier);
    ASSERT_EQ(copies.size(), 1U);

    EXPECT_FALSE(copies[0].isTerminated());
    EXPECT_TRUE(copies[0].terminate());
    EXPECT_FALSE(copies[0].isTerminated()) << "the copy takes its time, as with a save prompt";
    EXPECT_TRUE(test::waitUntil([&] { return copies[0].isTerminated(); }));

    // It quit by itself: a normal exit, not the signal's default action.
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(RunningApps, CopyThatIgnoresTheRequestKeepsRunning) {
    const fs::path bundle = root / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports, HelperBehaviour{OnTerminate::ignore});
    const pid_t pid = start(bundle);
    const std::vector<RunningApp> copies = runningApps(identifier);
    ASSERT_EQ(copies.size(), 1U);

    EXPECT_TRUE(copies[0].terminate());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(copies[0].isTerminated());
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0);
}

TEST_F(RunningApps, CopyThatHasEndedCountsAsQuitAndAsTerminated) {
    const fs::path bundle = root / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports);
    start(bundle);
    const std::vector<RunningApp> copies = runningApps(identifier);
    ASSERT_EQ(copies.size(), 1U);

    // Killed and reaped: its PID is free for another process now.
    processes.back().kill();
    EXPECT_TRUE(copies[0].isTerminated());
    EXPECT_TRUE(copies[0].terminate());
}

} // namespace

} // namespace tesmo
