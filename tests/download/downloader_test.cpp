/*
 * Drives Downloader against a local HTTPS server whose replies are scripted by path, and checks
 * what is returned, thrown and left on disk. A test first registers a reply with serve, then
 * fetches into a destination inside a temporary folder, then looks at the file, the folder's
 * entries and the server's request counts. Refused answers are expected as LauncherError with one
 * fixed sentence, failed connections as TransportError, file trouble as filesystem_error and a
 * requested stop as Cancelled. A Downloader serves one transfer, so a new one is built for each
 * fetch that should run.
 */
#include "download/downloader.h"
#include "https_server.h"
#include "platform/cancelled.h"
#include "platform/launcher_error.h"
#include "temporary_directory.h"

#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Reply;

// The one sentence for an answer that was refused: a wrong status, an empty body or too many
// bytes. What set them apart is in the error's detail, not here.
const std::string failedMessage =
    "Download failed or exceeded its limit. Try checking for updates again.";

// Makes a body whose bytes depend on their position, so that lost, repeated or moved blocks show
// up in a comparison. The step of 7 runs through all 26 letters, and i / 251 shifts the pattern by
// one letter after each 251 bytes: byte 0 is 'a', byte 1 is 'h', and byte 251 is 'q' where the
// plain pattern would give 'p'.
std::string bytes(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        text[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    }
    return text;
}

// One call of the progress callback, with the moment and the thread it came on, so that the
// spacing and the calling thread can be checked after the transfer.
struct Report {
    std::int64_t written;
    std::int64_t expected;
    std::chrono::steady_clock::time_point at;
    std::thread::id thread;
};

class DownloaderTest : public ::testing::Test {
protected:
    test::HttpsServer server;
    test::TemporaryDirectory folder;
    // Built from folder, so it must stay declared after it. The file itself is not created here,
    // because a fetch refuses a destination that exists.
    fs::path destination = folder / "file";

    // Takes a path on the test server and builds a Downloader for this call alone, because a
    // second fetch on the same object throws std::logic_error.
    fs::path fetch(const std::string& path, std::int64_t limit,
                   const DownloadProgress& progress = {}, std::stop_token stop = {}) {
        return Downloader(server.transport())
            .fetch(server.url(path), destination, limit, progress, std::move(stop));
    }

    // Everything in the folder: a failed fetch leaves nothing behind.
    std::vector<std::string> entries() const {
        // The order is whatever the directory iterator gives. That is enough here, since the tests
        // compare with an empty list or a single name.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Runs a fetch that must be refused. Only LauncherError is caught, so another kind of
    // exception leaves this helper and fails the test. The folder must be empty before the call
    // too, since a file from an earlier fetch would be counted as left behind.
    void expectFailedWithNothingLeft(const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "the fetch succeeded";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), failedMessage);
        }
        EXPECT_EQ(entries(), std::vector<std::string>{});
    }
};

