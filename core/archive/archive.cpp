#include "archive/archive.h"

#include "archive/entry_detail.h"
#include "archive/zip_format.h"
#include "platform/archive_text.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace tesmo {

namespace {

std::string truncatedArchive() {
    return localized("Archive", "Truncated app archive.");
}

std::string invalidDirectory() {
    return localized("Archive", "Invalid ZIP directory.");
}

std::string unsupportedDirectory() {
    return localized("Archive", "Unsupported or excessive ZIP directory.");
}

std::string invalidEntry() {
    return localized("Archive", "Invalid ZIP entry.");
}

std::string unsafePath() {
    return localized("Archive", "Unsafe or duplicate ZIP path.");
}

std::string specialFile() {
    return localized("Archive", "Links and special files are not supported in app archives.");
}

std::string tooLarge() {
    return localized("Archive", "Expanded app exceeds its disk limit.");
}

std::string invalidLocalHeader() {
    return localized("Archive", "Invalid local ZIP header.");
}

std::string inconsistentHeaders() {
    return localized("Archive", "Inconsistent ZIP headers.");
}

std::string inconsistentData() {
    return localized("Archive", "Inconsistent ZIP path or data.");
}

std::string unexpectedEntries() {
    return localized("Archive", "Unexpected ZIP entries.");
}

// The end record and its comment lie within this many bytes of the end of the file.
constexpr std::uint64_t maximumTail = zip::endRecordSize + 65'535;
// Enough for the local extra fields that common writers add (times, owners), so that a
// local header usually takes one read.
constexpr std::uint64_t likelyLocalExtra = 64;
// The local headers are read through a window of this many bytes (see Validation::local).
constexpr std::uint64_t windowSize = 128 * 1024;

[[noreturn]] void refuse(std::string message, std::string detail) {
    throw LauncherError(std::move(message), std::move(detail));
}

[[noreturn]] void refuseEntry(std::string message, std::string_view name, std::string_view rule) {
    throw LauncherError(std::move(message), entryDetail(name, rule));
}

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

// Little-endian fields of bytes that have been read; callers only pass fields that have
// been proved in range.
class Fields {
public:
    explicit Fields(const unsigned char* bytes) : m_bytes(bytes) {}

