/*
 * Runs the release tool as a child process and checks its zip-check and package commands by exit
 * code, output and the files left behind. The zip-check tests feed it small archives from the ZIP
 * builder, some broken in one chosen place. The package tests build a bundle on disk, pack it, and
 * compare the result with its source or expect a refusal. Each test works in its own temporary
 * folder; sha256sum, unzip and bsdtar must be installed, as they serve as independent judges.
 */
#include "file_tree.h"
#include "process.h"
#include "temporary_directory.h"
#include "zip_builder.h"

#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace tesmo {

namespace {

using test::ZipEnd;
using test::ZipEntry;

// The bundle folder's name, which starts the entry names and is passed as --root. Its space also
// checks that paths with spaces survive.
const std::string root = "Lettrova Rell.app";

// The tests change these entries by index: 0 is the folder, 1 the deflated Info.plist and 2 the
// stored PkgInfo. Their contents are 24 and 8 bytes long, so adding to them or reordering them
// affects the expected output and the broken cases below.
std::vector<ZipEntry> smallBundle() {
    return {
        ZipEntry::folder(root + "/"),
        ZipEntry::file(root + "/Info.plist", "<plist>version 2</plist>"),
        ZipEntry::file(root + "/PkgInfo", "APPL????", 0),
    };
}

// sha256sum prints 64 hexadecimal digits before the file name. Using it instead of the project's
// own digest code keeps the expected value independent of the tool.
std::string hexDigest(const std::filesystem::path& path) {
    const test::ProcessResult result = test::runProcess({"sha256sum", path.string()});
    return result.out.substr(0, 64);
}

// A bundle with nested folders, modes, an empty folder and file, a name outside ASCII,
// compressible and incompressible content.
void makeBundle(const std::filesystem::path& bundle) {
    // Resources gets both a folder "Empty" and a file "empty", so this needs a case-sensitive file
    // system.
    std::filesystem::create_directories(bundle / "Contents" / "MacOS");
    std::filesystem::create_directories(bundle / "Contents" / "Resources" / "Empty");
    std::string text;
    for (int line = 0; line < 5'000; ++line) {
        text += "resource line " + std::to_string(line) + "\n";
    }
    // The fixed seed makes the noise the same in each run, and random bytes leave deflate almost
    // nothing to save.
    std::mt19937 generator(5);
    std::string noise(200'000, '\0');
    for (char& byte : noise) {
        byte = static_cast<char>(generator());
    }
    test::writeFile(bundle / "Contents" / "Info.plist", text);
    test::writeFile(bundle / "Contents" / "MacOS" / "Lettrova", noise);
    test::writeFile(bundle / "Contents" / "Resources" / "empty", "");
    test::writeFile(bundle / "Contents" / "Resources" / "r\xC3\xA9sum\xC3\xA9", "accent");
    // Modes are set explicitly for these paths so that the umask of the test run does not decide
    // them.
    std::filesystem::permissions(bundle / "Contents" / "MacOS" / "Lettrova",
                                 std::filesystem::perms(0755));
    std::filesystem::permissions(bundle / "Contents" / "Resources" / "empty",
                                 std::filesystem::perms(0600));
    std::filesystem::permissions(bundle / "Contents" / "Resources", std::filesystem::perms(0750));
}

} // namespace

// Each case breaks one thing in an otherwise valid archive, or supplies bytes that are no archive
// at all, and names the sentence it must produce. Several cases share a sentence, so the trace
// name tells them apart when one fails.
TEST(ZipCheckTool, PrintsTheValidatorsExactMessageForEachFailureClass) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string message;
    };
    // Applies one change to fresh entries and a fresh end record, so no case inherits another's
    // damage.
    const auto changed = [](auto change) {
        std::vector<ZipEntry> entries = smallBundle();
        ZipEnd end;
        change(entries, end);
        return test::buildZip(entries, end);
    };
    // The values sit just past what they test. A total of 4 is written to both count fields while
    // the directory holds three records, so reading the fourth fails. 0xC0000001 is 3,221,225,473,
    // one byte over 3 GiB. Mode 0120755 is a symbolic link's. Info.plist is deflated, so a local
    // method of 0 contradicts its central record. "PkgInfX" is as long as "PkgInfo", so only the
    // name's bytes differ. The padding is counted in the directory's size, leaving ten bytes after
    // the third record.
    const Case cases[] = {
        {"too short", "PK\x05\x06", "Truncated app archive."},
        {"no end record", std::string(64, 'z'), "Invalid ZIP directory."},
        {"a second disk", changed([](auto&, ZipEnd& end) { end.disk = 1; }),
         "Unsupported or excessive ZIP directory."},
        {"a missing record", changed([](auto&, ZipEnd& end) { end.total = 4; }),
         "Invalid ZIP entry."},
        {"a path outside the root",
         changed([](auto& entries, ZipEnd&) { entries[2].name = root + "/../PkgInfo"; }),
         "Unsafe or duplicate ZIP path."},
        {"a link", changed([](auto& entries, ZipEnd&) { entries[2].mode = 0120755; }),
         "Links and special files are not supported in app archives."},
        {"too large",
         changed([](auto& entries, ZipEnd&) { entries[2].uncompressedSize = 0xC0000001; }),
         "Expanded app exceeds its disk limit."},
        {"a local header past the data",
         changed([](auto& entries, ZipEnd&) { entries[2].localHeaderOffset = 0x7FFFFFFF; }),
         "Invalid local ZIP header."},
        {"a different local method",
         changed([](auto& entries, ZipEnd&) { entries[1].localMethod = 0; }),
         "Inconsistent ZIP headers."},
        {"a different local name",
         changed([](auto& entries, ZipEnd&) { entries[2].localName = root + "/PkgInfX"; }),
         "Inconsistent ZIP path or data."},
        {"entries that share bytes", changed([](auto& entries, ZipEnd&) {
             // The first file's data reaches one byte into the next entry's header.
             entries[1].compressedSize =
                 static_cast<std::uint32_t>(test::deflateRaw(entries[1].content).size() + 1);
         }),
         "Inconsistent ZIP path or data."},
        {"directory bytes left over",
         changed([](auto&, ZipEnd& end) { end.directoryPadding = std::string(10, '\0'); }),
         "Unexpected ZIP entries."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TemporaryDirectory folder;
        test::writeFile(folder / "app.zip", c.bytes);
        const test::ProcessResult result =
            test::runTool({"zip-check", (folder / "app.zip").string(), "--root", root,
                           "--extract-to", (folder / "out").string()});
        // Exit code 1 stands for a refused archive; wrong usage gives 2, as a later test checks.
        EXPECT_EQ(result.exitCode, 1);
        // The sentence on the first line; the rule that failed on the next.
        EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), c.message + "\n");
        // The rule is on an indented line, so a line break followed by two spaces must appear.
        EXPECT_NE(result.err.find("\n  "), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        // A refused archive must not even leave the destination folder behind.
        EXPECT_FALSE(std::filesystem::exists(folder / "out"));
    }
}

