#include "archive/archive.h"

#include "archive/entry_detail.h"
#include "archive/zip_format.h"
#include "platform/digest_record.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/worker_pool.h"

#include <algorithm>
#include <exception>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <zlib.h>

namespace tesmo {

namespace {

std::string extractionFailure() {
    return localized("Archive", "Could not extract this app.");
}

// Fails extraction for a reason that concerns the entry or path name.
[[noreturn]] void fail(std::string_view name, std::string_view rule) {
    throw LauncherError(extractionFailure(), entryDetail(name, rule));
}

// Whether a failed call says something about the entries (what is or is not at a name, two
// entries that meet at one) rather than that the system failed (an input/output error, a
// full disk, no memory): only the first fails extraction; the second goes on as itself.
bool aboutTheEntries(std::error_code code) {
    return isAbsentOrOtherKind(code) || code == std::errc::file_exists;
}

// The same for a failed system call, with the step and errno's own words.
[[noreturn]] void fail(std::string_view name, std::string_view step, std::error_code code) {
    fail(name, filled(localized("Archive", "%1: %2"), {step, rawReason(code)}));
}

// The same for the system call operation on name that just failed.
[[noreturn]] void failCall(std::string_view name, std::string_view step, FileOperation operation) {
    const std::error_code code(errno, std::generic_category());
    if (!aboutTheEntries(code)) {
        throw FileError(operation, std::string(name), code);
    }
    fail(name, step, code);
}

// Runs a step of the file module on name: a failure about the entries fails extraction with
// the step and errno's words, the name written the way details write entry names; any other
// is the file module's error, unchanged.
template <typename Step>
auto attempt(std::string_view name, std::string_view step, const Step& run) {
    try {
        return run();
    } catch (const FileError& error) {
        if (!aboutTheEntries(error.code())) {
            throw;
        }
        fail(name, step, error.code());
    }
}

// One file or folder to create. The workspace itself is node 0.
struct Node {
    std::string_view name;               // one part of the path
    const ArchiveEntry* entry = nullptr; // absent for a folder that has no entry of its own
    bool folder = true;
    std::vector<std::uint32_t> children;
};

bool isFolderEntry(const ArchiveEntry& entry) {
    const std::uint32_t type = entry.mode & zip::modeTypeMask;
    if (entry.name.ends_with('/')) {
        if (type == zip::regularFileType) {
            fail(entry.name,
                 localized("Archive", "a name that ends in \"/\" cannot be written as a file"));
        }
        return true;
    }
    return type == zip::folderType;
}

// Permission bits only: set-id and sticky bits are dropped; entries made without Unix modes
// get the usual defaults.
mode_t fileMode(const ArchiveEntry& entry) {
    return (entry.mode & 0xF000) != 0 ? static_cast<mode_t>(entry.mode & 0777) : 0644;
}

mode_t folderMode(const Node& node) {
    return node.entry != nullptr && (node.entry->mode & 0xF000) != 0
               ? static_cast<mode_t>(node.entry->mode & 0777)
               : 0755;
}

// The entries as a tree of names. A name that is both a file and a folder, or two entries
// for one folder, cannot be extracted faithfully and fail here, before anything is written.
std::vector<Node> makeTree(const std::vector<ArchiveEntry>& entries) {
    std::vector<Node> nodes(1);
    std::unordered_map<std::string_view, std::uint32_t> byPath;
    byPath.reserve(entries.size() * 2);
    for (const ArchiveEntry& entry : entries) {
        const bool folder = isFolderEntry(entry);
        // A folder produces no data, so it cannot match a declared size above 0.
        if (folder && entry.uncompressedSize != 0) {
            fail(entry.name, localized("Archive", "a folder cannot hold data"));
        }
        std::string_view path = entry.name;
        if (path.ends_with('/')) {
            path.remove_suffix(1);
        }
        std::uint32_t parent = 0;
        for (std::size_t start = 0;;) {
            const std::size_t slash = path.find('/', start);
            const bool last = slash == std::string_view::npos;
            const std::size_t end = last ? path.size() : slash;
            const std::string_view key = path.substr(0, end);
            const auto found = byPath.find(key);
            if (found != byPath.end()) {
                Node& node = nodes[found->second];
                if (!node.folder || (last && (!folder || node.entry != nullptr))) {
                    fail(entry.name, localized("Archive", "the path is both a file and a folder, "
                                                          "lies inside a file, or is given twice"));
                }
                if (last) {
                    node.entry = &entry;
                }
                parent = found->second;
            } else {
                const auto index = static_cast<std::uint32_t>(nodes.size());
                Node node;
                node.name = path.substr(start, end - start);
                node.entry = last ? &entry : nullptr;
                node.folder = last ? folder : true;
                nodes.push_back(std::move(node));
                nodes[parent].children.push_back(index);
                byPath.emplace(key, index);
                parent = index;
            }
            if (last) {
                break;
            }
            start = slash + 1;
        }
    }
    return nodes;
}

// Produces one file's data: reads the entry at its validated offset, stores or inflates
// it, and holds it to the declared size and CRC-32. With a record, it also notes the SHA-256
// of what it wrote, so that the signature check after extraction need not read it again.
// One per thread.
class EntryWriter {
public:
    EntryWriter(int archive, const std::filesystem::path& path, DigestRecord* record)
        : m_archive(archive), m_path(path), m_record(record) {
        if (::inflateInit2(&m_stream, -MAX_WBITS) != Z_OK || !m_decompressor) {
            throw LauncherError(extractionFailure(),
                                localized("Archive", "the decompressors could not start"));
        }
        if (m_record != nullptr) {
            m_hash.emplace();
        }
    }

