#include "bundle_fixture.h"
#include "deep_property_list.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view downgrade = "A newer build is installed. Downgrades are blocked.";
constexpr std::string_view unrelated = "An unrelated app occupies the install location.";
constexpr std::string_view notAFolder = "The app folder is not a regular directory.";
constexpr std::string_view signatureFailure = "App signature rejected. Installed app was kept.";
constexpr std::string_view identityFailure =
    "App identity/version differs from its signed release.";

// The LauncherError message that body fails with, or "" when it succeeds.
std::string outcome(const std::function<void()>& body) {
    try {
        body();
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

bool verifies(const fs::path& bundle, const Release& release) {
    return outcome([&] { verifyApp(bundle, release, test::testIdentity().certificateHash); })
        .empty();
}

// Entries of root whose names begin with prefix.
std::vector<std::string> transientNames(const fs::path& root, std::string_view prefix = ".tesmo-") {
    std::vector<std::string> names;
    for (const std::string& name : test::folderNames(root)) {
        if (name.starts_with(prefix)) {
            names.push_back(name);
        }
    }
    return names;
}

// One install root with packaged releases to prepare from. Each test that needs a fresh
// root makes a new one.
class InstallRoot {
public:
    InstallRoot() {
        options.trust.certificate = test::testIdentity().certificateHash;
        options.temporary = folder / "tmp";
        fs::create_directories(options.temporary);
        fs::create_directories(root);
    }
    ~InstallRoot() {
        for (const Prepared& record : prepared) {
            record.discard();
        }
    }

    Installer installer(const FileOperations* files = &FileOperations::system()) const {
        InstallerOptions withFiles = options;
        withFiles.files = files;
        return Installer(root, withFiles);
    }

    // A prepared release of app with this build, from an archive made by the maker's tool.
    const Prepared& prepare(AppID app, std::int64_t build) {
        const test::PackagedRelease packaged =
            test::packageRelease(folder.path(), test::testRelease(app, build));
        prepared.push_back(installer().prepareLocal(packaged.archive, packaged.release));
        return prepared.back();
    }

    // Puts a genuine signed copy of app with this build at root / relative.
    fs::path place(const fs::path& relative, AppID app, std::int64_t build) const {
        const fs::path bundle = root / relative;
        fs::create_directories(bundle.parent_path());
        test::makeSignedApp(bundle, test::testRelease(app, build));
        return bundle;
    }

    test::TemporaryDirectory folder;
    fs::path root = folder / "Applications";
    InstallerOptions options;
    std::vector<Prepared> prepared;
};

const fs::path mailApp = "Dovrel Mail.app";
const fs::path lettrovaTarget = fs::path("tesmo") / "Lettrova.app";
const fs::path lettrovaLegacy = "Lettrova Rell.app";

} // namespace

TEST(InstallationTransaction, InstallsUpdatesAndReinstallsLeavingOnlyTheApp) {
    InstallRoot fixture;
    const fs::path target = fixture.root / mailApp;
    struct Step {
        const char* name;
        std::int64_t build;
    };
    const Step steps[] = {{"first installation", 5}, {"update", 6}, {"same build again", 6}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Prepared& prepared = fixture.prepare(AppID::dovrelMail, step.build);
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(target, prepared.release));
        EXPECT_EQ(test::folderNames(fixture.root), std::vector<std::string>{mailApp.string()});
        // The workspace is the caller's: the transaction copies out of it, never moves.
        EXPECT_TRUE(verifies(prepared.app, prepared.release));
    }
}

TEST(InstallationTransaction, AnInstalledCopyWithoutANumericBuildCountsAsBuildZero) {
    InstallRoot fixture;
    const fs::path target = fixture.root / mailApp;
    PropertyDictionary info = test::infoFor(test::testRelease(AppID::dovrelMail, 3));
    info["TesmoBuild"] = std::string("three");
    test::makeBundle(target, info);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 0);
    EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
    EXPECT_TRUE(verifies(target, prepared.release));
}

