#pragma once

#include "catalog/catalog.h"

#include <filesystem>

namespace tesmo {

// A downloaded, checked, extracted and verified release in a private workspace. The record
// owns its workspace until discard().
struct Prepared {
    std::filesystem::path directory; // the workspace
    std::filesystem::path app;       // the extracted bundle: directory / the app's file name
    Release release;

    // Removes the workspace with everything in it; never fails.
    void discard() const noexcept;
};

} // namespace tesmo
