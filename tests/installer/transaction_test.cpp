/*
 * Runs installations, recoveries and removals of signed test bundles in temporary roots and judges
 * them by the error message and by what is left on disk. InstallRoot holds the root and the
 * prepared releases, and builds an Installer on a chosen FileOperations. Subclasses of that type
 * reach into the running transaction: they fail one call, alter the new copy, kill the process at
 * a checkpoint or record the calls. Their counters and expected lists follow the transaction's
 * order, which is copy, sync, rename or exchange, check, then removal, so a change of that order
 * must be carried through here.
 */
#include "bundle_fixture.h"
#include "deep_property_list.h"
#include "file_tree.h"
#include "helper_bundle.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/sha256.h"
#include "release_fixture.h"
#include "temporary_directory.h"
#include "test_localizer.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// These are compared whole, so a reworded refusal in the installer fails the tests. The downgrade
// sentence is also the key under which the German text is looked up.
constexpr std::string_view downgrade = "A newer build is installed. Downgrades are blocked.";
constexpr std::string_view unrelated = "An unrelated app occupies the install location.";
constexpr std::string_view notAFolder = "The app folder is not a regular directory.";
constexpr std::string_view signatureFailure = "App signature rejected. Installed app was kept.";
constexpr std::string_view identityFailure =
    "App identity/version differs from its signed release.";

// The LauncherError message that body fails with, or "" when it succeeds.
std::string outcome(const std::function<void()>& body) {
    // Only a LauncherError becomes text. Other exceptions, such as the injected filesystem_error,
    // pass through, which is why the test of failing steps has its own try block.
    try {
        body();
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

bool verifies(const fs::path& bundle, const Release& release) {
    // The reason for a refusal is dropped here: a missing bundle, an altered one and one of
    // another build all give false.
    return outcome([&] { verifyApp(bundle, release, test::testIdentity().certificateHash); })
        .empty();
}

// Entries of root but its lock file.
std::vector<std::string> rootNames(const fs::path& root) {
    std::vector<std::string> names = test::folderNames(root);
    std::erase(names, std::string(rootLockName));
    return names;
}

// Entries of root whose names begin with prefix, its lock file left out.
std::vector<std::string> transientNames(const fs::path& root, std::string_view prefix = ".tesmo-") {
    std::vector<std::string> names;
    for (const std::string& name : rootNames(root)) {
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
        // This folder lies beside root and not in it, so nothing written there shows up in the
        // listings of root.
        options.temporary = folder / "tmp";
        fs::create_directories(options.temporary);
        fs::create_directories(root);
        // A root that was used before: its lock file is there, so that a transaction that
        // is refused leaves the root as it found it.
        const RootLock used(root, std::chrono::milliseconds(0));
    }
    ~InstallRoot() {
        // The destructor body runs before the members go, so the temporary folder still exists
        // while the records are discarded.
        for (const Prepared& record : prepared) {
            record.discard();
        }
    }

    // The options are copied, with just the file operations swapped. They are passed as a pointer,
    // so the object behind it has to outlive the Installer.
    Installer installer(const FileOperations* files = &FileOperations::system()) const {
        InstallerOptions withFiles = options;
        withFiles.files = files;
        return Installer(root, withFiles);
    }

    // A prepared release of app with this build, from an archive made by the maker's tool.
    const Prepared& prepare(AppID app, std::int64_t build) {
        const test::PackagedRelease packaged =
            test::packageRelease(folder.path(), test::testRelease(app, build));
        // Preparation runs on the system file operations, whatever double a test uses later, so
        // the calls that a double counts or records belong to the transaction alone. The returned
        // reference points into a vector and is good until the next prepare on the same fixture.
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

    // root is built from folder, so folder has to be declared first. That order also makes it the
    // last member destroyed.
    test::TemporaryDirectory folder;
    fs::path root = folder / "Applications";
    InstallerOptions options;
    std::vector<Prepared> prepared;
};

// The mail app sits directly in the root and covers the plain path. Lettrova has its target in a
// subfolder and a legacy copy in the root, so the tests that have to pass the legacy steps, or
// sync two folders, use it.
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
    // Build 5 goes into an empty root, 6 replaces 5, and 6 replaces 6: an equal build is not a
    // downgrade.
    const Step steps[] = {{"first installation", 5}, {"update", 6}, {"same build again", 6}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const Prepared& prepared = fixture.prepare(AppID::dovrelMail, step.build);
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(target, prepared.release));
        EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{mailApp.string()});
        // The workspace is the caller's: the transaction copies or links out of it, never
        // moves.
        EXPECT_TRUE(verifies(prepared.app, prepared.release));
    }
}

