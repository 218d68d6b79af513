/*
 * Prepares app releases with the installer against a test HTTPS server, and checks the returned
 * record, the message and what is left on disk after success, refusal, cancellation, a cut
 * transfer and a killed run. The fixture packages one release and points the options at the server
 * and a temporary folder; a test then alters the served bytes, the release record or the options
 * before it calls installer(). outcomeOf turns a result or an exception into text that can be
 * compared. Workspaces appear inside options.temporary, so an empty folder there shows that a
 * failed or discarded preparation cleaned up. The tests of continued downloads also depend on
 * order: a cut reply has to fill the partial folder before a second reply can complete it.
 */
#include "archive/archive.h"
#include "bundle_fixture.h"
#include "https_server.h"
#include "installer/installer.h"
#include "platform/cancelled.h"
#include "platform/file_descriptor.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"
#include "zip_builder.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <openssl/sha.h>
#include <regex>
#include <sys/file.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Compared whole with the message of a LauncherError, so a change of wording in the installer has
// to be made here too.
constexpr std::string_view integrityFailure =
    "Download integrity check failed. Installed app was kept.";
constexpr std::string_view identityFailure =
    "App identity/version differs from its signed release.";
constexpr std::string_view extractionFailure = "Could not extract this app.";

// What a preparation ended with: "" for success, a LauncherError's message, "cancelled", or
// the type of anything else.
struct Outcome {
    std::string text;
    // Set only when the body returned. Tests check the text or this optional before they
    // dereference it.
    std::optional<Prepared> prepared;
};

// The handlers go from the particular to the general: std::exception comes last so that it cannot
// take a LauncherError or Cancelled that derives from it. The "other: " prefix keeps system and
// transfer errors apart from the installer's own refusals, so a test that compares text also
// checks the kind of exception.
Outcome outcomeOf(const std::function<Prepared()>& body) {
    try {
        return {"", body()};
    } catch (const LauncherError& error) {
        return {error.message(), std::nullopt};
    } catch (const Cancelled&) {
        return {"cancelled", std::nullopt};
    } catch (const std::exception& error) {
        return {std::string("other: ") + error.what(), std::nullopt};
    }
}

class Preparation : public ::testing::Test {
protected:
    // The trusted host is the test server's own, which lets the release address pass the
    // installer's address rule. The temporary folder is created here because the installer does
    // not create it; AMissingTemporaryFolderIsNotCreated depends on that.
    Preparation() {
        options.trust.certificate = test::testIdentity().certificateHash;
        options.trust.host = server.host();
        options.transport = server.transport();
        options.temporary = folder / "tmp";
        fs::create_directories(options.temporary);
        packaged = test::packageRelease(folder.path(), test::testRelease(AppID::dovrelMail, 7));
        // The same path as in serveArchive. If the two differ, the installer asks for an address
        // at which nothing was served.
        packaged.release.url = server.url("/apps/releases/dovrelmail-7.zip");
    }

    // Built anew at each call, so that an option a test sets in its body, such as partialFolder,
    // reaches the next preparation.
    Installer installer() const { return Installer(folder / "Applications", options); }

    // What a preparation says of a download cut before its end: the transfer's own sentence,
    // which is not a refusal of the release.
    std::string interrupted() const {
        // The prefix is what outcomeOf adds for an exception that is neither a LauncherError nor
        // Cancelled.
        return "other: The connection to the release host " + server.host() +
               " was interrupted. Try again.";
    }

    // Serves bytes at the release's address.
    void serveArchive(const std::string& bytes, test::Reply reply = {}) {
        // Callers fill in only how the reply behaves, such as its delay, cut or ranges; a body set
        // by them is overwritten here. A later call gives the same address a new reply, which is
        // how a test lets a first download fail and the next one succeed.
        reply.body = bytes;
        server.serve("/apps/releases/dovrelmail-7.zip", reply);
    }

