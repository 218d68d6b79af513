#include "bundle_fixture.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"
#include "zip_builder.h"

#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <future>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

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

    EXPECT_EQ(test::folderNames(root),
              (std::vector<std::string>{".tesmo-lock", "Dovrel Mail.app"}));
}

TEST_F(InstallTool, AReleaseWhoseArchiveCarriesNoUnixModesIsRefusedAndTheInstalledAppKept) {
    const auto first = release(5);
    ASSERT_EQ(install(first).exitCode, 0);
    const fs::path target = root / "Dovrel Mail.app";
    const auto installed = test::readTree(target);

    // A signed build 6 whose archive, like one that Java's jar writes, has no Unix modes: its
    // program is extracted without an execute bit.
    const Release next = test::testRelease(AppID::dovrelMail, 6);
    const fs::path bundle = folder / "jar" / next.app.fileName();
    test::makeSignedApp(bundle, next);
    std::vector<test::ZipEntry> entries{test::ZipEntry::folder(next.app.fileName() + "/", 0)};
    for (const auto& [name, item] : test::readTree(bundle)) {
        const std::string path = next.app.fileName() + "/" + name;
        entries.push_back(item.type == 'd' ? test::ZipEntry::folder(path + "/", 0)
                                           : test::ZipEntry::file(path, item.content, 8, 0));
    }
    const fs::path archive = folder / "jar.zip";
    test::writeFile(archive, test::buildZip(entries));
    Release described = next;
    described.sha256 = Installer::digest(archive);
    described.bytes = static_cast<std::int64_t>(fs::file_size(archive));
    const fs::path json = folder / "jar.json";
    test::writeFile(json, test::releaseJson(described));

    const test::ProcessResult refused = install({archive, json});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "App program cannot start. Installed app was kept.\n"
                           "  Contents/MacOS/app has mode 0644, expected one with the owner's "
                           "execute bit\n");
    EXPECT_EQ(test::readTree(target), installed);
    EXPECT_EQ(test::folderNames(root),
              (std::vector<std::string>{".tesmo-lock", "Dovrel Mail.app"}));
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
        {"a release and a catalog",
         {"install", first.first.string(), "--release", first.second.string(), "--catalog",
          first.second.string(), "--root", root.string()}},
        {"a key without a catalog",
         {"install", first.first.string(), "--release", first.second.string(), "--key", "AAAA",
          "--root", root.string()}},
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
    EXPECT_NE(help.out.find("install ARCHIVE (--release RELEASE.json | --catalog CATALOG.json "
                            "[--key BASE64]...) --root DIR"),
              std::string::npos);
}

TEST_F(InstallTool, TwoInstallationsAtOnceOnOneRootLeaveOneVerifiedCopy) {
    const auto files = release(5);
    // Each either waits for the other and installs the same build again, or gives up with
    // the clear message; neither breaks what the other did.
    auto first = std::async(std::launch::async, [&] { return install(files); });
    auto second = std::async(std::launch::async, [&] { return install(files); });
    int installed = 0;
    for (const test::ProcessResult& result : {first.get(), second.get()}) {
        if (result.exitCode == 0) {
            ++installed;
        } else {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_EQ(result.err, "Another installation is in progress. Installed app was kept.\n");
        }
    }
    EXPECT_GE(installed, 1);
    EXPECT_EQ(test::folderNames(root),
              (std::vector<std::string>{".tesmo-lock", "Dovrel Mail.app"}));
    EXPECT_EQ(test::runTool({"app-verify", (root / "Dovrel Mail.app").string(), "--release",
                             files.second.string(), "--certificate",
                             test::testIdentity().certificateHash})
                  .exitCode,
              0);
}

