/*
 * Makes the delta that turns one bundle folder into another and proves it by applying it.
 * makeDelta works in a temporary folder beside the output: Maker indexes the old tree by path and
 * by digest, then walks the new tree, settles where each file's bytes come from and writes payload
 * files as needed. The manifest follows once its entries are complete, and the folder becomes the
 * archive. The archive is then applied to the old bundle, and compareTrees checks the result
 * against the new one, using the same sorted listing as Maker.
 */
#include "delta/delta_maker.h"

#include "archive/zip_writer.h"
#include "delta/delta_apply.h"
#include "delta/delta_format.h"
#include "delta/mapped_file.h"
#include "delta/patch.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/remove_tree.h"
#include "platform/scope_exit.h"
#include "platform/sha256.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <unordered_map>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Patches up to this size are made at the strongest level; larger files at a level that
// keeps a large bundle's delta within minutes, where long-distance matching does most of it.
constexpr std::uint64_t strongestLevelLimit = 16 << 20;
// A patch is used when it is at most this share of the file carried whole.
constexpr double patchShare = 0.8;

struct TreeItem {
    std::string path; // relative, "/"-separated
    bool folder = false;
    std::uint32_t mode = 0;
    std::uint64_t size = 0;
};

// Adds what the folder open at folder (at path) holds, below prefix, to items. The maker's
// own folders: a link or special file is refused, as release archives refuse them.
void collectTree(int folder, const fs::path& path, const std::string& prefix,
                 std::vector<TreeItem>& items) {
    for (const std::string& name : namesIn(folder, path)) {
        const fs::path child = path / name;
        const struct stat status = statusAt(folder, name.c_str(), child);
        if (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode)) {
            throw std::runtime_error("Cannot make a delta of a link or special file: " +
                                     child.string());
        }
        items.push_back({prefix + name, S_ISDIR(status.st_mode),
                         static_cast<std::uint32_t>(status.st_mode & 0777),
                         static_cast<std::uint64_t>(status.st_size)});
        if (S_ISDIR(status.st_mode)) {
            const FileDescriptor inner = openAt(folder, name.c_str(), FileKind::folder, child);
            collectTree(inner.get(), child, prefix + name + "/", items);
        }
    }
}

// Everything below root, parents before what they hold.
std::vector<TreeItem> listTree(const fs::path& root) {
    std::vector<TreeItem> items;
    const FileDescriptor folder = openFolder(root);
    collectTree(folder.get(), root, "", items);
    // A folder's path is a prefix of the paths in it and so sorts first, but its contents need not
    // follow at once: the order is "a", "a.txt", "a/b", as '.' sorts before '/'. The fixed order
    // also lets compareTrees match two listings index by index.
    std::sort(items.begin(), items.end(),
              [](const TreeItem& a, const TreeItem& b) { return a.path < b.path; });
    return items;
}

std::uint32_t modeOf(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        throwSystemError(FileOperation::readStatus, path);
    }
    return static_cast<std::uint32_t>(status.st_mode & 0777);
}

void writeFile(const fs::path& path, std::span<const unsigned char> bytes) {
    const FileDescriptor file = createFileAt(AT_FDCWD, path.c_str(), 0644, path);
    writeAll(file.get(), bytes.data(), bytes.size(), path);
}

// Serves one delta. The constructor hashes every old file, so that run can find moved files by
// digest alone. from and to are held by reference and must outlive the object.
class Maker {
public:
    Maker(const fs::path& from, const fs::path& to, const fs::path& folder)
        : m_from(from), m_to(to), m_payload(folder / deltaPayloadFolder) {
        createFolder(m_payload);
        for (const TreeItem& item : listTree(from)) {
            if (!item.folder) {
                m_old.emplace(item.path, item);
                // emplace keeps the first path for a digest; as the listing is sorted, two equal
                // files "a" and "b" give "a" as the base.
                m_byDigest.emplace(sha256File(from / item.path), item.path);
            }
        }
    }

