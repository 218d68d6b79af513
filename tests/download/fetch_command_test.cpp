/*
 * Runs the release tool's fetch command as a process of its own and checks its exit status, its
 * two output streams and the files it leaves. The fixture supplies a local HTTPS server, a
 * temporary folder and the arguments that lead the tool to that server; a test registers a reply,
 * runs the tool and compares. Exit status 0 stands for a finished download, 1 for a fetch that
 * failed or was interrupted, and 2 for wrong usage.
 */
#include "https_server.h"
#include "platform/sha256.h"
#include "process.h"
#include "temporary_directory.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

class FetchCommandTest : public ::testing::Test {
protected:
    test::HttpsServer server;
    test::TemporaryDirectory folder;
    fs::path out = folder / "out";

    // The URL must stay at index 1, because a test replaces it there. The CA file and the
    // connect-to entry let the tool trust and reach the local server under its own host name;
    // front() needs the transport to have at least one such entry.
    std::vector<std::string> fetchArguments(const std::string& path, const std::string& limit) {
        return {"fetch",        server.url(path),
                "--out",        out.string(),
                "--limit",      limit,
                "--ca-file",    server.caFile().string(),
                "--connect-to", server.transport().connectTo.front()};
    }
};

// The limit of 18 is exactly the length of "the file's content", so a body that just fills the
// limit passes through the command line as well.
TEST_F(FetchCommandTest, PrintsTheSizeAndDigestOfWhatItFetched) {
    server.serve("/apps/releases/file.zip", "the file's content");
    const test::ProcessResult result =
        test::runTool(fetchArguments("/apps/releases/file.zip", "18"));
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "bytes 18\n"
              "sha256 5607d1d4da4b243cb303fd5a756ad011b9b9d7ad31f58547eb5b71bf7973ba08\n");
    EXPECT_EQ(test::readFile(out), "the file's content");
    EXPECT_EQ(test::permissions(out), 0600u);
}