TEST(InstallationTransaction, AnInstalledCopyWithoutANumericBuildCountsAsBuildZero) {
    InstallRoot fixture;
    const fs::path target = fixture.root / mailApp;
    PropertyDictionary info = test::infoFor(test::testRelease(AppID::dovrelMail, 3));
    info["TesmoBuild"] = std::string("three");
    test::makeBundle(target, info);
    // Equal builds are no downgrade, so a release of build 0 is the lowest that a copy counted as
    // build zero still lets through.
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 0);
    EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
    EXPECT_TRUE(verifies(target, prepared.release));
}

TEST(InstallationTransaction, AClaimedBuildHoldsBackAReleaseOnlyWhenItsCopyVerifies) {
    struct Case {
        const char* name;
        // Makes the installed copy that claims build 9.
        std::function<void(const fs::path&)> copy;
        std::string_view message;
        bool damaged;
    };
    const Case cases[] = {
        {"a genuine copy", [](const fs::path&) {}, downgrade, false},
        {"an Info.plist edited after signing",
         [](const fs::path& bundle) {
             // The file now claims 999 while the signature was made for build 9. The claim is
             // above the release of build 5, so it would block the release if it were believed.
             test::writeInfoPlist(bundle, test::infoFor(test::testRelease(AppID::dovrelMail, 999)));
         },
         "", true},
        {"a planted unsigned copy",
         [](const fs::path& bundle) {
             fs::remove_all(bundle);
             test::makeBundle(bundle, test::infoFor(test::testRelease(AppID::dovrelMail, 999)));
         },
         "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRoot fixture;
        const fs::path copy = fixture.place(mailApp, AppID::dovrelMail, 9);
        c.copy(copy);
        const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 5);
        const Installer installer = fixture.installer();
        const std::optional<Installed> installed = installer.installed(AppID::dovrelMail);
        ASSERT_TRUE(installed.has_value());
        // The genuine copy is build 9 and the release build 5, yet it is not reported as damaged:
        // a difference in build is not damage.
        EXPECT_EQ(installer.damage(*installed, prepared.release).has_value(), c.damaged);

        // A damaged copy goes to the trash as it is before its replacement; a genuine one stays.
        const Trash trash(fixture.folder / "Trash");
        EXPECT_EQ(installer.moveDamagedToTrash(prepared.release, &trash,
                                               std::chrono::system_clock::now()),
                  c.damaged);
        EXPECT_EQ(fs::exists(fixture.folder / "Trash" / "files" / mailApp), c.damaged);
        // The genuine copy is still in place, and 5 is below 9, so the release is refused. The
        // damaged ones are gone by now, so build 5 goes into an empty location whatever they
        // claimed.
        EXPECT_EQ(outcome([&] { installer.install(prepared); }), c.message);
        EXPECT_EQ(installer.installed(AppID::dovrelMail)->build, c.damaged ? 5 : 9);
    }
    // Without a trash a damaged copy is not replaced: it is never deleted.
    InstallRoot fixture;
    const fs::path copy = fixture.place(mailApp, AppID::dovrelMail, 9);
    test::writeInfoPlist(copy, test::infoFor(test::testRelease(AppID::dovrelMail, 999)));
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 5);
    // A null trash makes the move fail with a LauncherError, and the 999 read afterwards shows
    // that the copy stayed where it was.
    EXPECT_EQ(outcome([&] {
                  fixture.installer().moveDamagedToTrash(prepared.release, nullptr,
                                                         std::chrono::system_clock::now());
              }),
              "Dovrel Mail could not be moved to the Trash.");
    EXPECT_EQ(fixture.installer().installed(AppID::dovrelMail)->build, 999);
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
             // Release 8 is above the installed 7 and below the legacy 9. Passing the check
             // against one copy is not enough: the higher build decides.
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
             // The list is given the mail app's own bundle value, so a foreign identity is not
             // what gets it refused. A parser that recursed once for each level could run out of
             // stack here.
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
             // Build 4 is genuine and below the release's 5, so a check that followed the link
             // would let it be replaced. It is refused for being a link.
             const fs::path genuine = f.place("elsewhere/Dovrel Mail.app", AppID::dovrelMail, 4);
             fs::create_symlink(genuine, f.root / mailApp);
         },
         unrelated},
        {"a plain file named tesmo", AppID::lettrova, 5,
         [](InstallRoot& f) { test::writeFile(f.root / "tesmo", ""); }, notAFolder},
        {"a link named tesmo to a folder", AppID::lettrova, 5,
         [](InstallRoot& f) {
             // The linked folder is real and usable, so following the link would put the app
             // outside the root.
             fs::create_directories(f.folder / "real");
             fs::create_directory_symlink(f.folder / "real", f.root / "tesmo");
         },
         notAFolder},
        {"a legacy copy altered after signing", AppID::lettrova, 5,
         [](InstallRoot& f) {
             // Build 4 is no downgrade, so the signature is what decides. A legacy copy that names
             // the right app and does not verify stops the installation, unlike one that belongs
             // to another app, which is passed over.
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
        // The tree is taken from the outer folder, so the targets of links and the prepared
        // workspace beside the root have to stay unchanged too.
        const auto before = test::readTree(fixture.folder.path());
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), c.message);
        // Not even an empty app folder is left.
        EXPECT_EQ(test::readTree(fixture.folder.path()), before);
    }
}