    DeltaManifest run(std::int64_t fromBuild, std::int64_t toBuild, DeltaSummary& summary) {
        // The root's mode is stored apart, because listTree names only what lies below the root.
        DeltaManifest manifest{fromBuild, toBuild, modeOf(m_to), {}};
        for (const TreeItem& item : listTree(m_to)) {
            DeltaEntry entry;
            entry.path = item.path;
            entry.folder = item.folder;
            entry.mode = item.mode;
            if (!item.folder) {
                describeFile(item, entry, summary);
            }
            manifest.entries.push_back(std::move(entry));
        }
        return manifest;
    }

private:
    void describeFile(const TreeItem& item, DeltaEntry& entry, DeltaSummary& summary) {
        entry.size = item.size;
        entry.sha256 = sha256File(m_to / item.path);
        // The same bytes under the same path first, then under any other.
        const auto same = m_old.find(item.path);
        // The mode plays no part here: the entry already has it from the new tree, so a file whose
        // permissions alone changed still counts as installed.
        if (same != m_old.end() && sha256File(m_from / item.path) == entry.sha256) {
            entry.source = DeltaSource::installed;
            entry.base = item.path;
            ++summary.installed;
            return;
        }
        if (const auto moved = m_byDigest.find(entry.sha256); moved != m_byDigest.end()) {
            entry.source = DeltaSource::installed;
            entry.base = moved->second;
            ++summary.installed;
            return;
        }
        const FileDescriptor target = openFile(m_to / item.path);
        const MappedFile targetBytes(target.get(), item.size, MappedFile::Access::read,
                                     m_to / item.path);
        // Only a file that needs a payload takes a number, so the names run "0", "1", "2" without
        // gaps. The number is taken before a patch is tried and serves the whole file if the patch
        // turns out too large.
        entry.payload = std::to_string(m_payloads++);
        if (same != m_old.end() && same->second.size > 0 && item.size > 0) {
            const FileDescriptor base = openFile(m_from / item.path);
            const MappedFile baseBytes(base.get(), same->second.size, MappedFile::Access::read,
                                       m_from / item.path);
            // One large side is enough for the lower level: a 10 MiB file against a 20 MiB base is
            // compressed at 9.
            const std::string patch = makePatch(
                baseBytes.bytes(), targetBytes.bytes(),
                item.size <= strongestLevelLimit && same->second.size <= strongestLevelLimit ? 19
                                                                                             : 9);
            // A 1000-byte file takes a patch of up to 800 bytes; at 801 it is carried whole.
            if (static_cast<double>(patch.size()) <= patchShare * static_cast<double>(item.size)) {
                entry.source = DeltaSource::patch;
                entry.base = item.path;
                writeFile(m_payload / entry.payload,
                          {reinterpret_cast<const unsigned char*>(patch.data()), patch.size()});
                ++summary.patched;
                return;
            }
        }
        entry.source = DeltaSource::whole;
        writeFile(m_payload / entry.payload, targetBytes.bytes());
        ++summary.whole;
    }

    const fs::path& m_from;
    const fs::path& m_to;
    fs::path m_payload;
    std::unordered_map<std::string, TreeItem> m_old;
    std::unordered_map<std::string, std::string> m_byDigest;
    std::size_t m_payloads = 0;
};

// size must be the size of both files, which compareTrees checks first: touching a mapped page
// that lies wholly beyond a file's end raises SIGBUS.
bool sameContents(const fs::path& a, const fs::path& b, std::uint64_t size) {
    const FileDescriptor first = openFile(a);
    const FileDescriptor second = openFile(b);
    const MappedFile one(first.get(), size, MappedFile::Access::read, a);
    const MappedFile two(second.get(), size, MappedFile::Access::read, b);
    // Empty files have null mappings, which memcmp must not be given.
    return size == 0 || std::memcmp(one.bytes().data(), two.bytes().data(), size) == 0;
}

// A private folder beside path, removed with everything in it when the guard goes.
fs::path privateFolderBeside(const fs::path& path) {
    std::string pattern = (path.parent_path() / ".tesmo-delta-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the created folder's name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throwSystemError(FileOperation::createFolder, pattern);
    }
    return pattern;
}

} // namespace

void compareTrees(const fs::path& expected, const fs::path& found) {
    if (modeOf(expected) != modeOf(found)) {
        throw std::runtime_error("the bundle folder's mode differs");
    }
    const std::vector<TreeItem> want = listTree(expected);
    const std::vector<TreeItem> have = listTree(found);
    // Running to the longer length catches a surplus at the end: {a} against {a, b} stops at index
    // 1 and names b.
    for (std::size_t i = 0; i < std::max(want.size(), have.size()); ++i) {
        if (i >= want.size() || i >= have.size() || want[i].path != have[i].path) {
            throw std::runtime_error("the paths differ at \"" +
                                     (i < want.size() ? want[i].path : have[i].path) + "\"");
        }
        const TreeItem& a = want[i];
        const TreeItem& b = have[i];
        // A folder's size is whatever its file system reports, so it is left out of the
        // comparison.
        if (a.folder != b.folder || a.mode != b.mode ||
            (!a.folder &&
             (a.size != b.size || !sameContents(expected / a.path, found / b.path, a.size)))) {
            throw std::runtime_error("\"" + a.path + "\" differs in kind, mode or contents");
        }
    }
}

DeltaSummary makeDelta(const fs::path& from, std::int64_t fromBuild, const fs::path& to,
                       std::int64_t toBuild, const fs::path& out) {
    const fs::path work = privateFolderBeside(out);
    // Runs on success and on a throw, and takes the payloads, the manifest and the trial result
    // along, as they all lie inside work.
    const ScopeExit removeWork([&] { removeTree(work); });
    const fs::path folder = work / deltaRoot;
    // Must exist before Maker is built, which creates the payload folder inside it.
    createFolder(folder);
    DeltaSummary summary;
    const DeltaManifest manifest = Maker(from, to, folder).run(fromBuild, toBuild, summary);
    const std::string text = writeDeltaManifest(manifest);
    writeFile(folder / deltaManifestName,
              {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
    // The writer validates the archive as the launcher does before it keeps it.
    writeReleaseArchive(folder, out);
    // A failed trial and a failed comparison end in the same catch, which removes out and passes
    // the cause on as text in a runtime_error, whatever type it had.
    try {
        const fs::path applied = work / "applied";
        createFolder(applied);
        const fs::path made =
            applyDelta(out, {from, fromBuild, toBuild, "bundle"}, applied, nullptr, {});
        compareTrees(to, made);
    } catch (const std::exception& error) {
        ::unlink(out.c_str());
        throw std::runtime_error(std::string("The delta does not reproduce the new bundle: ") +
                                 error.what());
    }
    summary.bytes = fileSize(out);
    return summary;
}

} // namespace tesmo
