/*
 * Updates an installed build 6 to build 7 and checks which download served it: the small delta or
 * the full archive. The fixture packages both builds, makes the delta between them and serves it
 * beside the archive; update() then prepares, installs and compares the result with build 7's own
 * tree. Tests alter a copy of release, the server's replies or the installed files, then read the
 * request counts and the captured log. Each installer() call passes options as they stand, so a
 * test sets them before it calls. The last test kills a separate process during the update and
 * checks recovery.
 */
#include "archive/archive.h"
#include "archive/zip_writer.h"
#include "bundle_fixture.h"
#include "catalog/catalog_format.h"
#include "catalog_fixture.h"
#include "delta/delta_format.h"
#include "delta/delta_maker.h"
#include "file_tree.h"
#include "https_server.h"
#include "installer/installer.h"
#include "platform/cancelled.h"
#include "platform/launcher_error.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Used both to serve the files and to count requests, so a test can tell which of the two
// downloads took place.
const std::string archivePath = "/apps/releases/dovrelmail-7.zip";
const std::string deltaPath = "/apps/releases/dovrelmail-7-from-6.delta";

// Build 6 of the mail app installed, build 7 served as an archive and as a delta from 6.
class DeltaPreparation : public ::testing::Test {
protected:
    // The order matters: options must be complete before installOld() builds an installer from
    // them, and the delta must be written before its digest and size are taken.
    DeltaPreparation() {
        options.trust.certificate = test::testIdentity().certificateHash;
        options.trust.host = server.host();
        options.transport = server.transport();
        options.temporary = folder / "tmp";
        fs::create_directories(options.temporary);
        old = test::packageRelease(folder / "old", test::testRelease(AppID::dovrelMail, 6), {});
        next = test::packageRelease(folder / "new", test::testRelease(AppID::dovrelMail, 7), {});
        // Set before next.release is copied into release below, so the copy carries the archive's
        // URL as well. The old release needs none, because installOld() installs it from the local
        // file.
        next.release.url = server.url(archivePath);
        oldBundle = unpack(old.archive, folder / "old-unpacked");
        newBundle = unpack(next.archive, folder / "new-unpacked");
        installOld();
        delta = folder / "dovrelmail-7-from-6.delta";
        makeDelta(oldBundle, 6, newBundle, 7, delta);
        release = next.release;
        // One delta, from build 6, with the digest and size of the file just written. The fallback
        // test breaks these values one at a time in a copy.
        release.deltas = {{6, server.url(deltaPath), Installer::digest(delta),
                           static_cast<std::int64_t>(fs::file_size(delta))}};
        server.serve(archivePath, test::readFile(next.archive));
        server.serve(deltaPath, test::readFile(delta));
    }

    static fs::path unpack(const fs::path& archive, const fs::path& into) {
        fs::create_directories(into);
        Archive::extract(archive, Archive::validate(archive, "Dovrel Mail.app"), into);
        return into / "Dovrel Mail.app";
    }

    Installer installer() const { return Installer(folder / "Applications", options); }
    void installOld() const {
        // Goes through prepareLocal(), so installing the old build adds nothing to the server's
        // request counts.
        const Prepared prepared = installer().prepareLocal(old.archive, old.release);
        installer().install(prepared);
        prepared.discard();
    }
    fs::path installed() const { return folder / "Applications" / "Dovrel Mail.app"; }

    // Prepares release, installs it, and gives the log of both; the installed copy must be
    // build 7 exactly as its archive holds it.
    std::string update(const Release& which, std::int64_t* fetched = nullptr) {
        // Only one capture of stderr can be open at a time, so both the normal path and the
        // handler have to close it before returning; otherwise the next update() would abort the
        // test program.
        testing::internal::CaptureStderr();
        try {
            const Prepared prepared = installer().prepare(which,
                                                          [&](std::int64_t written, std::int64_t) {
                                                              // Overwritten at each progress call, so the caller
                                                              // ends up with the last count reported.
                                                              if (fetched != nullptr) {
                                                                  *fetched = written;
                                                              }
                                                          },
                                                          {});
            installer().install(prepared);
            prepared.discard();
        } catch (const std::exception& error) {
            testing::internal::GetCapturedStderr();
            ADD_FAILURE() << "the update failed: " << error.what();
            // An empty log is also what a delta that served gives, so a caller comparing with ""
            // relies on the failure recorded above to fail the test.
            return "";
        }
        const std::string log = testing::internal::GetCapturedStderr();
        // Holds for either route: the delta has to rebuild the same tree that unpacking the
        // archive gives.
        EXPECT_EQ(test::readTree(installed()), test::readTree(newBundle));
        EXPECT_EQ(installer().installed(AppID::dovrelMail)->build, 7);
        EXPECT_TRUE(fs::is_empty(options.temporary)) << "a workspace stays behind";
        return log;
    }

