// Release archives as they arrive from the network: the input is written to a file,
// validated, and what validation accepts is extracted into a fresh folder, checked and
// removed.
#include "fuzz_support.h"

#include "archive/archive.h"
#include "platform/launcher_error.h"

#include <cstddef>
#include <cstdint>
#include <set>

using namespace tesmo;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view root = "Fuzz.app";

// Extraction writes at most the declared sizes, which may reach gigabytes. The fuzzer
// explores structure, not volume, so larger archives are only validated.
constexpr std::uint64_t maximumExtractedBytes = 16 << 20;

// Every path below folder, relative to base; each must be a file or a folder.
void collect(const fs::path& folder, const fs::path& base, std::set<std::string>& paths) {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    for (const fs::directory_entry& child : fs::directory_iterator(folder)) {
        const fs::file_type type = child.symlink_status().type();
        if (type != fs::file_type::regular && type != fs::file_type::directory) {
            __builtin_trap();
        }
        paths.insert(child.path().lexically_relative(base).string());
        if (type == fs::file_type::directory) {
            collect(child.path(), base, paths);
        }
    }
}

// Extraction writes the validated entries and the folders above them, nothing else.
void checkExtracted(const std::vector<ArchiveEntry>& entries, const fs::path& workspace) {
    std::set<std::string> expected;
    for (const ArchiveEntry& entry : entries) {
        std::string_view name = entry.name;
        if (name.ends_with('/')) {
            name.remove_suffix(1);
        }
        for (std::size_t slash = name.find('/');; slash = name.find('/', slash + 1)) {
            expected.emplace(name.substr(0, slash));
            if (slash == std::string_view::npos) {
                break;
            }
        }
    }
    std::set<std::string> found;
    collect(workspace, workspace, found);
    if (found != expected) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path archive = fuzz::scratchDirectory() / "input.zip";
    const fs::path workspace = fuzz::scratchDirectory() / "workspace";
    fuzz::writeNewFile(archive, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        const std::vector<ArchiveEntry> entries = Archive::validate(archive, root);
        std::uint64_t declared = 0;
        for (const ArchiveEntry& entry : entries) {
            declared += entry.uncompressedSize;
        }
        if (declared <= maximumExtractedBytes) {
            fs::create_directory(workspace);
            try {
                Archive::extract(archive, entries, workspace);
                checkExtracted(entries, workspace);
            } catch (const LauncherError&) {
                // What was written so far is the caller's to remove, as below.
            }
            fuzz::removeTree(workspace);
        }
    } catch (const LauncherError&) {
    }
    fs::remove(archive);
    return 0;
}
