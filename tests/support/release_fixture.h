#pragma once

#include "catalog/catalog.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tesmo::test {

// A release archive of a signed bundle, packaged by the maker's tool, and the release record
// that describes it (its sha256 and bytes filled in).
struct PackagedRelease {
    std::filesystem::path archive;
    Release release;
};

// Signs a bundle that release describes in a new folder below folder, lets change alter the
// bundle after signing when given, and packages it with `tesmo-release package`.
PackagedRelease
packageRelease(const std::filesystem::path& folder, const Release& release,
               const std::function<void(const std::filesystem::path&)>& change = {});

// The release object in its catalog form, as `tesmo-release install --release` reads it.
std::string releaseJson(const Release& release);

// The names directly inside folder, sorted; none when folder does not exist.
std::vector<std::string> folderNames(const std::filesystem::path& folder);

} // namespace tesmo::test
