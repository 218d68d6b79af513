#include "archive/archive.h"
#include "bundle_fixture.h"
#include "catalog/catalog_format.h"
#include "catalog_fixture.h"
#include "codesign/signing_identity.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/file_descriptor.h"
#include "platform/json_reader.h"
#include "platform/system_info.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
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
    PropertyDictionary dottedBuild = test::infoFor(release);
    dottedBuild["TesmoBuild"] = std::string("1.2.0");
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
        {"a build that is no number",
         archiveOf(release, dottedBuild),
         {},
         identityRefused + "  TesmoBuild \"1.2.0\" is not a whole number\n"},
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
         "Unsafe or duplicate ZIP path.\n  entry \"Dovrel Mail.app/\": the name is not a plain "
         "path "
         "of at most 1024 bytes inside \"Lettrova Rell.app\"\n"},
        {"another signer",
         archiveOf(release, test::infoFor(release), somebodyElse),
         {},
         "App signature rejected. Installed app was kept.\n  signed by certificate " +
             somebodyElse.certificateHash + ", this build trusts " +
             test::testIdentity().certificateHash + "\n"},
        {"not an archive",
         write("plain.zip", "not a zip"),
         {},
         "Truncated app archive.\n  9 bytes, fewer than an end record\n"},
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

    // This build trusts neither the test's certificate nor its catalog key: publish warns
    // about them only when it is told that the site is for another build.
    test::ProcessResult publish(const std::vector<std::string>& bundles,
                                const std::string& days = "30",
                                const std::vector<std::string>& extra = {"--allow-untrusted"}) {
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
        words.insert(words.end(), extra.begin(), extra.end());
        words.insert(words.end(), bundles.begin(), bundles.end());
        return test::runTool(words);
    }

    // The site's first publish: the mail app's build 12 and the word processor's build 3.
    void publishBoth() {
        const Release mail = test::testRelease(AppID::dovrelMail, 12);
        const Release writer = test::testRelease(AppID::lettrova, 3);
        const test::ProcessResult first =
            publish({bundleOf(mail, test::infoFor(mail)), bundleOf(writer, test::infoFor(writer))});
        ASSERT_EQ(first.exitCode, 0) << first.err;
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
    const std::string mailBundle = bundleOf(mail, test::infoFor(mail));
    const auto unsigned_ = test::readTree(mailBundle);
    const test::ProcessResult first =
        publish({mailBundle, bundleOf(writer, test::infoFor(writer))});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // A private copy was signed: the maker's folder is as it was.
    EXPECT_EQ(test::readTree(mailBundle), unsigned_);
    // Signed and published with an identity the build does not trust, for a site of another
    // build: said, not refused.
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

TEST_F(PublishCommand, RefusesWithAMakersMessageAndLeavesTheSiteAndTheBundlesAsTheyWere) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    ASSERT_NO_FATAL_FAILURE(publishBoth());
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    PropertyDictionary zeroBuild = test::infoFor(next);
    zeroBuild["TesmoBuild"] = std::string("0");
    PropertyDictionary noSource = test::infoFor(next);
    noSource.erase("TesmoSource");
    PropertyDictionary noProgramKey = test::infoFor(next);
    noProgramKey.erase("CFBundleExecutable");
    const Release lower = test::testRelease(AppID::dovrelMail, 11);
    const std::string programRefused =
        "The bundle's program is not one the system can run; nothing was published.\n";
    const std::string notHigher =
        "The site already has this build or a higher one of this app; nothing was published.\n";
    const auto changed = [&](const PropertyDictionary& info,
                             const std::function<void(const std::filesystem::path&)>& change) {
        const std::string bundle = bundleOf(next, info);
        change(std::filesystem::path(bundle) / "Contents/MacOS/app");
        return bundle;
    };

    const struct {
        const char* description;
        std::vector<std::string> bundles;
        std::string days;
        int exitCode;
        std::string error;
    } cases[] = {
        {"a build of 0",
         {bundleOf(next, zeroBuild)},
         "30",
         1,
         "The bundle's TesmoBuild in Info.plist is not a build number (digits without a leading "
         "zero, at least 1); nothing was published.\n"},
        {"no TesmoSource",
         {bundleOf(next, noSource)},
         "30",
         1,
         "The bundle's Info.plist lacks a key that every release needs; nothing was published.\n"},
        {"no CFBundleExecutable", {bundleOf(next, noProgramKey)}, "30", 1, programRefused},
        {"a missing program",
         {changed(test::infoFor(next),
                  [](const auto& program) { std::filesystem::remove(program); })},
         "30",
         1,
         programRefused},
        {"a program of mode 0644",
         {changed(test::infoFor(next),
                  [](const auto& program) {
                      std::filesystem::permissions(program, std::filesystem::perms(0644));
                  })},
         "30",
         1,
         programRefused},
        {"a lower build", {bundleOf(lower, test::infoFor(lower))}, "30", 1, notHigher},
        // Same version and build, other bytes: that build is published already.
        {"the published build again", {bundleOf(mail, test::infoFor(mail))}, "30", 1, notHigher},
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
        {"a folder that is no app's bundle", {(folder / "Other.app").string()}, "30", 2, ""},
    };
    const auto before = test::readTree(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        std::vector<std::map<std::string, test::TreeItem>> bundles;
        for (const std::string& bundle : c.bundles) {
            bundles.push_back(std::filesystem::exists(bundle) ? test::readTree(bundle)
                                                              : decltype(bundles)::value_type{});
        }
        const test::ProcessResult result = publish(c.bundles, c.days);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        if (c.exitCode == 1) {
            EXPECT_EQ(firstLine(result.err) + "\n", c.error) << result.err;
        }
        EXPECT_EQ(test::readTree(host), before);
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            if (!bundles[i].empty()) {
                EXPECT_EQ(test::readTree(c.bundles[i]), bundles[i]);
            }
        }
    }
    // The rule is named with both builds.
    const test::ProcessResult refused = publish({bundleOf(lower, test::infoFor(lower))});
    EXPECT_EQ(refused.err,
              notHigher + "  dovrelmail build 11, the site's current release is build 12; raise "
                          "TesmoBuild in Dovrel Mail.app/Contents/Info.plist\n");

    // A site whose catalog does not verify under a key this build or this run trusts.
    const Ed25519PrivateKey stranger = Ed25519PrivateKey::generate();
    test::writeFile(site / "apps/updates/catalog.json",
                    signedEnvelope(toJson(published(1)).dump(2), stranger));
    const auto tampered = test::readTree(host);
    const test::ProcessResult foreign = publish({bundleOf(next, test::infoFor(next))});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_EQ(firstLine(foreign.err) + "\n",
              "The site's catalog is not signed with a catalog key that this build trusts or that "
              "this run signs with; nothing was published.\n");
    EXPECT_EQ(test::readTree(host), tampered);
}

