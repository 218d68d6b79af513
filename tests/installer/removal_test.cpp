/*
 * Moves installed apps to a trash folder with the installer, and checks which copies leave, what
 * the trash records and which sentence is reported when a move is refused or fails. The fixture
 * keeps the applications folder, the trash and the app data under one temporary folder; install()
 * places bundles there and moveToTrash takes them away. Later checks read the disk directly or ask
 * installed(), so they show that both agree. The last test also runs recover() after a removal,
 * because that step could bring an older copy back.
 */
#include "bundle_fixture.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/launcher_error.h"
#include "temporary_directory.h"
#include "test_localizer.h"

#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

namespace {

class RemovalTest : public ::testing::Test {
protected:
    fs::path root() const { return m_folder / "Applications"; }
    fs::path trashFolder() const { return m_folder / "data/Trash"; }

    // The location is the caller's choice and need not fit the app, which lets a test put one
    // app's bundle under another's name. The bundle counts as installed but is not one that
    // verifies; makeSignedApp is used where that matters.
    fs::path install(AppID app, const fs::path& relative) const {
        const fs::path bundle = root() / relative;
        test::makeBundle(bundle, test::infoFor(test::testRelease(app)));
        return bundle;
    }

    // Catches LauncherError alone. Another exception leaves the function and fails the test
    // instead of being compared as a message.
    static std::string message(const std::function<void()>& action) {
        try {
            action();
        } catch (const LauncherError& error) {
            return error.message();
        }
        return "no error";
    }

    test::TemporaryDirectory m_folder;
    // Static because it runs while the members are being initialised. The short lock wait keeps
    // the test of a busy root from waiting long.
    static InstallerOptions options() {
        InstallerOptions result;
        result.trust.certificate = test::testIdentity().certificateHash;
        result.lockWait = std::chrono::milliseconds(100);
        return result;
    }

    Installer m_installer{m_folder / "Applications", options()};
    Trash m_trash{m_folder / "data/Trash"};
    // Read once, so that the time given to moveToTrash is the same one from which the expected
    // trash record is built.
    std::chrono::system_clock::time_point m_now = std::chrono::system_clock::now();
};

} // namespace

TEST_F(RemovalTest, MovesTheCopyIntoTheTrashAndLeavesTheMailDataAlone) {
    const fs::path bundle = install(AppID::dovrelMail, "Dovrel Mail.app");
    fs::create_directories(m_folder / "data/Dovrel Mail");
    writeFile(m_folder / "data/Dovrel Mail/mail.sqlite", "mail");

    EXPECT_EQ(m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now),
              std::vector<fs::path>{bundle});

    EXPECT_FALSE(fs::exists(bundle));
    EXPECT_EQ(m_installer.installed(AppID::dovrelMail), std::nullopt);
    EXPECT_TRUE(fs::exists(trashFolder() / "files/Dovrel Mail.app/Contents/Info.plist"));
    // The record has to name the place the bundle came from and the time passed in.
    EXPECT_EQ(readFile(trashFolder() / "info/Dovrel Mail.app.trashinfo"), trashInfo(bundle, m_now));
    EXPECT_EQ(readFile(m_folder / "data/Dovrel Mail/mail.sqlite"), "mail");
}

// Both copies go in one call, and the result lists their old paths with the current location
// first.
TEST_F(RemovalTest, MovesTheWordProcessorFromBothOfItsLocations) {
    const fs::path current = install(AppID::lettrova, "tesmo/Lettrova.app");
    const fs::path legacy = install(AppID::lettrova, "Lettrova Rell.app");
    // Another app's copy stays where it is.
    const fs::path mail = install(AppID::dovrelMail, "Dovrel Mail.app");

    EXPECT_EQ(m_installer.moveToTrash(AppID::lettrova, m_trash, m_now),
              (std::vector<fs::path>{current, legacy}));

    EXPECT_FALSE(fs::exists(current));
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_TRUE(fs::exists(trashFolder() / "files/Lettrova.app"));
    EXPECT_TRUE(fs::exists(trashFolder() / "files/Lettrova Rell.app"));
    EXPECT_TRUE(fs::exists(mail));
}

TEST_F(RemovalTest, ACopyThatCannotFollowTheOthersIsNamedAndStays) {
    const fs::path current = install(AppID::lettrova, "tesmo/Lettrova.app");
    const fs::path legacy = install(AppID::lettrova, "Lettrova Rell.app");
    // Every name that the trash could give the second copy is taken.
    fs::create_directories(trashFolder() / "info");
    // A name counts as taken once its info file exists. The loop occupies the plain name and then
    // the numbered ones from "Lettrova Rell 2.app" to "Lettrova Rell 10000.app". The first copy is
    // called "Lettrova.app", so it still finds a free name and the failure falls on the second.
    for (int attempt = 1; attempt <= 10000; ++attempt) {
        writeFile(trashFolder() / "info" /
                      (attempt == 1
                           ? std::string("Lettrova Rell.app.trashinfo")
                           : "Lettrova Rell " + std::to_string(attempt) + ".app.trashinfo"),
                  "");
    }
    EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::lettrova, m_trash, m_now); }),
              "Lettrova was moved to the Trash only in part: Applications/tesmo/Lettrova.app "
              "went; Applications/Lettrova Rell.app could not be moved and stays.");
    EXPECT_FALSE(fs::exists(current));
    EXPECT_TRUE(fs::exists(trashFolder() / "files/Lettrova.app"));
    EXPECT_TRUE(fs::exists(legacy / "Contents/Info.plist"));
    // What stays is still the installed app.
    EXPECT_EQ(m_installer.installed(AppID::lettrova)->url, legacy);
}

