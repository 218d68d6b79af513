/*
 * Builds signed app bundles, packages them with the release tool and returns each archive with a
 * release record whose digest and size are measured from the finished file. Two small helpers turn
 * a record into JSON text and list a folder for comparison.
 */
#include "release_fixture.h"

#include "bundle_fixture.h"
#include "catalog/catalog_format.h"
#include "installer/installer.h"
#include "platform/uuid.h"
#include "process.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tesmo::test {

namespace fs = std::filesystem;

PackagedRelease packageRelease(const fs::path& folder, const Release& release,
                               const std::function<void(const fs::path&)>& change) {
    // A fresh UUID in both names lets one folder hold several releases.
    const fs::path source = folder / ("source-" + newUUIDText());
    fs::create_directories(source);
    const fs::path bundle = source / release.app.fileName();
    makeSignedApp(bundle, release);
    if (change) {
        change(bundle);
    }
    const fs::path archive = folder / ("release-" + newUUIDText() + ".zip");
    const ProcessResult packaged = runTool({"package", bundle.string(), "--out", archive.string()});
    EXPECT_EQ(packaged.exitCode, 0) << packaged.err;
    PackagedRelease result{archive, release};
    result.release.sha256 = Installer::digest(archive);
    result.release.bytes = static_cast<std::int64_t>(fs::file_size(archive));
    return result;
}

std::string releaseJson(const Release& release) {
    return toJson(release).dump();
}

std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    // An error, such as a missing folder, ends the loop without throwing, and the names read so
    // far are returned.
    std::error_code error;
    for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tesmo::test