TEST_F(DownloaderTest, BodiesUpToTheLimitAreAcceptedAndOneByteMoreIsRefused) {
    constexpr std::size_t limit = 100'000;
    struct Case {
        const char* name;
        Reply::Framing framing;
        std::size_t size;
        std::size_t pieceSize;
        bool accepted;
    };
    // Each way of marking the end of a body is tried at 100,000 and at 100,001 bytes. Only the
    // first gives the size in advance; for chunked and until-close bodies the excess can be
    // noticed only by counting what arrives.
    const Case cases[] = {
        {"announced length of exactly the limit", Reply::Framing::length, limit, 0, true},
        {"announced length one above the limit", Reply::Framing::length, limit + 1, 0, false},
        {"chunked, exactly the limit", Reply::Framing::chunked, limit, 8192, true},
        {"chunked, one byte above the limit", Reply::Framing::chunked, limit + 1, 8192, false},
        {"until close, exactly the limit", Reply::Framing::close, limit, 0, true},
        {"until close, one byte above the limit", Reply::Framing::close, limit + 1, 0, false},
        // The limit has been written when the last byte comes, alone and late.
        {"excess only in the last piece", Reply::Framing::close, limit + 1, limit, false},
        {"one byte", Reply::Framing::length, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted case leaves its file, and the next fetch would fail on it with file_exists.
        // Removing a file that is absent is no error.
        fs::remove(destination);
        Reply reply;
        reply.body = bytes(c.size);
        reply.framing = c.framing;
        reply.pieceSize = c.pieceSize;
        // Only bodies sent in pieces are delayed. In the case with a piece size of 100,000, the
        // first piece fills the limit and the one remaining byte follows 50 ms later.
        reply.pieceDelay = c.pieceSize > 0 ? 50ms : 0ms;
        server.serve("/file", reply);
        if (c.accepted) {
            EXPECT_EQ(fetch("/file", limit), destination);
            EXPECT_EQ(test::readFile(destination), reply.body);
            // The finished file must be the only entry, so a temporary file beside it would fail
            // the test.
            EXPECT_EQ(entries(), std::vector<std::string>{"file"});
        } else {
            expectFailedWithNothingLeft([&] { fetch("/file", limit); });
        }
    }
}

TEST_F(DownloaderTest, AnythingButANonEmptyStatus200Fails) {
    struct Case {
        int status;
        std::string body;
    };
    // The 206 and 203 replies carry a body and belong to the success class, yet they are refused:
    // only 200 counts. The 200 here has no body, which shows that the status alone is not enough.
    const Case cases[] = {{200, ""},       {204, ""},        {206, "partial"}, {304, ""},
                          {404, "absent"}, {500, "failure"}, {203, "other"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Reply reply;
        reply.status = c.status;
        reply.body = c.body;
        server.serve("/file", reply);
        expectFailedWithNothingLeft([&] { fetch("/file", 1000); });
    }
}

TEST_F(DownloaderTest, ARedirectIsNeverFollowed) {
    // The target would be a good download, so a client that followed the redirect would succeed
    // and the helper would report it.
    server.serve("/target", "the redirect's target");
    for (const int status : {301, 302, 303, 307, 308}) {
        SCOPED_TRACE(status);
        Reply reply;
        reply.status = status;
        reply.body = "moved";
        reply.headers = {{"Location", server.url("/target")}};
        server.serve("/moved", reply);
        expectFailedWithNothingLeft([&] { fetch("/moved", 1000); });
    }
    // One request for each of the five statuses shows that the redirects were really answered,
    // which gives the zero for the target its meaning.
    EXPECT_EQ(server.requests("/moved"), 5);
    EXPECT_EQ(server.requests("/target"), 0);
}

TEST_F(DownloaderTest, AnAnnouncedLengthAboveTheLimitEndsTheTransferAtItsFirstData) {
    // The server announces far more than it sends and then holds the connection, so only
    // the check of the announced length can end this transfer before the stall timeout.
    Reply reply;
    // The 1000 bytes sent are far below the limit of 1 << 20, which is 1,048,576. Only the
    // announced 1 << 30, or 1,073,741,824, is above it.
    reply.body = bytes(1000);
    reply.announcedLength = std::int64_t{1} << 30;
    server.serve("/large", reply);
    int reports = 0;
    expectFailedWithNothingLeft(
        [&] { fetch("/large", 1 << 20, [&](std::int64_t, std::int64_t) { ++reports; }); });
    // The refusal comes before any progress is reported, so an observer does not see a transfer
    // that had no chance.
    EXPECT_EQ(reports, 0);
}

TEST_F(DownloaderTest, AnExistingDestinationIsLeftUnchanged) {
    server.serve("/file", "new content");
    test::writeFile(destination, "original");
    try {
        fetch("/file", 1000);
        ADD_FAILURE() << "the fetch replaced the destination";
    } catch (const fs::filesystem_error& error) {
        // This is a file system error and not a LauncherError, so expectFailedWithNothingLeft does
        // not fit; the old file has to remain as well.
        EXPECT_EQ(error.code(), std::errc::file_exists);
    }
    EXPECT_EQ(test::readFile(destination), "original");
    EXPECT_EQ(entries(), std::vector<std::string>{"file"});
}

TEST_F(DownloaderTest, TheFinishedFileIsPrivateWhateverTheUmask) {
    server.serve("/file", "content");
    // The masks take away nothing, the usual write bits, and even the owner's write bit. With 0277
    // a file created as 0600 would come out as 0400, so asking for the mode at creation would not
    // be enough.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        SCOPED_TRACE(mask);
        fs::remove(destination);
        // The umask belongs to the whole process, so the old one is put back straight after the
        // fetch, before anything else creates files.
        const mode_t previous = ::umask(mask);
        fetch("/file", 1000);
        ::umask(previous);
        EXPECT_EQ(test::permissions(destination), 0600u);
    }
}

TEST_F(DownloaderTest, TheBodyIsStoredAsSentWithoutDecoding) {
    Reply reply;
    // The header says gzip but the body is plain text, so a client that tried to decode it would
    // fail or store something else.
    reply.body = "not really compressed";
    reply.headers = {{"Content-Encoding", "gzip"}};
    server.serve("/file", reply);
    fetch("/file", 1000);
    EXPECT_EQ(test::readFile(destination), reply.body);
    const std::vector<std::string> names = server.lastRequestHeaderNames("/file");
    // Guards the two counts below: they would also be zero if no header names had been recorded.
    // The names are compared in lower case.
    EXPECT_FALSE(names.empty());
    EXPECT_EQ(std::count(names.begin(), names.end(), "accept-encoding"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "cookie"), 0);
}

TEST_F(DownloaderTest, AStopBeforeTheStartSendsNoRequest) {
    server.serve("/file", "content");
    std::stop_source stop;
    // The stop is requested before the fetch begins, so no timing is involved and the server must
    // not see a request at all.
    stop.request_stop();
    EXPECT_THROW(fetch("/file", 1000, {}, stop.get_token()), Cancelled);
    EXPECT_EQ(server.requests("/file"), 0);
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(DownloaderTest, AStopDuringTheTransferEndsItWithCancelled) {
    // Without the stop this transfer would wait for the 30-second stall timeout.
    Reply reply;
    reply.body = bytes(1000);
    reply.framing = Reply::Framing::chunked;
    // The server keeps the connection open after the body, so the transfer is still running when
    // the stop comes.
    reply.holdAfterBody = true;
    server.serve("/held", reply);
    std::stop_source stop;
    // Set by the progress callback during the fetch and read by the canceller's thread, hence
    // atomic.
    std::atomic<bool> started = false;
    // Declared after stop and started, which it uses by reference: a jthread joins when it is
    // destroyed, and that happens before those two go away.
    std::jthread canceller([&] {
        while (!started) {
            std::this_thread::sleep_for(5ms);
        }
        // Gives the transfer time to take in the body and fall idle, so the stop has to end a
        // connection on which nothing arrives.
        std::this_thread::sleep_for(100ms);
        stop.request_stop();
    });
    EXPECT_THROW(fetch(
                     "/held", 1 << 20, [&](std::int64_t, std::int64_t) { started = true; },
                     stop.get_token()),
                 Cancelled);
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(DownloaderTest, ProgressIsCumulativeFirstAlwaysThenAtMostOneReportPerInterval) {
    struct Case {
        Reply::Framing framing;
        std::int64_t expected;
    };
    // Thirty pieces at 25 ms take about 750 ms. With at least 148 ms between reports that leaves
    // room for roughly six, well below the bound of 15 checked further down.
    constexpr std::size_t pieces = 30, pieceSize = 100;
    // An announced length gives an expected total of 3000. A chunked body has no known total,
    // which is reported as -1.
    for (const Case c :
         {Case{Reply::Framing::length, pieces * pieceSize}, Case{Reply::Framing::chunked, -1}}) {
        SCOPED_TRACE(c.expected);
        fs::remove(destination);
        Reply reply;
        reply.body = bytes(pieces * pieceSize);
        reply.framing = c.framing;
        reply.pieceSize = pieceSize;
        reply.pieceDelay = 25ms;
        server.serve("/drip", reply);
        // Filled without a lock, because the callback runs on the thread that called fetch; the
        // loop below checks that.
        std::vector<Report> reports;
        fetch("/drip", 1 << 20, [&](std::int64_t written, std::int64_t expected) {
            reports.push_back(
                {written, expected, std::chrono::steady_clock::now(), std::this_thread::get_id()});
        });
        // Two reports are the least that lets the comparison of neighbours below run at all.
        ASSERT_GE(reports.size(), 2u);
        // Throttled: far fewer reports than pieces.
        EXPECT_LT(reports.size(), pieces / 2);
        EXPECT_GT(reports.front().written, 0);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].expected, c.expected);
            EXPECT_EQ(reports[i].thread, std::this_thread::get_id());
            EXPECT_LE(reports[i].written, static_cast<std::int64_t>(pieces * pieceSize));
            if (i > 0) {
                // Each report gives the bytes written so far and not the size of the last piece.
                // Equal pieces reported one by one would fail here.
                EXPECT_GT(reports[i].written, reports[i - 1].written);
                // The throttle measures just before the call; allow for that instant.
                EXPECT_GE(reports[i].at - reports[i - 1].at, 148ms);
            }
        }
    }
}

