/*
 * Opens real helper apps with openAppBundle and judges the outcome by the reports they leave in a
 * folder, or by the absence of any. Each test works under its own temporary root, with HOME
 * pointed into it and a fresh bundle identifier. The test process adopts the apps it starts, so it
 * can wait for them and end them. Reports are turned into process guards before any assertion on
 * their number, so that a failing test does not leave apps behind.
 */
#include "platform/app_launcher.h"

#include "helper_bundle.h"
#include "platform/running_app.h"
#include "platform/uuid.h"
#include "temporary_directory.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using test::ProcessGuard;

// The paths build on each other, folder to root to reports and home, so their order of declaration
// matters. A new identifier per test keeps copies from other tests or runs from counting as
// already running.
class OpeningApps : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Started apps are orphans by design; this process adopts them so it can end them.
        test::becomeChildReaper();
    }

    void SetUp() override {
        fs::create_directories(home);
        // Copied into a string, because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* previous = std::getenv("HOME")) {
            previousHome = previous;
        }
        ::setenv("HOME", home.c_str(), 1);
    }

    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the apps are ended while their
        // folder still exists.
        test::endProcessesRunningFrom(root);
        if (previousHome) {
            ::setenv("HOME", previousHome->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }

    // Every app the test got a report from is ended with the test.
    std::vector<ProcessGuard> guard(const std::vector<test::HelperReport>& reported) {
        std::vector<ProcessGuard> guards;
        for (const test::HelperReport& report : reported) {
            guards.emplace_back(report.pid);
        }
        return guards;
    }

    const std::string identifier = "org.tesmo.test." + newUUIDText();
    test::TemporaryDirectory folder;
    // Links in the temporary path are resolved, because the working folder an app reports is
    // compared with home as a path, not by what it refers to.
    const fs::path root = fs::canonical(folder.path());
    const fs::path reports = root / "reports";
    const fs::path home = root / "home";
    std::optional<std::string> previousHome;
};

TEST_F(OpeningApps, StartsTheAppDetachedWithNothingInheritedAndOnlyOnce) {
    const fs::path bundle = root / "Applications" / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports);

    // What a launcher holds and sets for itself must not reach the app.
    const int leaked = ::open((root / "open file").c_str(), O_WRONLY | O_CREAT, 0600);
    // A descriptor below 3 would hide among the standard ones the app is expected to have. It is
    // opened without O_CLOEXEC, so it would survive into the app unless the start closes it.
    ASSERT_GE(leaked, 3);
    struct sigaction ignore {};
    struct sigaction previousPipe {};
    // Ignored signals and the blocked mask both survive exec, so the app would inherit them unless
    // they are reset on the way.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previousPipe);
    sigset_t blocked, previousMask;
    ::sigemptyset(&blocked);
    ::sigaddset(&blocked, SIGUSR1);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);

    const OpenResult result = openAppBundle(bundle);

    ::pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGPIPE, &previousPipe, nullptr);
    ::close(leaked);
    // Asserted only after mask, handler and descriptor are restored, since a failed ASSERT leaves
    // the test at once.
    ASSERT_EQ(result.outcome, OpenOutcome::started) << result.error.message();
    const std::vector<test::HelperReport> reported = test::waitForHelperReports(reports, 1);
    const std::vector<ProcessGuard> guards = guard(reported);
    ASSERT_EQ(reported.size(), 1U);
    const test::HelperReport& app = reported[0];

    EXPECT_EQ(app.sessionID, app.pid) << "the app leads a session of its own";
    EXPECT_NE(app.sessionID, ::getsid(0));
    EXPECT_EQ(app.descriptors, (std::vector<int>{0, 1, 2}));
    for (const std::string& target : app.standardTargets) {
        EXPECT_EQ(target, "/dev/null");
    }
    EXPECT_EQ(app.workingFolder, home);
    // Signal n is bit n-1 of the mask: on Linux an inherited block of SIGUSR1, number 10, would
    // show as 200 in hex, and an ignored SIGPIPE, number 13, as 1000.
    EXPECT_EQ(app.blockedSignals, "0000000000000000");
    EXPECT_EQ(app.ignoredSignals, "0000000000000000");
    // The intermediate process is gone and reaped; the app is the only descendant left.
    int status = 0;
    // Zero means that children exist but none has exited, which is the adopted app still running.
    // An unreaped intermediate would give its pid, and no child at all would give -1.
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), 0);

    // A copy runs: opening this bundle again, or another with the same identifier, does nothing.
    const fs::path elsewhere = root / "Downloads" / "Helper.app";
    test::makeHelperBundle(elsewhere, identifier, reports);
    EXPECT_EQ(openAppBundle(bundle).outcome, OpenOutcome::alreadyRunning);
    EXPECT_EQ(openAppBundle(elsewhere).outcome, OpenOutcome::alreadyRunning);
    // Gives a second copy started by mistake time to report before the count is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(test::helperReports(reports).size(), 1U);
    EXPECT_EQ(runningApps(identifier).size(), 1U);
}