TEST(InstallationTransaction, RefusalsComeBeforeAnythingIsMoved) {
    struct Case {
        const char* name;
        AppID app;
        std::int64_t build;
        std::function<void(InstallRoot&)> setUp;
        std::string_view message;
    };
    const Case cases[] = {
        {"one build below the installed copy", AppID::dovrelMail, 5,
         [](InstallRoot& f) { f.place(mailApp, AppID::dovrelMail, 6); }, downgrade},
        {"one build below the legacy copy", AppID::lettrova, 8,
         [](InstallRoot& f) { f.place(lettrovaLegacy, AppID::lettrova, 9); }, downgrade},
        {"below the legacy copy, above the installed one", AppID::lettrova, 8,
         [](InstallRoot& f) {
             f.place(lettrovaTarget, AppID::lettrova, 7);
             f.place(lettrovaLegacy, AppID::lettrova, 9);
         },
         downgrade},
        {"a folder of another app at the target", AppID::dovrelMail, 5,
         [](InstallRoot& f) { f.place(mailApp, AppID::launcher, 1); }, unrelated},
        {"a bundle without Info.plist at the target", AppID::dovrelMail, 5,
         [](InstallRoot& f) { fs::create_directories(f.root / mailApp / "Contents/MacOS"); },
         unrelated},
        {"a bundle whose Info.plist nests 100,000 deep at the target", AppID::dovrelMail, 5,
         [](InstallRoot& f) {
             fs::create_directories(f.root / mailApp / "Contents");
             test::writeFile(f.root / mailApp / "Contents/Info.plist",
                             test::deepPropertyList(PropertyListFormat::binary, 100'000,
                                                    AppID(AppID::dovrelMail).bundle()));
         },
         unrelated},
        {"a plain file at the target", AppID::dovrelMail, 5,
         [](InstallRoot& f) { test::writeFile(f.root / mailApp, "notes"); }, unrelated},
        {"a dangling link at the target", AppID::dovrelMail, 5,
         [](InstallRoot& f) { fs::create_symlink(f.folder / "gone", f.root / mailApp); },
         unrelated},
        {"a link at the target to a genuine copy", AppID::dovrelMail, 5,
         [](InstallRoot& f) {
             const fs::path genuine = f.place("elsewhere/Dovrel Mail.app", AppID::dovrelMail, 4);
             fs::create_symlink(genuine, f.root / mailApp);
         },
         unrelated},
        {"a plain file named tesmo", AppID::lettrova, 5,
         [](InstallRoot& f) { test::writeFile(f.root / "tesmo", ""); }, notAFolder},
        {"a link named tesmo to a folder", AppID::lettrova, 5,
         [](InstallRoot& f) {
             fs::create_directories(f.folder / "real");
             fs::create_directory_symlink(f.folder / "real", f.root / "tesmo");
         },
         notAFolder},
        {"a legacy copy altered after signing", AppID::lettrova, 5,
         [](InstallRoot& f) {
             const fs::path legacy = f.place(lettrovaLegacy, AppID::lettrova, 4);
             test::writeFile(legacy / "Contents/Resources/readme.txt", "changed");
         },
         signatureFailure},
        {"an unsigned legacy copy", AppID::lettrova, 5,
         [](InstallRoot& f) {
             test::makeBundle(f.root / lettrovaLegacy,
                              test::infoFor(test::testRelease(AppID::lettrova, 4)));
         },
         signatureFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRoot fixture;
        const Prepared& prepared = fixture.prepare(c.app, c.build);
        c.setUp(fixture);
        const auto before = test::readTree(fixture.folder.path());
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), c.message);
        // Refusals may leave the folders they created, and nothing else.
        std::error_code ignored;
        if (!before.contains("Applications/tesmo")) {
            fs::remove(fixture.root / "tesmo", ignored);
        }
        EXPECT_EQ(test::readTree(fixture.folder.path()), before);
    }
}

TEST(InstallationTransaction, ABundleChangedInTheWorkspaceIsRefusedFirst) {
    InstallRoot fixture;
    fixture.place(mailApp, AppID::dovrelMail, 5);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    test::writeFile(prepared.app / "Contents/Resources/readme.txt", "changed");
    const auto before = test::readTree(fixture.root);
    EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), signatureFailure);
    EXPECT_EQ(test::readTree(fixture.root), before);
}