TEST_F(PublishCommand, RefusesAnIdentityThisBuildDoesNotTrustUnlessTheSiteIsForAnotherBuild) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    ASSERT_EQ(publish({bundleOf(mail, test::infoFor(mail))}).exitCode, 0);
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    const std::string bundle = bundleOf(next, test::infoFor(next));
    const auto hostBefore = test::readTree(host);
    const auto unsigned_ = test::readTree(bundle);
    const std::string publicKey = encodeBase64(key.publicKey());
    std::string trustedKeys;
    for (const std::string& trusted : ReleaseTrust::builtIn().publicKeys) {
        trustedKeys += (trustedKeys.empty() ? "" : ", ") + trusted;
    }
    const std::string escape = " (--allow-untrusted publishes for a site of another build)\n";

    // With a code-signing key, the certificate is judged first; without one, the bundle comes
    // signed and the catalog key is what this build does not trust.
    const test::ProcessResult certificate = publish({bundle}, "30", {});
    EXPECT_EQ(certificate.exitCode, 1);
    EXPECT_EQ(certificate.err,
              "This build does not trust the code-signing certificate; nothing was published.\n"
              "  certificate " +
                  test::testIdentity().certificateHash + ", this build trusts certificate " +
                  ReleaseTrust::builtIn().certificate + escape);
    const test::ProcessResult catalogKeyOnly =
        test::runTool({"publish", site.string(), "--catalog-key", catalogKey.string(),
                       "--expires-in-days", "30", bundle});
    EXPECT_EQ(catalogKeyOnly.exitCode, 1);
    EXPECT_EQ(catalogKeyOnly.err,
              "This build does not trust the catalog key; nothing was published.\n  catalog key " +
                  publicKey + ", this build trusts " + trustedKeys + escape);
    EXPECT_EQ(test::readTree(host), hostBefore);
    EXPECT_EQ(test::readTree(bundle), unsigned_);

    const test::ProcessResult allowed = publish({bundle});
    ASSERT_EQ(allowed.exitCode, 0) << allowed.err;
    EXPECT_NE(allowed.err.find("warning: signed with catalog key " + publicKey), std::string::npos);
    EXPECT_EQ(published(2).releases[0].build, 13);
}