    // The archive and release of a bundle that differs from the release it claims to be.
    test::PackagedRelease packagedAs(const Release& claimed,
                                     const std::function<void(const fs::path&)>& change = {}) {
        test::PackagedRelease other = test::packageRelease(folder.path(), claimed, change);
        other.release = claimed;
        other.release.url = packaged.release.url;
        other.release.sha256 = Installer::digest(other.archive);
        other.release.bytes = static_cast<std::int64_t>(fs::file_size(other.archive));
        return other;
    }

    // Declared first, so it exists before the constructor body packages into it and is removed
    // after the members below are gone.
    test::TemporaryDirectory folder;
    test::HttpsServer server;
    InstallerOptions options;
    test::PackagedRelease packaged;
};

// Says whether app.zip is expected in the workspace. It is there after a full download, and absent
// when the archive was read from where it lay or completed in the partial folder.
enum class Download { made, none };

// Checks the form of a workspace as well as its content: directly under the temporary folder,
// closed to other users, and named in the pattern by which removeStaleWorkspaces later recognises
// it. The expected names are those of Dovrel Mail, so it serves only for that app.
void expectWorkspace(const Prepared& prepared, const fs::path& temporary, Download download) {
    EXPECT_EQ(prepared.directory.parent_path(), temporary);
    // regex_match has to cover the whole name, so lower-case hex digits or an added suffix fail
    // here.
    EXPECT_TRUE(std::regex_match(prepared.directory.filename().string(),
                                 std::regex("tesmo-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                            "[0-9A-F]{12}")))
        << prepared.directory;
    EXPECT_EQ(test::permissions(prepared.directory), 0700u);
    EXPECT_EQ(prepared.app, prepared.directory / prepared.release.app.fileName());
    // The whole listing is compared, so a stray file left by the preparation fails too. In byte
    // order the capital D comes before the small a.
    EXPECT_EQ(test::folderNames(prepared.directory),
              download == Download::made ? (std::vector<std::string>{"Dovrel Mail.app", "app.zip"})
                                         : (std::vector<std::string>{"Dovrel Mail.app"}));
}

} // namespace

TEST_F(Preparation, DownloadsChecksAndExtractsARelease) {
    serveArchive(test::readFile(packaged.archive));
    std::int64_t lastReport = 0;
    const Outcome result = outcomeOf([&] {
        return installer().prepare(
            packaged.release, [&](std::int64_t written, std::int64_t) { lastReport = written; },
            {});
    });
    // Stops the test here on failure, because the lines below dereference the optional.
    ASSERT_EQ(result.text, "");
    expectWorkspace(*result.prepared, options.temporary, Download::made);
    EXPECT_EQ(result.prepared->release, packaged.release);
    // The downloaded archive stays beside the extracted app until discard, byte for byte as it was
    // served.
    EXPECT_EQ(test::readFile(result.prepared->directory / "app.zip"),
              test::readFile(packaged.archive));
    EXPECT_GT(lastReport, 0);
    result.prepared->discard();
    EXPECT_TRUE(fs::is_empty(options.temporary));
    result.prepared->discard(); // a second time: nothing there, nothing raised
}

// Each case starts from a release and an archive that match and spoils one thing, so the message
// can be traced to that change. The temporary folder is checked inside the loop, which ties a
// leftover workspace to the case that caused it.
TEST_F(Preparation, EveryFailureRemovesTheWorkspace) {
    struct Case {
        const char* name;
        // Gets copies of the release and of the served bytes, and may change both. A case that
        // replaces the bytes must also correct size and digest, or the integrity check refuses it
        // before the step under test.
        std::function<void(Release&, std::string& served)> change;
        std::string expected;
    };
    // Takes the expected sentence from the validator itself, run on an archive with the same entry
    // as the case below. The test thus holds that prepare passes the message on unchanged, without
    // fixing its wording. If the validator accepted the archive, the fallback text would not match
    // and the case would fail.
    const std::string validatorRefusal = [&] {
        const fs::path strange = folder / "strange.zip";
        test::writeFile(strange, test::buildZip({test::ZipEntry::file("Other.app/x", "x")}));
        try {
            Archive::validate(strange, "Dovrel Mail.app");
        } catch (const LauncherError& error) {
            return error.message();
        }
        return std::string("the validator accepted it");
    }();
    const Case cases[] = {
        {"an address off the release host",
         [](Release& release, std::string&) {
             release.url = "https://elsewhere.example/apps/releases/dovrelmail-7.zip";
         },
         "Untrusted release address."},
        {"an archive one byte shorter than declared",
         [](Release& release, std::string&) { release.bytes += 1; }, std::string(integrityFailure)},
        {"another digest", [](Release& release, std::string&) { release.sha256[0] ^= 1; },
         std::string(integrityFailure)},
        {"the digest with a trailing space",
         [](Release& release, std::string&) { release.sha256 += " "; },
         std::string(integrityFailure)},
        {"the digest named by its algorithm",
         [](Release& release, std::string&) { release.sha256 = "sha256:" + release.sha256; },
         std::string(integrityFailure)},
        {"an archive the validator refuses",
         [&](Release& release, std::string& served) {
             // The entry lies outside "Dovrel Mail.app". Size and digest are computed from these
             // new bytes, so the archive passes the integrity check and gets as far as the
             // validator.
             served = test::buildZip({test::ZipEntry::file("Other.app/x", "x")});
             release.bytes = static_cast<std::int64_t>(served.size());
             test::writeFile(folder / "served.zip", served);
             release.sha256 = Installer::digest(folder / "served.zip");
         },
         validatorRefusal},
        {"an archive whose data does not match its checksum",
         [&](Release& release, std::string& served) {
             test::ZipEntry entry = test::ZipEntry::file("Dovrel Mail.app/readme", "text", 0);
             // The entry holds "text" but carries the checksum of "other". Its path is under the
             // expected app, and size and digest fit the archive, so the mismatch first shows when
             // the data is unpacked.
             entry.crc32 = test::crc32Of("other");
             served = test::buildZip({test::ZipEntry::folder("Dovrel Mail.app/"), entry});
             release.bytes = static_cast<std::int64_t>(served.size());
             test::writeFile(folder / "served.zip", served);
             release.sha256 = Installer::digest(folder / "served.zip");
         },
         std::string(extractionFailure)},
    };
    // The request count after the loop assumes one request for each case but the first: seven
    // cases, six requests. A new case that is refused before the download would need that count
    // changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Release release = packaged.release;
        std::string served = test::readFile(packaged.archive);
        c.change(release, served);
        serveArchive(served);
        const Outcome result = outcomeOf([&] { return installer().prepare(release, nullptr, {}); });
        EXPECT_EQ(result.text, c.expected);
        EXPECT_TRUE(fs::is_empty(options.temporary));
    }
    // The untrusted address was never asked for; every other case was.
    EXPECT_EQ(server.requests("/apps/releases/dovrelmail-7.zip"),
              static_cast<int>(std::size(cases)) - 1);
}

// Letter case in the digest is ignored, while the extra space and the "sha256:" prefix in the
// cases above are refused: digests are compared without case, but not trimmed or parsed.
TEST_F(Preparation, AnUpperCaseDigestMatches) {
    serveArchive(test::readFile(packaged.archive));
    Release release = packaged.release;
    for (char& c : release.sha256) {
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF. Digits come back unchanged, so only a to f are altered.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const Outcome result = outcomeOf([&] { return installer().prepare(release, nullptr, {}); });
    ASSERT_EQ(result.text, "");
    result.prepared->discard();
}

// The record claims the fixture's version while the bundle inside the archive says 1.2.4. Digest
// and size are taken from that other archive, so the download passes its integrity check and the
// version is what remains to be refused.
TEST_F(Preparation, ABundleOfAnotherVersionGivesTheIdentityMessage) {
    Release claimed = packaged.release;
    Release actual = test::testRelease(AppID::dovrelMail, 7);
    actual.version = "1.2.4";
    test::PackagedRelease other = test::packageRelease(folder.path(), actual);
    claimed.sha256 = other.release.sha256;
    claimed.bytes = other.release.bytes;
    serveArchive(test::readFile(other.archive));
    const Outcome result = outcomeOf([&] { return installer().prepare(claimed, nullptr, {}); });
    EXPECT_EQ(result.text, identityFailure);
    EXPECT_TRUE(fs::is_empty(options.temporary));
}

TEST_F(Preparation, CancellingDuringTheDownloadRemovesTheWorkspace) {
    test::Reply slow;
    // Small pieces with a pause between them keep the transfer running when the first report
    // arrives, so that the stop request falls within the download.
    slow.pieceSize = 256;
    slow.pieceDelay = std::chrono::milliseconds(20);
    serveArchive(test::readFile(packaged.archive), slow);
    std::stop_source stop;
    bool workspaceSeen = false;
    const Outcome result = outcomeOf([&] {
        return installer().prepare(
            packaged.release,
            [&](std::int64_t written, std::int64_t) {
                // Acts once, at the first report that has bytes. The workspace is looked for
                // before the stop is requested; without that observation the empty folder at the
                // end could also mean that no workspace had been made.
                if (written > 0 && !stop.stop_requested()) {
                    workspaceSeen = !fs::is_empty(options.temporary);
                    stop.request_stop();
                }
            },
            stop.get_token());
    });
    EXPECT_EQ(result.text, "cancelled");
    EXPECT_TRUE(workspaceSeen);
    EXPECT_TRUE(fs::is_empty(options.temporary));
}

TEST_F(Preparation, AnInterruptedDownloadIsContinuedByTheNextPreparation) {
    // None of these folders exists yet. The installer has to create them, unlike the temporary
    // folder, which it leaves missing.
    options.partialFolder = folder / "cache" / "tesmo Apps" / "partial";
    const std::string archive = test::readFile(packaged.archive);
    // Nine tenths in whole numbers: an archive of 10,005 bytes is cut after 9,004, which leaves
    // 1,001 for the second request.
    const std::size_t cut = archive.size() * 9 / 10;
    test::Reply dropped;
    dropped.cutAfter = cut;
    serveArchive(archive, dropped);
    const Outcome first = outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); });
    EXPECT_EQ(first.text, interrupted());
    // The workspace goes as after other failures. The received bytes survive because they were
    // written to the partial folder, outside it.
    EXPECT_TRUE(fs::is_empty(options.temporary));
    // The name is derived from digest and size, so a later preparation finds the file only when it
    // asks for the same archive.
    const fs::path partial =
        options.partialFolder /
        PartialDownload::fileName(packaged.release.sha256, packaged.release.bytes);
    EXPECT_EQ(test::readFile(partial), archive.substr(0, cut));
    EXPECT_EQ(test::permissions(partial), 0600u);
    EXPECT_EQ(test::permissions(options.partialFolder), 0700u);
    // The server's count runs on across replies, so the second transfer is measured below as a
    // difference from this value.
    const std::int64_t sentBefore = server.bytesSent("/apps/releases/dovrelmail-7.zip");
    EXPECT_EQ(sentBefore, static_cast<std::int64_t>(cut));

    test::Reply honoured;
    honoured.ranges = test::Reply::Ranges::honour;
    serveArchive(archive, honoured);
    // -1 stands for no report yet. Zero would not do, because a download that wrongly started over
    // could report 0 first, and a later report would then hide it.
    std::int64_t firstReport = -1;
    const Outcome second = outcomeOf([&] {
        return installer().prepare(packaged.release,
                                   [&](std::int64_t written, std::int64_t) {
                                       if (firstReport < 0) {
                                           firstReport = written;
                                       }
                                   },
                                   {});
    });
    ASSERT_EQ(second.text, "");
    // Only the missing tenth crossed the network, and the card starts from what was there.
    EXPECT_EQ(server.bytesSent("/apps/releases/dovrelmail-7.zip") - sentBefore,
              std::ssize(archive) - static_cast<std::int64_t>(cut));
    // An open-ended range from the first missing byte: with 9,004 bytes present it reads
    // "bytes=9004-".
    EXPECT_EQ(server.lastRange("/apps/releases/dovrelmail-7.zip"),
              "bytes=" + std::to_string(cut) + "-");
    EXPECT_EQ(firstReport, static_cast<std::int64_t>(cut));
    // No app.zip is expected, since the archive was completed in the partial folder. The file
    // there is gone as well after a successful preparation.
    expectWorkspace(*second.prepared, options.temporary, Download::none);
    EXPECT_FALSE(somethingAt(partial));
    second.prepared->discard();
}