TEST_F(InstallTool, TheNewCopyIsSyncedBeforeTheExchangeAndTheFoldersAfterIt) {
    if (test::runProcess({"/bin/sh", "-c", "command -v strace"}).exitCode != 0) {
        GTEST_SKIP() << "strace is not installed";
    }
    ASSERT_EQ(install(release(5)).exitCode, 0);
    const auto update = release(6);
    const fs::path trace = folder / "trace";
    const test::ProcessResult traced = test::runProcess(
        // The leak checker of a sanitized build cannot work under a tracer.
        {"/usr/bin/env",
         "ASAN_OPTIONS=detect_leaks=0",
         "strace",
         "-f",
         "-qq",
         "-y",
         "-e",
         "trace=fsync,renameat2,unlinkat",
         "-e",
         "signal=none",
         "-o",
         trace.string(),
         TESMO_RELEASE_TOOL,
         "install",
         update.first.string(),
         "--release",
         update.second.string(),
         "--root",
         root.string(),
         "--certificate",
         test::testIdentity().certificateHash});
    ASSERT_EQ(traced.exitCode, 0) << traced.err;

    // The calls that matter, in their order: every file and folder of the staged copy synced,
    // the renames, the root synced, the replaced copy's first removal.
    std::vector<std::string> calls;
    std::set<std::string> synced;
    std::istringstream lines(test::readFile(trace));
    const std::string stage = root.string() + "/.tesmo-stage-";
    const std::string previous = root.string() + "/.tesmo-previous-dovrelmail-";
    // The installation succeeded, so every call it made of these did; a call that another
    // thread interrupted shows its path on its first line.
    for (std::string line; std::getline(lines, line);) {
        const std::size_t staged = line.find(stage);
        if (line.find("fsync(") != std::string::npos && staged != std::string::npos) {
            const std::size_t start = staged + stage.size() + 36;
            synced.insert(line.substr(start, line.find('>', start) - start));
            if (calls.empty()) {
                calls.push_back("sync staged copy");
            }
        } else if (line.find("RENAME_NOREPLACE") != std::string::npos &&
                   staged != std::string::npos) {
            calls.push_back("name new copy previous");
        } else if (line.find("RENAME_EXCHANGE") != std::string::npos) {
            calls.push_back("exchange");
        } else if (line.find("fsync(") != std::string::npos &&
                   line.find("<" + root.string() + ">") != std::string::npos) {
            calls.push_back("fsync root");
        } else if (line.find("unlinkat(") != std::string::npos &&
                   line.find(previous) != std::string::npos &&
                   (calls.empty() || calls.back() != "remove previous")) {
            calls.push_back("remove previous");
        }
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"sync staged copy", "name new copy previous",
                                               "exchange", "fsync root", "remove previous"}));
    std::set<std::string> expected = {""};
    for (const auto& [path, item] : test::readTree(root / "Dovrel Mail.app")) {
        expected.insert("/" + path);
    }
    EXPECT_EQ(synced, expected);
}