    ~EntryWriter() { ::inflateEnd(&m_stream); }

    EntryWriter(const EntryWriter&) = delete;
    EntryWriter& operator=(const EntryWriter&) = delete;

    void write(int fd, const ArchiveEntry& entry) {
        const std::uint32_t crc = entry.method == 0     ? copyStored(fd, entry)
                                  : fitsInMemory(entry) ? inflateWhole(fd, entry)
                                                        : inflateDeflated(fd, entry);
        if (crc != entry.crc32) {
            fail(entry.name,
                 filled(localized("Archive", "the data's CRC-32 is %1, the entry says %2"),
                        {crcText(crc), crcText(entry.crc32)}));
        }
        if (::fchmod(fd, fileMode(entry)) != 0) {
            failCall(entry.name, localized("Archive", "setting its mode"),
                     FileOperation::setPermissions);
        }
        if (m_record != nullptr) {
            // Taken after the last change the file gets from us.
            const struct stat status =
                attempt(entry.name, localized("Archive", "reading its status"),
                        [&] { return statusOf(fd, entry.name); });
            m_record->note(status, m_hash->finish());
        }
    }

private:
    static constexpr std::size_t inputSize = 1 << 20;
    static constexpr std::size_t outputSize = 1 << 19;
    // Entries up to this size, compressed and inflated, are inflated in one call from memory
    // into memory, several times faster than a stream; larger ones stream through the
    // buffers above, so that memory stays bounded whatever the archive declares.
    static constexpr std::uint64_t wholeLimit = 4 << 20;

    static bool fitsInMemory(const ArchiveEntry& entry) {
        return entry.compressedSize <= wholeLimit && entry.uncompressedSize <= wholeLimit;
    }

    // Grows buffer to hold count bytes (at least one, so that it has an address).
    static unsigned char* room(std::vector<unsigned char>& buffer, std::size_t count) {
        if (buffer.size() < std::max<std::size_t>(count, 1)) {
            buffer.resize(std::max<std::size_t>(count, 1));
        }
        return buffer.data();
    }

    // Checks, hashes and writes count bytes of the file's data.
    std::uint32_t emit(int fd, std::uint32_t crc, const unsigned char* bytes, std::size_t count,
                       const ArchiveEntry& entry) {
        if (m_hash) {
            m_hash->update(bytes, count);
        }
        attempt(entry.name, localized("Archive", "writing it"),
                [&] { writeAll(fd, bytes, count, entry.name); });
        return libdeflate_crc32(crc, bytes, count);
    }

    // Reads exactly count bytes of the archive at offset; a short read means the archive
    // changed since it was validated.
    void readArchive(const ArchiveEntry& entry, std::uint64_t offset, unsigned char* buffer,
                     std::size_t count) {
        const std::size_t read =
            attempt(entry.name, localized("Archive", "reading the archive"),
                    [&] { return readAll(m_archive, buffer, count, m_path, offset); });
        if (read != count) {
            fail(entry.name,
                 localized(
                     "Archive",
                     "the archive ends before its data does: it changed since it was validated"));
        }
    }

