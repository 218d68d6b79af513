#include "bundle_fixture.h"
#include "catalog/catalog_format.h"
#include "catalog_fixture.h"
#include "codesign/signing_identity.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/json_reader.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tesmo {

namespace {

const std::string host = ReleaseTrust::builtIn().host;
const std::string catalogRefused =
    "This catalog is expired, older than a trusted catalog, or invalid.\n";
const std::string releaseRefused = "Invalid app release metadata.\n";
const std::string identityRefused = "App identity/version differs from its signed release.\n";

std::string releaseURL(const std::string& name) {
    return "https://" + host + "/apps/releases/" + name;
}

class PublishTool : public ::testing::Test {
protected:
    // A signed bundle of release packaged as an archive; returns the archive's path.
    std::string archiveOf(const Release& release, const PropertyDictionary& info,
                          const codesign::SigningIdentity& identity = test::testIdentity()) {
        const std::filesystem::path bundle =
            folder / ("bundles-" + std::to_string(++count)) / release.app.fileName();
        test::makeBundle(bundle, info);
        test::signBundle(bundle, identity);
        const std::string archive = (folder / ("app-" + std::to_string(count) + ".zip")).string();
        const test::ProcessResult packaged =
            test::runTool({"package", bundle.string(), "--out", archive});
        EXPECT_EQ(packaged.exitCode, 0) << packaged.err;
        return archive;
    }

    test::ProcessResult entry(const std::string& archive, AppID app,
                              std::vector<std::string> extra = {}) {
        std::vector<std::string> words{
            "release-entry", archive, "--app",         app.rawValue(),
            "--minimum-os",  "6",     "--certificate", test::testIdentity().certificateHash};
        // Each case may give its own address and architectures instead of the good ones.
        const auto given = [&](const char* option) {
            return std::find(extra.begin(), extra.end(), option) != extra.end();
        };
        if (!given("--url")) {
            words.insert(words.end(), {"--url", releaseURL(app.rawValue() + ".zip")});
        }
        if (!given("--arch")) {
            words.insert(words.end(), {"--arch", "arm64,x86_64"});
        }
        words.insert(words.end(), extra.begin(), extra.end());
        return test::runTool(words);
    }

    std::string write(const std::string& name, std::string_view bytes) {
        test::writeFile(folder / name, bytes);
        return (folder / name).string();
    }

    test::TemporaryDirectory folder;
    int count = 0;
};

} // namespace

TEST_F(PublishTool, TurnsSignedBundlesIntoACatalogThatTheLauncherAccepts) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const Release writer = test::testRelease(AppID::lettrova, 3);
    const std::string mailArchive = archiveOf(mail, test::infoFor(mail));
    const std::string writerArchive = archiveOf(writer, test::infoFor(writer));
    const std::string notes = write("notes.txt", "Faster search.\nFewer surprises.");

    const test::ProcessResult mailEntry =
        entry(mailArchive, AppID::dovrelMail, {"--notes-file", notes});
    ASSERT_EQ(mailEntry.exitCode, 0) << mailEntry.err;
    const Release read = readRelease(parseJson(mailEntry.out), "");
    EXPECT_EQ(read.app, AppID::dovrelMail);
    EXPECT_EQ(read.version, "1.2.3");
    EXPECT_EQ(read.build, 12);
    EXPECT_EQ(read.source, "tesmo CI");
    EXPECT_EQ(read.url, releaseURL("dovrelmail.zip"));
    EXPECT_EQ(read.sha256, Installer::digest(mailArchive));
    EXPECT_EQ(read.bytes, static_cast<std::int64_t>(std::filesystem::file_size(mailArchive)));
    EXPECT_EQ(read.minimumOS, 6);
    EXPECT_EQ(read.architectures, (std::vector<std::string>{"arm64", "x86_64"}));
    EXPECT_EQ(read.notes, "Faster search.\nFewer surprises.");
    const test::ProcessResult writerEntry = entry(writerArchive, AppID::lettrova);
    ASSERT_EQ(writerEntry.exitCode, 0) << writerEntry.err;

    const std::string payload = (folder / "payload.json").string();
    const test::ProcessResult assembled = test::runTool(
        {"catalog-payload", "--revision", "9", "--expires-in-days", "30", "--out", payload,
         write("mail.json", mailEntry.out), write("writer.json", writerEntry.out)});
    ASSERT_EQ(assembled.exitCode, 0) << assembled.err;

    const std::string key = (folder / "key.pem").string();
    const test::ProcessResult made = test::runTool({"catalog-keygen", "--out", key});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::string catalogPath = (folder / "catalog.json").string();
    const test::ProcessResult signedCatalog =
        test::runTool({"catalog-sign", "--key", key, payload, "--out", catalogPath});
    ASSERT_EQ(signedCatalog.exitCode, 0) << signedCatalog.err;

    const auto now = std::chrono::system_clock::now();
    const Catalog catalog =
        Catalog::verify(test::readFile(catalogPath), made.out.substr(0, 44), now, 9);
    EXPECT_EQ(catalog.revision, 9);
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(catalog.expires), static_cast<double>(seconds + 30 * 86'400),
                60.0);
    ASSERT_EQ(catalog.releases.size(), 2u);
    EXPECT_EQ(catalog.releases[0], read);
    EXPECT_EQ(catalog.releases[1].app, AppID::lettrova);
    EXPECT_EQ(catalog.releases[1].build, 3);
}