TEST(InstallationTransaction, ARefusalReachesTheCallerInTheInstalledLanguage) {
    InstallRoot fixture;
    fixture.place(mailApp, AppID::dovrelMail, 6);
    const Prepared& older = fixture.prepare(AppID::dovrelMail, 5);
    {
        // The table is in force while this object lives. The same refusal after the block comes
        // out in English again, so the text is looked up at the time of the refusal and not kept
        // with the prepared release.
        const test::TestLocalizer german(
            {{{"Install", std::string(downgrade)},
              "Ein neuerer Build ist installiert. Downgrades sind gesperrt."}});
        EXPECT_EQ(outcome([&] { fixture.installer().install(older); }),
                  "Ein neuerer Build ist installiert. Downgrades sind gesperrt.");
    }
    EXPECT_EQ(outcome([&] { fixture.installer().install(older); }), downgrade);
    EXPECT_TRUE(verifies(fixture.root / mailApp, test::testRelease(AppID::dovrelMail, 6)));
}

TEST(InstallationTransaction, ABundleChangedInTheWorkspaceIsRefusedFirst) {
    InstallRoot fixture;
    fixture.place(mailApp, AppID::dovrelMail, 5);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    // The change comes after preparation, so install has to check the workspace bundle itself and
    // cannot go by the prepared record. With build 5 installed and 6 offered, nothing else stands
    // in the way.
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
        // rootNames lists the top level alone, so this one name shows both that the legacy copy is
        // gone and that no transient name is left.
        EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{"tesmo"});
    }
    {
        SCOPED_TRACE("legacy location holding another app");
        InstallRoot fixture;
        // Build 9 would count as a downgrade for release 5 if this were a Lettrova copy. As it
        // belongs to another app, its build is ignored and its files are not touched.
        const fs::path other = fixture.place(lettrovaLegacy, AppID::launcher, 9);
        const auto before = test::readTree(other);
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 5);
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(fixture.root / lettrovaTarget, prepared.release));
        EXPECT_EQ(test::readTree(other), before);
        EXPECT_EQ(rootNames(fixture.root),
                  (std::vector<std::string>{lettrovaLegacy.string(), "tesmo"}));
    }
}

