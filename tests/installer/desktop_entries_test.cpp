// The desktop entries of installed apps, checked with the desktop's own tools: the validator
// of desktop-file-utils, and GLib's launcher, which parses "Exec" as every desktop does.
#include "bundle_fixture.h"
#include "installer/desktop_entries.h"
#include "platform/property_list.h"
#include "process.h"
#include "temporary_directory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace tesmo {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

namespace {

// The smallest PNG header of a square icon of size pixels: signature and IHDR.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The length 16 is given because the literal holds NUL bytes, at which a plain C string would
    // end: 8 bytes of signature, 4 of chunk length (0x0d, 13) and the 4 letters of IHDR.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t value : {width, height}) {
        // PNG stores numbers with the highest byte first, so 256 becomes 00 00 01 00.
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    // With the 8 bytes of size these 5 make up the 13 that the chunk length announces. No checksum
    // and no image data follow, so the result serves only code that reads the header.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// Gives each test a temporary folder of its own. The tests write through m_entries and then look
// at the files themselves.
class DesktopEntriesTest : public ::testing::Test {
protected:
    fs::path data() const { return m_folder / "data"; }

    // A bundle of app at root whose program, "Contents/MacOS/<executable>", writes the path
    // it was started as into the file "started" beside the bundle.
    fs::path makeApp(const fs::path& root, AppID app, const std::string& executable,
                     const std::optional<std::string>& iconFile = std::nullopt) const {
        const fs::path bundle = root / app.fileName();
        PropertyDictionary info = test::infoFor(test::testRelease(app));
        info["CFBundleExecutable"] = executable;
        if (iconFile) {
            info["CFBundleIconFile"] = *iconFile;
        }
        // The script's folder is Contents/MacOS, so three steps up lead to root, which holds the
        // bundle. The quotes keep spaces in the path whole, and printf adds no line break, so the
        // text compares equal to the path.
        test::makeBundle(
            bundle, info,
            "#!/bin/sh\nprintf '%s' \"$0\" > \"$(dirname \"$0\")/../../../started\"\n");
        return bundle;
    }