// Follows one valid archive through checking alone, into a new folder and into an existing empty
// one, then through refused destinations and a failure in the middle of extraction. The order
// matters: the folder filled by the first extraction is later used as the destination that is not
// empty.
TEST(ZipCheckTool, ExtractsIntoANewOrEmptyFolderAndRemovesAFailedExtraction) {
    test::TemporaryDirectory folder;
    test::writeFile(folder / "app.zip", test::buildZip(smallBundle()));
    const std::string archive = (folder / "app.zip").string();

    const test::ProcessResult checked = test::runTool({"zip-check", archive, "--root", root});
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    // Three entries count, the folder included, and the expanded size is 24 + 8 = 32 bytes.
    EXPECT_EQ(checked.out, "entries 3\nexpanded 32\n");

    const auto out = folder / "new";
    EXPECT_EQ(test::runTool({"zip-check", archive, "--root", root, "--extract-to", out.string()})
                  .exitCode,
              0);
    // A folder that the tool creates is open to its owner only.
    EXPECT_EQ(test::permissions(out), 0700u);
    EXPECT_EQ(test::readFile(out / root / "PkgInfo"), "APPL????");

    std::filesystem::create_directory(folder / "empty");
    // This call also covers the --option=value form; the others pass the value as a separate
    // argument.
    EXPECT_EQ(test::runTool({"zip-check", archive, "--root", root,
                             "--extract-to=" + (folder / "empty").string()})
                  .exitCode,
              0);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "empty" / root / "Info.plist"));

    // Not empty, or not a folder: refused before anything is written.
    for (const auto& destination : {out, folder / "app.zip"}) {
        SCOPED_TRACE(destination);
        const test::ProcessResult refused =
            test::runTool({"zip-check", archive, "--root", root, "--extract-to", destination});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_NE(refused.err.find(destination.string()), std::string::npos) << refused.err;
    }

    std::vector<ZipEntry> entries = smallBundle();
    // Zero is a set override here, not an absent one, so it is written to both headers. They agree
    // with each other, and the mismatch only shows once the data has been read and its checksum
    // computed, which is when extraction has begun.
    entries[1].crc32 = 0;
    test::writeFile(folder / "bad.zip", test::buildZip(entries));
    std::filesystem::create_directory(folder / "kept");
    // One destination is missing and one exists already, because cleaning up differs: the first
    // must disappear, the second must remain but be empty.
    for (const auto& destination : {folder / "created", folder / "kept"}) {
        SCOPED_TRACE(destination);
        const test::ProcessResult failed =
            test::runTool({"zip-check", (folder / "bad.zip").string(), "--root", root,
                           "--extract-to", destination.string()});
        EXPECT_EQ(failed.exitCode, 1);
        // rfind with position 0 tests for a prefix, which leaves the computed checksum at the end
        // of the message open.
        EXPECT_EQ(failed.err.rfind("Could not extract this app.\n  entry \"" + entries[1].name +
                                       "\": the data's CRC-32 is ",
                                   0),
                  0u)
            << failed.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "created"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "kept"));

    const test::ProcessResult missing =
        test::runTool({"zip-check", (folder / "missing.zip").string(), "--root", root});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("missing.zip"), std::string::npos) << missing.err;
}

