/*
 * Checks how an interrupted download is kept and continued. PartialDownload::open finds or creates
 * a private file named after digest and size, Downloader::resume asks the server for the bytes
 * that file lacks, and the sweep removes files that are no longer wanted. The fixture cuts a first
 * transfer at a chosen byte, and the tests then change the server's answer or the file on disk
 * before the next attempt. File locks decide whether a partial may be opened or swept, so the
 * order in which descriptors are opened, locked and closed matters.
 */
#include "download/downloader.h"
#include "download/partial_download.h"
#include "https_server.h"
#include "platform/file_descriptor.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"
#include "temporary_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Reply;

const std::string failedMessage =
    "Download failed or exceeded its limit. Try checking for updates again.";
// Serves only to name the partial file and is not the digest of the body. The transfers still
// succeed, because resume is given no digest and leaves that check to its caller.
const std::string digest(64, 'a');
const std::string path = "/apps/releases/big.zip";

// Each byte depends on its position, so a piece written at the wrong offset is noticed.
std::string body(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    }
    return text;
}

// Reads through the open descriptor and not by name, so it sees the very file the download writes
// to. pread leaves the descriptor's own position alone.
std::string contents(int fd) {
    struct stat info {};
    EXPECT_EQ(::fstat(fd, &info), 0);
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    EXPECT_EQ(::pread(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
    return text;
}

// lstat looks at the name itself, so a link left in place would show its own mode. The mask keeps
// the set-id and sticky bits too, so they would also fail a comparison.
unsigned mode(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

class ResumedDownload : public ::testing::Test {
protected:
    test::HttpsServer server;
    test::TemporaryDirectory cache;
    // Neither folder level exists at first, so open has to create both.
    fs::path folder = cache / "tesmo Apps" / "partial";
    const std::string whole = body(1'000'000);

    PartialDownload open() {
        auto partial = PartialDownload::open(folder, digest, std::ssize(whole));
        EXPECT_TRUE(partial.has_value());
        return std::move(*partial);
    }

    // Passes the size of the whole release and no starting point: how much is already there has to
    // come from the descriptor.
    void resume(PartialDownload& partial, const DownloadProgress& progress = {}) {
        Downloader(server.transport())
            .resume(server.url(path), partial.fd(), partial.size(), progress, {});
    }

    // The first n bytes of the body as an earlier transfer left them.
    PartialDownload leftBehind(std::size_t n) {
        Reply cut;
        cut.body = whole;
        cut.cutAfter = n;
        server.serve(path, cut);
        PartialDownload partial = open();
        // Unlike a failed fetch, a cut resume keeps what it has written; the exact first n bytes
        // must be in the file. The returned object still holds that file open for the next
        // attempt.
        EXPECT_THROW(resume(partial), TransportError);
        EXPECT_EQ(contents(partial.fd()), whole.substr(0, n));
        return partial;
    }
};

} // namespace

TEST_F(ResumedDownload, ACutTransferIsContinuedWithOnlyTheMissingBytes) {
    // This is 900,000 of 1,000,000 bytes.
    const std::size_t cut = whole.size() * 9 / 10;
    PartialDownload partial = leftBehind(cut);
    EXPECT_EQ(server.bytesSent(path), std::ssize(whole) * 9 / 10);
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(folder / PartialDownload::fileName(digest, std::ssize(whole))), 0600u);

    Reply honoured;
    honoured.body = whole;
    honoured.ranges = Reply::Ranges::honour;
    server.serve(path, honoured);
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    resume(partial, [&](std::int64_t written, std::int64_t expected) {
        reports.emplace_back(written, expected);
    });
    EXPECT_EQ(contents(partial.fd()), whole);
    // The request names the first missing byte: 900,000 bytes cover offsets 0 to 899,999, so it
    // asks for "bytes=900000-".
    EXPECT_EQ(server.lastRange(path), "bytes=" + std::to_string(cut) + "-");
    // The second transfer carried the last tenth only.
    EXPECT_EQ(server.bytesSent(path), std::ssize(whole));
    ASSERT_FALSE(reports.empty());
    // The first report gives the starting position before new data arrives, so progress begins at
    // nine tenths and not at zero. The second must already be beyond it.
    EXPECT_EQ(reports.front(), std::make_pair(static_cast<std::int64_t>(cut), std::ssize(whole)));
    EXPECT_GT(reports.at(1).first, static_cast<std::int64_t>(cut));
    EXPECT_EQ(reports.at(1).second, std::ssize(whole));
}

TEST_F(ResumedDownload, AServerThatIgnoresTheRangeStartsTheFileOver) {
    PartialDownload partial = leftBehind(600'000);
    // Another body of the same size: only what this answer sent may be in the file.
    const std::string other = body(whole.size() + 13).substr(13);
    server.serve(path, other);
    resume(partial);
    EXPECT_EQ(server.lastRange(path), "bytes=600000-");
    EXPECT_EQ(contents(partial.fd()), other);
}

TEST_F(ResumedDownload, AnythingButTheExactRestFailsAsAnyDownloadFails) {
    const std::int64_t size = std::ssize(whole);
    struct Case {
        const char* name;
        int status;
        std::optional<std::string> contentRange; // with a honoured range
    };
    // With 500,000 bytes present, the one fitting answer is "bytes 500000-999999/1000000". The
    // ranges here differ from it in the start, the total or the spelling, and the last two cases
    // are plain error statuses.
    const Case cases[] = {
        {"range of other bytes", 206,
         "bytes 0-" + std::to_string(size - 1) + "/" + std::to_string(size)},
        {"range of another total", 206,
         "bytes 500000-" + std::to_string(size) + "/" + std::to_string(size + 1)},
        {"unknown total", 206, "bytes 500000-" + std::to_string(size - 1) + "/*"},
        {"range with blanks", 206,
         "bytes 500000 - " + std::to_string(size - 1) + "/" + std::to_string(size)},
        {"not satisfiable", 416, std::nullopt},
        {"server error", 500, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartialDownload partial = leftBehind(500'000);
        Reply reply;
        reply.body = whole;
        reply.status = c.status;
        reply.ranges = c.contentRange ? Reply::Ranges::honour : Reply::Ranges::ignore;
        reply.contentRange = c.contentRange;
        server.serve(path, reply);
        try {
            resume(partial);
            ADD_FAILURE() << "the resumed download succeeded";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), failedMessage);
        }
        // The next case calls leftBehind again, which expects to start from an empty file.
        partial.remove();
    }
}

TEST_F(ResumedDownload, TheLimitIsTheReleaseSizeForTheWholeBody) {
    // The limit of 1,000,000 applies to the complete body and not to the missing half, so an
    // answer of 1,000,001 bytes is one too many.
    PartialDownload partial = leftBehind(500'000);
    // A 200 longer than the release is refused although its remainder would fit.
    server.serve(path, whole + "x");
    try {
        resume(partial);
        ADD_FAILURE() << "the resumed download succeeded";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), failedMessage);
    }
}

TEST_F(ResumedDownload, OnlyAPrivateRegularFileOfTheRightSizeIsContinued) {
    const fs::path file = folder / PartialDownload::fileName(digest, std::ssize(whole));
    const fs::path elsewhere = cache / "elsewhere";
    test::writeFile(elsewhere, "someone else's file");
    struct Case {
        const char* name;
        // Runs in an empty, newly made folder and puts something at the very path that open will
        // use.
        std::function<void()> plant;
        // How many bytes open may keep: 0 means that the planted thing was replaced by an empty
        // file.
        std::size_t keptBytes;
        bool logged;
    };
    std::vector<Case> cases = {
        {"a link to another file", [&] { fs::create_symlink(elsewhere, file); }, 0, true},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", file); }, 0, true},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, 0, true},
        {"a second name of another file", [&] { fs::create_hard_link(elsewhere, file); }, 0, true},
        {"a file larger than the release", [&] { test::writeFile(file, whole + "more"); }, 0, true},
        {"a file open to everyone",
         [&] {
             test::writeFile(file, whole.substr(0, 10));
             fs::permissions(file, fs::perms::all);
         },
         0, true},
        {"a folder",
         [&] {
             // The folder has something in it, so removing it as a single entry would not be
             // enough.
             fs::create_directories(file / "inside");
             test::writeFile(file / "inside" / "notes", "x");
         },
         0, true},
        {"a private file of ours",
         [&] {
             test::writeFile(file, whole.substr(0, 10));
             // Set explicitly, because the mode of a newly written file depends on the umask. With
             // 0600 and one name of its own, this is the planted file whose 10 bytes are kept.
             fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
         },
         10, false},
    };
    // Only a privileged user can give a file to another user, so this case is left out for others.
    if (::geteuid() == 0) {
        cases.push_back({"another user's file",
                         [&] {
                             test::writeFile(file, whole.substr(0, 10));
                             ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
                         },
                         0, true});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all deletes links without following them, so the file elsewhere survives from
        // case to case.
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.plant();
        ::testing::internal::CaptureStderr();
        std::optional<PartialDownload> partial =
            PartialDownload::open(folder, digest, std::ssize(whole));
        const std::string log = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(partial);
        EXPECT_EQ(partial->length(), static_cast<std::int64_t>(c.keptBytes));
        EXPECT_EQ(mode(file), 0600u);
        EXPECT_FALSE(fs::is_symlink(file));
        // Writing or truncating through the planted symbolic or hard link would have changed this
        // file.
        EXPECT_EQ(test::readFile(elsewhere), "someone else's file");
        struct stat status {};
        ASSERT_EQ(::fstat(partial->fd(), &status), 0);
        EXPECT_EQ(status.st_uid, ::geteuid());
        EXPECT_EQ(log.find(file.string() + " is not a partial download of this user (") !=
                      std::string::npos,
                  c.logged)
            << log;
    }

    // A partial folder that is a link, and a file that another process holds, leave nothing
    // to continue.
    fs::remove_all(folder);
    fs::create_directories(cache / "real");
    fs::create_symlink(cache / "real", folder);
    EXPECT_FALSE(PartialDownload::open(folder, digest, std::ssize(whole)));
    // Removes the link alone; the folder it points to stays.
    fs::remove(folder);
    std::optional<PartialDownload> held = PartialDownload::open(folder, digest, std::ssize(whole));
    ASSERT_TRUE(held);
    // A lock made with flock belongs to the opened file and not to the process, so a second open
    // in this program can play the part of another process.
    FileDescriptor other(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(other.valid());
    // Let go before the lock below is taken, so that the lock on the file is the test's own.
    held.reset();
    ASSERT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(PartialDownload::open(folder, digest, std::ssize(whole)));
}

TEST(StalePartials, GoWhenOldOrNamedForNoReleaseOfTheCatalog) {
    // A fixed moment makes the ages exact, which the case at the very edge of the lifetime needs.
    const auto now = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000));
    const std::string wanted = PartialDownload::fileName(std::string(64, 'B'), 42);
    // The digest is put into lower case, so a catalog that writes it in capitals still matches the
    // same file.
    EXPECT_EQ(wanted, std::string(64, 'b') + "-42");
    struct Case {
        const char* name;
        std::string file;
        std::chrono::system_clock::duration age;
        bool stale;
    };
    // Exactly the lifetime is still fresh and one second more is stale. A time in the future
    // counts as fresh, while a name that is not wanted is stale at an age of one hour.
    const Case cases[] = {
        {"wanted and fresh", wanted, 1h, false},
        {"wanted, exactly 14 days old", wanted, partialLifetime, false},
        {"wanted, older than 14 days", wanted, partialLifetime + 1s, true},
        {"wanted, changed in the future", wanted, -48h, false},
        {"another size", std::string(64, 'b') + "-43", 1h, true},
        {"another digest", std::string(64, 'c') + "-42", 1h, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument is the time of the last change, so the age is subtracted from now.
        EXPECT_EQ(isStalePartial(c.file, now - c.age, now, {wanted}), c.stale);
    }
}

TEST(StalePartials, AreRemovedFromTheFolderExceptWhatAnotherProcessHolds) {
    test::TemporaryDirectory folder;
    const auto now = std::chrono::system_clock::now();
    const std::string kept = PartialDownload::fileName(std::string(64, 'a'), 5);
    // Not in the list of wanted names given to the sweep, so only the lock taken below can save
    // it.
    const std::string held = PartialDownload::fileName(std::string(64, 'd'), 5);
    test::writeFile(folder / kept, "abc");
    test::writeFile(folder / held, "abc");
    test::writeFile(folder / "stray", "abc");
    fs::create_symlink(folder / kept, folder / "link");
    fs::create_directory(folder / "a folder");
    FileDescriptor holder(::open((folder / held).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);

    // The stray file and the link go although they are new, because their names are not wanted.
    // Removing the link must not touch the wanted file it points to.
    sweepPartials(folder.path(), {kept}, now);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    // The directory's order is not defined, so the names are sorted. "a folder" comes first
    // because a blank sorts before the letter 'a'.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a folder", kept, held}));
    // A folder that does not exist leaves nothing to sweep and must not cause an error.
    sweepPartials(folder / "missing", {}, now);
    sweepPartials({}, {}, now);
}

} // namespace tesmo