    // Starts the entry as the desktop would and answers the path its program was started as.
    static std::string launch(const fs::path& entry, const fs::path& started) {
        const test::ProcessResult result = test::runProcess({"gio", "launch", entry.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // gio can return before the program has run, so its exit code alone proves nothing about
        // the path. The wait ends as soon as the file is there, or after 10 seconds.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(started) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The shell creates the file before printf fills it, so the file can be seen while still
        // empty. This pause gives the text time to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return fs::exists(started) ? readFile(started) : std::string();
    }

    static void expectValid(const fs::path& entry) {
        const test::ProcessResult result =
            test::runProcess({"desktop-file-validate", entry.string()});
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        // The validator ends with 0 when it has only hints or warnings, so its output must be
        // empty too.
        EXPECT_EQ(result.out, "") << "hints or warnings";
    }

    test::TemporaryDirectory m_folder;
    DesktopEntries m_entries{m_folder / "data"};
};

} // namespace

TEST_F(DesktopEntriesTest, AnEntryStartsTheBundlesProgramWhateverItsPathHolds) {
    // Names that the "Exec" quoting rules exist for, in the install root and the program.
    const char* roots[] = {"Applications", "My Apps",          "a $HOME b",
                           "quote\"d",     "back\\slash",      "100% sure",
                           "back`tick`",   "semi;colon & amp", "it's <here>"};
    for (const char* root : roots) {
        SCOPED_TRACE(root);
        const fs::path bundle = makeApp(m_folder / root, AppID::dovrelMail, "Dovrel Mail");
        const fs::path program = bundle / "Contents/MacOS/Dovrel Mail";

        // The entry's file is the same for all roots, so each round replaces the entry of the
        // round before. As the program's path differs, the outcome is written and not unchanged.
        EXPECT_EQ(m_entries.write(AppID::dovrelMail, bundle), DesktopEntries::Outcome::written);

        const fs::path entry = data() / "applications/dev.tesmo.app.dovrelmail.desktop";
        expectValid(entry);
        // GLib looks for the program before it undoes the doubled "%", and so does not find
        // it; the validator and the table below check that case.
        if (program.string().find('%') == std::string::npos) {
            // The file "started" lies in this root, so one left by an earlier round can't be taken
            // for this one's. Equality shows that quoting and parsing cancel out for the whole
            // path.
            EXPECT_EQ(launch(entry, m_folder / root / "started"), program.string());
        }
        const std::string text = readFile(entry);
        // The line breaks on both sides make the search match a whole line, so a longer value or a
        // key that merely ends in "Name" does not pass.
        EXPECT_NE(text.find("\nName=Dovrel Mail\n"), std::string::npos);
        EXPECT_NE(text.find("\nComment=Mail and calendars. Native speed, classic controls.\n"),
                  std::string::npos);
        EXPECT_NE(text.find("\nX-Tesmo-App=dovrelmail\n"), std::string::npos);
        EXPECT_NE(text.find("\nCategories=Office;Email;Calendar;\n"), std::string::npos);
        // A generic program's icon, since the bundle names none: never the launcher's, which
        // is not the app's and goes with the launcher.
        EXPECT_NE(text.find("\nIcon=application-x-executable\n"), std::string::npos);
    }
}

// Two layers of escaping are checked together. Quoting puts a backslash before a double quote,
// backtick, dollar sign or backslash, and the entry's string format then doubles each backslash: $
// becomes \$ and then \\$, while one backslash becomes two and then four. A percent sign is
// doubled instead, since it would start a field code.
TEST(ExecArgument, QuotesAndEscapesAsTheSpecificationSays) {
    struct Case {
        const char* argument;
        // The text as it stands in the entry's file; the literals below double each backslash once
        // more for C++.
        const char* written;
    };
    const Case cases[] = {
        {"/home/a/Dovrel Mail.app/Contents/MacOS/DovrelMail",
         "\"/home/a/Dovrel Mail.app/Contents/MacOS/DovrelMail\""},
        {"/a/$b", "\"/a/\\\\$b\""},
        {"/a/\"b\"", "\"/a/\\\\\"b\\\\\"\""},
        {"/a/`b`", "\"/a/\\\\`b\\\\`\""},
        {"/a/\\b", "\"/a/\\\\\\\\b\""},
        {"/a/100%", "\"/a/100%%\""},
        {"/a/'b' ;&|<>~*?#()", "\"/a/'b' ;&|<>~*?#()\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(execArgument(c.argument), c.written);
    }
}

TEST_F(DesktopEntriesTest, APathThatNoEntryCanHoldGetsNoneAndLosesAnOldOne) {
    const fs::path good = makeApp(m_folder / "Applications", AppID::lettrova, "Lettrova");
    // The entry must exist first, or its absence after the first case would not show that write
    // removed it. In the later cases the check shows that none is made.
    ASSERT_EQ(m_entries.write(AppID::lettrova, good), DesktopEntries::Outcome::written);
    struct Case {
        const char* name;
        fs::path bundle;
    };
    // The bundles are all made while this table is built, each under a root of its own. The bytes
    // FF and FE never occur in UTF-8, and "../../x", taken from Contents/MacOS, leads to x in the
    // bundle's top folder.
    const Case cases[] = {
        {"a line break in the root", makeApp(m_folder / "line\nbreak", AppID::lettrova, "L")},
        {"not UTF-8", makeApp(m_folder / "\xff\xfe", AppID::lettrova, "L")},
        {"an executable with a slash", makeApp(m_folder / "slash", AppID::lettrova, "../../x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_entries.write(AppID::lettrova, c.bundle), DesktopEntries::Outcome::unusable);
        EXPECT_FALSE(fs::exists(m_entries.entryPath(AppID::lettrova)));
    }
}

TEST_F(DesktopEntriesTest, AFileWithoutOurKeyIsNeverWrittenOrRemoved) {
    const fs::path bundle = makeApp(m_folder / "Applications", AppID::dovrelMail, "DovrelMail");
    const fs::path entry = m_entries.entryPath(AppID::dovrelMail);
    // The key has the right value but stands in another group, so a search of the whole text would
    // wrongly take the entry for ours.
    const std::string foreign = "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine\n"
                                "[Other Group]\nX-Tesmo-App=dovrelmail\n";
    fs::create_directories(entry.parent_path());
    fs::create_directories(data() / "icons/hicolor/48x48/apps");
    // Has the name our icon would have, so it shows that refusing the entry leaves the icons alone
    // too.
    writeFile(data() / "icons/hicolor/48x48/apps/dev.tesmo.app.dovrelmail.png", "theirs");
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"our key only in another group",
         [&] {
             writeFile(entry, foreign);
         }},
        {"our key for another app",
         [&] {
             writeFile(entry, "[Desktop Entry]\nName=X\nX-Tesmo-App=lettrova-rell\n");
         }},
        {"a link to an entry of ours",
         [&] {
             // The target would count as ours if it were read through the link, so the link itself
             // has to be noticed.
             writeFile(m_folder / "ours.desktop", "[Desktop Entry]\nX-Tesmo-App=dovrelmail\n");
             fs::create_symlink(m_folder / "ours.desktop", entry);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(entry);
        c.make();
        const std::string before = readFile(entry);

        EXPECT_EQ(m_entries.write(AppID::dovrelMail, bundle), DesktopEntries::Outcome::foreign);
        EXPECT_FALSE(m_entries.remove(AppID::dovrelMail));

        EXPECT_EQ(readFile(entry), before);
        EXPECT_EQ(readFile(data() / "icons/hicolor/48x48/apps/dev.tesmo.app.dovrelmail.png"),
                  "theirs");
    }
    // Holds for the last case, which therefore has to stay the last. The text alone would also
    // match if the link had been replaced by a copy.
    EXPECT_TRUE(fs::is_symlink(entry));
}

TEST_F(DesktopEntriesTest, TheBundlesIconGoesIntoTheThemeAndGoesWithTheEntry) {
    const fs::path theme = data() / "icons/hicolor";
    struct Case {
        const char* iconFile;
        const char* resource;
        std::string bytes;
        // Where the icon lands in the theme; none: the entry shows the launcher's icon.
        const char* placed;
    };
    // A name without an extension finds the PNG or the SVG. Refused are a square of 100 pixels, an
    // oblong, bytes that are no PNG, another format, and a name that leads out of Resources to the
    // existing Contents/Info.plist.
    const Case cases[] = {
        {"Mail.png", "Mail.png", pngHeader(256, 256), "256x256/apps/dev.tesmo.app.dovrelmail.png"},
        {"Mail", "Mail.png", pngHeader(48, 48), "48x48/apps/dev.tesmo.app.dovrelmail.png"},
        {"Mail", "Mail.svg", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         "scalable/apps/dev.tesmo.app.dovrelmail.svg"},
        {"Mail.png", "Mail.png", pngHeader(100, 100), nullptr},
        {"Mail.png", "Mail.png", pngHeader(256, 128), nullptr},
        {"Mail.png", "Mail.png", "not a PNG at all, not even its header", nullptr},
        {"Mail.icns", "Mail.icns", "icns", nullptr},
        {"../Info.plist", "Mail.png", pngHeader(48, 48), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iconFile) + " " + c.resource);
        // Only the bundle is made anew. The data folder stays, so that write has to clear away the
        // icon of the case before.
        fs::remove_all(m_folder / "Applications");
        const fs::path bundle =
            makeApp(m_folder / "Applications", AppID::dovrelMail, "DovrelMail", c.iconFile);
        writeFile(bundle / "Contents/Resources" / c.resource, c.bytes);

        // Neighbouring cases can give the same entry text, so both written and unchanged are
        // accepted here.
        ASSERT_NE(m_entries.write(AppID::dovrelMail, bundle), DesktopEntries::Outcome::foreign);
        const std::string entry = readFile(m_entries.entryPath(AppID::dovrelMail));
        expectValid(m_entries.entryPath(AppID::dovrelMail));
        std::vector<fs::path> icons;
        if (fs::exists(theme)) {
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(theme)) {
                if (file.is_regular_file()) {
                    icons.push_back(fs::relative(file.path(), theme));
                }
            }
        }
        if (c.placed) {
            EXPECT_EQ(icons, std::vector<fs::path>{c.placed});
            EXPECT_EQ(readFile(theme / c.placed), c.bytes);
            EXPECT_NE(entry.find("\nIcon=dev.tesmo.app.dovrelmail\n"), std::string::npos);
        } else {
            // An icon of an earlier case is gone with it.
            EXPECT_TRUE(icons.empty());
            EXPECT_NE(entry.find("\nIcon=application-x-executable\n"), std::string::npos);
        }
    }

    // Removing the entry takes the icon with it.
    const fs::path bundle = makeApp(m_folder / "Other", AppID::dovrelMail, "DovrelMail", "Mail");
    writeFile(bundle / "Contents/Resources/Mail.png", pngHeader(64, 64));
    m_entries.write(AppID::dovrelMail, bundle);
    EXPECT_TRUE(fs::exists(theme / "64x64/apps/dev.tesmo.app.dovrelmail.png"));
    EXPECT_TRUE(m_entries.remove(AppID::dovrelMail));
    EXPECT_FALSE(fs::exists(m_entries.entryPath(AppID::dovrelMail)));
    EXPECT_FALSE(fs::exists(theme / "64x64/apps/dev.tesmo.app.dovrelmail.png"));
    EXPECT_FALSE(m_entries.remove(AppID::dovrelMail));
}

TEST_F(DesktopEntriesTest, OnlyTheIconsWeWroteAreEverRemovedOrWrittenOver) {
    const fs::path theme = data() / "icons/hicolor";
    const fs::path bundle =
        makeApp(m_folder / "Applications", AppID::dovrelMail, "DovrelMail", "Mail.png");
    writeFile(bundle / "Contents/Resources/Mail.png", pngHeader(48, 48));
    struct Case {
        const char* name;
        // The user's own file with our icon's name, in the theme.
        const char* theirs;
        // Whether the bundle's icon can go into the theme beside it.
        bool placed;
    };
    const Case cases[] = {
        {"at the size the bundle's icon takes", "48x48/apps/dev.tesmo.app.dovrelmail.png", false},
        {"at another size", "256x256/apps/dev.tesmo.app.dovrelmail.png", true},
        {"scalable", "scalable/apps/dev.tesmo.app.dovrelmail.svg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the entry and the icons of the case before, so that only the user's file is there
        // when write runs.
        fs::remove_all(data());
        fs::create_directories((theme / c.theirs).parent_path());
        writeFile(theme / c.theirs, "theirs");

        ASSERT_EQ(m_entries.write(AppID::dovrelMail, bundle), DesktopEntries::Outcome::written);
        const std::string entry = readFile(m_entries.entryPath(AppID::dovrelMail));
        expectValid(m_entries.entryPath(AppID::dovrelMail));
        EXPECT_EQ(readFile(theme / c.theirs), "theirs");
        // When placed is false both sides are false and the line passes without regard to the
        // file: 48x48 then holds the user's own, which the line above checks.
        EXPECT_EQ(fs::exists(theme / "48x48/apps/dev.tesmo.app.dovrelmail.png") && c.placed,
                  c.placed);
        EXPECT_NE(entry.find(c.placed ? "\nIcon=dev.tesmo.app.dovrelmail\n"
                                      : "\nIcon=application-x-executable\n"),
                  std::string::npos);

        EXPECT_TRUE(m_entries.remove(AppID::dovrelMail));
        EXPECT_EQ(readFile(theme / c.theirs), "theirs");
        EXPECT_FALSE(fs::exists(theme / "48x48/apps/dev.tesmo.app.dovrelmail.png") && c.placed);
    }

    // An icon we wrote that has been changed since is no longer ours to remove.
    fs::remove_all(data());
    m_entries.write(AppID::dovrelMail, bundle);
    writeFile(theme / "48x48/apps/dev.tesmo.app.dovrelmail.png", "edited");
    // True, because the entry was removed, although the icon stays.
    EXPECT_TRUE(m_entries.remove(AppID::dovrelMail));
    EXPECT_EQ(readFile(theme / "48x48/apps/dev.tesmo.app.dovrelmail.png"), "edited");

    // Without an entry of ours nothing proves an icon ours: it stays.
    fs::remove_all(data());
    fs::create_directories(theme / "64x64/apps");
    writeFile(theme / "64x64/apps/dev.tesmo.app.dovrelmail.png", pngHeader(64, 64));
    EXPECT_FALSE(m_entries.remove(AppID::dovrelMail));
    EXPECT_TRUE(fs::exists(theme / "64x64/apps/dev.tesmo.app.dovrelmail.png"));
}

TEST_F(DesktopEntriesTest, AnEntryThatIsAlreadyRightIsNotWrittenAgain) {
    const fs::path bundle = makeApp(m_folder / "Applications", AppID::lettrova, "Lettrova");
    ASSERT_EQ(m_entries.write(AppID::lettrova, bundle), DesktopEntries::Outcome::written);
    struct stat before {};
    ASSERT_EQ(::stat(m_entries.entryPath(AppID::lettrova).c_str(), &before), 0);

    EXPECT_EQ(m_entries.write(AppID::lettrova, bundle), DesktopEntries::Outcome::unchanged);

    struct stat after {};
    ASSERT_EQ(::stat(m_entries.entryPath(AppID::lettrova).c_str(), &after), 0);
    // A new file renamed over the old one would have another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(m_entries.entryPath(AppID::lettrova).filename(),
              "dev.tesmo.app.lettrova_rell.desktop");
}

} // namespace tesmo