TEST(InstallationTransaction, TheStagingCopyPassesOnOnlyTheDigestsItCanVouchFor) {
    InstallRoot fixture;
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    ASSERT_TRUE(prepared.digests);
    DigestRecord& record = *prepared.digests;
    const auto filesBelow = [](const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    };
    const auto noted = [&](const fs::path& file) {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0);
        // The lookup goes by the file's status and not its path, so a hard link is found under its
        // second name as well.
        return record.find(status);
    };
    // Preparation noted every file it extracted.
    for (const fs::path& file : filesBelow(prepared.app)) {
        EXPECT_EQ(noted(file), sha256File(file)) << file;
    }

    // Unchanged files are shared with the copy, with their digests; a source rewritten since
    // it was noted (same size, so only its times tell) is copied, and left for the check to
    // read.
    const fs::path changed = prepared.app / "Contents/Resources/readme.txt";
    std::string text = test::readFile(changed);
    text[0] = text[0] == 'x' ? 'y' : 'x';
    test::writeFile(changed, text);
    const fs::path copy = fixture.folder / "copy";
    FileOperations::system().copyTree(prepared.app, copy, &record);
    const auto inode = [](const fs::path& file) {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0);
        return status.st_ino;
    };
    for (const fs::path& file : filesBelow(copy)) {
        SCOPED_TRACE(file);
        // Equal inode numbers mean a hard link, as both trees are in one temporary folder. The
        // relative path leads from a file in the copy back to its source.
        const bool shared = inode(file) == inode(prepared.app / fs::relative(file, copy));
        if (file.filename() == changed.filename()) {
            // The old digest here would vouch for bytes that are no longer in the file.
            EXPECT_EQ(noted(file), std::nullopt);
            EXPECT_FALSE(shared);
        } else {
            EXPECT_EQ(noted(file), sha256File(file));
            EXPECT_TRUE(shared);
        }
    }
}

namespace {

// File operations that fail one chosen call, or change the bundle right after it lands at
// the target, and otherwise do the real thing.
class FailingFiles : public FileOperations {
public:
    // The first five name calls that can fail. alterAfterMoveIn is never passed to failIf, so no
    // call fails with it and failAt has no effect.
    enum class Kind { copy, move, exchange, syncFolder, remove, alterAfterMoveIn };

    FailingFiles(Kind kind, int failAt) : m_kind(kind), m_failAt(failAt) {}

    void copyTree(const fs::path& from, const fs::path& to, DigestRecord* record) const override {
        FileOperations::copyTree(from, to, record);
        // The copy is complete when it fails, so that its removal is proven too.
        failIf(Kind::copy, from);
    }
    void move(const fs::path& from, const fs::path& to) const override {
        // The failure comes before the real rename, so nothing has moved when the caller sees it.
        // The same holds for exchange, syncFolder and removeTree.
        failIf(Kind::move, from);
        FileOperations::move(from, to);
        alterIfMovedIn(from, to);
    }
    void exchange(const fs::path& first, const fs::path& second) const override {
        failIf(Kind::exchange, first);
        FileOperations::exchange(first, second);
        alterIfMovedIn(first, second);
    }
    void syncFolder(const fs::path& path) const override {
        failIf(Kind::syncFolder, path);
        FileOperations::syncFolder(path);
    }
    void removeTree(const fs::path& path) const override {
        failIf(Kind::remove, path);
        FileOperations::removeTree(path);
    }

    // Whether the chosen call was reached.
    bool failed() const { return m_failed; }

private:
    void failIf(Kind kind, const fs::path& path) const {
        // Calls of other kinds are not counted, and the count has to equal m_failAt, so the
        // failure happens once. With move and 2, the first move passes, the second throws, and the
        // moves of the rollback, from the third on, do the real work.
        if (kind == m_kind && ++m_calls == m_failAt) {
            m_failed = true;
            throw fs::filesystem_error("injected", path, std::make_error_code(std::errc::io_error));
        }
    }
    // The new copy reaches the target by a move (first installation) or an exchange.
    void alterIfMovedIn(const fs::path& from, const fs::path& to) const {
        // A move to a stage or previous name does not match, so the change waits until the copy
        // stands at the mail app's name. m_altered keeps it to one time: the exchange back names
        // the same target, and would otherwise alter the restored copy as well.
        if (m_kind == Kind::alterAfterMoveIn && to.filename() == mailApp.filename() && !m_altered) {
            m_altered = true;
            // The same size, rewritten in place: only the file's times tell the change.
            const fs::path file = to / "Contents/Resources/readme.txt";
            std::string text = test::readFile(file);
            text[0] = text[0] == 'x' ? 'y' : 'x';
            test::writeFile(file, text);
        }
        (void)from;
    }