// Exit code 2 is kept apart from the 1 of a failed operation, so a script can tell a wrong command
// line from a bad archive. The lines lack an argument, an option or an option's value, or have one
// argument too many. None of the named files needs to exist.
TEST(ZipCheckTool, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> lines = {
        {"zip-check"},
        {"zip-check", "app.zip"},
        {"zip-check", "--root", root},
        {"zip-check", "app.zip", "--root", root, "extra"},
        {"zip-check", "app.zip", "--root"},
        {"package", "Bundle.app"},
        {"package", "--out", "x.zip"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.size());
        EXPECT_EQ(test::runTool(line).exitCode, 2);
    }
    EXPECT_EQ(test::runTool({"zip-check", "--help"}).exitCode, 0);
    EXPECT_EQ(test::runTool({"package", "--help"}).exitCode, 0);
}

// Checks the archive from several sides: the printed digest and size against the file, the entry
// list and integrity with unzip, and the extracted tree with both zip-check and bsdtar. Agreement
// between the two extractors shows that the archive does not depend on the project's own reader.
TEST(PackageTool, WritesAnArchiveThatTheLauncherAndStandardToolsExtractLikeTheSource) {
    test::TemporaryDirectory folder;
    makeBundle(folder / "source" / root);
    const auto out = folder / "app.zip";
    // The trailing slash is deliberate: a path that ends in one has an empty last component, yet
    // the entries must still start with the bundle's name.
    const test::ProcessResult packaged = test::runTool(
        {"package", (folder / "source" / root).string() + "/", "--out", out.string()});
    ASSERT_EQ(packaged.exitCode, 0) << packaged.err;
    EXPECT_EQ(packaged.out, "sha256 " + hexDigest(out) + "\nbytes " +
                                std::to_string(std::filesystem::file_size(out)) + "\n");
    EXPECT_LT(std::filesystem::file_size(out), 200'000u + 100'000u); // the text was deflated

    const test::ProcessResult listed = test::runProcess({"unzip", "-Z1", out.string()});
    // Parents come before their contents and siblings are in byte order, which puts "Empty/"
    // before "empty" and the accented name last. Folders have entries of their own, so the empty
    // one is kept.
    EXPECT_EQ(listed.out, root + "/\n" + root + "/Contents/\n" + root + "/Contents/Info.plist\n" +
                              root + "/Contents/MacOS/\n" + root + "/Contents/MacOS/Lettrova\n" +
                              root + "/Contents/Resources/\n" + root +
                              "/Contents/Resources/Empty/\n" + root +
                              "/Contents/Resources/empty\n" + root +
                              "/Contents/Resources/r\xC3\xA9sum\xC3\xA9\n");
    EXPECT_EQ(test::runProcess({"unzip", "-tq", out.string()}).exitCode, 0);

    // The tree is read from the folder above the bundle, so the bundle's own folder is part of the
    // comparison, as it is below each extraction folder.
    const auto expected = test::readTree(folder / "source");
    ASSERT_EQ(test::runTool({"zip-check", out.string(), "--root", root, "--extract-to",
                             (folder / "ours").string()})
                  .exitCode,
              0);
    EXPECT_EQ(test::readTree(folder / "ours"), expected);
    // bsdtar's -C enters an existing folder and does not create it; -p asks it to restore the
    // modes.
    std::filesystem::create_directory(folder / "bsdtar");
    ASSERT_EQ(test::runProcess({"bsdtar", "-xpf", out.string(), "-C", (folder / "bsdtar").string()})
                  .exitCode,
              0);
    EXPECT_EQ(test::readTree(folder / "bsdtar"), expected);
}

