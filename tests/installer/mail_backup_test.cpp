/*
 * Checks the copy that Installer::backupMail makes of the mail database, its log and its
 * shared-memory file, and where the mail data folder is looked for. Most tests fill a temporary
 * data folder, call the backup and then read the new folder under Backups. Without a regular
 * mail.sqlite no backup is made; the other two files are copied only beside it. One test runs the
 * backup in a child process under a file size limit, and another hands the installer its own file
 * operations to record the syncs.
 */
#include "installer/installer.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

class MailBackup : public ::testing::Test {
protected:
    MailBackup() { options.mailData = data; }

    // Made anew for each call, so that what a test has put into options counts.
    Installer installer() const { return Installer(folder / "Applications", options); }

    // The backup folders made so far.
    std::vector<fs::path> backups() const {
        std::vector<fs::path> folders;
        for (const std::string& name : test::folderNames(data / "Backups")) {
            folders.push_back(data / "Backups" / name);
        }
        return folders;
    }

    test::TemporaryDirectory folder;
    fs::path data = folder / "Dovrel Mail";
    InstallerOptions options;
};

} // namespace

TEST_F(MailBackup, WithoutADatabaseNothingIsCreated) {
    installer().backupMail();
    EXPECT_FALSE(fs::exists(data));
    fs::create_directories(data);
    // A log and shared memory without the database are not backed up, and Backups is not made
    // either.
    test::writeFile(data / "mail.sqlite-wal", "log");
    test::writeFile(data / "mail.sqlite-shm", "shared");
    installer().backupMail();
    EXPECT_FALSE(fs::exists(data / "Backups"));
}