    std::uint32_t copyStored(int fd, const ArchiveEntry& entry) {
        if (entry.compressedSize != entry.uncompressedSize) {
            fail(entry.name, localized("Archive", "a stored entry's sizes differ"));
        }
        std::uint32_t crc = 0;
        for (std::uint64_t done = 0; done < entry.uncompressedSize;) {
            const auto count = static_cast<std::size_t>(
                std::min<std::uint64_t>(inputSize, entry.uncompressedSize - done));
            readArchive(entry, entry.dataOffset + done, m_input.get(), count);
            crc = emit(fd, crc, m_input.get(), count, entry);
            done += count;
        }
        return crc;
    }

    std::uint32_t inflateWhole(int fd, const ArchiveEntry& entry) {
        const auto compressed = static_cast<std::size_t>(entry.compressedSize);
        const auto size = static_cast<std::size_t>(entry.uncompressedSize);
        unsigned char* const input = room(m_wholeInput, compressed);
        unsigned char* const output = room(m_wholeOutput, size);
        readArchive(entry, entry.dataOffset, input, compressed);
        // Without a place for the actual size, a stream that inflates to anything but exactly
        // the declared size fails.
        if (libdeflate_deflate_decompress(m_decompressor.get(), input, compressed, output, size,
                                          nullptr) != LIBDEFLATE_SUCCESS) {
            fail(entry.name,
                 filled(localized("Archive",
                                  "the data is not a deflate stream of the declared %1 bytes"),
                        {std::to_string(size)}));
        }
        return emit(fd, 0, output, size, entry);
    }

    std::uint32_t inflateDeflated(int fd, const ArchiveEntry& entry) {
        if (::inflateReset(&m_stream) != Z_OK) {
            fail(entry.name, localized("Archive", "the decompressor could not start"));
        }
        std::uint32_t crc = 0;
        std::uint64_t read = 0;
        std::uint64_t produced = 0;
        m_stream.avail_in = 0;
        for (;;) {
            if (m_stream.avail_in == 0 && read < entry.compressedSize) {
                const auto count = static_cast<std::size_t>(
                    std::min<std::uint64_t>(inputSize, entry.compressedSize - read));
                readArchive(entry, entry.dataOffset + read, m_input.get(), count);
                read += count;
                m_stream.next_in = m_input.get();
                m_stream.avail_in = static_cast<uInt>(count);
            }
            m_stream.next_out = m_output.get();
            m_stream.avail_out = static_cast<uInt>(outputSize);
            const int status = ::inflate(&m_stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                fail(entry.name, localized("Archive", "the data is not a deflate stream"));
            }
            const std::size_t have = outputSize - m_stream.avail_out;
            // The declared size bounds what is written, whatever the stream holds.
            if (have > entry.uncompressedSize - produced) {
                fail(entry.name,
                     filled(localized("Archive",
                                      "the data inflates to more than the declared %1 bytes"),
                            {std::to_string(entry.uncompressedSize)}));
            }
            crc = emit(fd, crc, m_output.get(), have, entry);
            produced += have;
            if (status == Z_STREAM_END) {
                break;
            }
            // No progress and nothing left to give: the stream was cut off.
            if (status == Z_BUF_ERROR && m_stream.avail_in == 0 && read == entry.compressedSize) {
                fail(entry.name, localized("Archive", "the data's deflate stream is cut short"));
            }
        }
        if (produced != entry.uncompressedSize) {
            fail(entry.name,
                 filled(localized("Archive", "the data inflates to %1 bytes, not the declared %2"),
                        {std::to_string(produced), std::to_string(entry.uncompressedSize)}));
        }
        return crc;
    }