TEST_F(RemovalTest, TheMakersFolderGoesWithItsLastAppButKeepsAnythingElse) {
    const fs::path current = install(AppID::lettrova, "tesmo/Lettrova.app");
    ASSERT_EQ(m_installer.moveToTrash(AppID::lettrova, m_trash, m_now).size(), 1u);
    // The emptied subfolder goes, but the applications folder itself stays even when nothing is
    // left in it.
    EXPECT_FALSE(fs::exists(root() / "tesmo"));
    EXPECT_TRUE(fs::is_directory(root()));

    // A file of the user's in it keeps the folder.
    install(AppID::lettrova, "tesmo/Lettrova.app");
    writeFile(root() / "tesmo/notes.txt", "mine");
    // The trash already holds a Lettrova.app from the first removal, so this one succeeds only if
    // the trash finds another name for it.
    ASSERT_EQ(m_installer.moveToTrash(AppID::lettrova, m_trash, m_now).size(), 1u);
    EXPECT_EQ(readFile(root() / "tesmo/notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(current));
}

TEST_F(RemovalTest, RefusesWhatIsNotACopyOfTheAppAndWhileAnInstallationHoldsTheRoot) {
    EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now); }),
              "Dovrel Mail is not installed.");
    {
        // The app's name keeps its place where the language puts it.
        const test::TestLocalizer reordered(
            {{{"Removal", "%1 is not installed."}, "Nicht installiert: %1."}});
        EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now); }),
                  "Nicht installiert: Dovrel Mail.");
    }

    // Another app's bundle under the mail app's name is not the mail app.
    const fs::path foreign = install(AppID::lettrova, "Dovrel Mail.app");
    EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now); }),
              "Dovrel Mail is not installed.");
    EXPECT_TRUE(fs::exists(foreign / "Contents/Info.plist"));

    // The foreign bundle occupies the path at which the real mail app is installed next.
    fs::remove_all(foreign);
    const fs::path bundle = install(AppID::dovrelMail, "Dovrel Mail.app");
    {
        // Holds the lock an installation would take. The removal gives up after the 100 ms set in
        // the options and leaves the bundle; the end of the block frees the lock for the next
        // check.
        const RootLock installation(root(), std::chrono::milliseconds(0));
        EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now); }),
                  std::string(installationBusy));
        EXPECT_TRUE(fs::exists(bundle));
    }

    // A trash that cannot take it: the copy stays, and the sentence names the app.
    fs::create_directories(trashFolder().parent_path());
    // With a plain file at the trash's path, its folders cannot be created.
    writeFile(trashFolder(), "a file where the trash should be");
    EXPECT_EQ(message([&] { m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now); }),
              "Dovrel Mail could not be moved to the Trash.");
    EXPECT_TRUE(fs::exists(bundle));
}

// Runs with a new copy that verifies and one that does not, since recovery treats the waiting copy
// differently in each. In both, the removal has to deal with the waiting copy as well.
TEST_F(RemovalTest, ACopyThatAnInterruptedUpdateReplacedDoesNotComeBackInItsPlace) {
    // An update cut short after its swap: the old copy waits beside the new one, to be
    // removed once the new one verifies, or put back when the install location is empty.
    const std::string previous = ".tesmo-previous-dovrelmail-00000000-0000-0000-0000-000000000000";
    struct Case {
        const char* name;
        bool signedCopy;
    };
    const Case cases[] = {{"the new copy verifies", true}, {"the new copy does not verify", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases use the same paths, so leftovers of the first must not reach the second.
        fs::remove_all(m_folder / "Applications");
        fs::remove_all(trashFolder());
        const fs::path bundle = root() / "Dovrel Mail.app";
        if (c.signedCopy) {
            test::makeSignedApp(bundle, test::testRelease(AppID::dovrelMail));
        } else {
            install(AppID::dovrelMail, "Dovrel Mail.app");
        }
        install(AppID::dovrelMail, previous);

        m_installer.moveToTrash(AppID::dovrelMail, m_trash, m_now);
        // Recovery now finds the install location empty, the condition for putting a waiting copy
        // back. Had moveToTrash left that copy in place, the removed app would return here.
        m_installer.recover();

        EXPECT_EQ(m_installer.installed(AppID::dovrelMail), std::nullopt);
        EXPECT_FALSE(fs::exists(root() / previous));
    }
}

} // namespace tesmo