    Kind m_kind;
    int m_failAt;
    mutable int m_calls = 0;
    mutable bool m_failed = false;
    mutable bool m_altered = false;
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
    EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{mailApp.string()});
}

TEST(InstallationTransaction, EachFailingCopyMoveOrSyncPutsTheInstalledCopyBack) {
    // The word processor with an installed copy and a legacy copy passes every step: the new
    // copy staged and named, exchanged with the old one, the folders synced, the legacy copy
    // aside; a failure of any of them must leave the installed copy and the legacy copy as
    // they were.
    struct Case {
        const char* name;
        FailingFiles::Kind kind;
        int failAt;
    };
    // failAt counts within one kind: move 1 gives the staged copy its previous name, and move 2
    // sets the legacy copy aside, though an exchange lies between them.
    const Case cases[] = {
        {"staging copy", FailingFiles::Kind::copy, 1},
        {"new copy under the previous name", FailingFiles::Kind::move, 1},
        {"exchange", FailingFiles::Kind::exchange, 1},
        {"folder sync after the exchange", FailingFiles::Kind::syncFolder, 1},
        {"legacy copy aside", FailingFiles::Kind::move, 2},
        {"folder sync after the legacy copy", FailingFiles::Kind::syncFolder, 2},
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
            // The injected error has to reach the caller itself, not one raised by the rollback.
            // Its path is taken from the caught error because transient names differ from run to
            // run.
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

TEST(InstallationTransaction, AFailedExchangeBackLeavesTheOldCopyUnderItsPreviousName) {
    // The new copy fails its check at the target, and the exchange back fails as well.
    struct FailingSecondExchange : FailingFiles {
        FailingSecondExchange() : FailingFiles(Kind::alterAfterMoveIn, 0) {}
        void exchange(const fs::path& first, const fs::path& second) const override {
            // The first exchange brings the new copy in, where the base class alters it. The
            // second is the way back and throws before it does anything, so the old copy stays
            // under its previous name.
            if (++exchanges >= 2) {
                throw fs::filesystem_error("injected", first,
                                           std::make_error_code(std::errc::io_error));
            }
            FailingFiles::exchange(first, second);
        }
        mutable int exchanges = 0;
    } files;
    InstallRoot fixture;
    const fs::path target = fixture.place(mailApp, AppID::dovrelMail, 5);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    // The message is that of the failed check: the injected error of the exchange back does not
    // take its place.
    EXPECT_EQ(outcome([&] { fixture.installer(&files).install(prepared); }), signatureFailure);
    EXPECT_EQ(files.exchanges, 2);
    const std::vector<std::string> previous = transientNames(fixture.root, ".tesmo-previous-");
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_TRUE(previous[0].starts_with(".tesmo-previous-dovrelmail-")) << previous[0];
    // The name is the prefix, the app's raw value, a hyphen and 36 characters, the length of a
    // UUID in text: with dovrelmail that is 16 + 10 + 1 + 36 = 63.
    EXPECT_EQ(previous[0].size(), std::string(".tesmo-previous-").size() +
                                      AppID(AppID::dovrelMail).rawValue().size() + 1 + 36);
    EXPECT_TRUE(verifies(fixture.root / previous[0], test::testRelease(AppID::dovrelMail, 5)));
    // The install location is never empty: it holds the altered new copy.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(target)));
    EXPECT_TRUE(transientNames(fixture.root, ".tesmo-stage-").empty());

    // Recovery keeps the old copy while the install location holds nothing that verifies;
    // removing the app finds it under the name the transaction gave it and takes it along.
    EXPECT_NE(outcome([&] { fixture.installer().recover(); }), "");
    EXPECT_EQ(transientNames(fixture.root), previous);
    const Trash trash(fixture.folder / "Trash");
    fixture.installer().moveToTrash(AppID::dovrelMail, trash, std::chrono::system_clock::now());
    EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{});
    // Two entries: the altered build 6 from the install location and the build 5 kept under its
    // previous name.
    EXPECT_EQ(test::folderNames(fixture.folder / "Trash" / "files").size(), 2u);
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
        // The first round retired its legacy copy, so the second needs a new one to reach a second
        // removal. Its target already holds build 6, which the same release may replace.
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
        // SIGKILL cannot be caught, so no destructor, catch block or rollback runs, and the disk
        // stays as the step left it.
        if (step == m_step) {
            ::raise(SIGKILL);
        }
    }

private:
    std::string m_step;
};

