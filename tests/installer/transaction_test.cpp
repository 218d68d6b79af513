#include "bundle_fixture.h"
#include "catalog/launcher_error.h"
#include "installer/installer.h"
#include "process.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// A release archive of a signed bundle, packaged by the maker's tool, and the release
// record that describes it.
struct PackagedRelease {
    fs::path archive;
    Release release;
};

PackagedRelease packageRelease(const test::TemporaryDirectory& folder, AppID app,
                               std::int64_t build) {
    Release release = test::testRelease(app, build);
    const fs::path source = folder / ("source-" + std::to_string(build));
    fs::create_directories(source);
    test::makeSignedApp(source / app.fileName(), release);
    const fs::path archive = folder / ("release-" + std::to_string(build) + ".zip");
    const test::ProcessResult packaged =
        test::runTool({"package", (source / app.fileName()).string(), "--out", archive.string()});
    EXPECT_EQ(packaged.exitCode, 0) << packaged.err;
    release.sha256 = Installer::digest(archive);
    release.bytes = static_cast<std::int64_t>(fs::file_size(archive));
    return {archive, release};
}

} // namespace

TEST(InstallationTransaction, InstallsUpdatesAndRefusesADowngrade) {
    test::TemporaryDirectory folder;
    InstallerOptions options;
    options.trust.certificate = test::testIdentity().certificateHash;
    options.temporary = folder / "tmp";
    fs::create_directories(options.temporary);
    const Installer installer(folder / "Applications", options);

    const PackagedRelease first = packageRelease(folder, AppID::dovrelMail, 5);
    Prepared prepared = installer.prepareLocal(first.archive, first.release);
    installer.install(prepared);
    prepared.discard();
    ASSERT_TRUE(installer.installed(AppID::dovrelMail));
    EXPECT_EQ(installer.installed(AppID::dovrelMail)->build, 5);

    const PackagedRelease second = packageRelease(folder, AppID::dovrelMail, 6);
    prepared = installer.prepareLocal(second.archive, second.release);
    installer.install(prepared);
    prepared.discard();
    EXPECT_EQ(installer.installed(AppID::dovrelMail)->build, 6);

    prepared = installer.prepareLocal(first.archive, first.release);
    try {
        installer.install(prepared);
        ADD_FAILURE() << "a downgrade was installed";
    } catch (const LauncherError& error) {
        EXPECT_STREQ(error.what(), "A newer build is installed. Downgrades are blocked.");
    }
    prepared.discard();
    EXPECT_EQ(installer.installed(AppID::dovrelMail)->build, 6);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "Applications")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"Dovrel Mail.app"});
    EXPECT_TRUE(fs::is_empty(options.temporary));
}

} // namespace tesmo