TEST_F(Preparation, AContinuedArchiveThatFailsItsDigestIsDeletedAndRefused) {
    options.partialFolder = folder / "cache" / "partial";
    const std::string archive = test::readFile(packaged.archive);
    const fs::path partial =
        options.partialFolder /
        PartialDownload::fileName(packaged.release.sha256, packaged.release.bytes);
    // The first bytes came from another file of the same size.
    std::string other = archive;
    // Flips one bit and keeps the size. The position has to lie before the cut at half the
    // archive, so that the wrong byte lands in the partial file. Past the cut it would never be
    // sent, and the continued archive would match its digest.
    other[10] = static_cast<char>(other[10] ^ 1);
    test::Reply dropped;
    dropped.cutAfter = archive.size() / 2;
    serveArchive(other, dropped);
    EXPECT_EQ(outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); }).text,
              interrupted());
    // Without a partial file the next preparation would be an ordinary download, and the test
    // would show nothing about continuing.
    ASSERT_TRUE(somethingAt(partial));

    test::Reply honoured;
    honoured.ranges = test::Reply::Ranges::honour;
    serveArchive(archive, honoured);
    EXPECT_EQ(outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); }).text,
              integrityFailure);
    // Keeping the file would make each later try fail in the same way, because its size is right
    // and nothing would be fetched again.
    EXPECT_FALSE(somethingAt(partial));
    EXPECT_TRUE(fs::is_empty(options.temporary));

    // The next try starts from zero and succeeds.
    const Outcome again = outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); });
    ASSERT_EQ(again.text, "");
    EXPECT_EQ(server.lastRange("/apps/releases/dovrelmail-7.zip"), "");
    again.prepared->discard();
}

