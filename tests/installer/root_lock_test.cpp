/*
 * Takes a RootLock on a real temporary install root and watches it from outside, through the lock
 * file on disk and through rival holders. A failed attempt is judged by its LauncherError message,
 * and a second open of the file shows whether the lock is held. Because flock belongs to an open
 * file description, a rival in the same process conflicts as another process would, so just one
 * case forks. The tests cover what may stand at the lock's name, who can hold it up, and when a
 * waiter is notified.
 */
#include "installer/root_lock.h"
#include "platform/file_descriptor.h"
#include "platform/launcher_error.h"
#include "temporary_directory.h"

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The message that taking the lock of root fails with, or "" when it is taken (and let go).
std::string lockOutcome(const fs::path& root, std::chrono::milliseconds wait) {
    try {
        const RootLock lock(root, wait);
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

// Whether another open of the lock file can take the lock now.
bool lockFree(const fs::path& file) {
    // False also when the file cannot be opened, so a caller that expects a held lock checks first
    // that a regular file is there.
    const FileDescriptor other(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    return other.valid() && ::flock(other.get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

TEST(RootLock, IsAPrivateFileOfThisUserAndWhatElseStandsAtItsNameIsReplaced) {
    const test::TemporaryDirectory folder;
    const fs::path root = folder / "Applications";
    const fs::path file = root / rootLockName;
    const fs::path elsewhere = folder / "elsewhere";
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    std::vector<Case> cases = {
        {"a link to a file",
         [&] {
             fs::create_symlink(elsewhere, file);
         }},
        {"a link to a device",
         [&] {
             fs::create_symlink("/dev/zero", file);
         }},
        {"a dangling link",
         [&] {
             fs::create_symlink(folder / "nothing", file);
         }},
        {"a FIFO",
         [&] {
             // A plain read-only open of a FIFO waits for a writer, so a lock that opened it that
             // way would hang here.
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }},
        {"a folder",
         [&] {
             // The folder is not empty, so a plain unlink or rmdir cannot clear the name.
             fs::create_directories(file / "inside");
             test::writeFile(file / "inside" / "notes", "x");
         }},
        {"a file others may open",
         [&] {
             test::writeFile(file, "");
             fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                       fs::perms::group_read | fs::perms::others_read);
         }},
    };
    if (::geteuid() == 0) {
        cases.push_back({"another user's file", [&] {
                             test::writeFile(file, "");
                             ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
                             // Mode 0600 is right for a lock file, which leaves the owner as the
                             // one mismatch.
                             fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
                         }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all does not follow links, so the link of the case before goes without touching
        // its target.
        fs::remove_all(root);
        fs::create_directories(root);
        test::writeFile(elsewhere, "someone else's file");
        c.plant();

        ::testing::internal::CaptureStderr();
        {
            const RootLock lock(root, 0ms);
            struct stat status {};
            // lstat, so that a link still standing at the name would show as a link and not as its
            // target.
            ASSERT_EQ(::lstat(file.c_str(), &status), 0);
            EXPECT_TRUE(S_ISREG(status.st_mode));
            EXPECT_EQ(status.st_mode & 07777, 0600u);
            EXPECT_EQ(status.st_uid, ::geteuid());
            // The lock is on the file at the name, which the next holder opens.
            EXPECT_FALSE(lockFree(file));
        }
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(file.string() + " is not a lock file of this user ("), std::string::npos)
            << log;
        EXPECT_TRUE(lockFree(file));
        EXPECT_EQ(test::readFile(elsewhere), "someone else's file");
    }

    // A lock file of ours stays the same file from one holder to the next, with nothing
    // logged.
    struct stat first {};
    ASSERT_EQ(::lstat(file.c_str(), &first), 0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(lockOutcome(root, 0ms), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    struct stat second {};
    ASSERT_EQ(::lstat(file.c_str(), &second), 0);
    // If each holder made a new file, a waiter could lock the old one while another took the new
    // one.
    EXPECT_EQ(second.st_ino, first.st_ino);
}

TEST(RootLock, OnlyAHolderOfTheLockFileKeepsOthersWaitingAndTheyGiveUpWithTheBusySentence) {
    const test::TemporaryDirectory folder;
    const fs::path root = folder / "Applications";
    fs::create_directories(root);
    const fs::path file = root / rootLockName;
    // This also creates the lock file, which the opens below need because they pass no O_CREAT.
    EXPECT_EQ(lockOutcome(root, 0ms), "");

    // A lock on the root folder, which anyone who may list it can take, holds nothing up.
    {
        const FileDescriptor rootFolder(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(::flock(rootFolder.get(), LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(lockOutcome(root, 0ms), "");
    }

    // Another descriptor, and another process, that hold the lock file.
    {
        const FileDescriptor other(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(lockOutcome(root, 100ms), installationBusy);
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        try {
            const RootLock held(root, 0ms);
            const char byte = 'x';
            if (::write(ready[1], &byte, 1) == 1) {
                ::pause();
            }
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    char byte = 0;
    // The byte arrives once the child holds the lock. The write end is closed here first, so a
    // child that fails ends the read with 0 instead of leaving it waiting.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(lockOutcome(root, 100ms), installationBusy);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // The lock goes with the process that held it.
    EXPECT_EQ(lockOutcome(root, 0ms), "");
}

TEST(RootLock, AWaiterIsToldOnceAfterASecondAndNotWhenTheLockIsFree) {
    const test::TemporaryDirectory folder;
    const fs::path root = folder / "Applications";
    fs::create_directories(root);
    int told = 0;
    {
        const RootLock free(root, 0ms, [&] { ++told; });
    }
    EXPECT_EQ(told, 0);

    const FileDescriptor other(::open((root / rootLockName).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW({ const RootLock waited(root, 500ms, [&] { ++told; }); }, LauncherError);
    EXPECT_EQ(told, 0);
    // 500 ms ends before the one-second mark and 1500 ms passes it, so told goes from 0 to 1 and
    // no further.
    EXPECT_THROW({ const RootLock waited(root, 1500ms, [&] { ++told; }); }, LauncherError);
    EXPECT_EQ(told, 1);
}

} // namespace tesmo