// Installs prepared in a child process that is killed at step; whether it was.
bool killedAt(const InstallRoot& fixture, const Prepared& prepared, const std::string& step) {
    const KillingFiles files(step);
    const pid_t child = ::fork();
    if (child == 0) {
        try {
            // A child that gets past this, because the step never came or an error was thrown,
            // leaves through _exit with 1. Returning instead would run the rest of the test twice,
            // and the copy of the fixture would discard the releases the parent still uses.
            fixture.installer(&files).install(prepared);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    // child > 0 comes first because waitpid with -1 would wait for some other child. An exit with
    // 1 is not a signal, so a step that was not reached gives false.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace

TEST(InstallationTransaction, AProcessKilledAtAnyStepIsRecoveredToOneWholeCopy) {
    // Right after the kill the install location is never empty when a copy was there, and
    // recovery leaves the old copy or the new one there, verified, with no transient name.
    struct Case {
        const char* step;
        bool firstInstallation;
        const char* expected;
        bool leftSomething;
    };
    // The exchange is the turning point: cut before it, recovery keeps build 5, and from it on
    // build 6. A first installation has no old copy, so a cut before the move in leaves nothing.
    // Only the last step of each kind has no transient name left to report.
    const Case cases[] = {
        {"staged", false, "old", true},          {"synced", false, "old", true},
        {"named previous", false, "old", true},  {"exchanged", false, "new", true},
        {"retired legacy", false, "new", true},  {"removed previous", false, "new", true},
        {"removed legacy", false, "new", false}, {"staged", true, "nothing", true},
        {"synced", true, "nothing", true},       {"moved in", true, "new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + (c.firstInstallation ? ", first installation" : ""));
        InstallRoot fixture;
        const fs::path target = fixture.root / lettrovaTarget;
        if (!c.firstInstallation) {
            fixture.place(lettrovaTarget, AppID::lettrova, 5);
            fixture.place(lettrovaLegacy, AppID::lettrova, 4);
        }
        const Prepared& prepared = fixture.prepare(AppID::lettrova, 6);
        ASSERT_TRUE(killedAt(fixture, prepared, c.step)) << "the step was never reached";
        if (!c.firstInstallation) {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(target)));
        }

        std::vector<std::string> actions;
        fixture.installer().recover([&](const std::string& line) { actions.push_back(line); });
        const Release oldRelease = test::testRelease(AppID::lettrova, 5);
        std::string found = "nothing";
        // The new release is tried first, then the old. Something that is there but matches
        // neither becomes a word that no case expects, so a half-written copy fails the
        // comparison.
        if (verifies(target, prepared.release)) {
            found = "new";
        } else if (verifies(target, oldRelease)) {
            found = "old";
        } else if (fs::exists(fs::symlink_status(target))) {
            found = "something broken";
        }
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(transientNames(fixture.root), std::vector<std::string>{});
        // recover calls back with a line for what it did, so lines are due just where the cut left
        // something to clear up.
        EXPECT_EQ(!actions.empty(), c.leftSomething);

        // A second recovery finds nothing, and the next installation goes through.
        actions.clear();
        fixture.installer().recover([&](const std::string& line) { actions.push_back(line); });
        EXPECT_EQ(actions, std::vector<std::string>{});
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(target, prepared.release));
        EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{"tesmo"});
    }
}

