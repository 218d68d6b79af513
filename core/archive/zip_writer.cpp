/*
 * Packs a folder into a ZIP archive whose bytes depend on names, modes and contents, not on file
 * times or listing order. The tree is first gathered into a sorted list of items and checked
 * against the archive limits, so that most refusals come before any output exists. Each item is
 * then written with its data, which fills in the method, CRC-32, compressed size and offset that
 * the central directory repeats at the end. The finished file is closed and validated, and it is
 * removed if any step after its creation throws.
 */
#include "archive/zip_writer.h"

#include "archive/archive.h"
#include "archive/zip_format.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace tesmo {

namespace {

using zip::largestClassicValue;

// Serves as the limit of the output buffer and as the size of the compressor's input and output
// buffers.
constexpr std::size_t chunkSize = 1 << 20;
using zip::madeByUnix;
using zip::versionNeeded;
// So that equal folders give equal bytes.
constexpr std::uint16_t fixedTime = 0;
constexpr std::uint16_t fixedDate = zip::earliestDate;
using zip::utf8Flag;

// One entry of the archive. The size recorded while collecting is binding: reading the file later
// refuses if it no longer matches, because the limits were checked against this value.
struct Item {
    std::string name; // the entry name, folders ending in "/"
    std::filesystem::path path;
    mode_t mode = 0;
    std::uint64_t size = 0;
    bool folder = false;
    // Filled in while writing.
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t compressedSize = 0;
    // Where the entry's local header starts, counted from the start of the archive.
    std::uint64_t offset = 0;
};

// Moves out past the bytes it writes, so that consecutive calls lay out consecutive fields.
// Shifting keeps the order little-endian on every processor: 0x1234 is written as 34 12.
void put16(unsigned char*& out, std::uint32_t value) {
    *out++ = static_cast<unsigned char>(value & 0xFF);
    *out++ = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The low half goes first, so the local signature 0x04034b50 becomes the bytes 50 4b 03 04.
void put32(unsigned char*& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The flag marks a name as UTF-8. A pure ASCII name reads the same in either encoding, so it goes
// without.
std::uint16_t flagsOf(const Item& item) {
    const bool ascii = std::all_of(item.name.begin(), item.name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? 0 : utf8Flag;
}

[[noreturn]] void refuse(const std::string& message) {
    throw std::runtime_error(message);
}

// Adds what the folder open at folder (at path) holds, below prefix, to items.
void collect(int folder, const std::filesystem::path& path, const std::string& prefix,
             std::vector<Item>& items) {
    for (const std::string& name : namesIn(folder, path)) {
        const std::filesystem::path child = path / name;
        const struct stat status = statusAt(folder, name.c_str(), child);
        Item item;
        item.path = child;
        item.mode = status.st_mode;
        item.name = prefix + name;
        if (S_ISLNK(status.st_mode)) {
            refuse("Cannot package a symbolic link: " + item.path.string());
        } else if (S_ISDIR(status.st_mode)) {
            item.folder = true;
            item.name += '/';
            // The folder gets an entry of its own before its contents, so an empty folder is kept
            // too.
            items.push_back(item);
            const FileDescriptor inner = openAt(folder, name.c_str(), FileKind::folder, child);
            // The folder's name, already ending in "/", becomes the prefix for what it holds:
            // "App/" and "bin" give "App/bin/". Each level of nesting keeps one descriptor open
            // until its recursion returns.
            collect(inner.get(), child, item.name, items);
        } else if (S_ISREG(status.st_mode)) {
            item.size = static_cast<std::uint64_t>(status.st_size);
            items.push_back(item);
        } else {
            refuse("Cannot package a special file: " + item.path.string());
        }
    }
}

// Everything that can be known before writing: the names, the number of entries, every
// size, the expanded total and the size of the directory.
void checkFits(const std::vector<Item>& items, const std::string& root) {
    if (items.size() > Archive::maximumEntries) {
        refuse("The folder has " + std::to_string(items.size()) +
               " files and folders; an app archive holds at most 20000.");
    }
    std::uint64_t expanded = 0;
    std::uint64_t directory = 0;
    for (const Item& item : items) {
        if (!Archive::safePath(item.name, root)) {
            refuse("Cannot package a name that app archives do not allow: " + item.path.string());
        }
        // The limit is 0xFFFFFFFE, since the all-ones value is reserved as a marker for the 64-bit
        // extension. Folders keep size 0 and pass.
        if (item.size > largestClassicValue) {
            refuse("Cannot package a file of 4 GiB or more without the 64-bit ZIP extension: " +
                   item.path.string());
        }
        expanded += item.size;
        // Matches what finish writes for each item: a 46-byte record and the name, without extra
        // field or comment. "App/" takes 46 + 4 = 50 bytes.
        directory += zip::centralHeaderSize + item.name.size();
    }
    if (expanded > Archive::maximumExpandedSize) {
        refuse("The folder holds " + std::to_string(expanded) +
               " bytes; an app archive expands to at most 3221225472.");
    }
    if (directory > Archive::maximumDirectorySize) {
        refuse("The folder's names need a ZIP directory of " + std::to_string(directory) +
               " bytes; an app archive's directory holds at most 16777216.");
    }
}

// Writes the archive sequentially through a large buffer; headers whose sizes are known
// only after the data are written back in place.
class Output {
public:
    explicit Output(const std::filesystem::path& path) : m_path(path) {
        // A raw open: the maker names the new archive by path, and O_EXCL already refuses
        // whatever is there, a link included; the refusal needs to tell EEXIST apart.
        m_fd.reset(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!m_fd.valid()) {
            if (errno == EEXIST) {
                refuse("Will not overwrite " + path.string());
            }
            throwSystemError(FileOperation::open, path);
        }
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // The position the next sequential write will have in the file, counting bytes that are still
    // in the buffer. Local header and directory offsets are taken from here.
    std::uint64_t offset() const { return m_flushed + m_buffer.size(); }

    // Keeps the buffer within chunkSize: what would not fit is preceded by a flush. With 1048570
    // bytes waiting, 30 more would pass 1048576, so the buffer is emptied first and then holds
    // just the 30.
    void write(const unsigned char* bytes, std::size_t count) {
        if (m_buffer.size() + count > chunkSize) {
            flush();
        }
        // The buffer is empty at this point, either flushed above or with nothing in it, so
        // writing directly keeps the bytes in order.
        if (count >= chunkSize) {
            writeAt(m_flushed, bytes, count);
            m_flushed += count;
            return;
        }
        m_buffer.insert(m_buffer.end(), bytes, bytes + count);
    }

    void flush() {
        writeAt(m_flushed, m_buffer.data(), m_buffer.size());
        m_flushed += m_buffer.size();
        m_buffer.clear();
    }

    // Drops everything from offset on.
    void truncate(std::uint64_t offset) {
        // Flushing first puts every byte in the file, so that one cut covers both buffered and
        // written data. The offset must not lie past the current end, or the file would grow
        // instead.
        flush();
        if (::ftruncate(m_fd.get(), static_cast<off_t>(offset)) != 0) {
            throwSystemError(FileOperation::truncate, m_path);
        }
        m_flushed = offset;
    }

    // Leaves the buffer and m_flushed alone. A caller that patches earlier bytes must flush first,
    // or a later flush would write the buffered old bytes over the patch.
    void writeAt(std::uint64_t offset, const unsigned char* bytes, std::size_t count) {
        writeAll(m_fd.get(), bytes, count, m_path, offset);
    }

    // Must be called for the last buffered bytes to reach the file, as destruction does not flush.
    // Releasing the descriptor first prevents a second close, and the result is checked because a
    // delayed write error can surface here.
    void close() {
        flush();
        if (::close(m_fd.release()) != 0) {
            throwSystemError(FileOperation::write, m_path);
        }
    }

private:
    std::filesystem::path m_path;
    FileDescriptor m_fd;
    // The file offset at which the first byte of the buffer belongs.
    std::uint64_t m_flushed = 0;
    std::vector<unsigned char> m_buffer;
};

// Writes the entries and then the directory. Call add once for each item and then finish with the
// same items, whose offsets, sizes and CRC-32 values add has filled in. One compressor and two
// buffers serve all files in turn.
class Packager {
public:
    explicit Packager(Output& output) : m_output(output) {
        // Negative window bits select a raw deflate stream, without the zlib header and trailer,
        // which is the form ZIP entries hold.
        if (::deflateInit2(&m_stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                           Z_DEFAULT_STRATEGY) != Z_OK) {
            refuse("Cannot start the deflate compressor.");
        }
    }

    ~Packager() { ::deflateEnd(&m_stream); }

    Packager(const Packager&) = delete;
    Packager& operator=(const Packager&) = delete;

    void add(Item& item) {
        item.offset = m_output.offset();
        checkOffset(item.offset + zip::localHeaderSize + item.name.size());
        // Reserves the place of the header, whose CRC-32 and compressed size are still zero, and
        // writes the name for good. For "App/" at offset 0 the data starts at 30 + 4 = 34.
        writeLocalHeader(item);
        if (!item.folder) {
            writeData(item);
        }
        // The real header, now that method, CRC-32 and sizes are known.
        std::array<unsigned char, zip::localHeaderSize> header{};
        fillLocalHeader(item, header.data());
        // The first header may still be in the buffer; without this flush it would later be
        // written over the real one.
        m_output.flush();
        m_output.writeAt(item.offset, header.data(), header.size());
    }

    // Repeats each item's fields in a central record and closes with the end record, which locates
    // the directory. A folder with mode 040755 (0x41ED) gets the external attributes 0x41ED0010.
    void finish(const std::vector<Item>& items) {
        const std::uint64_t directoryOffset = m_output.offset();
        for (const Item& item : items) {
            std::array<unsigned char, zip::centralHeaderSize> header{};
            unsigned char* out = header.data();
            put32(out, zip::centralSignature);
            put16(out, madeByUnix);
            putEntryFields(out, item);
            put16(out, 0); // comment
            put16(out, 0); // disk
            put16(out, 0); // internal attributes
            // The Unix mode in the high half; the MS-DOS folder bit for other readers.
            put32(out,
                  static_cast<std::uint32_t>(item.mode & 0xFFFF) << 16 | (item.folder ? 0x10 : 0));
            put32(out, static_cast<std::uint32_t>(item.offset));
            m_output.write(header.data(), header.size());
            m_output.write(reinterpret_cast<const unsigned char*>(item.name.data()),
                           item.name.size());
        }
        const std::uint64_t directorySize = m_output.offset() - directoryOffset;
        checkOffset(directoryOffset + directorySize);
        std::array<unsigned char, zip::endRecordSize> end{};
        unsigned char* out = end.data();
        put32(out, zip::endSignature);
        put16(out, 0);
        put16(out, 0);
        // The count appears twice, for this disk and in total, which are equal in a single-file
        // archive. checkFits has already bounded it.
        put16(out, static_cast<std::uint32_t>(items.size()));
        put16(out, static_cast<std::uint32_t>(items.size()));
        put32(out, static_cast<std::uint32_t>(directorySize));
        put32(out, static_cast<std::uint32_t>(directoryOffset));
        put16(out, 0);
        m_output.write(end.data(), end.size());
    }

private:
    // Called before offsets and sizes are narrowed to 32 bits, so that the casts lose nothing.
    static void checkOffset(std::uint64_t offset) {
        if (offset > largestClassicValue) {
            refuse("The archive would pass 4 GiB, which needs the 64-bit ZIP extension.");
        }
    }

    // What the local header and the central record say alike, from the version needed to
    // the length of the extra field.
    static void putEntryFields(unsigned char*& out, const Item& item) {
        // These fields take 26 bytes. With the signature they complete the 30-byte local header;
        // the central record puts the version made by before them and 14 more bytes after.
        put16(out, versionNeeded);
        put16(out, flagsOf(item));
        put16(out, item.method);
        put16(out, fixedTime);
        put16(out, fixedDate);
        put32(out, item.crc);
        put32(out, static_cast<std::uint32_t>(item.compressedSize));
        put32(out, static_cast<std::uint32_t>(item.size));
        put16(out, static_cast<std::uint32_t>(item.name.size()));
        put16(out, 0); // extra field
    }

    static void fillLocalHeader(const Item& item, unsigned char* out) {
        put32(out, zip::localSignature);
        putEntryFields(out, item);
    }

    void writeLocalHeader(const Item& item) {
        std::array<unsigned char, zip::localHeaderSize> header{};
        fillLocalHeader(item, header.data());
        m_output.write(header.data(), header.size());
        m_output.write(reinterpret_cast<const unsigned char*>(item.name.data()), item.name.size());
    }

    // Checks the status of the opened descriptor, so that it describes the very file that will be
    // read. Deflating and storing each open the file anew and thus start from its beginning.
    FileDescriptor openSource(const Item& item) {
        FileDescriptor file = openFile(item.path);
        const struct stat status = statusOf(file.get(), item.path);
        if (!S_ISREG(status.st_mode) || static_cast<std::uint64_t>(status.st_size) != item.size) {
            refuse("The file changed while it was packaged: " + item.path.string());
        }
        return file;
    }

    std::size_t readChunk(int fd, const Item& item) {
        return readAll(fd, m_input.get(), chunkSize, item.path);
    }

    void writeData(Item& item) {
        const std::uint64_t dataOffset = m_output.offset();
        // An empty file skips the compressor and is stored with no data and a CRC-32 of 0.
        if (item.size > 0) {
            deflateFile(item);
            checkOffset(dataOffset + item.compressedSize);
            // Equal sizes count as no gain. A 100-byte file that deflates to 105 bytes is cut back
            // to dataOffset and stored as its 100 bytes.
            if (item.compressedSize < item.size) {
                item.method = 8;
                return;
            }
        }
        // Deflating did not make it smaller: store it instead.
        m_output.truncate(dataOffset);
        storeFile(item);
        checkOffset(dataOffset + item.compressedSize);
    }

    void deflateFile(Item& item) {
        FileDescriptor file = openSource(item);
        if (::deflateReset(&m_stream) != Z_OK) {
            refuse("Cannot reset the deflate compressor.");
        }
        uLong crc = ::crc32(0, Z_NULL, 0);
        std::uint64_t read = 0;
        std::uint64_t written = 0;
        int status = Z_OK;
        while (status != Z_STREAM_END) {
            std::size_t got = 0;
            if (read < item.size) {
                got = readChunk(file.get(), item);
                // Reading nothing too early means the file shrank; reading past the recorded size
                // means it grew.
                if (got == 0 || read + got > item.size) {
                    refuse("The file changed while it was packaged: " + item.path.string());
                }
                read += got;
                crc = ::crc32(crc, m_input.get(), static_cast<uInt>(got));
            }
            m_stream.next_in = m_input.get();
            m_stream.avail_in = static_cast<uInt>(got);
            // Z_FINISH goes with the chunk that completes the file, so that the compressor ends
            // its stream.
            const int flush = read == item.size ? Z_FINISH : Z_NO_FLUSH;
            // A full output buffer may mean that more is pending. Space left over shows that the
            // input is used up, so m_input can be refilled.
            do {
                m_stream.next_out = m_deflated.get();
                m_stream.avail_out = static_cast<uInt>(chunkSize);
                status = ::deflate(&m_stream, flush);
                // Z_BUF_ERROR is let through: it only says that a call could make no progress, as
                // can happen after output that filled the buffer exactly.
                if (status == Z_STREAM_ERROR) {
                    refuse("The deflate compressor failed.");
                }
                const std::size_t have = chunkSize - m_stream.avail_out;
                m_output.write(m_deflated.get(), have);
                written += have;
            } while (m_stream.avail_out == 0);
            // Past the size of the file, storing wins; no need to finish the stream.
            if (written >= item.size) {
                break;
            }
        }
        // After the early break the CRC-32 may cover only part of the file. That is harmless
        // because compressedSize is then at least size, so writeData stores the file and storeFile
        // replaces both values.
        item.crc = static_cast<std::uint32_t>(crc);
        item.compressedSize = written;
    }

    void storeFile(Item& item) {
        FileDescriptor file = openSource(item);
        uLong crc = ::crc32(0, Z_NULL, 0);
        std::uint64_t read = 0;
        while (read < item.size) {
            const std::size_t got = readChunk(file.get(), item);
            if (got == 0 || read + got > item.size) {
                refuse("The file changed while it was packaged: " + item.path.string());
            }
            // Computed afresh from the bytes being written, so it describes the stored data and
            // not what the compressor read earlier.
            crc = ::crc32(crc, m_input.get(), static_cast<uInt>(got));
            m_output.write(m_input.get(), got);
            read += got;
        }
        item.method = 0;
        item.crc = static_cast<std::uint32_t>(crc);
        item.compressedSize = item.size;
    }

    Output& m_output;
    z_stream m_stream{};
    std::unique_ptr<unsigned char[]> m_input = std::make_unique<unsigned char[]>(chunkSize);
    std::unique_ptr<unsigned char[]> m_deflated = std::make_unique<unsigned char[]>(chunkSize);
};

} // namespace

void writeReleaseArchive(const std::filesystem::path& folder, const std::filesystem::path& out) {
    std::filesystem::path bundle = std::filesystem::absolute(folder).lexically_normal();
    // A trailing slash leaves no last name after normalizing: "/work/App/" becomes "/work/App",
    // which gives the root "App".
    if (!bundle.has_filename()) {
        bundle = bundle.parent_path();
    }
    const std::string root = bundle.filename().string();
    struct stat status {};
    // lstat does not follow a link, so a link to a folder is refused below.
    if (::lstat(bundle.c_str(), &status) != 0) {
        throwSystemError(FileOperation::readStatus, bundle);
    }
    if (!S_ISDIR(status.st_mode)) {
        refuse("Not a folder: " + bundle.string());
    }
    // Saved now because the next lstat reuses status.
    const mode_t bundleMode = status.st_mode;
    // Only ENOENT counts as free; a path that cannot be examined is refused as well.
    if (::lstat(out.c_str(), &status) == 0 || errno != ENOENT) {
        refuse("Will not overwrite " + out.string());
    }

    std::vector<Item> items;
    Item top;
    top.name = root + "/";
    top.path = bundle;
    top.mode = bundleMode;
    top.folder = true;
    items.push_back(top);
    // The temporary descriptor lives until the end of this statement, so the folder stays open
    // throughout the walk.
    collect(openFolder(bundle).get(), bundle, top.name, items);
    // A folder's name is a prefix of the names inside it, so it still precedes its contents, and
    // the root comes first.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.name < b.name; });
    checkFits(items, root);

    // Created before the removal guard, so that a refusal to overwrite an existing file does not
    // delete that file.
    Output output(out);
    // The archive stays only once the launcher's validation has accepted it.
    ScopeExit removeArchive([&] { ::unlink(out.c_str()); });
    {
        Packager packager(output);
        for (Item& item : items) {
            packager.add(item);
        }
        packager.finish(items);
    }
    // Validation reads the file by path, so the directory and end record must have left the buffer
    // by now.
    output.close();
    // What was written must be what the launcher accepts; its message says why not.
    const std::uint64_t entries = Archive::validate(out, root).size();
    if (entries != items.size()) {
        refuse("The written archive does not list every entry.");
    }
    removeArchive.dismiss();
}

} // namespace tesmo