// Packages the bundle, moves it and changes a time, then packages it again. Moving instead of
// building it anew keeps contents and modes identical, so a difference between the archives can
// only come from the location, the times or the tool itself.
TEST(PackageTool, GivesTheSameBytesForTheSameFolderWhateverItsTimesAndLocation) {
    test::TemporaryDirectory folder;
    makeBundle(folder / "one" / root);
    ASSERT_EQ(test::runTool({"package", (folder / "one" / root).string(), "--out",
                             (folder / "one.zip").string()})
                  .exitCode,
              0);
    std::filesystem::create_directories(folder / "two" / "deeper");
    std::filesystem::rename(folder / "one" / root, folder / "two" / "deeper" / root);
    std::filesystem::last_write_time(folder / "two" / "deeper" / root / "Contents" / "Info.plist",
                                     std::filesystem::file_time_type::clock::now() -
                                         std::chrono::hours(1'000));
    ASSERT_EQ(test::runTool({"package", (folder / "two" / "deeper" / root).string(), "--out",
                             (folder / "two.zip").string()})
                  .exitCode,
              0);
    EXPECT_EQ(test::readFile(folder / "one.zip"), test::readFile(folder / "two.zip"));
}

// Each case adds one unacceptable thing to a bundle that packages successfully without it. Only a
// part of the message is compared, and the output file must not exist afterwards.
TEST(PackageTool, RefusesWhatAnAppArchiveCannotHoldWithoutWritingAnything) {
    struct Case {
        const char* what;
        void (*add)(const std::filesystem::path& bundle);
        std::string message; // a part of the message
    };
    const Case cases[] = {
        {"a symbolic link",
         [](const std::filesystem::path& bundle) {
             // The target is a real file beside the link, so the refusal is about the link itself
             // and not about a missing target.
             std::filesystem::create_symlink("Info.plist", bundle / "Contents" / "link");
         },
         "symbolic link"},
        {"a pipe",
         [](const std::filesystem::path& bundle) {
             // ASSERT_EQ returns only from this lambda, so the case would still run on after a
             // failed mkfifo.
             ASSERT_EQ(::mkfifo((bundle / "Contents" / "pipe").c_str(), 0644), 0);
         },
         "special file"},
        {"a backslash in a name",
         [](const std::filesystem::path& bundle) {
             test::writeFile(bundle / "Contents" / "a\\b", "");
         },
         "name"},
        {"a file of 4 GiB",
         [](const std::filesystem::path& bundle) {
             test::writeFile(bundle / "Contents" / "huge", "");
             // Sets the length to 4,294,967,295 without writing that much data. This is the
             // largest 32-bit value, which ZIP size fields reserve to point to a ZIP64 record.
             std::filesystem::resize_file(bundle / "Contents" / "huge", 0xFFFFFFFFu);
         },
         "4 GiB"},
        {"more than 3 GiB in all",
         [](const std::filesystem::path& bundle) {
             for (const char* name : {"a", "b"}) {
                 test::writeFile(bundle / "Contents" / name, "");
                 // Each file is 1,610,612,736 bytes, so the two together are exactly
                 // 3,221,225,472, the limit in the message. The bundle's own files push the total
                 // over it, while each file alone stays below.
                 std::filesystem::resize_file(bundle / "Contents" / name, 0x60000000u);
             }
         },
         "3221225472"},
        {"20,001 entries",
         [](const std::filesystem::path& bundle) {
             // The bundle's nine entries, Many and 19,991 files: 20,001 entries.
             std::filesystem::create_directory(bundle / "Many");
             for (int i = 0; i < 19'991; ++i) {
                 test::writeFile(bundle / "Many" / std::to_string(i), "");
             }
         },
         "20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's addition out of the next and removes the
        // large files straight away.
        test::TemporaryDirectory folder;
        makeBundle(folder / root);
        c.add(folder / root);
        const test::ProcessResult result = test::runTool(
            {"package", (folder / root).string(), "--out", (folder / "app.zip").string()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "app.zip"));
    }
}

// An existing output must stop the tool even though the bundle is fine, and the old contents must
// still be there byte for byte.
TEST(PackageTool, NeverOverwritesTheOutput) {
    test::TemporaryDirectory folder;
    makeBundle(folder / root);
    test::writeFile(folder / "app.zip", "precious");
    const test::ProcessResult result = test::runTool(
        {"package", (folder / root).string(), "--out", (folder / "app.zip").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Will not overwrite " + (folder / "app.zip").string() + ".\n");
    EXPECT_EQ(test::readFile(folder / "app.zip"), "precious");
}

} // namespace tesmo
