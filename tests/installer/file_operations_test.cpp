#include "file_tree.h"
#include "installer/file_operations.h"
#include "platform/digest_record.h"
#include "platform/sha256.h"
#include "temporary_directory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// A tree of many files in several folders, with a read-only folder and files of several
// modes, so that the copy's workers share the work.
void makeTree(const fs::path& top) {
    for (int i = 0; i < 300; ++i) {
        const fs::path folder = top / ("Group" + std::to_string(i % 7));
        fs::create_directories(folder);
        const fs::path file = folder / ("item" + std::to_string(i));
        test::writeFile(file, std::string(static_cast<std::size_t>(i) * 37, char('a' + i % 26)));
        ::chmod(file.c_str(), i % 3 == 0 ? 0755 : 0644);
    }
    fs::create_directories(top / "Locked/Inner");
    test::writeFile(top / "Locked/Inner/kept", "kept");
    ::chmod((top / "Locked/Inner/kept").c_str(), 0400);
    ::chmod((top / "Locked").c_str(), 0555);
}

} // namespace

TEST(FileOperations, CopyTreeCopiesEveryFileAndFolderWithItsMode) {
    test::TemporaryDirectory folder;
    makeTree(folder / "from");
    ::chmod((folder / "from").c_str(), 0750);
    const FileOperations& files = FileOperations::system();
    files.copyTree(folder / "from", folder / "to", nullptr);
    EXPECT_EQ(test::readTree(folder / "to"), test::readTree(folder / "from"));
    struct stat top {};
    ASSERT_EQ(::stat((folder / "to").c_str(), &top), 0);
    EXPECT_EQ(top.st_mode & 07777, 0750u);

    // Nothing is ever copied over what is there.
    EXPECT_THROW(files.copyTree(folder / "from", folder / "to", nullptr), fs::filesystem_error);
}

TEST(FileOperations, CopyTreePassesOnOnlyTheDigestsOfUnchangedSources) {
    test::TemporaryDirectory folder;
    makeTree(folder / "from");
    DigestRecord record;
    const auto noted = [&](const fs::path& file) {
        struct stat status {};
        EXPECT_EQ(::lstat(file.c_str(), &status), 0);
        return record.find(status);
    };
    const fs::path known = folder / "from/Group1/item1";
    record.note(
        [&] {
            struct stat status {};
            EXPECT_EQ(::lstat(known.c_str(), &status), 0);
            return status;
        }(),
        sha256File(known));
    FileOperations::system().copyTree(folder / "from", folder / "to", &record);
    EXPECT_EQ(noted(folder / "to/Group1/item1"), sha256File(known));
    // A file that the record did not know stays unknown in the copy.
    EXPECT_EQ(noted(folder / "to/Group2/item2"), std::nullopt);
}

TEST(FileOperations, CopyTreeRefusesLinksAndSpecialFilesWhereverTheyLie) {
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a link to a file",
         [](const fs::path& at) {
             fs::create_symlink("/etc/hostname", at);
         }},
        {"a link to a folder",
         [](const fs::path& at) {
             fs::create_directory_symlink("/", at);
         }},
        // Opening a pipe for reading would wait for a writer forever.
        {"a named pipe",
         [](const fs::path& at) {
             ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
         }},
    };
    for (const Case& c : cases) {
        for (const char* where : {"Group0/aaa", "Group6/zzz", "zzz"}) {
            SCOPED_TRACE(std::string(c.what) + " at " + where);
            test::TemporaryDirectory folder;
            makeTree(folder / "from");
            c.make(folder / "from" / where);
            EXPECT_THROW(FileOperations::system().copyTree(folder / "from", folder / "to", nullptr),
                         fs::filesystem_error);
            // Nothing was followed: no copy of what a link points at.
            EXPECT_FALSE(fs::exists(folder / "to" / where));
        }
    }
}

} // namespace tesmo