TEST_F(OpeningApps, StartsAgainOnceTheRunningCopyHasQuit) {
    const fs::path bundle = root / "Helper.app";
    test::makeHelperBundle(bundle, identifier, reports);
    ASSERT_TRUE(openAppBundle(bundle).started());
    std::vector<test::HelperReport> reported = test::waitForHelperReports(reports, 1);
    std::vector<ProcessGuard> guards = guard(reported);
    ASSERT_EQ(reported.size(), 1U);

    // The first copy must be gone before the next open, which would otherwise answer
    // alreadyRunning.
    guards.front().kill();
    // The old report would satisfy the wait for one report before the new app has written its own.
    fs::remove(reports / (std::to_string(reported.front().pid) + ".ready"));
    ASSERT_TRUE(openAppBundle(bundle).started());
    reported = test::waitForHelperReports(reports, 1);
    guards = guard(reported);
    ASSERT_EQ(reported.size(), 1U);
    EXPECT_EQ(runningApps(identifier).size(), 1U);
}

TEST_F(OpeningApps, RefusesBundlesThatDoNotNameASafeExecutableInside) {
    // A real app outside the bundle: if anything led there, it would report.
    const fs::path outside = root / "Outside.app";
    test::makeHelperBundle(outside, identifier + ".outside", reports);
    const fs::path outsideExecutable = outside / "Contents" / "MacOS" / "Helper";

    struct Case {
        const char* name;
        std::optional<std::string> executable; // CFBundleExecutable; none: key missing
        // A plain function pointer takes only lambdas without captures, so the outside program is
        // handed in as an argument.
        void (*arrange)(const fs::path& macOS, const fs::path& outsideExecutable);
        OpenOutcome outcome;
        std::errc error;
    };
    const auto none = [](const fs::path&, const fs::path&) {
    };
    const Case cases[] = {
        {"a name that climbs out",
         "../../Outside.app/Contents/MacOS/Helper",
         none,
         OpenOutcome::unsafeExecutable,
         {}},
        {"a path inside",
         "Sub/Helper",
         [](const fs::path& macOS, const fs::path& target) {
             fs::create_directories(macOS / "Sub");
             fs::copy_file(target, macOS / "Sub" / "Helper");
         },
         OpenOutcome::unsafeExecutable,
         {}},
        {"dot-dot", "..", none, OpenOutcome::unsafeExecutable, {}},
        {"an empty name", "", none, OpenOutcome::unsafeExecutable, {}},
        {"a link to a program outside",
         "Helper",
         [](const fs::path& macOS, const fs::path& target) {
             fs::create_symlink(target, macOS / "Helper");
         },
         OpenOutcome::unsafeExecutable,
         {}},
        {"a MacOS folder that links outside",
         "Helper",
         [](const fs::path& macOS, const fs::path& target) {
             // fs::remove deletes a folder only when it is empty, which it still is here. Through
             // the link, the name Helper then leads to a program that would run.
             fs::remove(macOS);
             fs::create_directory_symlink(target.parent_path(), macOS);
         },
         OpenOutcome::unsafeExecutable,
         {}},
        {"no executable key", std::nullopt, none, OpenOutcome::notAnApp, {}},
        {"an executable that is missing", "Missing", none, OpenOutcome::launchFailed,
         std::errc::no_such_file_or_directory},
        {"an executable without execute permission", "Helper",
         [](const fs::path& macOS, const fs::path& target) {
             fs::copy_file(target, macOS / "Helper");
             // copy_file copies the permissions too, so the execute bits have to be taken away
             // afterwards.
             fs::permissions(macOS / "Helper", fs::perms(0644));
         },
         OpenOutcome::launchFailed, std::errc::permission_denied},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path bundle = root / ("Case" + std::to_string(++number) + ".app");
        const fs::path macOS = bundle / "Contents" / "MacOS";
        fs::create_directories(macOS);
        // The cases share one identifier, so if one of them did start an app, later ones could
        // come back as alreadyRunning.
        PropertyDictionary keys{{"CFBundleIdentifier", identifier}};
        // A missing key and an empty name are different cases: the first is notAnApp, the second
        // unsafeExecutable.
        if (c.executable) {
            keys.emplace("CFBundleExecutable", *c.executable);
        }
        test::writeInfoPlist(bundle, keys);
        c.arrange(macOS, outsideExecutable);

        const OpenResult result = openAppBundle(bundle);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_FALSE(result.started());
        // A default errc marks a case where just the outcome is checked.
        if (c.error != std::errc()) {
            EXPECT_TRUE(result.error == c.error) << result.error.message();
        }
    }
    EXPECT_EQ(openAppBundle(root / "Nothing.app").outcome, OpenOutcome::notAnApp);

    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const std::vector<test::HelperReport> reported = test::helperReports(reports);
    const std::vector<ProcessGuard> guards = guard(reported);
    EXPECT_TRUE(reported.empty()) << "nothing may have started";
}

} // namespace

} // namespace tesmo
