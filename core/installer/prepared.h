#pragma once

#include "catalog/catalog.h"
#include "platform/file_descriptor.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace tesmo {

class DigestRecord;

// A downloaded, checked, extracted and verified release in a private workspace. The record
// owns its workspace until discard().
struct Prepared {
    std::filesystem::path directory; // the workspace
    std::filesystem::path app;       // the extracted bundle: directory / the app's file name
    Release release;
    // The digests of the files that preparation wrote, for the checks of this preparation
    // and its installation; absent, every check reads every file.
    std::shared_ptr<DigestRecord> digests;
    // The workspace's lock, held while any copy of the record lives: a sweep of stale
    // workspaces (Installer::removeStaleWorkspaces) leaves a held workspace alone.
    std::shared_ptr<const FileDescriptor> hold;
    // The installed build whose delta made the bundle; absent when the whole archive did.
    std::optional<std::int64_t> deltaFrom;

    // Removes the workspace with everything in it; never fails.
    void discard() const noexcept;
};

} // namespace tesmo