TEST_F(DownloaderTest, EachTransportFailureReadsAsASentenceWithLibcurlsWordsAsItsDetail) {
    // Sends 100 bytes and then nothing, with the connection still open.
    Reply stalled;
    stalled.body = bytes(100);
    stalled.framing = Reply::Framing::chunked;
    stalled.holdAfterBody = true;
    server.serve("/stalled", stalled);
    Reply slow;
    // One byte each 100 ms makes 200 bytes last about 20 seconds. Data keeps coming, so this is no
    // stall, but it outlives a total time of one second.
    slow.body = bytes(200);
    slow.pieceSize = 1;
    slow.pieceDelay = 100ms;
    server.serve("/slow", slow);
    Reply cut;
    cut.body = bytes(100);
    // Announces 1000 bytes, sends 100 and closes, so the connection ends 900 bytes short.
    cut.announcedLength = 1000;
    cut.cutAfterBody = true;
    server.serve("/cut", cut);
    server.serve("/file", "content");

    TransportConfig untrusted = server.transport();
    // Without the extra CA file the test server's certificate has no known issuer.
    untrusted.extraCAFile.clear();
    const std::string elsewhere = "elsewhere.invalid";
    TransportConfig otherName = server.transport();
    // In libcurl's form of host, port, host to connect to and port to connect to. The connection
    // goes to the test server, while the certificate is still checked against the name in the URL.
    otherName.connectTo = {elsewhere + ":443:127.0.0.1:" + std::to_string(server.port())};
    TransportConfig closedPort = server.transport();
    closedPort.connectTo = {server.host() + ":443:127.0.0.1:1"};
    TransportConfig impatient = server.transport();
    // The total time is far away, so only the stall limit can end the transfer. The next
    // configuration is the reverse: a stall limit of 30 seconds and a total of one.
    impatient.stallTimeout = 1s;
    impatient.totalTimeout = 600s;
    TransportConfig hurried = server.transport();
    hurried.stallTimeout = 30s;
    hurried.totalTimeout = 1s;
    // Outside the destination's folder, which must stay empty.
    const test::TemporaryDirectory authorities;
    TransportConfig noAuthority = server.transport();
    noAuthority.extraCAFile = authorities / "empty.pem";
    test::writeFile(noAuthority.extraCAFile, "no certificate here\n");
    const std::string host = "the release host " + server.host();
    // Builds only the start of the detail, such as "libcurl error 6 (", so the test does not
    // depend on libcurl's wording after the bracket.
    const auto libcurlError = [](int code) {
        return "libcurl error " + std::to_string(code) + " (";
    };
    struct Case {
        const char* name;
        std::string url;
        TransportConfig transport;
        std::string sentence;
        std::string detailStart;
        std::string detailNames; // the address fetched, or the file at fault
    };
    const std::string file = server.url("/file");
    const Case cases[] = {
        {"a host that does not exist", "https://release.invalid/file", server.transport(),
         "The release host release.invalid could not be found. Check the internet connection.",
         libcurlError(6), "https://release.invalid/file"},
        {"nothing listening", file, closedPort,
         "The connection to " + host + " was refused or could not be made.", libcurlError(7), file},
        {"a CA that is not trusted", file, untrusted,
         "The certificate of " + host + " could not be verified.", libcurlError(60), file},
        {"a certificate for another name", "https://" + elsewhere + "/file", otherName,
         "The certificate of the release host " + elsewhere + " could not be verified.",
         libcurlError(60), "https://" + elsewhere + "/file"},
        {"an extra CA file without a certificate", file, noAuthority,
         "The extra CA file holds no certificate.",
         "no PEM certificate in " + noAuthority.extraCAFile.string(),
         noAuthority.extraCAFile.string()},
        {"a stalled body", server.url("/stalled"), impatient,
         "The connection to " + host + " timed out or stalled. Try again later.", libcurlError(28),
         server.url("/stalled")},
        {"a body too slow for the whole transfer's time", server.url("/slow"), hurried,
         "The connection to " + host + " timed out or stalled. Try again later.", libcurlError(28),
         server.url("/slow")},
        {"a connection cut before the announced length", server.url("/cut"), server.transport(),
         "The connection to " + host + " was interrupted. Try again.", libcurlError(18),
         server.url("/cut")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The Downloader is built inside the try block, so a failure is caught whether the
            // constructor or fetch throws it.
            Downloader(c.transport).fetch(c.url, destination, 1 << 20, {}, {});
            ADD_FAILURE() << "the fetch succeeded";
        } catch (const TransportError& error) {
            EXPECT_EQ(std::string(error.what()), c.sentence);
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means that the detail begins with the expected text.
            EXPECT_EQ(error.detail().rfind(c.detailStart, 0), 0u) << error.detail();
            EXPECT_NE(error.detail().find(c.detailNames), std::string::npos) << error.detail();
        }
        // All cases share one destination, so a failure must also leave the folder clear for the
        // next case.
        EXPECT_EQ(entries(), std::vector<std::string>{});
    }
    // No failure before the transfer let a request through.
    EXPECT_EQ(server.requests("/file"), 0);
}

