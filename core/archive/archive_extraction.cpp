#include "archive/archive.h"

#include "platform/digest_record.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/work_queue.h"

#include <algorithm>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <zlib.h>

namespace tesmo {

namespace {

const char* const extractionFailure = "Could not extract this app.";

[[noreturn]] void fail() {
    throw LauncherError(extractionFailure);
}

// One file or folder to create. The workspace itself is node 0.
struct Node {
    std::string_view name;               // one part of the path
    const ArchiveEntry* entry = nullptr; // absent for a folder that has no entry of its own
    bool folder = true;
    std::vector<std::uint32_t> children;
};

bool isFolderEntry(const ArchiveEntry& entry) {
    const std::uint32_t type = entry.mode & 0xF000;
    if (entry.name.ends_with('/')) {
        // A name that ends in "/" cannot be written as a file.
        if (type == 0x8000) {
            fail();
        }
        return true;
    }
    return type == 0x4000;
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
            fail();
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
                    fail();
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
            fail();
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
            fail();
        }
        if (::fchmod(fd, fileMode(entry)) != 0) {
            throwSystemError("fchmod");
        }
        if (m_record != nullptr) {
            // Taken after the last change the file gets from us.
            struct stat status {};
            if (::fstat(fd, &status) != 0) {
                throwSystemError("fstat");
            }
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
        writeAll(fd, bytes, count, entry.name);
        return libdeflate_crc32(crc, bytes, count);
    }

    // Reads exactly count bytes of the archive at offset; a short read means the archive
    // changed since it was validated.
    void readArchive(std::uint64_t offset, unsigned char* buffer, std::size_t count) {
        if (readAll(m_archive, buffer, count, m_path, offset) != count) {
            fail();
        }
    }