TEST_F(PublishTool, ReleaseEntryRefusesWithTheLaunchersMessageAndThenTheRuleThatFailed) {
    const Release release = test::testRelease(AppID::lettrova, 5);
    const std::string good = archiveOf(release, test::infoFor(release));
    PropertyDictionary zeroBuild = test::infoFor(release);
    zeroBuild["TesmoBuild"] = std::string("0");
    PropertyDictionary paddedBuild = test::infoFor(release);
    paddedBuild["TesmoBuild"] = std::string("05");
    PropertyDictionary noVersion = test::infoFor(release);
    noVersion.erase("CFBundleShortVersionString");
    PropertyDictionary otherApp = test::infoFor(release);
    otherApp["CFBundleIdentifier"] = std::string("dev.tesmo.other");
    PropertyDictionary noSource = test::infoFor(release);
    noSource.erase("TesmoSource");
    const codesign::SigningIdentity somebodyElse = codesign::makeSigningIdentity("Somebody Else");
    const std::string longNotes = write("long.txt", std::string(4097, 'n'));
    const std::string missingNotes = (folder / "notes.txt").string();
    const Release mail = test::testRelease(AppID::dovrelMail, 5);

    const struct {
        const char* description;
        std::string archive;
        std::vector<std::string> extra;
        std::string error;
    } cases[] = {
        {"plain http",
         good,
         {"--url", "http://" + host + "/apps/releases/a.zip"},
         "Untrusted release address.\n  scheme http, expected https\n"},
        {"another host",
         good,
         {"--url", "https://example.org/apps/releases/a.zip"},
         "Untrusted release address.\n  host example.org, expected " + host + "\n"},
        {"a path outside the release area",
         good,
         {"--url", "https://" + host + "/apps/release/a.zip"},
         "Untrusted release address.\n  path /apps/release/a.zip, expected a path under "
         "/apps/releases/\n"},
        {"a percent escape",
         good,
         {"--url", releaseURL("a%20b.zip")},
         "Untrusted release address.\n  a percent-escape in the address, expected none\n"},
        {"an unknown architecture",
         good,
         {"--arch", "arm64e"},
         releaseRefused + "  lettrova-rell: architecture \"arm64e\", expected arm64 or x86_64\n"},
        {"an empty architecture",
         good,
         {"--arch", "arm64,"},
         releaseRefused + "  lettrova-rell: architecture \"\", expected arm64 or x86_64\n"},
        {"notes too long",
         good,
         {"--notes-file", longNotes},
         releaseRefused + "  lettrova-rell: notes longer than 4096 characters\n"},
        {"build 0",
         archiveOf(release, zeroBuild),
         {},
         releaseRefused + "  lettrova-rell: build 0, at least 1\n"},
        {"a build the app does not carry as written",
         archiveOf(release, paddedBuild),
         {},
         identityRefused + "  TesmoBuild \"05\", the release says \"5\"\n"},
        {"no version in the app",
         archiveOf(release, noVersion),
         {},
         identityRefused + "  Info.plist lacks CFBundleShortVersionString\n"},
        {"no source in the app",
         archiveOf(release, noSource),
         {},
         identityRefused + "  Info.plist lacks TesmoSource\n"},
        {"another app's identifier",
         archiveOf(release, otherApp),
         {},
         identityRefused + "  CFBundleIdentifier \"dev.tesmo.other\", the release says \"" +
             AppID(AppID::lettrova).bundle() + "\"\n"},
        {"another app's archive",
         archiveOf(mail, test::infoFor(mail)),
         {},
         "Unsafe or duplicate ZIP path.\n"},
        {"another signer",
         archiveOf(release, test::infoFor(release), somebodyElse),
         {},
         "App signature rejected. Installed app was kept.\n  signed by certificate " +
             somebodyElse.certificateHash + ", this build trusts " +
             test::testIdentity().certificateHash + "\n"},
        {"not an archive", write("plain.zip", "not a zip"), {}, "Truncated app archive.\n"},
        {"a notes file that was never made",
         good,
         {"--notes-file", missingNotes},
         "Cannot read " + missingNotes + ": no such file.\n  read " + missingNotes +
             ": No such file or directory (errno 2, ENOENT)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const test::ProcessResult result = entry(c.archive, AppID::lettrova, c.extra);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "");
    }
    EXPECT_EQ(entry(good, AppID::lettrova).exitCode, 0);
    EXPECT_EQ(test::runTool({"release-entry", good, "--app", "lettrova", "--url",
                             releaseURL("a.zip"), "--minimum-os", "6", "--arch", "arm64"})
                  .exitCode,
              2);
}

TEST_F(PublishTool, CatalogPayloadRefusesWithTheLaunchersMessageAndThenTheRuleThatFailed) {
    const std::string mail =
        write("mail.json", toJson(test::validRelease(AppID::dovrelMail)).dump());
    const std::string writer =
        write("writer.json", toJson(test::validRelease(AppID::lettrova)).dump());
    Release empty = test::validRelease(AppID::launcher);
    empty.bytes = 0;
    const std::string broken = write("broken.json", toJson(empty).dump());

    const struct {
        const char* description;
        std::string days;
        std::vector<std::string> entries;
        int exitCode;
        std::string error;
    } cases[] = {
        {"two releases of one app",
         "30",
         {mail, writer, mail},
         1,
         catalogRefused + "  two releases of dovrelmail\n"},
        {"an expiry beyond 60 days",
         "61",
         {mail},
         1,
         catalogRefused + "  expires in 61 days, at most 60\n"},
        {"an expiry of 90 days",
         "90",
         {mail},
         1,
         catalogRefused + "  expires in 90 days, at most 60\n"},
        {"an expiry now", "0", {mail}, 1, catalogRefused + "  expired this second\n"},
        {"a malformed release",
         "30",
         {mail, broken},
         1,
         releaseRefused + "  launcher: bytes 0, expected 1 to 1073741824\n"},
        {"an expiry of exactly 60 days", "60", {mail, writer}, 0, ""},
        {"a number that is not one", "thirty", {mail}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const std::string out = (folder / (std::string(c.description) + ".json")).string();
        std::vector<std::string> words{
            "catalog-payload", "--revision", "1", "--expires-in-days", c.days, "--out", out};
        words.insert(words.end(), c.entries.begin(), c.entries.end());
        const test::ProcessResult result = test::runTool(words);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (c.exitCode == 1) {
            EXPECT_EQ(result.err, c.error);
        }
        EXPECT_EQ(std::filesystem::exists(out), c.exitCode == 0);
    }

    const std::string existing = write("existing.json", "keep");
    const test::ProcessResult again = test::runTool(
        {"catalog-payload", "--revision", "1", "--expires-in-days", "3", "--out", existing, mail});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(test::readFile(existing), "keep");
}

TEST_F(PublishTool, ReleaseEntryRemovesItsTemporaryFolderWithReadOnlyFoldersInside) {
    // Run as an ordinary user, for whom folder modes count: as nobody when the tests run as
    // root. The temporary folder goes into a folder of its own, which must be empty after.
    const bool root = ::geteuid() == 0;
    std::filesystem::permissions(folder.path(), std::filesystem::perms(0711));
    const std::filesystem::path temporary = folder / "tmp";
    std::filesystem::create_directory(temporary);
    if (root) {
        ASSERT_EQ(::chown(temporary.c_str(), 65534, 65534), 0);
    }
    const Release release = test::testRelease(AppID::lettrova, 5);
    struct Case {
        const char* name;
        unsigned mode;
        int exitCode;
    };
    const Case cases[] = {
        {"a read-only folder", 0555, 0},
        // The verification cannot read into it, and fails.
        {"a folder without any permission", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path bundle =
            folder / ("bundles-" + std::to_string(++count)) / release.app.fileName();
        test::makeBundle(bundle, test::infoFor(release));
        std::filesystem::create_directories(bundle / "Contents/Resources/Sealed");
        test::writeFile(bundle / "Contents/Resources/Sealed/inside.txt", "sealed");
        std::filesystem::permissions(bundle / "Contents/Resources/Sealed",
                                     std::filesystem::perms(c.mode));
        test::signBundle(bundle);
        const std::string archive = (folder / ("app-" + std::to_string(count) + ".zip")).string();
        ASSERT_EQ(test::runTool({"package", bundle.string(), "--out", archive}).exitCode, 0);

        std::vector<std::string> command;
        if (root) {
            command = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        }
        command.insert(command.end(),
                       {"env", "TMPDIR=" + temporary.string(), TESMO_RELEASE_TOOL, "release-entry",
                        archive, "--app", release.app.rawValue(), "--url", releaseURL("a.zip"),
                        "--minimum-os", "6", "--arch", "arm64", "--certificate",
                        test::testIdentity().certificateHash});
        const test::ProcessResult result = test::runProcess(command);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_EQ(test::folderNames(temporary), std::vector<std::string>{});
    }
}

namespace {

// A site published to with publish: signed bundles of the test identity under a catalog key
// of this test's own, which the build does not trust.
class PublishCommand : public ::testing::Test {
protected:
    PublishCommand() {
        std::filesystem::create_directory(host);
        test::writeFile(catalogKey, key.pem());
        test::writeFile(codesignKey, test::testIdentity().keyPem);
        test::writeFile(codesignCertificate, test::testIdentity().certificatePem);
    }

    // An unsigned bundle of release with these Info.plist keys; publish signs it.
    std::string bundleOf(const Release& release, const PropertyDictionary& info) {
        const std::filesystem::path bundle =
            folder / ("bundles-" + std::to_string(++count)) / release.app.fileName();
        test::makeBundle(bundle, info, "#!/bin/sh\necho " + std::to_string(count) + "\n");
        return bundle.string();
    }

    test::ProcessResult publish(const std::vector<std::string>& bundles,
                                const std::string& days = "30") {
        std::vector<std::string> words{"publish",
                                       site.string(),
                                       "--catalog-key",
                                       catalogKey.string(),
                                       "--expires-in-days",
                                       days,
                                       "--codesign-key",
                                       codesignKey.string(),
                                       "--codesign-cert",
                                       codesignCertificate.string(),
                                       "--arch",
                                       "arm64,x86_64"};
        words.insert(words.end(), bundles.begin(), bundles.end());
        return test::runTool(words);
    }

    Catalog published(std::int64_t minimum) const {
        return Catalog::verify(test::readFile(site / "apps/updates/catalog.json"),
                               encodeBase64(key.publicKey()), std::chrono::system_clock::now(),
                               minimum);
    }

    test::TemporaryDirectory folder;
    // The work folder goes beside the site: all of host must stay as it was on a refusal.
    std::filesystem::path host = folder / "host";
    std::filesystem::path site = host / "site";
    Ed25519PrivateKey key = Ed25519PrivateKey::generate();
    std::filesystem::path catalogKey = folder / "catalog-key.pem";
    std::filesystem::path codesignKey = folder / "sign-key.pem";
    std::filesystem::path codesignCertificate = folder / "sign-cert.pem";
    int count = 0;
};

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

TEST_F(PublishCommand, PublishingOneAppKeepsTheOthersReleaseAndTakesTheNextRevision) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const Release writer = test::testRelease(AppID::lettrova, 3);
    const test::ProcessResult first =
        publish({bundleOf(mail, test::infoFor(mail)), bundleOf(writer, test::infoFor(writer))});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Signed and published with an identity the build does not trust: said, not refused.
    EXPECT_NE(first.err.find("warning: signed with certificate " +
                             test::testIdentity().certificateHash +
                             ", but this build trusts "
                             "certificate " +
                             ReleaseTrust::builtIn().certificate),
              std::string::npos)
        << first.err;
    EXPECT_NE(first.err.find("warning: signed with catalog key " + encodeBase64(key.publicKey())),
              std::string::npos)
        << first.err;
    const Catalog before = published(1);
    EXPECT_EQ(before.revision, 1);
    ASSERT_EQ(before.releases.size(), 2u);
    EXPECT_EQ(before.releases[0].url, releaseURL("dovrelmail-1.2.3-12.zip"));
    EXPECT_EQ(before.releases[1].url, releaseURL("lettrova-rell-1.2.3-3.zip"));
    const std::string firstArchive = test::readFile(site / "apps/releases/dovrelmail-1.2.3-12.zip");

    const Release newer = test::testRelease(AppID::dovrelMail, 13);
    const test::ProcessResult second = publish({bundleOf(newer, test::infoFor(newer))});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const Catalog after = published(2);
    EXPECT_EQ(after.revision, 2);
    ASSERT_EQ(after.releases.size(), 2u);
    EXPECT_EQ(after.releases[0].build, 13);
    EXPECT_EQ(after.releases[0].sha256,
              Installer::digest(site / "apps/releases/dovrelmail-1.2.3-13.zip"));
    EXPECT_EQ(after.releases[1], before.releases[1]);
    // The older archive stays, byte for byte: users and caches may still hold its address.
    EXPECT_EQ(test::readFile(site / "apps/releases/dovrelmail-1.2.3-12.zip"), firstArchive);

    // Without a bundle the same releases are signed again under the next revision.
    const test::ProcessResult renewed = publish({});
    ASSERT_EQ(renewed.exitCode, 0) << renewed.err;
    EXPECT_EQ(published(3).releases, after.releases);
    EXPECT_EQ(test::folderNames(host), std::vector<std::string>{"site"});
}

TEST_F(PublishCommand, RefusesWithTheLaunchersMessageAndLeavesTheSiteAsItWas) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const Release writer = test::testRelease(AppID::lettrova, 3);
    ASSERT_EQ(
        publish({bundleOf(mail, test::infoFor(mail)), bundleOf(writer, test::infoFor(writer))})
            .exitCode,
        0);
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    PropertyDictionary zeroBuild = test::infoFor(next);
    zeroBuild["TesmoBuild"] = std::string("0");
    PropertyDictionary noSource = test::infoFor(next);
    noSource.erase("TesmoSource");
    const std::string otherCatalog = (folder / "other.json").string();
    const std::string archivePath = (site / "apps/releases/dovrelmail-1.2.3-12.zip").string();

    const struct {
        const char* description;
        std::vector<std::string> bundles;
        std::string days;
        int exitCode;
        std::string error;
    } cases[] = {
        {"a build of 0", {bundleOf(next, zeroBuild)}, "30", 1, releaseRefused},
        {"no TesmoSource",
         {bundleOf(next, noSource)},
         "30",
         1,
         "App identity/version differs from its signed release.\n"},
        {"an expiry beyond 60 days",
         {bundleOf(next, test::infoFor(next))},
         "61",
         1,
         catalogRefused},
        {"two bundles of one app",
         {bundleOf(next, test::infoFor(next)), bundleOf(mail, test::infoFor(mail))},
         "30",
         1,
         catalogRefused},
        // Same version and build, other bytes: the published archive's name is taken.
        {"a published archive's name with other bytes",
         {bundleOf(mail, test::infoFor(mail))},
         "30",
         1,
         archivePath +
             " already exists with other bytes; a published archive never changes, so publish "
             "the app with a new build number. Nothing was published.\n"},
        {"a folder that is no app's bundle", {(folder / "Other.app").string()}, "30", 2, ""},
    };
    const auto before = test::readTree(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        const test::ProcessResult result = publish(c.bundles, c.days);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (c.exitCode == 1) {
            EXPECT_EQ(firstLine(result.err) + "\n", c.error);
        }
        EXPECT_EQ(test::readTree(host), before);
    }

    // A site whose catalog does not verify under a key this build or this run trusts.
    const Ed25519PrivateKey stranger = Ed25519PrivateKey::generate();
    test::writeFile(site / "apps/updates/catalog.json",
                    signedEnvelope(toJson(published(1)).dump(2), stranger));
    const auto tampered = test::readTree(host);
    const test::ProcessResult refused = publish({bundleOf(next, test::infoFor(next))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(firstLine(refused.err) + "\n",
              "Update signature rejected. Installed apps were kept.\n");
    EXPECT_EQ(test::readTree(host), tampered);
}

} // namespace tesmo