TEST_F(PublishCommand, ALinkInTheSitesFoldersIsRefusedBeforeAnythingIsCreated) {
    std::filesystem::create_directories(site / "apps");
    std::filesystem::create_directory(folder / "elsewhere");
    std::filesystem::create_directory_symlink(folder / "elsewhere", site / "apps/updates");
    const auto before = test::readTree(host);
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const test::ProcessResult refused = publish({bundleOf(mail, test::infoFor(mail))});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err,
              (site / "apps/updates").string() + " is not a folder. Nothing was published.\n");
    EXPECT_EQ(test::readTree(host), before);
    EXPECT_EQ(test::folderNames(folder / "elsewhere"), std::vector<std::string>{});
}

TEST_F(PublishCommand, ALockFileThatIsALinkIsReplacedNeverFollowed) {
    const std::filesystem::path target = folder / "somebody-elses-file";
    test::writeFile(target, "kept");
    std::filesystem::permissions(target, std::filesystem::perms(0644));
    std::filesystem::create_directories(site);
    const std::filesystem::path lock = site / ".tesmo-publish-lock";
    std::filesystem::create_symlink(target, lock);
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const test::ProcessResult replaced = publish({bundleOf(mail, test::infoFor(mail))});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_NE(replaced.err.find(lock.string() +
                                " is not a lock file of this user (it is a symbolic link); it is "
                                "replaced.\n"),
              std::string::npos)
        << replaced.err;
    EXPECT_EQ(test::readFile(target), "kept");
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0644));
    const std::filesystem::file_status status = std::filesystem::symlink_status(lock);
    EXPECT_EQ(status.type(), std::filesystem::file_type::regular);
    EXPECT_EQ(status.permissions(), std::filesystem::perms(0600));
    EXPECT_EQ(published(1).releases[0].build, 12);
}