TEST(InstallationTransaction, RecoveryMovesNothingIntoAnInstallLocationThatWasEmptied) {
    // An update cut short after the exchange leaves the replaced copy aside; the user then
    // deletes the app. A planted copy under a replaced copy's name, one whose signature does
    // not verify, stands for the same name in the hands of another program.
    struct Case {
        const char* name;
        bool planted;
    };
    const Case cases[] = {{"the user deleted the app after a cut", false},
                          {"a planted copy that does not verify", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallRoot fixture;
        const fs::path target = fixture.root / mailApp;
        const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
        if (c.planted) {
            // The name has the form the transaction gives, with the app's raw value and a
            // 36-character identifier, and it claims build 7, above the release. Just the altered
            // file below gives it away.
            const fs::path copy =
                fixture.place(".tesmo-previous-dovrelmail-0A1B2C3D-0000-4000-8000-000000000001",
                              AppID::dovrelMail, 7);
            test::writeFile(copy / "Contents/Resources/readme.txt", "altered");
        } else {
            fixture.place(mailApp, AppID::dovrelMail, 5);
            ASSERT_TRUE(killedAt(fixture, prepared, "exchanged")) << "the step was never reached";
            // The kill left build 6 at the target and build 5 under the previous name, so this
            // leaves the replaced copy as the single one.
            fs::remove_all(target);
        }
        const std::vector<std::string> left = transientNames(fixture.root, ".tesmo-previous-");
        ASSERT_EQ(left.size(), 1u);

        std::vector<std::string> actions;
        ::testing::internal::CaptureStderr();
        // An empty install location is no failure here, unlike the altered copy at the target in
        // the test of the failed exchange back, where recover throws.
        EXPECT_EQ(outcome([&] {
                      fixture.installer().recover(
                          [&](const std::string& line) { actions.push_back(line); });
                  }),
                  "");
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(fs::symlink_status(target)));
        EXPECT_EQ(actions, std::vector<std::string>{});
        EXPECT_EQ(transientNames(fixture.root), left) << "the copy is kept, not deleted";
        EXPECT_NE(log.find("kept " + (fixture.root / left[0]).string() + ": " + target.string() +
                           " was emptied after an installation was cut short"),
                  std::string::npos)
            << log;

        // Installing the app again is the user's choice; the kept copy goes once the new
        // one verifies in place.
        EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
        EXPECT_TRUE(verifies(target, prepared.release));
        fixture.installer().recover();
        EXPECT_EQ(rootNames(fixture.root), std::vector<std::string>{mailApp.string()});
    }
}

namespace {

// File operations that note each call, with paths relative to the install root.
class RecordingFiles : public FileOperations {
public:
    explicit RecordingFiles(fs::path root) : m_root(std::move(root)) {}

    void copyTree(const fs::path& from, const fs::path& to, DigestRecord* record) const override {
        // The real call comes first, here and in the other overrides, so a call that throws is not
        // recorded.
        FileOperations::copyTree(from, to, record);
        note("copy", to);
    }
    void move(const fs::path& from, const fs::path& to) const override {
        FileOperations::move(from, to);
        note("move", from, to);
    }
    void exchange(const fs::path& first, const fs::path& second) const override {
        FileOperations::exchange(first, second);
        note("exchange", first, second);
    }
    void syncTree(const fs::path& path) const override {
        FileOperations::syncTree(path);
        note("syncTree", path);
    }
    void syncFolder(const fs::path& path) const override {
        FileOperations::syncFolder(path);
        note("syncFolder", path);
    }
    void removeTree(const fs::path& path) const override {
        FileOperations::removeTree(path);
        note("remove", path);
    }

    // The calls, each as its name and its paths, with transient names cut to their role.
    mutable std::vector<std::string> calls;

private:
    void note(const std::string& call, const fs::path& first, const fs::path& second = {}) const {
        std::string line = call + " " + name(first);
        if (!second.empty()) {
            line += " " + name(second);
        }
        calls.push_back(line);
    }
    std::string name(const fs::path& path) const {
        // The path is worked out from the text alone, so it also serves for paths that have just
        // been moved or removed. The root itself comes out as a dot, which gives "syncFolder .".
        std::string relative = path.lexically_relative(m_root).generic_string();
        for (const char* role : {".tesmo-stage-", ".tesmo-previous-", ".tesmo-legacy-"}) {
            // The rest of a transient name differs from run to run, so a star takes its place and
            // the lists can be compared as fixed text.
            if (relative.starts_with(role)) {
                return std::string(role) + "*";
            }
        }
        return relative;
    }
    fs::path m_root;
};

} // namespace