TEST_F(Preparation, ARefusedContinuationLeavesNothingToContinue) {
    options.partialFolder = folder / "cache" / "partial";
    const std::string archive = test::readFile(packaged.archive);
    const fs::path partial =
        options.partialFolder /
        PartialDownload::fileName(packaged.release.sha256, packaged.release.bytes);
    test::Reply dropped;
    dropped.cutAfter = archive.size() / 2;
    serveArchive(archive, dropped);
    EXPECT_EQ(outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); }).text,
              interrupted());
    ASSERT_TRUE(somethingAt(partial));

    test::Reply wrongRange;
    wrongRange.ranges = test::Reply::Ranges::honour;
    // The reply claims to start at byte 0 although the request asked for the second half. For
    // 1,000 bytes the request starts at 500 and the answer says "bytes 0-999/1000". Bytes at an
    // uncertain position must not be appended, so the preparation fails and the partial file is
    // dropped.
    wrongRange.contentRange =
        "bytes 0-" + std::to_string(archive.size() - 1) + "/" + std::to_string(archive.size());
    serveArchive(archive, wrongRange);
    EXPECT_EQ(outcomeOf([&] { return installer().prepare(packaged.release, {}, {}); }).text,
              "Download failed or exceeded its limit. Try checking for updates again.");
    EXPECT_FALSE(somethingAt(partial));
    EXPECT_TRUE(fs::is_empty(options.temporary));
}