TEST_F(PublishCommand, TwoPublishesAtOnceBothReachTheCatalog) {
    ASSERT_NO_FATAL_FAILURE(publishBoth());
    const Release nextMail = test::testRelease(AppID::dovrelMail, 13);
    const Release nextWriter = test::testRelease(AppID::lettrova, 4);
    const std::string mailBundle = bundleOf(nextMail, test::infoFor(nextMail));
    const std::string writerBundle = bundleOf(nextWriter, test::infoFor(nextWriter));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto first = std::async(std::launch::async, [&] { return publish({mailBundle}); });
        auto second = std::async(std::launch::async, [&] { return publish({writerBundle}); });
        const test::ProcessResult one = first.get();
        const test::ProcessResult other = second.get();
        if (round == 0) {
            ASSERT_EQ(one.exitCode, 0) << one.err;
            ASSERT_EQ(other.exitCode, 0) << other.err;
            const Catalog both = published(3);
            EXPECT_EQ(both.revision, 3);
            ASSERT_EQ(both.releases.size(), 2u);
            EXPECT_EQ(both.releases[0].build, 13);
            EXPECT_EQ(both.releases[1].build, 4);
        } else {
            // Published already: each is refused, whoever waited.
            EXPECT_EQ(one.exitCode, 1);
            EXPECT_EQ(other.exitCode, 1);
            EXPECT_EQ(published(3).revision, 3);
        }
    }
    const struct stat lock = [&] {
        struct stat status {};
        EXPECT_EQ(::lstat((site / ".tesmo-publish-lock").c_str(), &status), 0);
        return status;
    }();
    EXPECT_TRUE(S_ISREG(lock.st_mode));
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
}

TEST_F(PublishCommand, AnotherPublishThatHoldsTheSiteIsWaitedFor) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    ASSERT_EQ(publish({bundleOf(mail, test::infoFor(mail))}).exitCode, 0);
    // A publish in progress holds the site's lock until somebody waits for it; this one says
    // that it waits, and goes on when the lock is let go.
    const std::string lockFile = (site / ".tesmo-publish-lock").string();
    auto holder = std::async(std::launch::async, [&] {
        return test::runProcess(
            {"flock", lockFile, "timeout", "120", "sh", "-c",
             "inode=$(stat -c %i \"$0\"); until grep -e '->' /proc/locks | grep -q \":$inode \"; "
             "do sleep 0.1; done",
             lockFile});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    const test::ProcessResult waited = publish({bundleOf(next, test::infoFor(next))});
    ASSERT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_NE(waited.err.find("waiting for another publish to " + site.string() + " to finish\n"),
              std::string::npos)
        << waited.err;
    EXPECT_EQ(published(2).releases[0].build, 13);
    EXPECT_EQ(holder.get().exitCode, 0);
}

TEST_F(PublishCommand, APublishKilledBeforeItsCatalogIsRepeatedWithOtherBytes) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    ASSERT_EQ(publish({bundleOf(mail, test::infoFor(mail))}).exitCode, 0);
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    const std::string bundle = bundleOf(next, test::infoFor(next));

    // What a publish killed after placing its archive leaves: that archive, named by no
    // catalog, and its temporary catalog that was never renamed.
    const std::filesystem::path scratch = folder / "scratch";
    std::filesystem::copy(host, scratch, std::filesystem::copy_options::recursive);
    const test::ProcessResult killed = test::runTool(
        {"publish", (scratch / "site").string(), "--catalog-key", catalogKey.string(),
         "--expires-in-days", "30", "--codesign-key", codesignKey.string(), "--codesign-cert",
         codesignCertificate.string(), "--arch", "arm64,x86_64", "--allow-untrusted", bundle});
    ASSERT_EQ(killed.exitCode, 0) << killed.err;
    const std::string name = "apps/releases/dovrelmail-1.2.3-13.zip";
    std::filesystem::copy_file(scratch / "site" / name, site / name);
    std::filesystem::copy_file(
        scratch / "site/apps/updates/catalog.json",
        site / "apps/updates/.catalog.json-0B1F3E0C-7A51-4C55-9E10-2F9B1D1C0A11");
    const std::string orphan = test::readFile(site / name);

    const test::ProcessResult repeated = publish({bundle});
    ASSERT_EQ(repeated.exitCode, 0) << repeated.err;
    const Catalog after = published(2);
    EXPECT_EQ(after.releases[0].build, 13);
    // Signed again, so other bytes: they replaced the archive that was never published.
    EXPECT_NE(test::readFile(site / name), orphan);
    EXPECT_EQ(Installer::digest(site / name), after.releases[0].sha256);
    EXPECT_EQ(test::folderNames(site / "apps/updates"), std::vector<std::string>{"catalog.json"});

    // Once a catalog names it, the archive is published and never changes.
    const std::string kept = test::readFile(site / name);
    const test::ProcessResult again = publish({bundle});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(test::readFile(site / name), kept);
}

