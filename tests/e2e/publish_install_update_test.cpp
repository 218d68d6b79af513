/*
 * Plays a maker and a user against each other, with a loopback HTTPS server between them. build()
 * turns a version into a signed archive and a release entry, publish() signs a catalog of such
 * entries and passes it to upload(), and checkAndInstall() fetches that catalog and installs what
 * it lists. The archives map is shared state: build() fills it and upload() serves it, so an
 * archive has to be built before the catalog offering it is published. The tests then try an
 * update, a downgrade, an altered archive and a foreign signature, and check what stays installed.
 */
#include "bundle_fixture.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "installer/installer.h"
#include "platform/app_launcher.h"
#include "platform/launcher_error.h"
#include "process.h"
#include "service/catalog_service.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <map>

namespace tesmo {

namespace {

// A maker publishing through tesmo-release to a release host served over HTTPS on
// loopback, and a user's launcher checking, installing, opening and updating from it.
class PublishInstallUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        test::becomeChildReaper();
        std::filesystem::create_directories(applications);
        const test::ProcessResult made = tool({"catalog-keygen", "--out", key.string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        // The trust can only be put together here because its key comes from the tool's output, of
        // which the first 44 characters are taken and the rest dropped. build(), catalogs() and
        // installer() read trust, so they have to run after this.
        trust = ReleaseTrust{server.host(), made.out.substr(0, 44),
                             test::testIdentity().certificateHash};
    }

    // Runs while the fixture's members are still alive, so a program that a test opened is dealt
    // with before folder is destroyed.
    void TearDown() override { test::endProcessesRunningFrom(folder.path()); }

    test::ProcessResult tool(const std::vector<std::string>& words) { return test::runTool(words); }

    // Builds, signs and packages the mail app at this version and returns its release
    // entry file, as the maker's workflow does.
    std::filesystem::path build(const std::string& version, std::int64_t build) {
        Release release = test::testRelease(AppID::dovrelMail, build);
        release.version = version;
        // The staging folder is named by build number and the archive by version: build("1.0", 1)
        // writes build-1/dovrel-mail-1.0.zip. The downgrade test finds build-1/entry.json again by
        // this name.
        const std::filesystem::path staging = folder / ("build-" + std::to_string(build));
        const std::filesystem::path bundle = staging / AppID(AppID::dovrelMail).fileName();
        test::makeHelperBundle(bundle, test::infoFor(release), reports);
        // The helper names its executable "app" after the release's CFBundleExecutable.
        const test::ProcessResult signedBundle = tool(
            {"codesign", "--key", identityKey(), "--cert", identityCertificate(), bundle.string()});
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this method
        // must return a path. Later steps still run after a failure, so the first one reported is
        // the one to read.
        EXPECT_EQ(signedBundle.exitCode, 0) << signedBundle.err;
        const std::filesystem::path archive = staging / ("dovrel-mail-" + version + ".zip");
        const test::ProcessResult packaged =
            tool({"package", bundle.string(), "--out", archive.string()});
        EXPECT_EQ(packaged.exitCode, 0) << packaged.err;
        const test::ProcessResult entry =
            tool({"release-entry", archive.string(), "--app", "dovrelmail", "--url",
                  server.url("/apps/releases/" + archive.filename().string()), "--minimum-os", "5",
                  "--arch", "arm64,x86_64", "--certificate", trust.certificate});
        EXPECT_EQ(entry.exitCode, 0) << entry.err;
        // The key is the file name that the entry's URL ends in, so upload() serves the bytes at
        // the address the catalog gives. A second build with the same version would replace them.
        archives[archive.filename().string()] = test::readFile(archive);
        const std::filesystem::path entryFile = staging / "entry.json";
        test::writeFile(entryFile, entry.out);
        return entryFile;
    }

    // Signs a catalog of these entries and puts it and their archives on the server.
    void publish(std::int64_t revision, const std::vector<std::filesystem::path>& entries) {
        const std::filesystem::path payload = folder / ("payload-" + std::to_string(revision));
        const std::filesystem::path catalog = folder / ("catalog-" + std::to_string(revision));
        std::vector<std::string> words{"catalog-payload",   "--revision", std::to_string(revision),
                                       "--expires-in-days", "14",         "--out",
                                       payload.string()};
        for (const auto& entry : entries) {
            words.push_back(entry.string());
        }
        const test::ProcessResult assembled = tool(words);
        // A fatal assertion leaves only publish(), not the test that called it; the test would go
        // on with the previous catalog still on the server.
        ASSERT_EQ(assembled.exitCode, 0) << assembled.err;
        const test::ProcessResult signedCatalog = tool(
            {"catalog-sign", "--key", key.string(), payload.string(), "--out", catalog.string()});
        ASSERT_EQ(signedCatalog.exitCode, 0) << signedCatalog.err;
        upload(test::readFile(catalog));
    }

    void upload(std::string catalog) {
        server.serve("/apps/updates/catalog.json", std::move(catalog));
        // Serves the archives built so far, not just those in this catalog, and reads their bytes
        // from the map anew. A test can therefore change an archive in the map and call upload()
        // to put the change on the server.
        for (const auto& [name, bytes] : archives) {
            server.serve("/apps/releases/" + name, bytes);
        }
    }

    CatalogService catalogs() const {
        // A new service on each call, over the same support folder: a revision that a test reads
        // through cached() has outlived the object that checked it.
        return CatalogService(folder / "support", std::nullopt, trust, server.transport());
    }

    Installer installer() const {
        InstallerOptions options;
        options.trust = trust;
        options.transport = server.transport();
        options.mailData = folder / "home/.local/share/Dovrel Mail";
        options.temporary = folder / "tmp";
        // Made here so that the folder exists even after a refused install; is_empty() in the
        // tests would throw on a missing path.
        std::filesystem::create_directories(options.temporary);
        return Installer(applications, options);
    }

    // Checks for updates, then installs the mail app's release as the window's flow does.
    Installed checkAndInstall() {
        const Catalog catalog = catalogs().check({});
        // Not fatal, since this method returns a value; with an empty catalog at(0) below throws
        // instead of reading past the end.
        EXPECT_EQ(catalog.releases.size(), 1u);
        const Installer target = installer();
        const Prepared prepared = target.prepare(catalog.releases.at(0), {}, {});
        try {
            target.install(prepared);
        } catch (...) {
            // The workspace is discarded on failure too, and the exception goes on unchanged so
            // that the tests can compare its message.
            prepared.discard();
            throw;
        }
        prepared.discard();
        return target.installed(AppID::dovrelMail).value();
    }

    std::string identityKey() {
        const auto path = folder / "signing-key.pem";
        // Written on the first build and reused by later ones, so both versions of the app are
        // signed with the same identity.
        if (!std::filesystem::exists(path)) {
            test::writeFile(path, test::testIdentity().keyPem);
        }
        return path.string();
    }

    std::string identityCertificate() {
        const auto path = folder / "signing-certificate.pem";
        if (!std::filesystem::exists(path)) {
            test::writeFile(path, test::testIdentity().certificatePem);
        }
        return path.string();
    }

    // Declared first because key, applications and reports are initialised from it, and members
    // are initialised in the order of declaration.
    test::TemporaryDirectory folder;
    test::HttpsServer server;
    std::filesystem::path key = folder / "catalog-key.pem";
    std::filesystem::path applications = folder / "home/Applications";
    std::filesystem::path reports = folder / "reports";
    std::map<std::string, std::string> archives;
    ReleaseTrust trust;
};

} // namespace

TEST_F(PublishInstallUpdate, InstallsOpensAndUpdatesAnAppAndRefusesADowngrade) {
    // The argument is evaluated before publish() runs, so the archive is already in the map when
    // upload() walks it.
    publish(1, {build("1.0", 1)});
    const Installed first = checkAndInstall();
    EXPECT_EQ(first.url, applications / "Dovrel Mail.app");
    EXPECT_EQ(first.version, "1.0");
    EXPECT_EQ(first.build, 1);

    // Opening starts the installed program itself, detached; the test then ends it.
    ASSERT_TRUE(openAppBundle(first.url).started());
    const std::vector<test::HelperReport> started = test::waitForHelperReports(reports, 1);
    ASSERT_EQ(started.size(), 1u);
    test::ProcessGuard(started.front().pid).kill();

    publish(2, {build("2.0", 2)});
    const Installed second = checkAndInstall();
    EXPECT_EQ(second.version, "2.0");
    EXPECT_EQ(second.build, 2);
    EXPECT_EQ(catalogs().cached()->revision, 2);

    // A newer catalog that offers the older build again: checked and prepared, never
    // installed over the newer one.
    publish(3, {folder / "build-1/entry.json"});
    try {
        checkAndInstall();
        // FAIL() records the failure and returns; it throws nothing that the handler below could
        // take for the expected refusal.
        FAIL() << "a downgrade was installed";
    } catch (const LauncherError& error) {
        EXPECT_STREQ(error.what(), "A newer build is installed. Downgrades are blocked.");
    }
    EXPECT_EQ(installer().installed(AppID::dovrelMail)->build, 2);
    EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
}

TEST_F(PublishInstallUpdate, RefusesATamperedArchiveAndKeepsTheInstalledApp) {
    publish(1, {build("1.0", 1)});
    checkAndInstall();
    publish(2, {build("2.0", 2)});
    // Same size, one byte changed on the server after the catalog was signed.
    std::string& archive = archives.at("dovrel-mail-2.0.zip");
    // Flipping the lowest bit changes the byte whatever its value, 0x40 to 0x41 for example, and
    // leaves the length alone, so a size check cannot notice it. The reference writes straight
    // into the map that upload() reads.
    archive[archive.size() / 2] = static_cast<char>(archive[archive.size() / 2] ^ 0x01);
    // The catalog goes up again exactly as it was signed, so its signature still holds and only
    // the archive disagrees with it.
    upload(test::readFile(folder / "catalog-2"));
    try {
        checkAndInstall();
        FAIL() << "a tampered archive was installed";
    } catch (const LauncherError& error) {
        EXPECT_STREQ(error.what(), "Download integrity check failed. Installed app was kept.");
    }
    EXPECT_EQ(installer().installed(AppID::dovrelMail)->version, "1.0");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
}

TEST_F(PublishInstallUpdate, RefusesACatalogSignedByAnotherKeyAndKeepsTheTrustedOne) {
    publish(1, {build("1.0", 1)});
    checkAndInstall();
    const std::filesystem::path entry = build("2.0", 2);

    // Somebody else's key signs a catalog that offers a build of their own making.
    const std::filesystem::path otherKey = folder / "other-key.pem";
    ASSERT_EQ(tool({"catalog-keygen", "--out", otherKey.string()}).exitCode, 0);
    const std::filesystem::path payload = folder / "other-payload.json";
    const std::filesystem::path catalog = folder / "other-catalog.json";
    // Revision 7 is above the cached 1 and the entry describes a properly built archive, which
    // leaves the signing key as the reason to refuse.
    ASSERT_EQ(tool({"catalog-payload", "--revision", "7", "--expires-in-days", "14", "--out",
                    payload.string(), entry.string()})
                  .exitCode,
              0);
    ASSERT_EQ(tool({"catalog-sign", "--key", otherKey.string(), payload.string(), "--out",
                    catalog.string()})
                  .exitCode,
              0);
    upload(test::readFile(catalog));
    try {
        catalogs().check({});
        FAIL() << "a catalog signed by another key was accepted";
    } catch (const LauncherError& error) {
        EXPECT_STREQ(error.what(), "Update signature rejected. Installed apps were kept.");
    }
    // Revision 1 here shows that the refused catalog did not replace the cached one, although it
    // carried a higher number.
    EXPECT_EQ(catalogs().cached()->revision, 1);
    EXPECT_EQ(installer().installed(AppID::dovrelMail)->build, 1);
}

} // namespace tesmo
