#pragma once

#include <filesystem>
#include <string_view>

namespace tesmo {

class DigestRecord;

// The changes that the installation transaction makes to the user's folders. Calls to the
// file system go through here so that tests can make each one fail in turn, or stop the
// process at each step, and prove that the installed copy survives.
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Copies a folder tree to a new path (the kernel copies the file contents). Fails
    // when anything exists at to; links and special files are refused. With a record, a file
    // that the record knows is not copied but linked where the file system allows it (the
    // two names are then one file: the source is the caller's, removed after), and a link or
    // copy whose source did not change meanwhile is noted in the record with its digest.
    virtual void copyTree(const std::filesystem::path& from, const std::filesystem::path& to,
                          DigestRecord* record) const;
    // Renames within one file system, never replacing anything at to.
    virtual void move(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // Swaps two paths of one file system in one step: at no moment is either of them empty.
    virtual void exchange(const std::filesystem::path& first,
                          const std::filesystem::path& second) const;
    // Puts the data of every file and every folder of a tree on disk.
    virtual void syncTree(const std::filesystem::path& path) const;
    // Puts a folder's entries on disk, so that a rename in it survives a power cut.
    virtual void syncFolder(const std::filesystem::path& path) const;
    // Removes a path with everything below it; a link is removed, not followed.
    virtual void removeTree(const std::filesystem::path& path) const;
    // Called between the steps of the transaction; does nothing here.
    virtual void checkpoint(std::string_view step) const;

    static const FileOperations& system();
};

// The two ways to put a tree on disk: fsync of every file and folder, or syncfs of the whole
// file system that holds it (which also writes whatever else is waiting there, the
// workspace included). FileOperations::syncTree uses the one that is faster here for a whole
// installation; the benchmark times both.
void syncEachFile(const std::filesystem::path& path);
void syncFileSystem(const std::filesystem::path& path);

} // namespace tesmo