TEST_F(FetchCommandTest, ResumeContinuesWhatAnEarlierFetchLeftAndChecksTheDigest) {
    std::string whole(200'000, '\0');
    for (std::size_t i = 0; i < whole.size(); ++i) {
        whole[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    }
    // Written only so that sha256File has a file to read. It is removed again before the tool
    // runs.
    test::writeFile(folder / "expected", whole);
    const std::string digest = sha256File(folder / "expected");
    fs::remove(folder / "expected");
    const fs::path partialFolder = folder / "partial";
    const std::string path = "/apps/releases/big.zip";
    // The limit is the exact size of the whole file, 200,000. Both runs must use the same size and
    // digest, since the name of the partial file is made of the two.
    auto resumeArguments = [&](const std::string& sha256) {
        std::vector<std::string> arguments = fetchArguments(path, std::to_string(whole.size()));
        arguments.insert(arguments.end(), {"--resume", "--sha256", sha256, "--partial-folder",
                                           partialFolder.string()});
        return arguments;
    };

    test::Reply dropped;
    dropped.body = whole;
    // The connection drops after nine tenths of the body, which leaves 20,000 bytes for the next
    // run.
    dropped.cutAfter = 180'000;
    server.serve(path, dropped);
    const test::ProcessResult cut = test::runTool(resumeArguments(digest));
    EXPECT_EQ(cut.exitCode, 1);
    // The output file appears only when the download is complete; until then the bytes are in the
    // partial folder alone.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(test::readFile(partialFolder / (digest + "-200000")), whole.substr(0, 180'000));

    test::Reply honoured;
    honoured.body = whole;
    honoured.ranges = test::Reply::Ranges::honour;
    server.serve(path, honoured);
    const test::ProcessResult resumed = test::runTool(resumeArguments(digest));
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_EQ(resumed.out, "bytes 200000\nsha256 " + digest + "\n");
    EXPECT_EQ(test::readFile(out), whole);
    EXPECT_EQ(test::permissions(out), 0600u);
    // The server's count covers both runs: 180,000 and then 20,000 bytes. A second run that
    // started over would bring it to 380,000.
    EXPECT_EQ(server.bytesSent(path), 200'000);
    EXPECT_TRUE(fs::is_empty(partialFolder));

    // A digest that the whole does not have: refused, and nothing is kept to continue.
    fs::remove(out);
    // Sixty-four digits make a well-formed digest, so the run gets past the check of the arguments
    // and ends with 1, not 2.
    const std::string wrong(64, '0');
    const test::ProcessResult refused = test::runTool(resumeArguments(wrong));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, "Download integrity check failed. Installed app was kept.\n");
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::is_empty(partialFolder));

    std::vector<std::string> withoutDigest = fetchArguments(path, "200000");
    // Resuming also needs a digest and a partial folder, so the option on its own is wrong usage.
    withoutDigest.push_back("--resume");
    EXPECT_EQ(test::runTool(withoutDigest).exitCode, 2);
}

TEST_F(FetchCommandTest, IgnoresProxiesNamedByTheEnvironment) {
    server.serve("/file", "content");
    // The variables point to port 1 of the local machine, where no proxy is expected, so a tool
    // that obeyed one of them would fail to connect. They are set through env for this process
    // only and do not touch the test program's environment.
    std::vector<std::string> command{"env", "https_proxy=http://127.0.0.1:1",
                                     "HTTPS_PROXY=http://127.0.0.1:1",
                                     "ALL_PROXY=http://127.0.0.1:1", TESMO_RELEASE_TOOL};
    for (const std::string& argument : fetchArguments("/file", "100")) {
        command.push_back(argument);
    }
    const test::ProcessResult result = test::runProcess(command);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(test::readFile(out), "content");
}

TEST_F(FetchCommandTest, ARefusedFetchExitsOneWithTheReasonFirstAndWhatLiesBehindItIndented) {
    server.serve("/file", "more than four bytes");
    const std::string failed =
        "Download failed or exceeded its limit. Try checking for updates again.\n";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string err;
    };
    std::vector<std::string> unresolvable = fetchArguments("/file", "100");
    // Index 1 is the URL in what fetchArguments returns. The connect-to entry names another host,
    // so this name really has to be looked up.
    unresolvable[1] = "https://release.invalid/file";
    // The whole error output is compared: the sentence for the user first, then each detail
    // indented by two spaces. The last case includes libcurl's own wording, so a libcurl that puts
    // it differently changes the expected text.
    const Case cases[] = {
        {"over the limit", fetchArguments("/file", "4"),
         failed + "  announced 20 bytes, at most 4\n"},
        {"status 404", fetchArguments("/absent", "100"),
         failed + "  HTTP status 404, expected 200\n"},
        {"a host that does not exist", unresolvable,
         "The release host release.invalid could not be found. Check the internet "
         "connection.\n"
         "  libcurl error 6 (Couldn't resolve host name): Could not resolve host: "
         "release.invalid\n"
         "  fetching https://release.invalid/file\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProcessResult result = test::runTool(c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

TEST_F(FetchCommandTest, AnInterruptEndsTheTransferWithoutLeavingAFile) {
    test::Reply held;
    held.body = "first bytes";
    held.framing = test::Reply::Framing::chunked;
    // The connection stays open after the first bytes, so the tool is still waiting when the
    // signal arrives.
    held.holdAfterBody = true;
    server.serve("/held", held);
    // Sends SIGINT after one second. Without --preserve-status, timeout would report its own
    // status, 124, in place of the tool's.
    std::vector<std::string> command{"timeout", "--preserve-status", "-s", "INT",
                                     "1",       TESMO_RELEASE_TOOL};
    for (const std::string& argument : fetchArguments("/held", "100")) {
        command.push_back(argument);
    }
    const test::ProcessResult result = test::runProcess(command);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The operation was cancelled.\n");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FetchCommandTest, UsageErrorsExitTwo) {
    const std::string url = server.url("/file");
    // First the output, the limit and the URL are left out in turn. Then come limits that are
    // zero, negative, followed by letters, or too large for 64 bits, and last an argument too
    // many.
    const std::vector<std::string> cases[] = {
        {"fetch", url, "--limit", "10"},
        {"fetch", url, "--out", out.string()},
        {"fetch", "--out", out.string(), "--limit", "10"},
        {"fetch", url, "--out", out.string(), "--limit", "0"},
        {"fetch", url, "--out", out.string(), "--limit", "-5"},
        {"fetch", url, "--out", out.string(), "--limit", "12kB"},
        {"fetch", url, "--out", out.string(), "--limit", "99999999999999999999"},
        {"fetch", url, "--out", out.string(), "--limit", "10", "extra"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(::testing::PrintToString(arguments));
        EXPECT_EQ(test::runTool(arguments).exitCode, 2);
    }
    EXPECT_EQ(server.requests("/file"), 0);
    // Asking for help is no usage error: it exits with 0 and prints to standard output.
    const test::ProcessResult help = test::runTool({"fetch", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--connect-to"), std::string::npos);
}

} // namespace

} // namespace tesmo