TEST_F(DownloaderTest, TheRefusalsDetailSaysWhatTheServerAnsweredOrHowFarPastTheLimitItWent) {
    server.serve("/file", "more than four bytes");
    Reply empty;
    server.serve("/empty", empty);
    struct Case {
        const char* path;
        std::int64_t limit;
        std::string detail;
    };
    // The path /absent has no reply registered and gives a 404. The body of /file has 20 bytes,
    // which the detail names beside the limit of 4.
    const Case cases[] = {
        {"/absent", 100, "HTTP status 404, expected 200"},
        {"/file", 4, "announced 20 bytes, at most 4"},
        {"/empty", 4, "the body is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            fetch(c.path, c.limit);
            ADD_FAILURE() << "the fetch succeeded";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), failedMessage);
            EXPECT_EQ(error.detail(), c.detail);
        }
    }
}

TEST_F(DownloaderTest, AMissingFolderOrCAFileFailsWithTheFileSystemErrorBeforeAnyRequest) {
    server.serve("/file", "content");
    TransportConfig missingAuthority = server.transport();
    // The path lies in the test's own folder but nothing is written there, so the CA file is
    // missing and the folder stays empty.
    missingAuthority.extraCAFile = folder / "absent.pem";
    struct Case {
        const char* name;
        fs::path destination;
        TransportConfig transport;
        fs::path missing;
        const char* sentence;
    };
    // The error for the first case names the missing folder, not the file that was to be created
    // in it.
    const Case cases[] = {
        {"missing folder", folder / "missing" / "file", server.transport(), folder / "missing",
         "Cannot open "},
        {"missing CA file", destination, missingAuthority, folder / "absent.pem", "Cannot read "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Downloader(c.transport).fetch(server.url("/file"), c.destination, 1000, {}, {});
            ADD_FAILURE() << "the fetch succeeded";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory);
            EXPECT_EQ(std::string(error.what()),
                      c.sentence + c.missing.string() + ": no such file.");
        }
    }
    EXPECT_EQ(entries(), std::vector<std::string>{});
    EXPECT_EQ(server.requests("/file"), 0);
}

TEST_F(DownloaderTest, AnErrorOfTheProgressCallbackEndsTheTransferUnchanged) {
    server.serve("/file", "content");
    // The callback throws a type that no other test here expects, so catching it shows that the
    // observer's own error came through and was not turned into a download failure.
    EXPECT_THROW(fetch("/file", 1000,
                       [](std::int64_t, std::int64_t) { throw std::domain_error("observer"); }),
                 std::domain_error);
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(DownloaderTest, ADownloaderServesOneTransfer) {
    server.serve("/file", "content");
    Downloader downloader(server.transport());
    downloader.fetch(server.url("/file"), destination, 1000, {}, {});
    // The second destination is a new name, so the refusal cannot come from an existing file. The
    // count below shows that it came before any request.
    EXPECT_THROW(downloader.fetch(server.url("/file"), folder / "second", 1000, {}, {}),
                 std::logic_error);
    EXPECT_EQ(server.requests("/file"), 1);
}

} // namespace

} // namespace tesmo