TEST(InstallationTransaction, TheNewCopyIsOnDiskBeforeTheExchangeAndEveryRenameBeforeARemoval) {
    InstallRoot fixture;
    fixture.place(lettrovaTarget, AppID::lettrova, 5);
    fixture.place(lettrovaLegacy, AppID::lettrova, 4);
    const Prepared& prepared = fixture.prepare(AppID::lettrova, 6);
    const RecordingFiles files(fixture.root);
    EXPECT_EQ(outcome([&] { fixture.installer(&files).install(prepared); }), "");
    // The data is synced before the exchange, so a power cut cannot leave the install location
    // naming files that were not written out. The exchange changes entries in tesmo and in the
    // root, hence two folder syncs. The legacy copy is set aside after that, and both removals
    // wait until the last rename is synced, so an old copy exists on disk until the new one is in
    // place for good.
    const std::vector<std::string> expected = {
        "copy .tesmo-stage-*",
        "syncTree .tesmo-stage-*",
        "move .tesmo-stage-* .tesmo-previous-*",
        "exchange .tesmo-previous-* tesmo/Lettrova.app",
        "syncFolder tesmo",
        "syncFolder .",
        "move Lettrova Rell.app .tesmo-legacy-*",
        "syncFolder .",
        "remove .tesmo-previous-*",
        "remove .tesmo-legacy-*",
    };
    EXPECT_EQ(files.calls, expected);

    // A first installation: one no-replace rename, then both folders synced.
    InstallRoot first;
    const Prepared& fresh = first.prepare(AppID::dovrelMail, 6);
    const RecordingFiles firstFiles(first.root);
    EXPECT_EQ(outcome([&] { first.installer(&firstFiles).install(fresh); }), "");
    // The staged copy and the target share one folder, so a single folder sync covers the rename.
    // With no old copy there is no previous name, no exchange and no removal.
    EXPECT_EQ(firstFiles.calls,
              (std::vector<std::string>{"copy .tesmo-stage-*", "syncTree .tesmo-stage-*",
                                        "move .tesmo-stage-* Dovrel Mail.app", "syncFolder ."}));
}

TEST(InstallationTransaction, ASecondTransactionOnTheSameRootWaitsThenGivesUpMovingNothing) {
    InstallRoot fixture;
    const fs::path target = fixture.place(mailApp, AppID::dovrelMail, 5);
    const Prepared& prepared = fixture.prepare(AppID::dovrelMail, 6);
    const auto before = test::readTree(fixture.root);
    {
        // Another process holds the root's lock meanwhile.
        const pid_t holder = ::fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            try {
                const RootLock held(fixture.root, std::chrono::milliseconds(0));
                ::pause();
            } catch (...) {
            }
            ::_exit(1);
        }
        // Until the holder has the lock, our own attempt would still succeed.
        const fs::path lockFile = fixture.root / rootLockName;
        // Up to 500 tries, 10 ms apart, give the holder about 5 seconds. A try that gets the lock
        // lets it go with the close and goes round again.
        for (int i = 0; i < 500; ++i) {
            const int file = ::open(lockFile.c_str(), O_RDONLY);
            const bool held = file >= 0 && ::flock(file, LOCK_EX | LOCK_NB) != 0;
            ::close(file);
            if (held) {
                break;
            }
            ::usleep(10'000);
        }
        InstallerOptions options = fixture.options;
        options.lockWait = std::chrono::milliseconds(200);
        const Installer waiting(fixture.root, options);
        EXPECT_EQ(outcome([&] { waiting.install(prepared); }),
                  "Another installation is in progress. Installed app was kept.");
        // recover takes the lock as well, so neither call touches the root while another process
        // works in it.
        EXPECT_EQ(outcome([&] { waiting.recover(); }),
                  "Another installation is in progress. Installed app was kept.");
        EXPECT_EQ(test::readTree(fixture.root), before);
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    }
    // The lock goes with the process that held it.
    EXPECT_EQ(outcome([&] { fixture.installer().install(prepared); }), "");
    EXPECT_TRUE(verifies(target, prepared.release));
}

} // namespace tesmo
