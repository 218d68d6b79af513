/*
 * Builds an old and a new application tree, makes a delta between them and applies it to the old
 * one. The result must equal the new tree while the installed copy stays as it was, even when the
 * delta is refused. DeltaFixture holds both trees and the workspace, and its apply turns an
 * outcome into text that tests can search. Hostile deltas, which makeDelta is not used for, are
 * put together by handMadeDelta and go straight to applyDelta.
 */
#include "archive/zip_writer.h"
#include "delta/delta_apply.h"
#include "delta/delta_format.h"
#include "delta/delta_maker.h"
#include "delta/patch.h"
#include "file_tree.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// The seed fixes the bytes, since std::mt19937 gives the same sequence everywhere. Random bytes
// hardly compress, so the size of a delta shows how much new data it really carries, and different
// seeds give files with nothing to share.
std::string randomText(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) {
        c = static_cast<char>(random());
    }
    return text;
}

void writeMode(const fs::path& path, std::string_view bytes, fs::perms mode) {
    fs::create_directories(path.parent_path());
    writeFile(path, bytes);
    // The mode is set last: the file must still be writable while its bytes go in, which 0444
    // would prevent, and an explicit change is not narrowed by the umask.
    fs::permissions(path, mode);
}

// An old build and a new one: one per cent of the largest file changed, the property list
// rewritten, a file added, one removed, one moved, a folder of its own mode.
class DeltaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string big = randomText(1 << 20, 1);
        writeMode(oldApp / "Contents/Info.plist", "<plist>build 3</plist>\n", fs::perms(0644));
        writeMode(oldApp / "Contents/MacOS/app", randomText(300'000, 2), fs::perms(0755));
        writeMode(oldApp / "Contents/Resources/big.bin", big, fs::perms(0644));
        writeMode(oldApp / "Contents/Resources/gone.txt", "removed in 4\n", fs::perms(0644));
        writeMode(oldApp / "Contents/Resources/moved.txt", "moved in 4\n", fs::perms(0644));
        writeMode(oldApp / "Contents/Resources/empty", "", fs::perms(0644));

        std::string changed = big;
        const std::string noise = randomText(changed.size() / 100, 3);
        // The noise replaces as many bytes as it has, 1,048,576 / 100 = 10,485 from offset
        // 500,000, so the size stays the same and the data after the change does not shift.
        changed.replace(500'000, noise.size(), noise);
        writeMode(newApp / "Contents/Info.plist", "<plist>build 4, with more text</plist>\n",
                  fs::perms(0644));
        writeMode(newApp / "Contents/MacOS/app", readFile(oldApp / "Contents/MacOS/app"),
                  fs::perms(0755));
        writeMode(newApp / "Contents/Resources/big.bin", changed, fs::perms(0644));
        writeMode(newApp / "Contents/Resources/new.txt", randomText(5000, 4), fs::perms(0600));
        writeMode(newApp / "Contents/Resources/empty", "", fs::perms(0644));
        // The bytes are those of the old Contents/Resources/moved.txt, but both the path and the
        // mode differ, so this one file covers a move and a change of mode.
        writeMode(newApp / "Contents/Other/moved.txt", "moved in 4\n", fs::perms(0444));
        // Set only after the file is inside, because writeMode creates missing folders with the
        // default mode.
        fs::permissions(newApp / "Contents/Other", fs::perms(0700));
        fs::create_directory(workspace);
    }

    // The detail of applying delta to the installed copy, or "applied" after checking the
    // result against the new build.
    std::string apply(const fs::path& file, std::int64_t fromBuild = 3) {
        // A new record for each call, so that its count at the end belongs to this application
        // alone.
        DigestRecord record;
        try {
            const fs::path made =
                applyDelta(file, {oldApp, fromBuild, 4, "App.app"}, workspace, &record, {});
            compareTrees(newApp, made);
            // The new build has six files: the property list, the program, big.bin, new.txt, empty
            // and moved.txt. Folders are not counted.
            EXPECT_EQ(record.size(), 6U);
            return "applied";
        } catch (const LauncherError& error) {
            // The message comes first and the detail after it, so a test can check that the text
            // starts with deltaFailure and then look for the particular reason. This handler has
            // to stand before the general one, which would return what() alone.
            return error.message() + " " + error.detail();
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    test::TemporaryDirectory directory;
    // Each tree has a parent folder of its own, so a test can save, remove and restore the whole
    // of "old" without touching "new", the delta or the workspace.
    const fs::path oldApp = directory / "old/App.app";
    const fs::path newApp = directory / "new/App.app";
    const fs::path delta = directory / "app.delta";
    const fs::path workspace = directory / "workspace";
};

// A delta written by hand from a folder: its manifest and payload.
fs::path handMadeDelta(const fs::path& folder, const DeltaManifest& manifest,
                       const std::vector<std::pair<std::string, std::string>>& payload) {
    // The folder laid out here is what the archive is made from: the manifest beside a payload
    // folder whose file names are the payload names in the entries. Nothing checks that the two
    // agree, which lets a case name a payload that is not there.
    const fs::path root = folder / "hand" / deltaRoot;
    fs::create_directories(root / deltaPayloadFolder);
    writeFile(root / deltaManifestName, writeDeltaManifest(manifest));
    for (const auto& [name, bytes] : payload) {
        writeFile(root / deltaPayloadFolder / name, bytes);
    }
    const fs::path out = folder / "hand.delta";
    writeReleaseArchive(root, out);
    return out;
}

std::string sha256Of(std::string_view bytes) {
    Sha256 hash;
    hash.update(bytes.data(), bytes.size());
    return hash.finish();
}

} // namespace

TEST_F(DeltaFixture, MakesASmallDeltaThatRebuildsTheNewBuildFromTheOld) {
    const DeltaSummary summary = makeDelta(oldApp, 3, newApp, 4, delta);
    // The random data that must travel is 10,485 changed bytes and the 5,000 of new.txt, 15,485
    // together. The limit of 24,000 leaves room for the manifest, the property list and the
    // archive's own structure, but not for another copy of the program.
    EXPECT_EQ(summary.bytes, fs::file_size(delta));
    // 1 % of 1 MiB changed: the delta carries that and the new file, little more.
    EXPECT_LT(summary.bytes, 24'000U);
    EXPECT_EQ(summary.installed, 3U); // the program, the empty file and the moved one
    EXPECT_GE(summary.patched, 1U);   // the large file
    // Each of the six files has exactly one source. The property list may be patched or sent
    // whole, whichever makeDelta picks, so only the sum is fixed.
    EXPECT_EQ(summary.installed + summary.patched + summary.whole, 6U);
    const auto before = test::readTree(oldApp);
    EXPECT_EQ(apply(delta), "applied");
    EXPECT_EQ(test::readTree(oldApp), before);
    EXPECT_FALSE(fs::exists(workspace / deltaRoot)) << "the payload stays behind";
}

TEST_F(DeltaFixture, SharesTheInstalledFilesItKeepsAndCopiesThoseItCannotShare) {
    // The extra name is a hard link, so the file now has two names and one inode. Sharing it would
    // tie the new build to a file that can be changed from outside the bundle.
    makeDelta(oldApp, 3, newApp, 4, delta);
    // An installed file with a name outside the installed copy is not taken as it is.
    fs::create_hard_link(oldApp / "Contents/Resources/empty", directory / "elsewhere");
    const auto before = test::readTree(oldApp);
    EXPECT_EQ(apply(delta), "applied");
    EXPECT_EQ(test::readTree(oldApp), before);
    // Two paths with one inode number are the same file, as long as they are on one file system;
    // both trees lie under the fixture's temporary directory. lstat looks at the path itself, so a
    // symbolic link to the installed file would not count as shared.
    const auto inode = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    };
    const fs::path made = workspace / "App.app";
    EXPECT_EQ(inode(made / "Contents/MacOS/app"), inode(oldApp / "Contents/MacOS/app"));
    EXPECT_NE(inode(made / "Contents/Resources/empty"), inode(oldApp / "Contents/Resources/empty"));
    // Another mode in the new build: a shared file would change the installed one's.
    EXPECT_NE(inode(made / "Contents/Other/moved.txt"),
              inode(oldApp / "Contents/Resources/moved.txt"));
}

TEST_F(DeltaFixture, AChangedOrMissingInstalledCopyFailsTheDeltaAndStaysAsItIs) {
    // Made once, from the intact copy, so each case applies a good delta and only the installed
    // copy or the expected build is wrong.
    makeDelta(oldApp, 3, newApp, 4, delta);
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::int64_t fromBuild;
        const char* detail;
    };
    const Case cases[] = {
        {"a patched file changed by the user",
         [&] {
             std::string bytes = readFile(oldApp / "Contents/Resources/big.bin");
             // Flipping one bit always changes the byte and keeps the size, so comparing sizes
             // cannot find the damage; the contents must be checked.
             bytes[10] ^= 1;
             writeFile(oldApp / "Contents/Resources/big.bin", bytes);
         },
         3, "big.bin"},
        {"a kept file changed by the user, same size",
         [&] {
             std::string bytes = readFile(oldApp / "Contents/MacOS/app");
             bytes[10] ^= 1;
             writeFile(oldApp / "Contents/MacOS/app", bytes);
         },
         3, "installed copy was changed"},
        {"a kept file grown", [&] { writeFile(oldApp / "Contents/Resources/empty", "x"); }, 3,
         "installed copy was changed"},
        {"a patched file removed", [&] { fs::remove(oldApp / "Contents/Resources/big.bin"); }, 3,
         "cannot be read"},
        {"a moved file removed", [&] { fs::remove(oldApp / "Contents/Resources/moved.txt"); }, 3,
         "cannot be read"},
        {"a kept file replaced by a link to the same bytes",
         [&] {
             // The real file moves out of the bundle and a link takes its place, so reading
             // through the link would give the right bytes and digest. The refusal must come from
             // the link itself.
             fs::rename(oldApp / "Contents/MacOS/app", directory / "app");
             fs::create_symlink(directory / "app", oldApp / "Contents/MacOS/app");
         },
         3, "cannot be read"},
        {"a folder replaced by a link to the same files",
         [&] {
             // Here the files are ordinary and a folder above them is the link, so checking only
             // the last part of a path would miss it.
             fs::rename(oldApp / "Contents/Resources", directory / "Resources");
             fs::create_directory_symlink(directory / "Resources", oldApp / "Contents/Resources");
         },
         3, "cannot be read"},
        {"another installed build", [] {}, 2, "expected build 2 into build 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path saved = directory / "saved";
        // Copied before the damage, while the tree holds no links for the copy to follow.
        fs::copy(oldApp.parent_path(), saved, fs::copy_options::recursive);
        c.damage();
        // Taken after the damage: a failed delta must leave the tree as it found it, neither
        // repaired nor changed further.
        const auto damaged = test::readTree(oldApp.parent_path());
        const std::string result = apply(delta, c.fromBuild);
        EXPECT_TRUE(result.starts_with(deltaFailure)) << result;
        EXPECT_NE(result.find(c.detail), std::string::npos) << result;
        EXPECT_EQ(test::readTree(oldApp.parent_path()), damaged);
        // The damaged tree must go before the rename below, because a folder cannot be renamed
        // over one that is not empty. remove_all deletes a symbolic link and not its target, so
        // what the link cases moved out is removed separately.
        fs::remove_all(oldApp.parent_path());
        fs::remove_all(directory / "app");
        fs::remove_all(directory / "Resources");
        fs::rename(saved, oldApp.parent_path());
        // A failed application may leave partial output, so the next case starts with an empty
        // workspace.
        fs::remove_all(workspace);
        fs::create_directory(workspace);
    }
}

TEST_F(DeltaFixture, RefusesHostileDeltasAndWritesNothingOutsideTheWorkspace) {
    const std::string base = readFile(oldApp / "Contents/Resources/big.bin");
    std::string target = base;
    target[7] ^= 1;
    const std::string patch =
        makePatch({reinterpret_cast<const unsigned char*>(base.data()), base.size()},
                  {reinterpret_cast<const unsigned char*>(target.data()), target.size()}, 3);
    // Size and digest are taken from the bytes, so an entry is consistent unless a case changes it
    // afterwards. Each refusal then has one cause.
    const auto file = [](std::string path, std::string_view bytes, DeltaSource source,
                         std::string from, std::string payload) {
        return DeltaEntry{
            std::move(path),   false, 0644, bytes.size(), sha256Of(bytes), source, std::move(from),
            std::move(payload)};
    };
    const DeltaEntry contents{"Contents", true, 0755, 0, "", DeltaSource::whole, "", ""};
    struct Case {
        const char* name;
        std::vector<DeltaEntry> entries;
        std::vector<std::pair<std::string, std::string>> payload;
        const char* detail;
    };
    DeltaEntry longer =
        file("Contents/big.bin", target, DeltaSource::patch, "Contents/Resources/big.bin", "0");
    // The patch still makes 1,048,576 bytes, while the entry now declares 1,048,575.
    longer.size -= 1; // the patch expands past the declared size
    DeltaEntry wrongDigest = file("Contents/a", "abc", DeltaSource::whole, "", "0");
    // "abc" and "abd" are equally long, so the size check passes and only the digest can refuse
    // the payload.
    wrongDigest.sha256 = sha256Of("abd");
    // The first case is the control: it shows that a delta made by hand is accepted when nothing
    // is wrong with it. The escaping path starts in workspace/App.app, and its three parent parts
    // lead through App.app and the workspace to the folder around it. The escaping base climbs
    // from old/App.app to the fixture's directory.
    const Case cases[] = {
        {"a patch as made",
         {contents,
          file("Contents/big.bin", target, DeltaSource::patch, "Contents/Resources/big.bin", "0")},
         {{"0", patch}},
         "applied"},
        {"a patch that expands past its declared size",
         {contents, longer},
         {{"0", patch}},
         "a patch declares"},
        {"a path out of the bundle",
         {contents, file("Contents/../../../escape", "x", DeltaSource::whole, "", "0")},
         {{"0", "x"}},
         "unsafe path"},
        {"a base out of the installed copy",
         {contents, file("Contents/a", "x", DeltaSource::installed, "../../escape", "")},
         {},
         "unsafe base"},
        {"a payload not in the delta",
         {contents, file("Contents/a", "x", DeltaSource::whole, "", "7")},
         {{"0", "x"}},
         "cannot be read"},
        {"a payload whose bytes are not the digest's",
         {contents, wrongDigest},
         {{"0", "abc"}},
         "SHA-256"},
        {"a file and a folder at one path",
         {contents, file("Contents", "x", DeltaSource::whole, "", "0")},
         {{"0", "x"}},
         "twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TemporaryDirectory folder;
        const fs::path work = folder / "workspace";
        fs::create_directory(work);
        // Made outside the try block, so a refusal counts only when it comes from applyDelta. The
        // builds 3 and 4 match those asked for below, which keeps the build check from hiding the
        // intended reason.
        const fs::path made =
            handMadeDelta(folder.path(), DeltaManifest{3, 4, 0755, c.entries}, c.payload);
        std::string result = "applied";
        try {
            applyDelta(made, {oldApp, 3, 4, "App.app"}, work, nullptr, {});
        } catch (const std::exception& error) {
            const auto* launcher = dynamic_cast<const LauncherError*>(&error);
            result =
                launcher != nullptr ? launcher->message() + " " + launcher->detail() : error.what();
        }
        EXPECT_NE(result.find(c.detail), std::string::npos) << result;
        // These are the two places where the escaping path and the escaping base would end up.
        EXPECT_FALSE(fs::exists(folder / "escape"));
        EXPECT_FALSE(fs::exists(directory / "escape"));
    }
}

} // namespace tesmo