    std::uint16_t u16(std::uint64_t field) const {
        return static_cast<std::uint16_t>(m_bytes[field] | m_bytes[field + 1] << 8);
    }
    std::uint32_t u32(std::uint64_t field) const {
        return u16(field) | static_cast<std::uint32_t>(u16(field + 2)) << 16;
    }
    std::string_view text(std::uint64_t start, std::uint64_t length) const {
        return {reinterpret_cast<const char*>(m_bytes + start), length};
    }

private:
    const unsigned char* m_bytes;
};

// The folder that holds path, or nothing for a top-level name.
std::string_view parentFolder(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

struct EndRecord {
    std::uint64_t position = 0; // in the file
    std::uint64_t disk = 0;
    std::uint64_t directoryDisk = 0;
    std::uint64_t recordsOnDisk = 0;
    std::uint64_t total = 0;
    std::uint64_t directorySize = 0;
    std::uint64_t directoryOffset = 0;
};

// One record of the central directory, bounded within it.
struct CentralRecord {
    std::uint64_t size = 0; // the fixed part, the name, the extra field and the comment
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint16_t diskStart = 0;
    std::uint32_t crc32 = 0;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t mode = 0;
    std::uint64_t localHeaderOffset = 0;
    std::string_view name;
    std::string_view extra;
    std::string_view comment;
};

// The bytes that one entry takes from its local header to the end of its data descriptor.
struct EntrySpan {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    const ArchiveEntry* entry = nullptr;
};

// The two headers that name an entry.
enum class Header {
    central,
    local,
};

// Refuses a Unicode Path or Unicode Comment extra field whose text is not the header's own:
// readers that honour these fields would otherwise list other names than those checked here.
void checkUnicodeFields(std::string_view extra, std::string_view name, std::string_view comment,
                        std::string_view entry, Header where) {
    const Fields fields(reinterpret_cast<const unsigned char*>(extra.data()));
    // A field that runs past the end, and what follows it, is passed over, as readers do.
    for (std::uint64_t at = 0; at + zip::extraHeaderSize <= extra.size();) {
        const std::uint16_t id = fields.u16(at);
        const std::uint64_t size = fields.u16(at + 2);
        const std::uint64_t data = at + zip::extraHeaderSize;
        if (data + size > extra.size()) {
            break;
        }
        if (id == zip::unicodePathExtra || id == zip::unicodeCommentExtra) {
            const bool path = id == zip::unicodePathExtra;
            const std::string_view own = path ? name : comment;
            if (size < zip::unicodeExtraTextOffset || extra[data] != 1 ||
                extra.substr(data + zip::unicodeExtraTextOffset,
                             size - zip::unicodeExtraTextOffset) != own) {
                refuseEntry(inconsistentData(), entry,
                            path
                                ? where == Header::central
                                      ? localized("Archive", "the Unicode Path extra field of the "
                                                             "central header differs from its name")
                                      : localized("Archive", "the Unicode Path extra field of the "
                                                             "local header differs from its name")
                            : where == Header::central
                                ? localized("Archive", "the Unicode Comment extra field of the "
                                                       "central header differs from its comment")
                                : localized("Archive", "the Unicode Comment extra field of the "
                                                       "local header differs from its comment"));
            }
        }
        at = data + size;
    }
}

// The files and folders that extraction makes, by path: folders named by an entry or implied
// by a longer name, and files. Counts every folder against the expanded size and refuses a
// path that would be both a file and a folder, a file inside a file, or a path made twice.
class PathTree {
public:
    explicit PathTree(std::uint64_t entries) { m_kinds.reserve(entries * 2); }

    // Adds the path of an entry; name (composed) must outlive the tree.
    void add(std::string_view name, bool folder, std::uint64_t& expanded) {
        std::string_view path = name;
        if (path.ends_with('/')) {
            path.remove_suffix(1);
        }
        const auto [found, added] = m_kinds.try_emplace(path, folder ? named : file);
        if (!added) {
            if (found->second != implied || !folder) {
                refuseEntry(unsafePath(), name,
                            (found->second == file) != folder
                                ? localized("Archive", "the path is given twice")
                                : localized("Archive", "the path is both a file and a folder"));
            }
            found->second = named; // counted when it was implied, and so are its parents
            return;
        }
        if (folder) {
            count(name, expanded);
        }
        for (std::string_view made = parentFolder(path); !made.empty(); made = parentFolder(made)) {
            const auto [above, isNew] = m_kinds.try_emplace(made, implied);
            if (!isNew) {
                if (above->second == file) {
                    refuseEntry(unsafePath(), name,
                                filled(localized("Archive", "it lies inside %1, which is a file"),
                                       {quotedEntryName(made)}));
                }
                break; // a folder already there has its parents too
            }
            count(name, expanded);
        }
    }

private:
    enum Kind : unsigned char { file, implied, named };

    void count(std::string_view name, std::uint64_t& expanded) {
        ++m_folders;
        expanded += Archive::folderCost;
        if (m_folders > Archive::maximumFolders || expanded > Archive::maximumExpandedSize) {
            refuseEntry(
                tooLarge(), name,
                filled(localized("Archive", "more than %1 folders, or more than %2 bytes with each "
                                            "folder counted as %3"),
                       {number(Archive::maximumFolders), number(Archive::maximumExpandedSize),
                        number(Archive::folderCost)}));
        }
    }

    std::unordered_map<std::string_view, Kind> m_kinds;
    std::uint64_t m_folders = 0;
};

// One reading of the archive, step by step: the end record, the directory, each entry's
// central record and local header, and last the layout of the entries in the file.
class Validation {
public:
    // The caller names the archive; a link to it is followed, as any tool would, but it must
    // be a regular file: a pipe or a device would block or never end.
    Validation(const std::filesystem::path& archive, std::string_view root)
        : m_path(archive), m_root(root), m_file(openFile(archive, LastLink::follow)),
          m_size(static_cast<std::uint64_t>(statusOf(m_file.get(), archive).st_size)) {}

    std::vector<ArchiveEntry> run() {
        m_end = findEndRecord();
        const std::vector<unsigned char> directory = readDirectory();
        const Fields fields(directory.data());
        // Names are viewed by the path tree: the entries never move, as they are reserved
        // in full.
        m_entries.reserve(m_end.total);
        m_spans.reserve(m_end.total);
        PathTree tree(m_end.total);
        std::uint64_t expanded = 0;
        std::uint64_t cursor = 0;
        // Refused once the sizes are all counted, so that an archive too large says so.
        const ArchiveEntry* folderWithData = nullptr;
        for (std::uint64_t index = 0; index < m_end.total; ++index) {
            const CentralRecord record = readCentralRecord(directory, fields, cursor);
            ArchiveEntry& entry = m_entries.emplace_back();
            entry.name = checkedName(record);
            const bool folder = checkType(record, entry.name);
            expanded += record.uncompressedSize;
            if (expanded > Archive::maximumExpandedSize) {
                refuseEntry(tooLarge(), entry.name,
                            filled(localized("Archive", "the expanded size passes %1 bytes"),
                                   {number(Archive::maximumExpandedSize)}));
            }
            tree.add(entry.name, folder, expanded);
            if (folder && record.uncompressedSize != 0 && folderWithData == nullptr) {
                folderWithData = &entry;
            }
            fillFromLocalHeader(record, entry);
            cursor += record.size;
        }
        if (cursor != directory.size()) {
            refuse(unexpectedEntries(),
                   filled(localized("Archive", "%1 bytes of the directory follow its %2 records"),
                          {number(directory.size() - cursor), number(m_end.total)}));
        }
        if (folderWithData != nullptr) {
            refuseEntry(
                inconsistentData(), folderWithData->name,
                localized("Archive", "a folder declares data, which extraction cannot write"));
        }
        checkLayout();
        return std::move(m_entries);
    }

private:
    // Reads count bytes at offset; fewer only where the file ends.
    std::vector<unsigned char> read(std::uint64_t offset, std::uint64_t count) {
        std::vector<unsigned char> bytes(count);
        bytes.resize(readAll(m_file.get(), bytes.data(), bytes.size(), m_path, offset));
        return bytes;
    }

    // Whether reading past the bytes asked for is worth it.
    enum class Ahead { no, yes };

    // The count bytes at offset before the directory, or fewer where the file ends, valid
    // until the next call. Local headers and data descriptors are read through one window
    // that moves forward with them: the entries of an archive follow one another, so one
    // read answers the headers of many small entries, where a read for each would cost a
    // system call each. The window is a copy of the file, not a mapping of it, so a file
    // that shrinks while it is read gives fewer bytes rather than a fault.
    std::string_view local(std::uint64_t offset, std::uint64_t count, Ahead ahead) {
        const std::uint64_t limit = m_end.directoryOffset;
        count = std::min(count, limit - std::min(offset, limit));
        const std::uint64_t windowEnd = m_windowStart + m_window.size();
        const bool inside = offset >= m_windowStart &&
                            (offset + count <= windowEnd || (m_windowAtEnd && offset <= windowEnd));
        if (!inside) {
            const std::uint64_t asked =
                ahead == Ahead::yes ? std::max(count, std::min(windowSize, limit - offset)) : count;
            m_window.resize(asked);
            m_window.resize(
                readAll(m_file.get(), m_window.data(), m_window.size(), m_path, offset));
            m_windowStart = offset;
            m_windowAtEnd = m_window.size() < asked;
        }
        const std::uint64_t at = offset - m_windowStart;
        return std::string_view(m_window).substr(at, count);
    }

    // The end record is the last signature whose comment ends exactly at the end of the
    // file, and its comment holds no other: readers that search from the front, or that take
    // the first signature from the end, would find that other one.
    EndRecord findEndRecord() {
        if (m_size < zip::endRecordSize) {
            refuse(truncatedArchive(),
                   filled(localized("Archive", "%1 bytes, fewer than an end record"),
                          {number(m_size)}));
        }
        const std::uint64_t tailStart = m_size - std::min(m_size, maximumTail);
        const std::vector<unsigned char> tail = read(tailStart, m_size - tailStart);
        const Fields fields(tail.data());
        std::uint64_t found = tail.size() + 1;
        for (std::uint64_t i =
                 tail.size() >= zip::endRecordSize ? tail.size() - zip::endRecordSize + 1 : 0;
             i-- > 0;) {
            if (fields.u32(i) == zip::endSignature &&
                i + zip::endRecordSize + fields.u16(i + zip::endRecord::commentLength) ==
                    tail.size()) {
                found = i;
                break;
            }
        }
        if (found > tail.size()) {
            refuse(invalidDirectory(),
                   localized("Archive", "no end record ends exactly at the end of the file"));
        }
        for (std::uint64_t i = found + zip::endRecordSize; i + 4 <= tail.size(); ++i) {
            if (fields.u32(i) == zip::endSignature) {
                refuse(
                    invalidDirectory(),
                    filled(
                        localized(
                            "Archive",
                            "the archive comment holds another end record signature at offset %1"),
                        {number(tailStart + i)}));
            }
        }
        EndRecord end;
        end.position = tailStart + found;
        end.disk = fields.u16(found + zip::endRecord::disk);
        end.directoryDisk = fields.u16(found + zip::endRecord::directoryDisk);
        end.recordsOnDisk = fields.u16(found + zip::endRecord::recordsOnDisk);
        end.total = fields.u16(found + zip::endRecord::total);
        end.directorySize = fields.u32(found + zip::endRecord::directorySize);
        end.directoryOffset = fields.u32(found + zip::endRecord::directoryOffset);
        checkEndRecord(end);
        return end;
    }

    static void checkEndRecord(const EndRecord& end) {
        if (end.disk != 0 || end.directoryDisk != 0) {
            refuse(unsupportedDirectory(), localized("Archive", "the archive spans several disks"));
        }
        if (end.total < 1 || end.total > Archive::maximumEntries) {
            refuse(unsupportedDirectory(),
                   filled(localized("Archive", "%1 entries, not 1 to %2"),
                          {number(end.total), number(Archive::maximumEntries)}));
        }
        if (end.recordsOnDisk != end.total) {
            refuse(unsupportedDirectory(),
                   filled(localized("Archive",
                                    "the end record counts %1 records on this disk and %2 in all"),
                          {number(end.recordsOnDisk), number(end.total)}));
        }
        if (end.directorySize > Archive::maximumDirectorySize) {
            refuse(unsupportedDirectory(),
                   filled(localized("Archive", "a directory of %1 bytes, more than %2"),
                          {number(end.directorySize), number(Archive::maximumDirectorySize)}));
        }
        // Bytes between the two would be a place for a second directory that other readers
        // find and this one does not.
        if (end.directoryOffset + end.directorySize != end.position) {
            refuse(unsupportedDirectory(),
                   filled(localized("Archive",
                                    "the directory ends at offset %1, the end record begins at %2"),
                          {number(end.directoryOffset + end.directorySize), number(end.position)}));
        }
    }

    std::vector<unsigned char> readDirectory() {
        // The directory ends where the end record begins, which lies inside the file.
        return read(m_end.directoryOffset, m_end.directorySize);
    }

    static CentralRecord readCentralRecord(const std::vector<unsigned char>& directory,
                                           const Fields& fields, std::uint64_t cursor) {
        const std::uint64_t length = directory.size();
        if (cursor + zip::centralHeaderSize > length ||
            fields.u32(cursor + zip::central::signature) != zip::centralSignature) {
            refuse(invalidEntry(),
                   filled(localized("Archive", "no central record at offset %1 of the directory"),
                          {number(cursor)}));
        }
        const auto at = [&](std::uint64_t field) {
            return cursor + field;
        };
        const std::uint64_t nameLength = fields.u16(at(zip::central::nameLength));
        const std::uint64_t extraLength = fields.u16(at(zip::central::extraLength));
        const std::uint64_t commentLength = fields.u16(at(zip::central::commentLength));
        CentralRecord record;
        record.size = zip::centralHeaderSize + nameLength + extraLength + commentLength;
        if (cursor + record.size > length) {
            refuse(unsafePath(),
                   filled(localized(
                              "Archive",
                              "the central record at offset %1 of the directory runs past its end"),
                          {number(cursor)}));
        }
        record.flags = fields.u16(at(zip::central::flags));
        record.method = fields.u16(at(zip::central::method));
        record.diskStart = fields.u16(at(zip::central::diskStart));
        record.crc32 = fields.u32(at(zip::central::crc32));
        record.compressedSize = fields.u32(at(zip::central::compressedSize));
        record.uncompressedSize = fields.u32(at(zip::central::uncompressedSize));
        record.mode = fields.u32(at(zip::central::externalAttributes)) >> 16;
        record.localHeaderOffset = fields.u32(at(zip::central::localHeaderOffset));
        const std::uint64_t name = cursor + zip::centralHeaderSize;
        record.name = fields.text(name, nameLength);
        record.extra = fields.text(name + nameLength, extraLength);
        record.comment = fields.text(name + nameLength + extraLength, commentLength);
        return record;
    }

    // The entry's name in composed form, once its record and name are proved safe.
    std::string checkedName(const CentralRecord& record) const {
        if ((record.flags & zip::encryptedFlag) != 0) {
            refuseEntry(unsafePath(), record.name, localized("Archive", "it is encrypted"));
        }
        if (record.method != zip::stored && record.method != zip::deflated) {
            refuseEntry(
                unsafePath(), record.name,
                filled(localized("Archive",
                                 "compression method %1 is neither stored (0) nor deflated (8)"),
                       {number(record.method)}));
        }
        if (record.diskStart != 0) {
            refuseEntry(unsafePath(), record.name,
                        localized("Archive", "it starts on another disk"));
        }
        if (!isUTF8(record.name)) {
            refuseEntry(unsafePath(), record.name, localized("Archive", "the name is not UTF-8"));
        }
        if (!Archive::safePath(record.name, m_root)) {
            refuseEntry(
                unsafePath(), record.name,
                filled(localized("Archive",
                                 "the name is not a plain path of at most %1 bytes inside %2"),
                       {number(Archive::maximumNameBytes), quotedEntryName(m_root)}));
        }
        return composed(record.name);
    }

    // Whether the entry is a folder; refuses links and special files.
    static bool checkType(const CentralRecord& record, std::string_view name) {
        const std::uint32_t type = record.mode & zip::modeTypeMask;
        if (type != 0 && type != zip::regularFileType && type != zip::folderType) {
            refuseEntry(
                specialFile(), name,
                filled(localized("Archive", "its Unix mode %1 is neither a file nor a folder"),
                       {modeText(record.mode)}));
        }
        if (name.ends_with('/') && type == zip::regularFileType) {
            refuseEntry(unsafePath(), name,
                        localized("Archive", "a name that ends in \"/\" has the mode of a file"));
        }
        return name.ends_with('/') || type == zip::folderType;
    }

    static std::string modeText(std::uint32_t mode) {
        char text[8];
        std::snprintf(text, sizeof text, "0%o", mode);
        return text;
    }

    // Reads the entry's local header, holds it to the central record, and notes where the
    // entry's data starts and where the entry ends.
    void fillFromLocalHeader(const CentralRecord& record, ArchiveEntry& entry) {
        const std::uint64_t directoryOffset = m_end.directoryOffset;
        const std::uint64_t offset = record.localHeaderOffset;
        if (offset + zip::localHeaderSize >= directoryOffset) {
            refuseEntry(
                invalidLocalHeader(), entry.name,
                filled(localized("Archive",
                                 "its local header at offset %1 does not end before the directory"),
                       {number(offset)}));
        }
        // The header, the name and a likely extra field, never reaching into the directory;
        // a short name then fails below. Reading on past a short entry finds the next header.
        const Ahead ahead = record.compressedSize < windowSize / 2 ? Ahead::yes : Ahead::no;
        std::string_view local = this->local(
            offset, zip::localHeaderSize + record.name.size() + likelyLocalExtra, ahead);
        checkLocalFields(record, entry.name, fieldsOf(local), local.size());
        const std::uint64_t nameLength = record.name.size();
        const std::uint64_t extraLength = fieldsOf(local).u16(zip::local::extraLength);
        const auto localNameIn = [&](std::string_view bytes) {
            return bytes.substr(zip::localHeaderSize, nameLength);
        };
        const std::string_view localName = localNameIn(local);
        if (!isUTF8(localName) || (localName != record.name && composed(localName) != entry.name)) {
            refuseEntry(
                inconsistentData(), entry.name,
                filled(localized("Archive", "the local name %1 differs from the central one"),
                       {quotedEntryName(localName)}));
        }
        const std::uint64_t dataOffset = offset + zip::localHeaderSize + nameLength + extraLength;
        if (dataOffset + record.compressedSize > directoryOffset) {
            refuseEntry(
                inconsistentData(), entry.name,
                filled(localized("Archive", "its data would reach into the directory at offset %1"),
                       {number(directoryOffset)}));
        }
        // A longer extra field is read whole: it ends before the data, before the directory.
        const std::uint64_t extraStart = zip::localHeaderSize + nameLength;
        if (local.size() < extraStart + extraLength) {
            local = this->local(offset, extraStart + extraLength, ahead);
            if (local.size() < extraStart + extraLength) {
                refuseEntry(inconsistentHeaders(), entry.name,
                            localized("Archive", "the archive ended while read"));
            }
        }
        checkUnicodeFields(record.extra, record.name, record.comment, entry.name, Header::central);
        checkUnicodeFields(local.substr(extraStart, extraLength), localNameIn(local),
                           record.comment, entry.name, Header::local);

        const std::uint64_t dataEnd = dataOffset + record.compressedSize;
        const std::uint64_t end = (record.flags & zip::dataDescriptorFlag) != 0
                                      ? descriptorEnd(record, entry.name, dataEnd)
                                      : dataEnd;
        entry.method = record.method;
        entry.flags = record.flags;
        entry.localHeaderOffset = offset;
        entry.dataOffset = dataOffset;
        entry.compressedSize = record.compressedSize;
        entry.uncompressedSize = record.uncompressedSize;
        entry.crc32 = record.crc32;
        entry.mode = record.mode;
        m_spans.push_back({offset, end, &entry});
    }

    // The local header repeats the central record: its flags, method, name length, and its
    // CRC-32 and sizes, which with a data descriptor may each be 0 instead.
    static void checkLocalFields(const CentralRecord& record, std::string_view name,
                                 const Fields& fields, std::uint64_t length) {
        if (length < zip::localHeaderSize ||
            fields.u32(zip::local::signature) != zip::localSignature) {
            refuseEntry(inconsistentHeaders(), name,
                        filled(localized("Archive", "no local header at offset %1"),
                               {number(record.localHeaderOffset)}));
        }
        const auto differs = [&](const std::string& pattern, std::uint64_t local,
                                 std::uint64_t central) {
            refuseEntry(inconsistentHeaders(), name,
                        filled(pattern, {number(local), number(central)}));
        };
        if (fields.u16(zip::local::flags) != record.flags) {
            differs(localized("Archive", "the local flags %1 differs from the central %2"),
                    fields.u16(zip::local::flags), record.flags);
        }
        if (fields.u16(zip::local::method) != record.method) {
            differs(localized("Archive", "the local method %1 differs from the central %2"),
                    fields.u16(zip::local::method), record.method);
        }
        if (fields.u16(zip::local::nameLength) != record.name.size()) {
            differs(localized("Archive", "the local name length %1 differs from the central %2"),
                    fields.u16(zip::local::nameLength), record.name.size());
        }
        const bool descriptor = (record.flags & zip::dataDescriptorFlag) != 0;
        const auto agrees = [&](std::uint32_t local, std::uint64_t central) {
            return local == central || (descriptor && local == 0);
        };
        const std::uint32_t crc = fields.u32(zip::local::crc32);
        if (!agrees(crc, record.crc32)) {
            refuseEntry(
                inconsistentHeaders(), name,
                filled(localized("Archive", "the local CRC-32 %1 differs from the central %2"),
                       {crcText(crc), crcText(record.crc32)}));
        }
        if (!agrees(fields.u32(zip::local::compressedSize), record.compressedSize)) {
            differs(
                localized("Archive", "the local compressed size %1 differs from the central %2"),
                fields.u32(zip::local::compressedSize), record.compressedSize);
        }
        if (!agrees(fields.u32(zip::local::uncompressedSize), record.uncompressedSize)) {
            differs(
                localized("Archive", "the local uncompressed size %1 differs from the central %2"),
                fields.u32(zip::local::uncompressedSize), record.uncompressedSize);
        }
    }

    // Where the data descriptor after an entry's data ends. It repeats the central CRC-32 and
    // sizes, with or without its signature; a streaming reader reads it to find the next
    // entry, so it must be there and agree.
    std::uint64_t descriptorEnd(const CentralRecord& record, std::string_view name,
                                std::uint64_t dataEnd) {
        // The next entry's header follows.
        const std::string_view bytes = local(dataEnd, zip::signedDescriptorSize, Ahead::yes);
        const Fields fields = fieldsOf(bytes);
        const auto repeats = [&](std::uint64_t at) {
            return bytes.size() >= at + zip::descriptorSize && fields.u32(at) == record.crc32 &&
                   fields.u32(at + 4) == record.compressedSize &&
                   fields.u32(at + 8) == record.uncompressedSize;
        };
        if (bytes.size() >= 4 && fields.u32(0) == zip::descriptorSignature && repeats(4)) {
            return dataEnd + zip::signedDescriptorSize;
        }
        if (repeats(0)) {
            return dataEnd + zip::descriptorSize;
        }
        refuseEntry(inconsistentHeaders(), name,
                    filled(localized("Archive", "no data descriptor with the central CRC-32 and "
                                                "sizes follows its data at offset %1"),
                           {number(dataEnd)}));
    }

    // The entries, each with its data descriptor, follow one another from the start of the
    // file to the directory: bytes that no entry claims could hold entries that a streaming
    // reader lists, and entries that share bytes let a small archive expand without bound.
    void checkLayout() {
        std::sort(m_spans.begin(), m_spans.end(),
                  [](const EntrySpan& a, const EntrySpan& b) { return a.start < b.start; });
        std::uint64_t expected = 0;
        for (const EntrySpan& span : m_spans) {
            if (span.start < expected) {
                refuseEntry(inconsistentData(), span.entry->name,
                            filled(localized("Archive", "its local header at offset %1 lies inside "
                                                        "the entry before it, which ends at %2"),
                                   {number(span.start), number(expected)}));
            }
            if (span.start > expected) {
                refuseEntry(
                    unexpectedEntries(), span.entry->name,
                    filled(localized(
                               "Archive",
                               "%1 bytes at offset %2 before its local header belong to no entry"),
                           {number(span.start - expected), number(expected)}));
            }
            expected = span.end;
        }
        if (expected != m_end.directoryOffset) {
            refuse(
                unexpectedEntries(),
                filled(localized("Archive",
                                 "%1 bytes at offset %2 before the directory belong to no entry"),
                       {number(m_end.directoryOffset - expected), number(expected)}));
        }
    }

    static Fields fieldsOf(std::string_view bytes) {
        return Fields(reinterpret_cast<const unsigned char*>(bytes.data()));
    }

    const std::filesystem::path& m_path;
    std::string_view m_root;
    const FileDescriptor m_file;
    const std::uint64_t m_size;
    EndRecord m_end;
    // The bytes that local() read last, from m_windowStart; m_windowAtEnd when the file
    // ended before the window did.
    std::string m_window;
    std::uint64_t m_windowStart = 0;
    bool m_windowAtEnd = false;
    std::vector<ArchiveEntry> m_entries;
    std::vector<EntrySpan> m_spans;
};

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
    Validation validation(archive, root);
    return validation.run();
}

} // namespace tesmo
