#include "bundle_fixture.h"
#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "catalog_fixture.h"
#include "codesign/cms_signature.h"
#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "process.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

class SigningTool : public ::testing::Test {
protected:
    // Makes a key and certificate with the tool and answers the hash it printed.
    std::string keygen() {
        const test::ProcessResult result =
            test::runTool({"codesign-keygen", "--key-out", key.string(), "--cert-out",
                           certificate.string(), "--subject", "Maker"});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out.size(), 41u);
        return result.out.substr(0, 40);
    }

    test::TemporaryDirectory directory;
    fs::path key = directory / "key.pem";
    fs::path certificate = directory / "cert.pem";
    fs::path bundle = directory / "Dovrel Mail.app";
    Release release = test::validRelease(AppID::dovrelMail);
};

std::string verdict(const fs::path& bundle, const Release& release, const std::string& hash) {
    try {
        verifyApp(bundle, release, hash);
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

} // namespace

TEST_F(SigningTool, KeygenPrintsTheCertificateHashAndKeepsTheKeyPrivate) {
    const std::string hash = keygen();
    EXPECT_EQ(hash, codesign::certificateHash(test::readFile(certificate)));
    EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(test::permissions(key), 0600u);
    EXPECT_NE(test::readFile(key).find("PRIVATE KEY"), std::string::npos);
}

TEST_F(SigningTool, KeygenNeverOverwrites) {
    test::writeFile(certificate, "mine");
    const test::ProcessResult refused = test::runTool(
        {"codesign-keygen", "--key-out", key.string(), "--cert-out", certificate.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, certificate.string() + " already exists; nothing was overwritten.\n");
    EXPECT_FALSE(fs::exists(key));
    EXPECT_EQ(test::readFile(certificate), "mine");

    fs::remove(certificate);
    test::writeFile(key, "mine");
    EXPECT_EQ(test::runTool({"codesign-keygen", "--key-out", key.string(), "--cert-out",
                             certificate.string()})
                  .exitCode,
              1);
    EXPECT_EQ(test::readFile(key), "mine");
    EXPECT_FALSE(fs::exists(certificate));
}

TEST_F(SigningTool, ABundleSignedWithTheToolVerifiesWithThePrintedHashUntilItChanges) {
    const std::string hash = keygen();
    test::makeBundle(bundle, test::infoFor(release));
    const test::ProcessResult signedResult = test::runTool(
        {"codesign", "--key", key.string(), "--cert", certificate.string(), bundle.string()});
    ASSERT_EQ(signedResult.exitCode, 0) << signedResult.err;
    EXPECT_EQ(signedResult.out, "signed com.halvric.dovrelmail with certificate " + hash + "\n");
    // Signed all the same, but the maker learns that this build's launcher will refuse it.
    EXPECT_EQ(signedResult.err, "warning: signed with certificate " + hash +
                                    ", but this build trusts certificate " +
                                    ReleaseTrust::builtIn().certificate +
                                    ": this build's launcher will refuse the result.\n");
    EXPECT_EQ(verdict(bundle, release, hash), "");

    const fs::path releaseFile = directory / "release.json";
    test::writeFile(releaseFile, toJson(release).dump());
    const auto appVerify = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> arguments{"app-verify", bundle.string(), "--release",
                                           releaseFile.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return test::runTool(arguments);
    };
    const test::ProcessResult accepted = appVerify({"--certificate", hash});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_EQ(accepted.out, "verified dovrelmail \"1.2.0\" build 7\n");
    // The built-in certificate is not the one made here.
    EXPECT_EQ(appVerify({}).err, "App signature rejected. Installed app was kept.\n"
                                 "  signed by certificate " +
                                     hash + ", this build trusts " +
                                     ReleaseTrust::builtIn().certificate + "\n");
    EXPECT_EQ(appVerify({"--certificate", "12"}).exitCode, 2);

    test::writeFile(bundle / "Contents/Resources/readme.txt", "changed");
    const test::ProcessResult rejected = appVerify({"--certificate", hash});
    EXPECT_EQ(rejected.exitCode, 1);
    EXPECT_EQ(
        rejected.err,
        "App signature rejected. Installed app was kept.\n  code signature: resource modified\n");

    // Signing again replaces the older signature.
    ASSERT_EQ(test::runTool({"codesign", "--key", key.string(), "--cert", certificate.string(),
                             bundle.string()})
                  .exitCode,
              0);
    EXPECT_EQ(appVerify({"--certificate", hash}).exitCode, 0);

    // The signature folder holds the two signature files and nothing else.
    test::writeFile(bundle / "Contents/_CodeSignature/extra", "");
    const test::ProcessResult extra = appVerify({"--certificate", hash});
    EXPECT_EQ(extra.exitCode, 1);
    EXPECT_EQ(
        extra.err,
        "App signature rejected. Installed app was kept.\n  code signature: resource added\n");
    fs::remove(bundle / "Contents/_CodeSignature/extra");

    release.version = "1.2.1";
    test::writeFile(releaseFile, toJson(release).dump());
    EXPECT_EQ(appVerify({"--certificate", hash}).err,
              "App identity/version differs from its signed release.\n"
              "  CFBundleShortVersionString \"1.2.0\", the release says \"1.2.1\"\n");
}

TEST_F(SigningTool, CodesignRefusesABundleHoldingALink) {
    keygen();
    test::makeBundle(bundle, test::infoFor(release));
    fs::create_symlink("/etc/passwd", bundle / "Contents/Resources/passwd");
    const test::ProcessResult result = test::runTool(
        {"codesign", "--key", key.string(), "--cert", certificate.string(), bundle.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "The bundle holds a symbolic link, which cannot be signed: "
                          "Contents/Resources/passwd\n");
    EXPECT_FALSE(fs::exists(bundle / "Contents/_CodeSignature"));
}

TEST_F(SigningTool, UsageErrorsExitTwo) {
    const std::vector<std::vector<std::string>> cases{
        {"codesign", bundle.string()},
        {"codesign", "--key", key.string(), "--cert", certificate.string()},
        {"codesign", "--key", key.string(), "--cert", certificate.string(), "a", "b"},
        {"codesign-keygen", "--key-out", key.string()},
        {"codesign-keygen", "--key-out", key.string(), "--cert-out", key.string()},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(test::runTool(arguments).exitCode, 2);
    }
    EXPECT_FALSE(fs::exists(key));
    EXPECT_EQ(test::runTool({"codesign", "--help"}).exitCode, 0);
    EXPECT_EQ(test::runTool({"codesign-keygen", "--help"}).exitCode, 0);
}

} // namespace tesmo