    test::TemporaryDirectory folder;
    test::HttpsServer server;
    InstallerOptions options;
    test::PackagedRelease old;
    test::PackagedRelease next;
    fs::path oldBundle;
    fs::path newBundle;
    fs::path delta;
    Release release;
};

} // namespace

TEST_F(DeltaPreparation, UpdatesFromTheInstalledBuildThroughItsDeltaAlone) {
    std::int64_t fetched = 0;
    const std::string log = update(release, &fetched);
    EXPECT_EQ(log, "") << "a delta that served says nothing";
    EXPECT_EQ(server.requests(archivePath), 0);
    EXPECT_EQ(server.requests(deltaPath), 1);
    // Progress counts the bytes of the delta, not the size of the build that it produces.
    EXPECT_EQ(fetched, release.deltas[0].bytes);
    EXPECT_EQ(release.downloadBytes(6), release.deltas[0].bytes);
    // No delta starts from build 5, and with nothing installed there is no build to start from;
    // both cost the full archive.
    EXPECT_EQ(release.downloadBytes(5), release.bytes);
    EXPECT_EQ(release.downloadBytes(std::nullopt), release.bytes);
}

TEST_F(DeltaPreparation, AnyFailureOnTheDeltasPathFallsBackToTheFullArchive) {
    const fs::path installedCopy = installed();
    struct Case {
        const char* name;
        std::function<void(Release&)> change;
        const char* cause; // in the log line of the fallback
    };
    // Only the loop below runs these functions, each after a fresh install of build 6, so what one
    // case does to the installed copy does not reach the next.
    const Case cases[] = {
        {"a digest that does not match",
         [](Release& r) { r.deltas[0].sha256 = std::string(64, '0'); }, "SHA-256"},
        {"a size that does not match", [](Release& r) { r.deltas[0].bytes -= 1; }, "bytes"},
        {"a delta that is not served",
         [&](Release& r) { r.deltas[0].url = server.url("/apps/releases/missing.delta"); },
         "was not used"},
        {"a delta of another build",
         [&](Release& r) {
             const fs::path other = folder / "other.delta";
             fs::remove(other);
             // A sound delta, but from build 5, listed below as one from 6 with its true digest
             // and size. Those checks pass, and the mismatch shows only in the builds that the
             // delta itself names.
             makeDelta(oldBundle, 5, newBundle, 7, other);
             server.serve("/apps/releases/other.delta", test::readFile(other));
             r.deltas[0] = {6, server.url("/apps/releases/other.delta"), Installer::digest(other),
                            static_cast<std::int64_t>(fs::file_size(other))};
         },
         "expected build 6 into build 7"},
        {"an installed file that the user changed",
         [&](Release&) {
             test::writeFile(installedCopy / "Contents/Resources/readme.txt", "edited\n");
         },
         "installed copy was changed"},
        {"an installed file that the user removed",
         [&](Release&) { fs::remove(installedCopy / "Contents/Resources/readme.txt"); },
         "cannot be read"},
        {"a delta whose result does not verify",
         [&](Release& r) {
             // A bundle changed after signing: the delta reproduces it faithfully.
             const fs::path changed = folder / "changed" / "Dovrel Mail.app";
             fs::remove_all(changed.parent_path());
             fs::create_directories(changed.parent_path());
             fs::copy(newBundle, changed, fs::copy_options::recursive);
             test::writeFile(changed / "Contents/Resources/readme.txt", "not signed\n");
             const fs::path bad = folder / "bad.delta";
             fs::remove(bad);
             makeDelta(oldBundle, 6, changed, 7, bad);
             server.serve("/apps/releases/bad.delta", test::readFile(bad));
             // The listing matches the bad delta exactly, so the download is accepted and the
             // fault can only come to light in the rebuilt bundle.
             r.deltas[0] = {6, server.url("/apps/releases/bad.delta"), Installer::digest(bad),
                            static_cast<std::int64_t>(fs::file_size(bad))};
         },
         "signature"},
        {"a manifest with a path out of the bundle",
         [&](Release& r) {
             const fs::path root = folder / "hostile" / deltaRoot;
             fs::remove_all(root.parent_path());
             fs::create_directories(root / deltaPayloadFolder);
             // The builds are the expected 6 and 7, so the manifest is not turned away for those
             // before its path is looked at.
             DeltaManifest manifest{6, 7, 0755, {}};
             // From the bundle's root, Contents/.. is the root again and the second .. its parent,
             // so the file would land beside the bundle, as Applications/escape for the installed
             // one.
             manifest.entries.push_back({"Contents/../../escape", false, 0644, 1,
                                         std::string(64, 'a'), DeltaSource::whole, "", "0"});
             test::writeFile(root / deltaManifestName, writeDeltaManifest(manifest));
             test::writeFile(root / deltaPayloadFolder / "0", "x");
             const fs::path hostile = folder / "hostile.delta";
             fs::remove(hostile);
             writeReleaseArchive(root, hostile);
             server.serve("/apps/releases/hostile.delta", test::readFile(hostile));
             r.deltas[0] = {6, server.url("/apps/releases/hostile.delta"),
                            Installer::digest(hostile),
                            static_cast<std::int64_t>(fs::file_size(hostile))};
         },
         "unsafe path"},
        {"a delta served slower than the archive",
         [&](Release&) {
             // The first bytes, then nothing: the transfer stalls while the archive would come.
             const std::string whole = test::readFile(delta);
             test::Reply stalled;
             // The reply announces the delta's whole length, sends 100 bytes and holds the
             // connection open, so the client sees neither an end nor an error and has to give up
             // by itself.
             stalled.body = whole.substr(0, 100);
             stalled.announcedLength = static_cast<std::int64_t>(whole.size());
             stalled.holdAfterBody = true;
             server.serve(deltaPath, stalled);
         },
         "was not used"},
    };
    // Set before the loop so that the installers made there carry it; this is the limit that the
    // held transfer runs into.
    options.transport.stallTimeout = std::chrono::seconds(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder / "Applications");
        installOld();
        // Undoes the stalled reply or any other change to what is served at this path, and the
        // copy below keeps a case's edits out of release.
        server.serve(deltaPath, test::readFile(delta));
        Release changed = release;
        c.change(changed);
        // The server's count runs on through the cases, so each one compares with its own starting
        // point: the third begins at 2 and must end at 3.
        const int archiveRequests = server.requests(archivePath);
        const std::string log = update(changed);
        EXPECT_EQ(server.requests(archivePath), archiveRequests + 1);
        EXPECT_NE(log.find("was not used, the full archive follows"), std::string::npos) << log;
        EXPECT_NE(log.find(c.cause), std::string::npos) << log;
        // Looks for the file that the hostile manifest names, beside a bundle in either folder;
        // update() has already checked that the temporary folder is empty.
        EXPECT_FALSE(fs::exists(folder / "escape"));
        EXPECT_FALSE(fs::exists(folder / "Applications" / "escape"));
    }
}