// The same checks without a transfer. The declared size has to be exact: one byte too many and one
// too few are both refused with the integrity message. The caller's archive stays in place after
// success, refusal and discard.
TEST_F(Preparation, PrepareLocalReadsTheArchiveWhereItLies) {
    struct Case {
        const char* name;
        // Added to the declared size; the archive itself is not touched.
        std::int64_t byteChange;
        std::string expected;
    };
    const Case cases[] = {
        {"exact size", 0, ""},
        {"one byte more declared", 1, std::string(integrityFailure)},
        {"one byte less declared", -1, std::string(integrityFailure)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Release release = packaged.release;
        release.bytes += c.byteChange;
        const Outcome result =
            outcomeOf([&] { return installer().prepareLocal(packaged.archive, release); });
        EXPECT_EQ(result.text, c.expected);
        if (result.prepared) {
            expectWorkspace(*result.prepared, options.temporary, Download::none);
            result.prepared->discard();
        }
        EXPECT_TRUE(fs::is_empty(options.temporary));
        EXPECT_TRUE(fs::exists(packaged.archive));
    }
    // No address rule and no download.
    Release offHost = packaged.release;
    // Plain HTTP and a foreign host, which prepare would refuse. prepareLocal accepts the record
    // because it fetches nothing from that address.
    offHost.url = "http://elsewhere.example/x.zip";
    const Outcome local =
        outcomeOf([&] { return installer().prepareLocal(packaged.archive, offHost); });
    EXPECT_EQ(local.text, "");
    if (local.prepared) {
        local.prepared->discard();
    }
    const Outcome missing =
        outcomeOf([&] { return installer().prepareLocal(folder / "missing.zip", offHost); });
    // A missing archive is reported as a system error, not as a refusal of the release; the rest
    // of the text is left open.
    EXPECT_TRUE(missing.text.starts_with("other: ")) << missing.text;
    EXPECT_TRUE(fs::is_empty(options.temporary));
}

// The error must come without a side effect: not even the first missing parent, "no", may appear.
TEST_F(Preparation, AMissingTemporaryFolderIsNotCreated) {
    options.temporary = folder / "no" / "such";
    const Outcome result =
        outcomeOf([&] { return installer().prepareLocal(packaged.archive, packaged.release); });
    EXPECT_TRUE(result.text.starts_with("other: ")) << result.text;
    EXPECT_FALSE(fs::exists(folder / "no"));
}

// The sizes are empty, exactly 1 MiB, one byte more, and 3 MiB plus 5, so a last piece that is
// full, tiny or absent is covered. The expected value comes from one SHA256 call over the bytes in
// memory, independent of how digest reads the file.
TEST(ReleaseDigest, HashesAcrossTheChunkBoundary) {
    test::TemporaryDirectory folder;
    for (const std::size_t size : {std::size_t{0}, std::size_t{1'048'576}, std::size_t{1'048'577},
                                   std::size_t{3 * 1'048'576 + 5}}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        std::uint32_t state = 12345;
        for (char& c : bytes) {
            // A fixed seed gives the same bytes on each run, and unsigned arithmetic wraps without
            // being undefined. Varied content matters: with equal bytes throughout, a piece read
            // twice in place of another would not change the digest.
            state = state * 1'103'515'245u + 12'345u;
            c = static_cast<char>(state >> 24);
        }
        test::writeFile(folder / "file", bytes);
        unsigned char hash[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), hash);
        std::string expected;
        for (unsigned char b : hash) {
            static const char digits[] = "0123456789abcdef";
            // High half first, then low half, in lower case: 0x3a becomes "3a".
            expected += digits[b >> 4];
            expected += digits[b & 0xF];
        }
        EXPECT_EQ(Installer::digest(folder / "file"), expected);
    }
    // A missing file has to throw; the digest of empty input would look like a valid answer.
    EXPECT_THROW(Installer::digest(folder / "missing"), std::system_error);
}

} // namespace tesmo