TEST(InstallationTransaction, AGenuineLegacyCopyIsRetiredAndAForeignOneIsLeftAlone) {
    {
        SCOPED_TRACE("genuine legacy copy");
        InstallRoot fixture;
        fixture.place(lettrovaLegacy, AppID::lettrova, 4);
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 5);
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(fixture.root / lettrovaTarget, prepared.release));
        EXPECT_EQ(test::folderNames(fixture.root), std::vector<std::string>{"tesmo"});
    }
    {
        SCOPED_TRACE("legacy location holding another app");
        InstallRoot fixture;
        const fs::path other = fixture.place(lettrovaLegacy, AppID::launcher, 9);
        const auto before = test::readTree(other);
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 5);
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(fixture.root / lettrovaTarget, prepared.release));
        EXPECT_EQ(test::readTree(other), before);
        EXPECT_EQ(test::folderNames(fixture.root),
                  (std::vector<std::string>{lettrovaLegacy.string(), "tesmo"}));
    }
}

namespace {

// File operations that fail one chosen call, or change the bundle right after it lands at
// the target, and otherwise do the real thing.
class FailingFiles : public FileOperations {
public:
    enum class Kind { copy, move, remove, alterAfterMoveIn };

    FailingFiles(Kind kind, int failAt) : m_kind(kind), m_failAt(failAt) {}

    void copyTree(const fs::path& from, const fs::path& to) const override {
        FileOperations::copyTree(from, to);
        // The copy is complete when it fails, so that its removal is proven too.
        failIf(Kind::copy, from);
    }
    void move(const fs::path& from, const fs::path& to) const override {
        failIf(Kind::move, from);
        FileOperations::move(from, to);
        if (m_kind == Kind::alterAfterMoveIn &&
            from.filename().string().starts_with(".tesmo-stage-")) {
            test::writeFile(to / "Contents/Resources/readme.txt", "altered");
        }
    }
    void removeTree(const fs::path& path) const override {
        failIf(Kind::remove, path);
        FileOperations::removeTree(path);
    }

    // Whether the chosen call was reached.
    bool failed() const { return m_failed; }

private:
    void failIf(Kind kind, const fs::path& path) const {
        if (kind == m_kind && ++m_calls == m_failAt) {
            m_failed = true;
            throw fs::filesystem_error("injected", path, std::make_error_code(std::errc::io_error));
        }
    }

    Kind m_kind;
    int m_failAt;
    mutable int m_calls = 0;
    mutable bool m_failed = false;
};

} // namespace

TEST(InstallationTransaction, ANewCopyAlteredAtTheTargetIsRolledBack) {
    InstallRoot fixture;
    const fs::path target = fixture.place(mailApp, AppID::dovrelMail, 5);
    const auto before = test::readTree(target);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    const FailingFiles files(FailingFiles::Kind::alterAfterMoveIn, 0);
    EXPECT_EQ(outcome([&] { fixture.installer(&files).install(prepared); }), signatureFailure);
    EXPECT_EQ(test::readTree(target), before);
    EXPECT_EQ(test::folderNames(fixture.root), std::vector<std::string>{mailApp.string()});
}

TEST(InstallationTransaction, EachFailingCopyOrMovePutsTheInstalledCopyBack) {
    // The word processor with an installed copy and a legacy copy passes every move: old copy
    // aside, new copy in, legacy copy aside; a failure of any of them (or of the staging copy)
    // must leave the installed copy and the legacy copy as they were.
    struct Case {
        const char* name;
        FailingFiles::Kind kind;
        int failAt;
    };
    const Case cases[] = {
        {"staging copy", FailingFiles::Kind::copy, 1},
        {"old copy aside", FailingFiles::Kind::move, 1},
        {"new copy in", FailingFiles::Kind::move, 2},
        {"legacy copy aside", FailingFiles::Kind::move, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRoot fixture;
        const fs::path target = fixture.place(lettrovaTarget, AppID::lettrova, 5);
        const fs::path legacy = fixture.place(lettrovaLegacy, AppID::lettrova, 4);
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 6);
        const auto before = test::readTree(fixture.root);
        const FailingFiles files(c.kind, c.failAt);
        try {
            fixture.installer(&files).install(prepared);
            ADD_FAILURE() << "the installation succeeded";
        } catch (const fs::filesystem_error& error) {
            EXPECT_STREQ(error.what(),
                         fs::filesystem_error("injected", error.path1(),
                                              std::make_error_code(std::errc::io_error))
                             .what());
        }
        EXPECT_TRUE(files.failed());
        EXPECT_EQ(test::readTree(fixture.root), before);
        EXPECT_TRUE(transientNames(fixture.root).empty());
    }
}

