#include "platform/file_system.h"
#include "platform/lock_file.h"
#include "temporary_directory.h"

#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether another open of file can take its lock now.
bool lockFree(const fs::path& file) {
    const FileDescriptor other(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    return other.valid() && ::flock(other.get(), LOCK_EX | LOCK_NB) == 0;
}

// How many descriptors of this process are open on the file with inode.
int opensOf(ino_t inode) {
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        struct stat status {};
        if (::stat(entry.path().c_str(), &status) == 0 && status.st_ino == inode &&
            S_ISREG(status.st_mode)) {
            ++count;
        }
    }
    return count;
}

} // namespace

TEST(LockFile, WaitsForAnotherHolderOnlyAsLongAsItIsTold) {
    const test::TemporaryDirectory folder;
    const FileDescriptor descriptor = openFolder(folder.path());
    const fs::path file = folder / "lock";
    std::optional<LockFile> first = LockFile::take(descriptor.get(), "lock", file, 0ms);
    ASSERT_TRUE(first);
    EXPECT_EQ(test::permissions(file), 0600u);
    EXPECT_FALSE(LockFile::take(descriptor.get(), "lock", file, 0ms));
    EXPECT_FALSE(LockFile::take(descriptor.get(), "lock", file, 100ms));

    // A holder that lets go within the wait is waited for.
    std::thread letGo([&] {
        std::this_thread::sleep_for(200ms);
        first.reset();
    });
    const std::optional<LockFile> second = LockFile::take(descriptor.get(), "lock", file, 10s);
    letGo.join();
    EXPECT_TRUE(second);
    EXPECT_FALSE(lockFree(file));
}

TEST(LockFile, AWaiterWhoseFileWasReplacedMeanwhileLocksTheNewOne) {
    // The waiter has opened the file and waits for its lock; the holder then puts a new file
    // at the name, which is the lock from now on, and lets go of the old one. A wait with an
    // end polls; a wait without one blocks in the kernel.
    for (const std::chrono::milliseconds wait : {std::chrono::milliseconds(10s), LockFile::noEnd}) {
        SCOPED_TRACE(wait == LockFile::noEnd ? "forever" : "ten seconds");
        const test::TemporaryDirectory folder;
        const FileDescriptor descriptor = openFolder(folder.path());
        const fs::path file = folder / "lock";
        std::optional<LockFile> holder = LockFile::take(descriptor.get(), "lock", file, 0ms);
        ASSERT_TRUE(holder);
        struct stat old {};
        ASSERT_EQ(::fstat(holder->get(), &old), 0);
        auto waiter = std::async(std::launch::async, [&] {
            return LockFile::take(descriptor.get(), "lock", file, wait);
        });
        for (int turn = 0; opensOf(old.st_ino) < 2; ++turn) {
            if (turn == 1000) {
                holder.reset();
                FAIL() << "the waiter never opened the lock file";
            }
            std::this_thread::sleep_for(10ms);
        }
        fs::rename(file, folder / "old");
        {
            const FileDescriptor made(
                ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            ASSERT_TRUE(made.valid());
            ASSERT_EQ(::fchmod(made.get(), 0600), 0);
        }
        holder.reset();

        const std::optional<LockFile> taken = waiter.get();
        ASSERT_TRUE(taken);
        struct stat locked {};
        ASSERT_EQ(::fstat(taken->get(), &locked), 0);
        EXPECT_NE(locked.st_ino, old.st_ino);
        EXPECT_FALSE(lockFree(file));
        EXPECT_TRUE(lockFree(folder / "old"));
    }
}

} // namespace tesmo
