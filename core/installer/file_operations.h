#pragma once

#include <filesystem>
#include <string_view>

namespace tesmo {

// The changes that the installation transaction makes to the user's folders. Calls to the
// file system go through here so that tests can make each one fail in turn, or stop the
// process at each step, and prove that the installed copy survives.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Copies a folder tree to a new path (the kernel copies the file contents). Fails
    // when anything exists at to; links and special files are refused.
    virtual void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Renames within one file system, never replacing anything at to.
    virtual void move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Removes a path with everything below it; a link is removed, not followed.
    virtual void removeTree(const std::filesystem::path& path) const;
    // Called between the steps of the transaction; does nothing here.
    virtual void checkpoint(std::string_view step) const;

    static const FileOperations& system();
};

} // namespace tesmo
