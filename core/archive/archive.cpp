#include "archive/archive.h"

#include "archive/zip_format.h"
#include "platform/archive_text.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_set>

namespace tesmo {

namespace {

using zip::centralHeaderSize;
using zip::centralSignature;
using zip::endRecordSize;
using zip::endSignature;
using zip::localHeaderSize;
using zip::localSignature;
constexpr std::uint64_t maximumTail = endRecordSize + 65'535;

// Callers only pass indices that have been proved in range.
std::uint32_t u16(const unsigned char* bytes, std::uint64_t index) {
    return static_cast<std::uint32_t>(bytes[index]) | static_cast<std::uint32_t>(bytes[index + 1])
                                                          << 8;
}

std::uint32_t u32(const unsigned char* bytes, std::uint64_t index) {
    return u16(bytes, index) | u16(bytes, index + 2) << 16;
}

[[noreturn]] void refuse(const char* message) {
    throw LauncherError(message);
}

// The folder that holds path, or nothing for a top-level name.
std::string_view parentFolder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

// Whether two entries share bytes: their local headers and data, from the first byte of the
// header to the last of the data, sorted by where they start. Overlapping entries let a small
// archive expand into a large app, reading the same bytes again and again.
bool entriesOverlap(const std::vector<ArchiveEntry>& entries) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
    ranges.reserve(entries.size());
    for (const ArchiveEntry& entry : entries) {
        ranges.emplace_back(entry.localHeaderOffset, entry.dataOffset + entry.compressedSize);
    }
    std::sort(ranges.begin(), ranges.end());
    std::uint64_t end = 0;
    for (const auto& [start, stop] : ranges) {
        if (start < end) {
            return true;
        }
        end = std::max(end, stop);
    }
    return false;
}

} // namespace

bool Archive::safePath(std::string_view name, std::string_view root) {
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        return false;
    }
    if (name.size() > maximumNameBytes || !isUTF8(name) || !isUTF8(root)) {
        return false;
    }
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t slash = name.find('/', start);
        parts.push_back(
            name.substr(start, slash == std::string_view::npos ? slash : slash - start));
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    if (composed(parts.front()) != composed(root)) {
        return false;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == ".." || parts[i] == ".") {
            return false;
        }
        // An empty first part is a leading "/"; only the last part, a folder's trailing
        // "/", may be empty.
        if (parts[i].empty() && i + 1 < parts.size()) {
            return false;
        }
    }
    return true;
}