TEST_F(PublishCommand, ASiteCatalogFromAClockThatRanAheadIsRenewed) {
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    ASSERT_EQ(publish({bundleOf(mail, test::infoFor(mail))}).exitCode, 0);
    Catalog ahead = published(1);
    ahead.revision = 7;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    ahead.expires = now + 63 * 86'400;
    test::writeFile(site / "apps/updates/catalog.json", signedEnvelope(toJson(ahead).dump(2), key));
    // The launcher's verification reads the rule in days.
    const test::ProcessResult verified =
        test::runTool({"catalog-verify", (site / "apps/updates/catalog.json").string(), "--key",
                       encodeBase64(key.publicKey())});
    EXPECT_EQ(verified.exitCode, 1);
    EXPECT_EQ(verified.err, catalogRefused + "  expires in 63 days, at most 60\n");

    const test::ProcessResult renewed = publish({});
    ASSERT_EQ(renewed.exitCode, 0) << renewed.err;
    EXPECT_NE(renewed.err.find("warning: the site's catalog (revision 7) expires at "),
              std::string::npos)
        << renewed.err;
    const Catalog after = published(8);
    EXPECT_EQ(after.revision, 8);
    EXPECT_EQ(after.releases, ahead.releases);
    EXPECT_NEAR(static_cast<double>(after.expires), static_cast<double>(now + 30 * 86'400), 60.0);
}

TEST_F(PublishCommand, InstallTakesTheArchivesReleaseFromTheSitesCatalog) {
    ASSERT_NO_FATAL_FAILURE(publishBoth());
    const std::filesystem::path root = folder / "Applications";
    const auto install = [&](const std::filesystem::path& archive, const std::string& trusting) {
        return test::runTool({"install", archive.string(), "--catalog",
                              (site / "apps/updates/catalog.json").string(), "--key", trusting,
                              "--root", root.string(), "--certificate",
                              test::testIdentity().certificateHash});
    };
    const std::string trusted = encodeBase64(key.publicKey());
    const test::ProcessResult installed =
        install(site / "apps/releases/lettrova-rell-1.2.3-3.zip", trusted);
    ASSERT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_EQ(installed.out, "installed lettrova-rell \"1.2.3\" build 3 at " +
                                 (root / AppID(AppID::lettrova).installPath()).string() + "\n");

    const std::string stray = (folder / "stray.zip").string();
    test::writeFile(stray, "not named by the catalog");
    const test::ProcessResult unnamed = install(stray, trusted);
    EXPECT_EQ(unnamed.exitCode, 1);
    EXPECT_EQ(unnamed.err, "Download integrity check failed. Installed app was kept.\n"
                           "  the catalog names no release with the archive's SHA-256 " +
                               Installer::digest(stray) + "\n");
    const test::ProcessResult otherKey =
        install(site / "apps/releases/dovrelmail-1.2.3-12.zip",
                encodeBase64(Ed25519PrivateKey::generate().publicKey()));
    EXPECT_EQ(otherKey.exitCode, 1);
    EXPECT_EQ(firstLine(otherKey.err), "Update signature rejected. Installed apps were kept.");
    EXPECT_EQ(test::folderNames(root), (std::vector<std::string>{".tesmo-lock", "tesmo"}));
}

TEST_F(PublishCommand, RefusesBeforeSigningAndNamesTheFileOrTheOptionToChange) {
    ASSERT_NO_FATAL_FAILURE(publishBoth());
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    const std::string ownArchitecture(buildArchitecture());
    const bool onArm = ownArchitecture == "arm64";
    const std::string otherArchitecture = onArm ? "x86_64" : "arm64";
    // A real program of this computer, marked as one for the other architecture.
    std::string foreign = test::readFile("/bin/true");
    foreign[18] = static_cast<char>(onArm ? 62 : 183);
    foreign[19] = 0;
    const auto withProgram = [&](const std::string& program) {
        const std::string bundle = bundleOf(next, test::infoFor(next));
        test::writeFile(std::filesystem::path(bundle) / "Contents/MacOS/app", program);
        return bundle;
    };
    PropertyDictionary dotted = test::infoFor(next);
    dotted["TesmoBuild"] = std::string("1.2.0");
    // The published build again, in a bundle that signing would refuse: the builds are
    // compared first.
    const Release mail = test::testRelease(AppID::dovrelMail, 12);
    const std::string unsignable = bundleOf(mail, test::infoFor(mail));
    std::filesystem::create_symlink("readme.txt",
                                    std::filesystem::path(unsignable) / "Contents/Resources/link");
    const std::string otherKey = (folder / "other-sign-key.pem").string();
    test::writeFile(otherKey, codesign::makeSigningIdentity("Another maker").keyPem);

    const std::vector<std::string> withKeys{"--codesign-key", codesignKey.string(),
                                            "--codesign-cert", codesignCertificate.string()};
    const auto run = [&](std::vector<std::string> options, const std::string& catalogKeyPath,
                         const std::string& bundle) {
        std::vector<std::string> words{"publish",          site.string(),       "--catalog-key",
                                       catalogKeyPath,     "--expires-in-days", "30",
                                       "--allow-untrusted"};
        words.insert(words.end(), options.begin(), options.end());
        words.push_back(bundle);
        return test::runTool(words);
    };
    const std::string programRefused =
        "The bundle's program is not one the system can run; nothing was published.\n"
        "  Dovrel Mail.app: Contents/MacOS/app ";
    std::vector<std::string> ownArch = withKeys;
    ownArch.insert(ownArch.end(), {"--arch", ownArchitecture});
    const struct {
        const char* name;
        std::vector<std::string> options;
        std::string catalogKey;
        std::string bundle;
        std::string error;
    } cases[] = {
        {"a text file as program", withKeys, catalogKey.string(), withProgram("Dovrel Mail\n"),
         programRefused + "is a text file without a #! line, not a program\n"},
        {"an ELF program for an architecture the release does not list", ownArch,
         catalogKey.string(), withProgram(foreign),
         programRefused + "is an ELF executable for " + otherArchitecture + ", expected one for " +
             ownArchitecture + "\n"},
        {"a build that is not a whole number", withKeys, catalogKey.string(),
         bundleOf(next, dotted),
         "The bundle's TesmoBuild in Info.plist is not a build number (digits without a leading "
         "zero, at least 1); nothing was published.\n  Dovrel Mail.app: TesmoBuild \"1.2.0\"\n"},
        {"an unsigned bundle without a code-signing key",
         {},
         catalogKey.string(),
         bundleOf(next, test::infoFor(next)),
         "The bundle's code signature is not one this publish can use; give --codesign-key and "
         "--codesign-cert, or sign the bundle first with tesmo-release codesign. Nothing was "
         "published.\n  Dovrel Mail.app: code signature: not signed\n"},
        {"the code-signing key as catalog key", withKeys, codesignKey.string(),
         bundleOf(next, test::infoFor(next)),
         "--catalog-key does not name a catalog key as catalog-keygen makes it; nothing was "
         "published.\n  --catalog-key " +
             codesignKey.string() + ": The key is not an Ed25519 private key.\n"},
        {"a code-signing key of another certificate",
         {"--codesign-key", otherKey, "--codesign-cert", codesignCertificate.string()},
         catalogKey.string(),
         bundleOf(next, test::infoFor(next)),
         "--codesign-key does not name the key of the certificate that --codesign-cert names; "
         "nothing was published.\n  --codesign-key " +
             otherKey + ", --codesign-cert " + codesignCertificate.string() +
             ": The signing key does not belong to the certificate.\n"},
        {"the published build in a bundle that cannot be signed", withKeys, catalogKey.string(),
         unsignable,
         "The site already has this build or a higher one of this app; nothing was published.\n"
         "  dovrelmail build 12, the site's current release is build 12; raise TesmoBuild in "
         "Dovrel Mail.app/Contents/Info.plist\n"},
    };
    const auto before = test::readTree(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProcessResult result = run(c.options, c.catalogKey, c.bundle);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.err.find("Installed app"), std::string::npos);
        EXPECT_EQ(test::readTree(host), before);
    }

    // A program for the other architecture is published for that architecture.
    std::vector<std::string> otherArch = withKeys;
    otherArch.insert(otherArch.end(), {"--arch", otherArchitecture});
    const test::ProcessResult published = run(otherArch, catalogKey.string(), withProgram(foreign));
    EXPECT_EQ(published.exitCode, 0) << published.err;
}

TEST_F(PublishCommand, RemovesTheWorkFoldersOfKilledPublishesButNoLiveOnes) {
    // What a publish killed while it made its archives leaves beside the site, and folders
    // that are not exactly that.
    const auto leftover = [&](const std::string& name) {
        std::filesystem::create_directories(host / name / "dovrelmail/Dovrel Mail.app");
        test::writeFile(host / name / "dovrelmail.zip", "part of an archive");
        std::filesystem::permissions(host / name / "dovrelmail", std::filesystem::perms(0500));
    };
    leftover(".tesmo-publish-a1B2c3");
    leftover(".tesmo-publish-Zz9900");
    std::filesystem::create_directory(host / ".tesmo-publish-held00");
    std::filesystem::create_directory(host / ".tesmo-publish-abc");
    std::filesystem::create_directory(host / ".tesmo-publish-abcdefg");
    std::filesystem::create_directory(host / ".tesmo-publish-ab-de_");
    test::writeFile(host / ".tesmo-publish-file00", "a file of the maker's");
    // A publish that runs holds its folder's lock.
    const FileDescriptor held(
        ::open((host / ".tesmo-publish-held00").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(held.valid());
    ASSERT_EQ(::flock(held.get(), LOCK_EX | LOCK_NB), 0);

    ASSERT_NO_FATAL_FAILURE(publishBoth());
    EXPECT_EQ(test::folderNames(host),
              (std::vector<std::string>{".tesmo-publish-ab-de_", ".tesmo-publish-abc",
                                        ".tesmo-publish-abcdefg", ".tesmo-publish-file00",
                                        ".tesmo-publish-held00", "site"}));

    // A publish killed for real leaves its folder, and the next publish removes it.
    const Release next = test::testRelease(AppID::dovrelMail, 13);
    const std::string bundle = bundleOf(next, test::infoFor(next));
    test::writeFile(std::filesystem::path(bundle) / "Contents/Resources/large",
                    std::string(32 * 1024 * 1024, 'x'));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(TESMO_RELEASE_TOOL, TESMO_RELEASE_TOOL, "publish", site.c_str(), "--catalog-key",
                catalogKey.c_str(), "--expires-in-days", "30", "--codesign-key",
                codesignKey.c_str(), "--codesign-cert", codesignCertificate.c_str(),
                "--allow-untrusted", bundle.c_str(), nullptr);
        ::_exit(127);
    }
    const auto workFolders = [&] {
        std::vector<std::string> found;
        for (const std::string& name : test::folderNames(host)) {
            if (name.size() == 21 && name.starts_with(".tesmo-publish-") &&
                name != ".tesmo-publish-held00" && name != ".tesmo-publish-file00" &&
                name != ".tesmo-publish-ab-de_") {
                found.push_back(name);
            }
        }
        return found;
    };
    for (int wait = 0; wait < 600 && workFolders().empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(workFolders().size(), 1u);

    const Release later = test::testRelease(AppID::dovrelMail, 14);
    const test::ProcessResult repeated = publish({bundleOf(later, test::infoFor(later))});
    ASSERT_EQ(repeated.exitCode, 0) << repeated.err;
    EXPECT_EQ(workFolders(), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(host / ".tesmo-publish-held00"));
}

} // namespace tesmo

namespace tesmo {

TEST_F(PublishCommand, PublishesAVerifiedDeltaFromTheSitesLastBuildsUnlessToldNotTo) {
    // A bundle with a large resource that the next builds keep: their deltas are small.
    std::string resource(300'000, '\0');
    for (std::size_t i = 0; i < resource.size(); ++i) {
        resource[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    const auto bundleWithResource = [&](std::int64_t build) {
        const Release release = test::testRelease(AppID::dovrelMail, build);
        const std::string bundle = bundleOf(release, test::infoFor(release));
        test::writeFile(std::filesystem::path(bundle) / "Contents/Resources/large.bin", resource);
        return bundle;
    };
    ASSERT_EQ(publish({bundleWithResource(12)}).exitCode, 0);
    const test::ProcessResult second = publish({bundleWithResource(13)});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("dovrelmail delta from build 12: "), std::string::npos) << second.out;
    const Release release = published(2).releases.at(0);
    ASSERT_EQ(release.deltas.size(), 1U);
    const ReleaseDelta& delta = release.deltas[0];
    EXPECT_EQ(delta.fromBuild, 12);
    EXPECT_EQ(delta.url, releaseURL("dovrelmail-13-from-12.delta"));
    const std::filesystem::path file = site / "apps/releases/dovrelmail-13-from-12.delta";
    EXPECT_EQ(Installer::digest(file), delta.sha256);
    EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(file)), delta.bytes);
    EXPECT_LT(delta.bytes * 2, release.bytes);

    // The delta turns the old build into the new one, as the launcher applies it; by hand too.
    const std::filesystem::path unpacked = folder / "unpacked";
    for (const std::int64_t build : {12, 13}) {
        const std::filesystem::path into = unpacked / std::to_string(build);
        std::filesystem::create_directories(into);
        const std::filesystem::path archive =
            site / ("apps/releases/dovrelmail-1.2.3-" + std::to_string(build) + ".zip");
        Archive::extract(archive, Archive::validate(archive, "Dovrel Mail.app"), into);
    }
    const test::ProcessResult byHand = test::runTool(
        {"delta", (unpacked / "12/Dovrel Mail.app").string(),
         (unpacked / "13/Dovrel Mail.app").string(), "-o", (folder / "by-hand.delta").string()});
    ASSERT_EQ(byHand.exitCode, 0) << byHand.err;
    EXPECT_NE(byHand.out.find("sha256 " + Installer::digest(folder / "by-hand.delta")),
              std::string::npos)
        << byHand.out;

    // Two earlier builds by default; none with --deltas 0.
    const test::ProcessResult third = publish({bundleWithResource(14)});
    ASSERT_EQ(third.exitCode, 0) << third.err;
    const Release fourteen = published(3).releases.at(0);
    ASSERT_EQ(fourteen.deltas.size(), 2U);
    EXPECT_EQ(fourteen.deltas[0].fromBuild, 13);
    EXPECT_EQ(fourteen.deltas[1].fromBuild, 12);
    const test::ProcessResult off =
        publish({bundleWithResource(15)}, "30", {"--allow-untrusted", "--deltas", "0"});
    ASSERT_EQ(off.exitCode, 0) << off.err;
    EXPECT_TRUE(published(4).releases.at(0).deltas.empty());
    EXPECT_FALSE(std::filesystem::exists(site / "apps/releases/dovrelmail-15-from-14.delta"));
}

} // namespace tesmo