    std::uint32_t copyStored(int fd, const ArchiveEntry& entry) {
        if (entry.compressedSize != entry.uncompressedSize) {
            fail();
        }
        std::uint32_t crc = 0;
        for (std::uint64_t done = 0; done < entry.uncompressedSize;) {
            const auto count = static_cast<std::size_t>(
                std::min<std::uint64_t>(inputSize, entry.uncompressedSize - done));
            readArchive(entry.dataOffset + done, m_input.get(), count);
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
        readArchive(entry.dataOffset, input, compressed);
        // Without a place for the actual size, a stream that inflates to anything but exactly
        // the declared size fails.
        if (libdeflate_deflate_decompress(m_decompressor.get(), input, compressed, output, size,
                                          nullptr) != LIBDEFLATE_SUCCESS) {
            fail();
        }
        return emit(fd, 0, output, size, entry);
    }

    std::uint32_t inflateDeflated(int fd, const ArchiveEntry& entry) {
        if (::inflateReset(&m_stream) != Z_OK) {
            fail();
        }
        std::uint32_t crc = 0;
        std::uint64_t read = 0;
        std::uint64_t produced = 0;
        m_stream.avail_in = 0;
        for (;;) {
            if (m_stream.avail_in == 0 && read < entry.compressedSize) {
                const auto count = static_cast<std::size_t>(
                    std::min<std::uint64_t>(inputSize, entry.compressedSize - read));
                readArchive(entry.dataOffset + read, m_input.get(), count);
                read += count;
                m_stream.next_in = m_input.get();
                m_stream.avail_in = static_cast<uInt>(count);
            }
            m_stream.next_out = m_output.get();
            m_stream.avail_out = static_cast<uInt>(outputSize);
            const int status = ::inflate(&m_stream, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                fail();
            }
            const std::size_t have = outputSize - m_stream.avail_out;
            // The declared size bounds what is written, whatever the stream holds.
            if (have > entry.uncompressedSize - produced) {
                fail();
            }
            crc = emit(fd, crc, m_output.get(), have, entry);
            produced += have;
            if (status == Z_STREAM_END) {
                break;
            }
            // No progress and nothing left to give: the stream was cut off.
            if (status == Z_BUF_ERROR && m_stream.avail_in == 0 && read == entry.compressedSize) {
                fail();
            }
        }
        if (produced != entry.uncompressedSize) {
            fail();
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
        : m_path(archive), m_record(record), m_nodes(makeTree(entries)) {
        m_archive.reset(::open(archive.c_str(), O_RDONLY | O_CLOEXEC));
        if (!m_archive.valid()) {
            throwSystemError(FileOperation::open, archive);
        }
        ::posix_fadvise(m_archive.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }

    void run(const std::filesystem::path& workspace) {
        FileDescriptor root(
            ::open(workspace.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!root.valid()) {
            throwSystemError(FileOperation::open, workspace);
        }
        writeAllFiles(root.get());
        // Folder modes come last, innermost first, so that a read-only folder is filled
        // before it closes, and a failure above leaves only folders the caller can remove.
        for (const std::uint32_t child : m_nodes.front().children) {
            if (m_nodes[child].folder) {
                applyFolderModes(root.get(), m_nodes[child]);
            }
        }
    }

private:
    // One thread walks the tree, creating folders and files; inflating, checking and writing
    // the files' data, where the time goes, is spread over the processors.
    void writeAllFiles(int root) {
        std::size_t files = 0;
        for (const Node& node : m_nodes) {
            files += node.folder ? 0 : 1;
        }
        const std::size_t workers =
            std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), 4, files});
        if (workers <= 1) {
            EntryWriter writer(m_archive.get(), m_path, m_record);
            walk(root, m_nodes.front(), [&](FileJob job) {
                writer.write(job.file.get(), *job.entry);
                return true;
            });
            return;
        }
        // Created files wait for the workers a bounded number at a time; a failed worker
        // stops the walk.
        WorkQueue<FileJob> queue(64);
        {
            std::vector<std::jthread> threads;
            for (std::size_t i = 0; i < workers; ++i) {
                threads.emplace_back([&] {
                    try {
                        EntryWriter writer(m_archive.get(), m_path, m_record);
                        while (std::optional<FileJob> job = queue.pop()) {
                            writer.write(job->file.get(), *job->entry);
                        }
                    } catch (...) {
                        queue.fail();
                    }
                });
            }
            try {
                walk(root, m_nodes.front(),
                     [&](FileJob job) { return queue.push(std::move(job)); });
            } catch (...) {
                queue.fail();
            }
            queue.close();
        }
        if (queue.failed()) {
            fail();
        }
    }

    // Creates the folders and files below node; each created file goes to handle, which
    // answers false to stop the walk.
    template <typename Handle>
    bool walk(int folder, const Node& node, const Handle& handle) {
        for (const std::uint32_t child : node.children) {
            const Node& item = m_nodes[child];
            const std::string name(item.name);
            if (item.folder) {
                if (::mkdirat(folder, name.c_str(), 0700) != 0) {
                    throwSystemError(FileOperation::createFolder, name);
                }
                FileDescriptor inner(::openat(folder, name.c_str(),
                                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!inner.valid()) {
                    throwSystemError(FileOperation::open, name);
                }
                if (!walk(inner.get(), item, handle)) {
                    return false;
                }
            } else {
                FileJob job;
                job.file.reset(::openat(folder, name.c_str(),
                                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                        0600));
                if (!job.file.valid()) {
                    throwSystemError(FileOperation::open, name);
                }
                job.entry = item.entry;
                if (!handle(std::move(job))) {
                    return false;
                }
            }
        }
        return true;
    }

    void applyFolderModes(int parent, const Node& node) {
        const std::string name(node.name);
        FileDescriptor folder(
            ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.valid()) {
            throwSystemError(FileOperation::open, name);
        }
        for (const std::uint32_t child : node.children) {
            if (m_nodes[child].folder) {
                applyFolderModes(folder.get(), m_nodes[child]);
            }
        }
        if (::fchmod(folder.get(), folderMode(node)) != 0) {
            throwSystemError(FileOperation::setPermissions, name);
        }
    }

    const std::filesystem::path& m_path;
    DigestRecord* m_record;
    std::vector<Node> m_nodes;
    FileDescriptor m_archive;
};

} // namespace

void Archive::extract(const std::filesystem::path& archive,
                      const std::vector<ArchiveEntry>& entries,
                      const std::filesystem::path& workspace, DigestRecord* record) {
    try {
        Extractor extractor(archive, entries, record);
        extractor.run(workspace);
    } catch (const std::exception&) {
        throw LauncherError(extractionFailure);
    }
}

} // namespace tesmo