TEST_F(InstallTool, RecoverFinishesOrUndoesOnlyWhatInstallationsLeft) {
    const std::string stage = ".tesmo-stage-0A1B2C3D-0000-4000-8000-000000000001";
    const std::string previous = ".tesmo-previous-dovrelmail-0A1B2C3D-0000-4000-8000-000000000002";
    const std::string legacy = ".tesmo-legacy-0A1B2C3D-0000-4000-8000-000000000003";
    const std::string linked = ".tesmo-stage-0A1B2C3D-0000-4000-8000-000000000004";
    const std::string plainFile = ".tesmo-legacy-0A1B2C3D-0000-4000-8000-000000000005";
    const std::string notOurs = ".tesmo-stage-mine";
    const auto recover = [&] {
        return test::runTool({"recover", "--root", root.string(), "--certificate",
                              test::testIdentity().certificateHash});
    };

    // A root that does not exist holds nothing to recover, and is not made.
    test::ProcessResult result = recover();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "nothing to recover\n");
    EXPECT_FALSE(fs::exists(root));

    const Release old = test::testRelease(AppID::dovrelMail, 5);
    fs::create_directories(root / stage / "Contents");
    test::makeSignedApp(root / previous, old);
    fs::create_directories(root / legacy / "Contents");
    // Names that recovery leaves alone: a link (and what it points to), a file, a name that
    // is not one of ours.
    fs::create_directories(folder / "elsewhere");
    test::writeFile(folder / "elsewhere" / "keep", "the user's");
    fs::create_directory_symlink(folder / "elsewhere", root / linked);
    test::writeFile(root / plainFile, "the user's");
    fs::create_directories(root / notOurs);

    // The replaced copy is not put back: the install location was emptied after the cut.
    result = recover();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "removed staging copy " + stage + "\nremoved retired legacy copy " + legacy + "\n");
    EXPECT_EQ(result.err, "tesmo-release: kept " + (root / previous).string() + ": " +
                              (root / "Dovrel Mail.app").string() +
                              " was emptied after an installation was cut short, so nothing is "
                              "put back there.\n");
    EXPECT_EQ(test::folderNames(root),
              (std::vector<std::string>{plainFile, ".tesmo-lock", previous, linked, notOurs}));
    EXPECT_EQ(test::readFile(folder / "elsewhere" / "keep"), "the user's");
    EXPECT_EQ(recover().out, "nothing to recover\n");

    // A replaced copy goes once a verified copy is in place; with a copy that does not
    // verify there, it is kept and the failure reported.
    test::makeSignedApp(root / "Dovrel Mail.app", old);
    result = recover();
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "removed replaced copy " + previous + "\n");
    test::makeSignedApp(root / previous, old);
    test::writeFile(root / "Dovrel Mail.app" / "Contents/Resources/readme.txt", "altered");
    result = recover();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Kept " + previous + ": " + (root / "Dovrel Mail.app").string() +
                              " holds no copy of the app whose signature verifies.\n");
    EXPECT_TRUE(fs::is_directory(root / previous));
}

namespace {

// The sanitizer's runtime library that this test program was built with, if any.
std::string sanitizerRuntime() {
    for (const char* start : {"__asan_init", "__tsan_init"}) {
        Dl_info found{};
        if (void* symbol = ::dlsym(RTLD_DEFAULT, start);
            symbol != nullptr && ::dladdr(symbol, &found) != 0 && found.dli_fname != nullptr) {
            return found.dli_fname;
        }
    }
    return {};
}

} // namespace

