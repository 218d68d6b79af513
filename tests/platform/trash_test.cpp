#include "platform/trash.h"
#include "temporary_directory.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tesmo {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

namespace {

// 2026-12-17 06:05:09 UTC.
const auto trashedAt = std::chrono::system_clock::from_time_t(1797487509);

// The time zone of these tests: UTC, so that the local deletion date is known.
class TrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            m_zone = zone;
        }
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override {
        if (m_zone) {
            ::setenv("TZ", m_zone->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

    // A small app bundle at path.
    static void makeBundle(const fs::path& path) {
        fs::create_directories(path / "Contents/MacOS");
        writeFile(path / "Contents/MacOS/app", "#!/bin/sh\n");
    }

    test::TemporaryDirectory m_folder;
    Trash m_trash{m_folder / "data/Trash"};

private:
    std::optional<std::string> m_zone;
};

TEST_F(TrashTest, MovesAFolderInWithItsInfoFileWrittenFirst) {
    const fs::path bundle = m_folder / "Applications/Dovrel Mail.app";
    makeBundle(bundle);

    EXPECT_EQ(m_trash.moveIn(bundle, trashedAt), "Dovrel Mail.app");

    EXPECT_FALSE(fs::exists(bundle));
    EXPECT_EQ(readFile(m_folder / "data/Trash/files/Dovrel Mail.app/Contents/MacOS/app"),
              "#!/bin/sh\n");
    const std::string expected = "[Trash Info]\nPath=" + m_folder.path().string() +
                                 "/Applications/Dovrel%20Mail.app\n"
                                 "DeletionDate=2026-12-17T06:05:09\n";
    EXPECT_EQ(readFile(m_folder / "data/Trash/info/Dovrel Mail.app.trashinfo"), expected);
    // The trash and its folders are the user's alone, as the Trash specification asks.
    for (const char* folder : {"data/Trash", "data/Trash/files", "data/Trash/info"}) {
        SCOPED_TRACE(folder);
        EXPECT_EQ(test::permissions(m_folder / folder), 0700U);
    }
}

TEST(TrashInfo, EncodesEveryByteButTheUnreservedOnesAndTheSlash) {
    struct Case {
        const char* path;
        const char* encoded;
    };
    const Case cases[] = {
        {"/home/a/Applications/Dovrel Mail.app", "/home/a/Applications/Dovrel%20Mail.app"},
        {"/home/a/100% #1?&=+.app", "/home/a/100%25%20%231%3F%26%3D%2B.app"},
        {"/home/a/Lettr\xc3\xb6va~_-.app", "/home/a/Lettr%C3%B6va~_-.app"},
        {"/home/a/\"quoted\\\n", "/home/a/%22quoted%5C%0A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string info = trashInfo(c.path, trashedAt);
        EXPECT_EQ(info.substr(0, info.find("\nDeletionDate=")),
                  std::string("[Trash Info]\nPath=") + c.encoded);
    }
}

TEST_F(TrashTest, TakesTheNextFreeNameWhenTheNameIsTakenInFilesOrInInfo) {
    // An earlier item of the same name, and a stray item in files without its info file.
    fs::create_directories(m_folder / "data/Trash/files/Dovrel Mail 2.app");
    for (int i = 0; i < 3; ++i) {
        makeBundle(m_folder / "Applications/Dovrel Mail.app");
        writeFile(m_folder / "Applications/Dovrel Mail.app/marker", std::to_string(i));
        m_trash.moveIn(m_folder / "Applications/Dovrel Mail.app", trashedAt);
    }
    EXPECT_EQ(readFile(m_folder / "data/Trash/files/Dovrel Mail.app/marker"), "0");
    EXPECT_EQ(readFile(m_folder / "data/Trash/files/Dovrel Mail 3.app/marker"), "1");
    EXPECT_EQ(readFile(m_folder / "data/Trash/files/Dovrel Mail 4.app/marker"), "2");
    EXPECT_FALSE(fs::exists(m_folder / "data/Trash/info/Dovrel Mail 2.app.trashinfo"));
    EXPECT_TRUE(fs::is_regular_file(m_folder / "data/Trash/info/Dovrel Mail 4.app.trashinfo"));
    EXPECT_TRUE(fs::is_empty(m_folder / "data/Trash/files/Dovrel Mail 2.app"));
}

TEST_F(TrashTest, MovesALinkItselfAndNeverItsTarget) {
    const fs::path target = m_folder / "elsewhere/Dovrel Mail.app";
    makeBundle(target);
    fs::create_directories(m_folder / "Applications");
    fs::create_directory_symlink(target, m_folder / "Applications/Dovrel Mail.app");

    m_trash.moveIn(m_folder / "Applications/Dovrel Mail.app", trashedAt);

    EXPECT_TRUE(fs::is_symlink(m_folder / "data/Trash/files/Dovrel Mail.app"));
    EXPECT_TRUE(fs::exists(target / "Contents/MacOS/app"));
}

TEST_F(TrashTest, LeavesTheItemAndNoInfoFileWhenItCannotMove) {
    const fs::path bundle = m_folder / "Applications/Dovrel Mail.app";
    makeBundle(bundle);
    // "files" is a link: it could lead anywhere.
    fs::create_directories(m_folder / "linked/Trash/info");
    fs::create_directories(m_folder / "somewhere");
    fs::create_directory_symlink(m_folder / "somewhere", m_folder / "linked/Trash/files");
    // A trash on another file system (a tmpfs): the item is never copied, so it stays.
    const fs::path otherFileSystem =
        fs::path("/dev/shm") / ("tesmo-trash-test-" + std::to_string(::getpid()));
    const std::vector<fs::path> trashes = {m_folder / "linked/Trash", otherFileSystem};

    for (const fs::path& folder : trashes) {
        SCOPED_TRACE(folder);
        if (folder == otherFileSystem && !fs::is_directory(folder.parent_path())) {
            continue;
        }
        const Trash trash(folder);
        EXPECT_THROW(trash.moveIn(bundle, trashedAt), std::filesystem::filesystem_error);
        EXPECT_TRUE(fs::exists(bundle / "Contents/MacOS/app"));
        EXPECT_TRUE(fs::is_empty(folder / "info"));
    }
    fs::remove_all(otherFileSystem);
    EXPECT_TRUE(fs::is_empty(m_folder / "somewhere"));
}

} // namespace

} // namespace tesmo