namespace tesmo {

TEST_F(Preparation, WorkspacesOfRunsThatEndedEarlyGoAtTheNextStartAndHeldOnesStay) {
    const fs::path& temporary = options.temporary;
    // A run killed with its workspace full: nothing removes it on its way out.
    const test::ProcessResult run =
        test::runProcess({TESMO_PREPARE_AND_DIE, temporary.string(), packaged.archive.string(),
                          test::releaseJson(packaged.release), options.trust.certificate});
    // The helper returns 1 or 2 when it fails and kills itself after a successful preparation. -1
    // is how runProcess reports that end by signal, so another value means there is no full
    // workspace to sweep.
    ASSERT_EQ(run.exitCode, -1) << "the run did not prepare: " << run.err;
    std::vector<std::string> killed = test::folderNames(temporary);
    ASSERT_EQ(killed.size(), 1u);

    // A live preparation of this process, and one whose lock another descriptor holds.
    std::optional<Prepared> live = installer().prepareLocal(packaged.archive, packaged.release);
    const std::string held = "tesmo-0A1B2C3D-0000-4000-8000-000000000001";
    fs::create_directories(temporary / held / "inside");
    // A flock lock belongs to the open file description, so this one also blocks a sweep in the
    // same process that opens the folder anew. The descriptor stays open to the end of the test
    // and protects the folder through the later sweeps too.
    const FileDescriptor holder(::open((temporary / held).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);
    // Names that are no workspace of ours: a link to a folder, a file, a name that is not
    // exactly the pattern, and another user's folder.
    fs::create_directories(folder / "elsewhere");
    test::writeFile(folder / "elsewhere" / "keep", "the user's");
    // The positions matter until the list is sorted: entries 2 to 6 are created below as a link, a
    // file, a lower-case name, a name with a suffix and a bare prefix.
    std::vector<std::string> kept = {live->directory.filename().string(),
                                     held,
                                     "tesmo-0A1B2C3D-0000-4000-8000-000000000002",
                                     "tesmo-0A1B2C3D-0000-4000-8000-000000000003",
                                     "tesmo-0a1b2c3d-0000-4000-8000-000000000004",
                                     "tesmo-0A1B2C3D-0000-4000-8000-000000000005.new",
                                     "tesmo"};
    fs::create_directory_symlink(folder / "elsewhere", temporary / kept[2]);
    test::writeFile(temporary / kept[3], "the user's");
    fs::create_directories(temporary / kept[4]);
    fs::create_directories(temporary / kept[5]);
    fs::create_directories(temporary / kept[6]);
    // Giving a folder to another user needs root, so this case is added only then.
    if (::geteuid() == 0) {
        kept.push_back("tesmo-0A1B2C3D-0000-4000-8000-000000000006");
        fs::create_directories(temporary / kept.back() / "inside");
        ASSERT_EQ(::chown((temporary / kept.back()).c_str(), 65534, 65534), 0);
    }

    ::testing::internal::CaptureStderr();
    installer().removeStaleWorkspaces();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Sorted to match the listing, and only now, because the code above finds entries by index.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(test::folderNames(temporary), kept);
    EXPECT_NE(log.find("removed " + (temporary / killed[0]).string() +
                       ", the workspace of a run that ended early."),
              std::string::npos)
        << log;
    // The sweep must neither remove the link nor follow it into the folder it points to.
    EXPECT_EQ(test::readFile(folder / "elsewhere" / "keep"), "the user's");
    EXPECT_TRUE(fs::is_directory(live->app));

    // The lock goes with the last copy of the record: a workspace that was never discarded
    // goes at the next sweep.
    const fs::path directory = live->directory;
    // The copy shares the lock with live, so resetting live alone does not release it and the next
    // sweep leaves the folder.
    Prepared copy = *live;
    live.reset();
    installer().removeStaleWorkspaces();
    EXPECT_TRUE(fs::is_directory(directory));
    // Assigning an empty record drops the last holder without calling discard, which leaves an
    // unlocked workspace like that of a killed run.
    copy = Prepared{};
    installer().removeStaleWorkspaces();
    EXPECT_FALSE(fs::exists(directory));
}

} // namespace tesmo