TEST(InstallationTransaction, AFailedMoveBackLeavesTheOldCopyUnderItsPreviousName) {
    // The new copy cannot be moved in, and the move back fails as well.
    struct FailingFromSecondMove : FailingFiles {
        FailingFromSecondMove() : FailingFiles(Kind::move, 0) {}
        void move(const fs::path& from, const fs::path& to) const override {
            if (++moves >= 2) {
                throw fs::filesystem_error("injected", from,
                                           std::make_error_code(std::errc::io_error));
            }
            FileOperations::move(from, to);
        }
        mutable int moves = 0;
    } files;
    InstallRoot fixture;
    const fs::path target = fixture.place(mailApp, AppID::dovrelMail, 5);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    EXPECT_THROW(fixture.installer(&files).install(prepared), fs::filesystem_error);
    EXPECT_EQ(files.moves, 3);
    const std::vector<std::string> previous = transientNames(fixture.root, ".tesmo-previous-");
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_TRUE(previous[0].starts_with(".tesmo-previous-dovrelmail-")) << previous[0];
    EXPECT_EQ(previous[0].size(), std::string(".tesmo-previous-").size() +
                                      AppID(AppID::dovrelMail).rawValue().size() + 1 + 36);
    EXPECT_TRUE(verifies(fixture.root / previous[0], test::testRelease(AppID::dovrelMail, 5)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
    EXPECT_TRUE(transientNames(fixture.root, ".tesmo-stage-").empty());
}

TEST(InstallationTransaction, AFailedRemovalOfTheReplacedCopyStillSucceeds) {
    InstallRoot fixture;
    fixture.place(lettrovaTarget, AppID::lettrova, 5);
    fixture.place(lettrovaLegacy, AppID::lettrova, 4);
    const Prepared& prepared = fixture.prepare(AppID::lettrova, 6);
    // The first removal is the previous copy's, the second the retired legacy copy's.
    for (int failAt : {1, 2}) {
        SCOPED_TRACE(failAt);
        const FailingFiles files(FailingFiles::Kind::remove, failAt);
        if (failAt == 2) {
            fixture.place(lettrovaLegacy, AppID::lettrova, 4);
        }
        EXPECT_EQ(outcome([&] { fixture.installer(&files).install(prepared); }), "");
        EXPECT_TRUE(files.failed());
        EXPECT_TRUE(verifies(fixture.root / lettrovaTarget, prepared.release));
        const std::vector<std::string> left = transientNames(fixture.root);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(
            left[0].starts_with(failAt == 1 ? ".tesmo-previous-lettrova-rell-" : ".tesmo-legacy-"))
            << left[0];
        fs::remove_all(fixture.root / left[0]);
    }
}

namespace {

// Ends the process at one step of the transaction, as a crash or a power cut would.
class KillingFiles : public FileOperations {
public:
    explicit KillingFiles(std::string step) : m_step(std::move(step)) {}
    void checkpoint(std::string_view step) const override {
        if (step == m_step) {
            ::raise(SIGKILL);
        }
    }

private:
    std::string m_step;
};

} // namespace

TEST(InstallationTransaction, AProcessKilledAtAnyStepLeavesAWholeOldOrNewCopy) {
    // What the install root holds after a kill at each step: the old copy at the target, the
    // new one, or the old one waiting under its ".tesmo-previous-" name.
    struct Case {
        const char* step;
        const char* expected;
    };
    const Case cases[] = {
        {"staged", "old"},         {"moved aside", "previous"}, {"moved in", "new"},
        {"retired legacy", "new"}, {"removed previous", "new"}, {"removed legacy", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        InstallRoot fixture;
        const fs::path target = fixture.place(lettrovaTarget, AppID::lettrova, 5);
        fixture.place(lettrovaLegacy, AppID::lettrova, 4);
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 6);
        const KillingFiles files(c.step);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                fixture.installer(&files).install(prepared);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the step was never reached";

        const Release oldRelease = test::testRelease(AppID::lettrova, 5);
        std::string found = "nothing whole";
        if (verifies(target, prepared.release)) {
            found = "new";
        } else if (verifies(target, oldRelease)) {
            found = "old";
        } else if (!fs::exists(fs::symlink_status(target))) {
            for (const std::string& name : transientNames(fixture.root, ".tesmo-previous-")) {
                if (verifies(fixture.root / name, oldRelease)) {
                    found = "previous";
                }
            }
        }
        EXPECT_EQ(found, c.expected);
    }
}

} // namespace tesmo
