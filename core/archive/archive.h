#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

class DigestRecord;

// One entry of a release archive as validation accepted it: everything extraction needs,
// taken from the central directory except where the data starts, which comes from the
// local header that validation has read.
struct ArchiveEntry {
    std::string name; // the central name in composed form (NFC), as names are compared
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint64_t localHeaderOffset = 0;
    std::uint64_t dataOffset = 0; // local header offset + 30 + name length + local extra length
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t crc32 = 0;
    std::uint32_t mode = 0; // the Unix mode from the external attributes: type and permissions

    friend bool operator==(const ArchiveEntry&, const ArchiveEntry&) = default;
};

// The ZIP subset that release archives use: one top-level folder, stored or deflated
// entries, no links, no special files, no 64-bit extension.
class Archive {
public:
    static constexpr std::uint64_t maximumEntries = 20'000;
    static constexpr std::uint64_t maximumDirectorySize = 16'777'216;
    static constexpr std::uint64_t maximumExpandedSize = 3'221'225'472;
    static constexpr std::size_t maximumNameBytes = 1'024;
    // Every folder that extraction makes, named by an entry or implied by a longer name,
    // counts this much against the expanded size, and there may be this many at most.
    static constexpr std::uint64_t folderCost = 4'096;
    static constexpr std::uint64_t maximumFolders = 20'000;

    // Reads the archive's structure and throws LauncherError unless it is safe to extract
    // under the single top-level folder root: among the rest, no two entries share bytes, and
    // the files and folders it makes stay within the limits. Errors of opening, positioning and
    // reading the file pass through as the file system's own. Returns the accepted entries in
    // central-directory order.
    static std::vector<ArchiveEntry> validate(const std::filesystem::path& archive,
                                              std::string_view root);

    // Whether an entry name (UTF-8) lies inside the top-level folder root: the root itself,
    // or the root, "/" and non-empty parts other than "." and "..", with at most one
    // trailing "/". The root is compared under canonical equivalence, with case kept.
    static bool safePath(std::string_view name, std::string_view root);

    // Writes exactly the validated entries below workspace: the archive's top-level folder
    // lands directly in it. Never follows a link and never replaces anything. Any failure
    // throws LauncherError "Could not extract this app."; what was written so far stays for
    // the caller to remove. With a record, the SHA-256 of every file written is noted in it.
    static void extract(const std::filesystem::path& archive,
                        const std::vector<ArchiveEntry>& entries,
                        const std::filesystem::path& workspace, DigestRecord* record = nullptr);
};

} // namespace tesmo