TEST_F(DeltaPreparation, CancellingTheDeltasDownloadCancelsTheJob) {
    test::Reply slow;
    slow.body = test::readFile(delta);
    // Small pieces with a pause between them let the progress callback run, and ask for the stop,
    // while most of the delta is still to come.
    slow.pieceSize = 64;
    slow.pieceDelay = std::chrono::milliseconds(20);
    server.serve(deltaPath, slow);
    std::stop_source stop;
    // Stays "prepared" if prepare() returns normally, so a cancellation that went unnoticed fails
    // the comparison below.
    std::string outcome = "prepared";
    try {
        installer().prepare(
            release,
            [&](std::int64_t written, std::int64_t) {
                if (written > 0) {
                    stop.request_stop();
                }
            },
            stop.get_token());
    } catch (const Cancelled&) {
        outcome = "cancelled";
    }
    EXPECT_EQ(outcome, "cancelled");
    // A cancelled delta must not count as a failed one: falling back here would download the full
    // archive after the user had stopped the job.
    EXPECT_EQ(server.requests(archivePath), 0);
    EXPECT_TRUE(fs::is_empty(options.temporary));
    EXPECT_EQ(installer().installed(AppID::dovrelMail)->build, 6);
}

// A catalog whose deltas member is malformed reads with the member dropped, and its release
// installs from the full archive, as a launcher without deltas installs it.
TEST_F(DeltaPreparation, AReleaseWhoseDeltasMemberIsMalformedInstallsInFull) {
    test::CatalogSigner signer;
    Release listed = release;
    listed.architectures = {"arm64", "x86_64"};
    nlohmann::json payload =
        nlohmann::json::parse(test::makePayload({listed}, 3, std::time(nullptr) + 86'400));
    // Text where a number belongs. It is put in before signing, so the signature covers the
    // malformed payload and the catalog is not refused for that.
    payload["releases"][0]["deltas"][0]["bytes"] = "many";
    testing::internal::CaptureStderr();
    const Catalog catalog = Catalog::verify(signer.sign(payload.dump()), signer.publicKey(),
                                            std::chrono::system_clock::now(), 0, server.host());
    // The captured text is dropped, but the capture has to be closed here because update() opens
    // its own.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(catalog.releases.size(), 1U);
    EXPECT_TRUE(catalog.releases[0].deltas.empty());
    // The expected result is the listed release with its deltas removed and every other member as
    // it was.
    listed.deltas.clear();
    EXPECT_EQ(catalog.releases[0], listed);
    update(catalog.releases[0]);
    EXPECT_EQ(server.requests(deltaPath), 0);
    EXPECT_EQ(server.requests(archivePath), 1);
}

} // namespace tesmo

namespace tesmo {

// A run killed at any step of an update through a delta leaves the old build whole or the new
// one verified; recovery and the sweep of workspaces clear what it left, and the next update
// goes through as if nothing had happened.
TEST_F(DeltaPreparation, AKillAtEachStepOfADeltaUpdateLosesNothing) {
    options.partialFolder = folder / "partial";
    const std::int64_t bytes = release.deltas[0].bytes;
    test::Reply slow;
    slow.body = test::readFile(delta);
    // Adding 1 after the division keeps the delta to at most eight pieces: 8000 bytes go out as
    // seven of 1001 and one of 993. With 30 ms for each piece, the transfer lasts about a quarter
    // of a second.
    slow.pieceSize = static_cast<std::size_t>(bytes / 8 + 1);
    slow.pieceDelay = std::chrono::milliseconds(30);
    struct Case {
        std::string step;
        bool slowDelta; // so that the kill finds it half-way
    };
    // The step is handed to the program as its last argument. Some name a point in the update,
    // such as half of the delta's bytes; the ms ones may fall on a different step from run to run,
    // so the checks below accept either build.
    const Case cases[] = {
        {"bytes=" + std::to_string(bytes / 2), true},
        {"bytes=" + std::to_string(bytes), false},
        {"prepared", false},
        {"installed", false},
        {"ms=20", false},
        {"ms=60", true},
        {"ms=150", false},
        {"ms=300", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        fs::remove_all(folder / "Applications");
        installOld();
        if (c.slowDelta) {
            server.serve(deltaPath, slow);
        } else {
            server.serve(deltaPath, test::readFile(delta));
        }
        // A process of its own, because a kill runs no destructors or handlers and leaves the
        // folders just as they were at that moment. It shares only these folders and the server
        // with the test.
        const test::ProcessResult run = test::runProcess(
            {TESMO_UPDATE_AND_DIE, (folder / "Applications").string(), options.temporary.string(),
             options.partialFolder.string(), test::releaseJson(release), options.trust.certificate,
             server.host(), server.caFile().string(), server.transport().connectTo.front(),
             c.step});
        EXPECT_EQ(run.exitCode, -1) << "the run was not killed: " << run.err;

        // Both calls come before anything is read, and through new installers that know of the
        // killed run only what it left on disk.
        installer().recover();
        installer().removeStaleWorkspaces();
        const std::optional<Installed> after = installer().installed(AppID::dovrelMail);
        ASSERT_TRUE(after.has_value());
        // Either build may be there, but it must match its tree in full; a mix of files from 6 and
        // 7 would fail.
        EXPECT_EQ(test::readTree(installed()),
                  test::readTree(after->build == 6 ? oldBundle : newBundle));

        server.serve(deltaPath, test::readFile(delta));
        const int archiveRequests = server.requests(archivePath);
        // If the killed run had already put build 7 in place there is nothing left to update.
        // Otherwise the empty log shows that the delta served without a fallback.
        if (after->build == 6) {
            EXPECT_EQ(update(release), "");
        }
        EXPECT_EQ(server.requests(archivePath), archiveRequests) << "the delta was not used";
        // The folder may be missing altogether, and is_empty() throws on a missing path, so
        // existence is tested first.
        EXPECT_TRUE(!fs::exists(options.partialFolder) || fs::is_empty(options.partialFolder))
            << "a partial download stays behind";
    }
}

} // namespace tesmo