// A disk that fails at random is never reported as a bad release: an install under random
// failures of the system's I/O calls (libfiu's fiu-run, each failure with one errno of a
// failing system, not one that could be an answer about the files) ends with the old copy or
// the new one whole, nothing left over, and when it fails, with the failure as itself.
TEST_F(InstallTool, RandomFailuresOfTheDiskAreNeverTakenForABadReleaseAndLeaveOneWholeCopy) {
    const std::string fiuRun = "/usr/bin/fiu-run";
    if (::access(fiuRun.c_str(), X_OK) != 0) {
        GTEST_SKIP() << "fiu-run is not installed (Debian package fiu-utils)";
    }
    const auto old = release(5);
    const auto next = release(6);
    ASSERT_EQ(install(old).exitCode, 0);
    const fs::path pristine = root;
    const auto oldTree = test::readTree(pristine / "Dovrel Mail.app");
    root = folder / "updated";
    ASSERT_EQ(install(next).exitCode, 0);
    const auto newTree = test::readTree(root / "Dovrel Mail.app");

    // Every sentence in which the installer judges a release, its archive or the copy there.
    const std::set<std::string> verdicts = {
        "App signature rejected. Installed app was kept.",
        "App identity/version differs from its signed release.",
        "App program cannot start. Installed app was kept.",
        "Download integrity check failed. Installed app was kept.",
        "An unrelated app occupies the install location.",
        "A newer build is installed. Downgrades are blocked.",
        "The app folder is not a regular directory.",
        "Truncated app archive.",
        "Invalid ZIP directory.",
        "Unsupported or excessive ZIP directory.",
        "Invalid ZIP entry.",
        "Unsafe or duplicate ZIP path.",
        "Links and special files are not supported in app archives.",
        "Expanded app exceeds its disk limit.",
        "Invalid local ZIP header.",
        "Inconsistent ZIP headers.",
        "Inconsistent ZIP path or data.",
        "Unexpected ZIP entries.",
    };
    // A sanitized tool needs its sanitizer's runtime loaded before fiu's preload libraries,
    // whose wrappers of the C library would otherwise find the runtime's too late.
    const std::string runtime = sanitizerRuntime();
    const std::string preload = "LD_PRELOAD=\"$0 $LD_PRELOAD\" exec \"$@\"";
    const int errors[] = {EIO, ENOSPC, ENOMEM, EMFILE};
    // Every I/O call of libfiu's but close and closedir, whose injected failure keeps the
    // descriptor or the listing, as no failure of the system does.
    const char* const failing[] = {"posix/io/oc/open",       "posix/io/rw/*",
                                   "posix/io/sync/*",        "posix/io/dir/opendir",
                                   "posix/io/dir/fdopendir", "posix/io/dir/readdir",
                                   "posix/io/dir/unlink",    "posix/io/dir/rename"};
    constexpr std::size_t runs = 24;
    int failed = 0;
    for (std::size_t run = 0; run < runs; ++run) {
        const int error = errors[run % std::size(errors)];
        SCOPED_TRACE("run " + std::to_string(run) + ", errno " + std::to_string(error));
        root = folder / ("run-" + std::to_string(run));
        const fs::path temporary = folder / ("tmp-" + std::to_string(run));
        fs::create_directories(temporary);
        ASSERT_EQ(test::runProcess({"cp", "-a", pristine.string(), root.string()}).exitCode, 0);
        std::vector<std::string> command{
            "/usr/bin/env", "TMPDIR=" + temporary.string(), fiuRun, "-x", "-f", ""};
        for (const char* point : failing) {
            command.insert(command.end(),
                           {"-c", "enable_random name=" + std::string(point) +
                                      ",probability=0.002,failinfo=" + std::to_string(error)});
        }
        command.insert(command.end(),
                       {"/bin/sh", "-c", runtime.empty() ? "exec \"$@\"" : preload,
                        runtime.empty() ? "sh" : runtime, TESMO_RELEASE_TOOL, "install",
                        next.first.string(), "--release", next.second.string(), "--root",
                        root.string(), "--certificate", test::testIdentity().certificateHash});
        const test::ProcessResult result = test::runProcess(command);
        ASSERT_NE(result.exitCode, -1) << result.err;
        if (result.exitCode != 0) {
            ++failed;
            const std::string sentence = result.err.substr(0, result.err.find('\n'));
            EXPECT_EQ(verdicts.count(sentence), 0U) << result.err;
        }
        const auto tree = test::readTree(root / "Dovrel Mail.app");
        EXPECT_TRUE(tree == oldTree || tree == newTree) << result.err;
        // A replaced copy whose removal failed too waits for the recovery that every start and
        // every transaction runs first.
        EXPECT_EQ(test::runTool({"recover", "--root", root.string(), "--certificate",
                                 test::testIdentity().certificateHash})
                      .exitCode,
                  0);
        EXPECT_EQ(test::readTree(root / "Dovrel Mail.app"), tree);
        EXPECT_EQ(test::folderNames(root),
                  (std::vector<std::string>{".tesmo-lock", "Dovrel Mail.app"}))
            << result.err;
        // So does a workspace whose removal failed too, for the sweep of the next start.
        InstallerOptions options;
        options.temporary = temporary;
        Installer(root, options).removeStaleWorkspaces();
        EXPECT_EQ(test::folderNames(temporary), std::vector<std::string>{}) << result.err;
    }
    // Runs that all succeeded would have tested nothing.
    EXPECT_GT(failed, 0);
}

} // namespace tesmo