TEST_F(MailBackup, CopiesThePresentFilesPrivately) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
    };
    // The names are in alphabetical order, as they are compared with the folder's listing as it
    // stands.
    const Case cases[] = {
        {"database alone", {"mail.sqlite"}},
        {"database and log", {"mail.sqlite", "mail.sqlite-wal"}},
        {"all three", {"mail.sqlite", "mail.sqlite-shm", "mail.sqlite-wal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::create_directories(data);
        for (const std::string& name : c.files) {
            test::writeFile(data / name, "contents of " + name);
            // Read-only for all, so a copy that took over the mode would fail the check for 0600.
            fs::permissions(data / name, fs::perms(0444));
        }
        test::writeFile(data / "other.txt", "not backed up");
        installer().backupMail();
        const std::vector<fs::path> made = backups();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_TRUE(std::regex_match(
            made[0].filename().string(),
            std::regex("launcher-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}")));
        EXPECT_EQ(test::permissions(made[0]), 0700u);
        EXPECT_EQ(test::folderNames(made[0]), c.files);
        for (const std::string& name : c.files) {
            EXPECT_EQ(test::readFile(made[0] / name), "contents of " + name);
            EXPECT_EQ(test::permissions(made[0] / name), 0600u);
        }
    }
}

TEST_F(MailBackup, EveryBackupGetsItsOwnFolderAndTheOldOnesStay) {
    fs::create_directories(data);
    test::writeFile(data / "mail.sqlite", "first");
    installer().backupMail();
    test::writeFile(data / "mail.sqlite", "second");
    installer().backupMail();
    const std::vector<fs::path> made = backups();
    ASSERT_EQ(made.size(), 2u);
    std::vector<std::string> contents{test::readFile(made[0] / "mail.sqlite"),
                                      test::readFile(made[1] / "mail.sqlite")};
    // The folder names are random, so their order does not tell which backup is older.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MailBackup, AFailedCopyIsReportedAndKeepsWhatWasCopiedBefore) {
    // A child process whose files may not grow past 1 MiB stands for a full disk, for root
    // too: copying the 2 MiB log fails.
    fs::create_directories(data);
    test::writeFile(data / "mail.sqlite", "database");
    // 2 << 20 is 2,097,152 bytes, twice the child's limit of 1 << 20; the other two files are far
    // below it.
    test::writeFile(data / "mail.sqlite-wal", std::string(2 << 20, 'w'));
    test::writeFile(data / "mail.sqlite-shm", "shared");
    // The limit holds for a whole process, so a child takes it and the test program keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the child.
        const rlimit limit{1 << 20, 1 << 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The exit code carries the result to the parent: 3 for an error of the system, which
        // includes filesystem_error, 4 for another exception, 0 for no failure. _exit runs no
        // destructors, so the child leaves the shared temporary folder to the parent.
        try {
            installer().backupMail();
        } catch (const std::system_error&) {
            ::_exit(3);
        } catch (...) {
            ::_exit(4);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failure was not reported as the file system's";
    const std::vector<fs::path> made = backups();
    ASSERT_EQ(made.size(), 1u);
    // The half-written log is gone, and the shared memory, which would have fitted, was not copied
    // after the failure.
    EXPECT_EQ(test::folderNames(made[0]), std::vector<std::string>{"mail.sqlite"});
}

TEST_F(MailBackup, CopiesRegularFilesOnlyAndNeverWaitsOnOneOfTheOthers) {
    // A plain open of a FIFO for reading waits for a writer, and here there is none, so a backup
    // that did so would hang the test.
    const auto fifo = [](const fs::path& path) {
        return ::mkfifo(path.c_str(), 0644) == 0;
    };
    const auto socket = [](const fs::path& path) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        const bool bound =
            ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        // The socket's file stays in the folder after the descriptor is closed.
        return bound;
    };
    const auto device = [](const fs::path& path) {
        // Only root may make one; elsewhere the case is passed over.
        return ::mknod(path.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0;
    };
    // The target is a regular file with text in it, so only the link itself is a reason to pass it
    // over.
    const auto link = [&](const fs::path& path) {
        test::writeFile(folder / "elsewhere", "not the mail app's");
        fs::create_symlink(folder / "elsewhere", path);
        return true;
    };
    struct Case {
        const char* name;
        const char* file;
        std::function<bool(const fs::path&)> make;
        std::vector<std::string> copied; // empty: no backup folder at all
    };
    // In the place of the database such a file stops the whole backup; in the place of the log or
    // the shared memory only that file is left out.
    const Case cases[] = {
        {"a FIFO as the database", "mail.sqlite", fifo, {}},
        {"a FIFO as the log", "mail.sqlite-wal", fifo, {"mail.sqlite", "mail.sqlite-shm"}},
        {"a socket as the shared memory",
         "mail.sqlite-shm",
         socket,
         {"mail.sqlite", "mail.sqlite-wal"}},
        {"a device as the database", "mail.sqlite", device, {}},
        {"a device as the log", "mail.sqlite-wal", device, {"mail.sqlite", "mail.sqlite-shm"}},
        {"a link as the database", "mail.sqlite", link, {}},
        {"a link as the log", "mail.sqlite-wal", link, {"mail.sqlite", "mail.sqlite-shm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        fs::remove_all(folder / "elsewhere");
        fs::create_directories(data);
        for (const char* name : {"mail.sqlite", "mail.sqlite-wal", "mail.sqlite-shm"}) {
            if (name != std::string_view(c.file)) {
                test::writeFile(data / name, name);
            }
        }
        if (!c.make(data / c.file)) {
            continue;
        }
        installer().backupMail();
        const std::vector<fs::path> made = backups();
        if (c.copied.empty()) {
            EXPECT_TRUE(made.empty());
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(test::folderNames(made[0]), c.copied);
    }
}

TEST(MailDataFolder, FollowsTheDataHomeOrTheHomeFolder) {
    struct Case {
        const char* dataHome; // nullptr: unset
        const char* home;
        fs::path expected;
    };
    // A data home counts only if it is absolute: "relative" gives the same result as an unset one.
    const Case cases[] = {
        {"/data", "/home/u", "/data/Dovrel Mail"},
        {nullptr, "/home/u", "/home/u/.local/share/Dovrel Mail"},
        {"relative", "/home/u", "/home/u/.local/share/Dovrel Mail"},
        // A relative home is refused, never looked up in the working folder.
        {nullptr, "home/u", ""},
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied, because setenv can make the pointers from getenv invalid.
    const std::optional<std::string> oldData =
        savedData ? std::optional<std::string>(savedData) : std::nullopt;
    const std::optional<std::string> oldHome =
        savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        if (c.dataHome) {
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(defaultMailDataFolder(), c.expected);
    }
    // Without a mail data folder the backup fails instead of looking in the working folder.
    EXPECT_THROW(Installer("Applications", InstallerOptions{}).backupMail(), fs::filesystem_error);
    // The environment belongs to the whole process, so it is put back, unset if it was unset. The
    // checks above are EXPECT, which go on after a failure and so reach this line.
    oldData ? ::setenv("XDG_DATA_HOME", oldData->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldHome ? ::setenv("HOME", oldHome->c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(MailBackup, SyncsEveryFolderThatGainedAnEntry) {
    // Which folders are synced, in order; each copied file is synced as it is written.
    struct RecordingFiles : FileOperations {
        // Recorded after the real sync, so a sync that throws is not listed.
        void syncFolder(const fs::path& path) const override {
            FileOperations::syncFolder(path);
            synced.push_back(path);
        }
        mutable std::vector<fs::path> synced;
    } files;
    options.files = &files;
    fs::create_directories(data);
    test::writeFile(data / "mail.sqlite", "database");
    installer().backupMail();
    ASSERT_EQ(backups().size(), 1u);
    // The data folder gained Backups, Backups gained the new folder, and that gained the copied
    // file.
    EXPECT_EQ(files.synced, (std::vector<fs::path>{data, data / "Backups", backups()[0]}));

    // "Backups" exists from now on: only it and the new folder gained an entry.
    files.synced.clear();
    installer().backupMail();
    ASSERT_EQ(backups().size(), 2u);
    ASSERT_EQ(files.synced.size(), 2u);
    // The other path is not compared, since the random names do not tell the new folder from the
    // first backup's.
    EXPECT_EQ(files.synced[0], data / "Backups");
}

} // namespace tesmo