    int m_archive;
    const std::filesystem::path& m_path;
    DigestRecord* m_record;
    std::optional<Sha256> m_hash;
    z_stream m_stream{};
    std::unique_ptr<unsigned char[]> m_input =
        std::make_unique_for_overwrite<unsigned char[]>(inputSize);
    std::unique_ptr<unsigned char[]> m_output =
        std::make_unique_for_overwrite<unsigned char[]>(outputSize);
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> m_decompressor{
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
    std::vector<unsigned char> m_wholeInput;
    std::vector<unsigned char> m_wholeOutput;
};

// A file created and opened by the thread that walks the folders, for a worker to fill.
struct FileJob {
    FileDescriptor file;
    const ArchiveEntry* entry = nullptr;
};

class Extractor {
public:
    Extractor(const std::filesystem::path& archive, const std::vector<ArchiveEntry>& entries,
              DigestRecord* record)
        : m_path(archive), m_record(record), m_nodes(makeTree(entries)),
          // The caller names the archive; a link to it is followed, as any tool would.
          m_archive(openFile(archive, LastLink::follow)) {
        ::posix_fadvise(m_archive.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }

    void run(const std::filesystem::path& workspace) {
        const FileDescriptor root = openFolder(workspace);
        writeAllFiles(root.get());
        // Folder modes come last, innermost first, so that a read-only folder is filled
        // before it closes, and a failure above leaves only folders the caller can remove.
        std::string path;
        for (const std::uint32_t child : m_nodes.front().children) {
            if (m_nodes[child].folder) {
                applyFolderModes(root.get(), m_nodes[child], path);
            }
        }
    }

private:
    // One thread walks the tree, creating folders and files; inflating, checking and writing
    // the files' data, where the time goes, is spread over the processors. The first failure
    // stops the walk and the workers, and is the one reported.
    void writeAllFiles(int root) {
        std::size_t files = 0;
        for (const Node& node : m_nodes) {
            files += node.folder ? 0 : 1;
        }
        const std::size_t workers = std::min(processorsUpTo(4), files);
        // A single worker would only wait for the walk: the walk's thread writes instead.
        WorkerPool<FileJob>(workers <= 1 ? 0 : workers)
            .run(
                [&] {
                    return [writer = std::make_unique<EntryWriter>(m_archive.get(), m_path,
                                                                   m_record)](FileJob job) {
                        writer->write(job.file.get(), *job.entry);
                    };
                },
                [&](const auto& push) {
                    std::string path;
                    walk(root, m_nodes.front(), path,
                         [&](FileJob job) { return push(std::move(job)); });
                });
    }

    // Creates the folders and files below node, whose path relative to the workspace is
    // path; each created file goes to handle, which answers false to stop the walk.
    template <typename Handle>
    bool walk(int folder, const Node& node, std::string& path, const Handle& handle) {
        for (const std::uint32_t child : node.children) {
            const Node& item = m_nodes[child];
            const std::string name(item.name);
            const std::size_t length = path.size();
            path += (length == 0 ? "" : "/") + name;
            if (item.folder) {
                const FileDescriptor inner =
                    attempt(path, localized("Archive", "creating the folder"),
                            [&] { return createFolderAt(folder, name.c_str(), path); });
                if (!walk(inner.get(), item, path, handle)) {
                    return false;
                }
            } else {
                FileJob job;
                job.file = attempt(path, localized("Archive", "creating the file"),
                                   [&] { return createFileAt(folder, name.c_str(), 0600, path); });
                job.entry = item.entry;
                if (!handle(std::move(job))) {
                    return false;
                }
            }
            path.resize(length);
        }
        return true;
    }

    void applyFolderModes(int parent, const Node& node, std::string& path) {
        const std::string name(node.name);
        const std::size_t length = path.size();
        path += (length == 0 ? "" : "/") + name;
        const FileDescriptor folder =
            attempt(path, localized("Archive", "opening the folder"),
                    [&] { return openAt(parent, name.c_str(), FileKind::folder, path); });
        for (const std::uint32_t child : node.children) {
            if (m_nodes[child].folder) {
                applyFolderModes(folder.get(), m_nodes[child], path);
            }
        }
        if (::fchmod(folder.get(), folderMode(node)) != 0) {
            failCall(path, localized("Archive", "setting the folder's mode"),
                     FileOperation::setPermissions);
        }
        path.resize(length);
    }

    const std::filesystem::path& m_path;
    DigestRecord* m_record;
    std::vector<Node> m_nodes;
    const FileDescriptor m_archive;
};

} // namespace

void Archive::extract(const std::filesystem::path& archive,
                      const std::vector<ArchiveEntry>& entries,
                      const std::filesystem::path& workspace, DigestRecord* record) {
    try {
        Extractor extractor(archive, entries, record);
        extractor.run(workspace);
    } catch (const LauncherError& error) {
        if (error.message() == extractionFailure()) {
            throw;
        }
        throw LauncherError(extractionFailure(), error.message() + " " + error.detail());
    }
    // Any other failure (opening the archive or the workspace, the disk, memory) is the
    // system's, not the archive's, and goes on as itself.
}

} // namespace tesmo