std::vector<ArchiveEntry> Archive::validate(const std::filesystem::path& archive,
                                            std::string_view root) {
    FileDescriptor file(::open(archive.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        throwSystemError(FileOperation::open, archive);
    }
    const off_t end = ::lseek(file.get(), 0, SEEK_END);
    if (end < 0) {
        throwSystemError(FileOperation::read, archive);
    }
    const auto size = static_cast<std::uint64_t>(end);
    if (size < endRecordSize) {
        refuse("Truncated app archive.");
    }

    // The end record is the last signature whose comment ends exactly at the end of the file.
    const std::uint64_t tailStart = size - std::min(size, maximumTail);
    std::vector<unsigned char> tail(size - tailStart);
    tail.resize(readAll(file.get(), tail.data(), tail.size(), archive, tailStart));
    const unsigned char* t = tail.data();
    std::uint64_t found = 0;
    bool haveEnd = false;
    for (std::uint64_t i = tail.size() >= endRecordSize ? tail.size() - endRecordSize + 1 : 0;
         i-- > 0;) {
        if (u32(t, i) == endSignature && i + endRecordSize + u16(t, i + 20) == tail.size()) {
            found = i;
            haveEnd = true;
            break;
        }
    }
    if (!haveEnd) {
        refuse("Invalid ZIP directory.");
    }
    const std::uint64_t total = u16(t, found + 10);
    const std::uint64_t directorySize = u32(t, found + 12);
    const std::uint64_t directoryOffset = u32(t, found + 16);
    if (u16(t, found + 4) != 0 || u16(t, found + 6) != 0 || total < 1 || total > maximumEntries ||
        u16(t, found + 8) != total || directorySize > maximumDirectorySize ||
        directoryOffset + directorySize > tailStart + found) {
        refuse("Unsupported or excessive ZIP directory.");
    }
    tail = {};

    std::vector<unsigned char> directory(directorySize);
    directory.resize(
        readAll(file.get(), directory.data(), directory.size(), archive, directoryOffset));
    const unsigned char* d = directory.data();
    const std::uint64_t length = directory.size();

    std::vector<ArchiveEntry> entries;
    entries.reserve(total);
    // Views into the names of entries, which never move: the vector was reserved in full.
    std::unordered_set<std::string_view> seen;
    seen.reserve(total);
    // The folders extraction will make, named or implied, as views into the entries' names.
    std::unordered_set<std::string_view> folders;
    std::vector<unsigned char> local;
    std::uint64_t cursor = 0;
    std::uint64_t expanded = 0;
    for (std::uint64_t index = 0; index < total; ++index) {
        if (cursor + centralHeaderSize > length || u32(d, cursor) != centralSignature) {
            refuse("Invalid ZIP entry.");
        }
        const std::uint64_t n = u16(d, cursor + 28);
        const std::uint64_t m = u16(d, cursor + 30);
        const std::uint64_t k = u16(d, cursor + 32);
        const std::uint64_t next = cursor + centralHeaderSize + n + m + k;
        const std::uint32_t flags = u16(d, cursor + 8);
        const std::uint32_t method = u16(d, cursor + 10);
        if (next > length || (flags & 1) != 0 || (method != 0 && method != 8) ||
            u16(d, cursor + 34) != 0) {
            refuse("Unsafe or duplicate ZIP path.");
        }
        const std::string_view name(reinterpret_cast<const char*>(d + cursor + centralHeaderSize),
                                    n);
        if (!isUTF8(name) || !safePath(name, root)) {
            refuse("Unsafe or duplicate ZIP path.");
        }
        ArchiveEntry& entry = entries.emplace_back();
        entry.name = composed(name);
        if (!seen.insert(entry.name).second) {
            refuse("Unsafe or duplicate ZIP path.");
        }

        const std::uint32_t mode = u32(d, cursor + 38) >> 16;
        const std::uint32_t type = mode & 0xF000;
        if (type != 0x0000 && type != 0x8000 && type != 0x4000) {
            refuse("Links and special files are not supported in app archives.");
        }

        const std::uint64_t compressedSize = u32(d, cursor + 20);
        const std::uint64_t uncompressedSize = u32(d, cursor + 24);
        expanded += uncompressedSize;
        if (expanded > maximumExpandedSize) {
            refuse("Expanded app exceeds its disk limit.");
        }
        // The entry's own folder, then the folders it lies in, up to one already counted.
        std::string_view path = entry.name;
        const bool folder = path.ends_with('/') || type == 0x4000;
        if (path.ends_with('/')) {
            path.remove_suffix(1);
        }
        for (std::string_view made = folder ? path : parentFolder(path);
             !made.empty() && folders.insert(made).second; made = parentFolder(made)) {
            expanded += folderCost;
            if (folders.size() > maximumFolders || expanded > maximumExpandedSize) {
                refuse("Expanded app exceeds its disk limit.");
            }
        }

        const std::uint64_t offset = u32(d, cursor + 42);
        if (offset + localHeaderSize >= directoryOffset) {
            refuse("Invalid local ZIP header.");
        }
        // The header and the name in one read; a short read leaves the name short, which
        // then cannot reach before the directory and fails below.
        local.resize(localHeaderSize + n);
        local.resize(readAll(file.get(), local.data(), local.size(), archive, offset));
        const unsigned char* l = local.data();
        if (local.size() < localHeaderSize || u32(l, 0) != localSignature || u16(l, 6) != flags ||
            u16(l, 8) != method || u16(l, 26) != n) {
            refuse("Inconsistent ZIP headers.");
        }
        const std::string_view localName(reinterpret_cast<const char*>(l + localHeaderSize),
                                         local.size() - localHeaderSize);
        if (!isUTF8(localName) || (localName != name && composed(localName) != entry.name)) {
            refuse("Inconsistent ZIP path or data.");
        }
        const std::uint64_t dataOffset = offset + localHeaderSize + n + u16(l, 28);
        if (dataOffset + compressedSize > directoryOffset) {
            refuse("Inconsistent ZIP path or data.");
        }

        entry.method = static_cast<std::uint16_t>(method);
        entry.flags = static_cast<std::uint16_t>(flags);
        entry.localHeaderOffset = offset;
        entry.dataOffset = dataOffset;
        entry.compressedSize = compressedSize;
        entry.uncompressedSize = uncompressedSize;
        entry.crc32 = u32(d, cursor + 16);
        entry.mode = mode;
        cursor = next;
    }
    if (cursor != length) {
        refuse("Unexpected ZIP entries.");
    }
    if (entriesOverlap(entries)) {
        refuse("Inconsistent ZIP path or data.");
    }
    return entries;
}

} // namespace tesmo
