/*
 * Writes ZIP archives field by field, so that tests can produce valid ones as well as ones whose
 * headers contradict each other. buildZip makes one pass over the entries, appending local headers
 * and data to one string and central records to another, then joins them and adds the end record.
 * Each optional override replaces the value that would otherwise be derived from the content.
 * Nothing is validated, so an inconsistent request is written as asked.
 */
#include "zip_builder.h"

#include "archive/zip_format.h"

#include <stdexcept>
#include <zlib.h>

namespace tesmo::test {

// Keeps only the low 16 bits of value, low byte first.
void put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// The low half goes first: 0x04034B50 is written as the bytes 50 4B 03 04.
void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

ZipEntry ZipEntry::file(std::string name, std::string content, std::uint16_t method,
                        std::uint32_t mode) {
    ZipEntry entry;
    entry.name = std::move(name);
    entry.content = std::move(content);
    entry.method = method;
    entry.mode = mode;
    return entry;
}

// The name is used as given, so the caller supplies the trailing slash that marks a folder in a
// ZIP. Content stays empty and the method stays 0.
ZipEntry ZipEntry::folder(std::string name, std::uint32_t mode) {
    ZipEntry entry;
    entry.name = std::move(name);
    entry.mode = mode;
    return entry;
}

std::string deflateRaw(std::string_view bytes) {
    z_stream stream{};
    // Negative window bits select raw deflate, without the zlib header and checksum, which is the
    // form ZIP entries hold.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound gives a size that is enough to finish in a single deflate call.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    // The string is cut to the bytes produced, and the stream is released before the status is
    // checked, so that a throw does not leak it.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    return out;
}

std::uint32_t crc32Of(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32(crc32(0, Z_NULL, 0),
                                            reinterpret_cast<const Bytef*>(bytes.data()),
                                            static_cast<uInt>(bytes.size())));
}

std::string buildZip(const std::vector<ZipEntry>& entries, const ZipEnd& end) {
    std::string out;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        // Explicit data wins; otherwise only method 8 compresses, and any other method number is
        // written with the content as it is.
        const std::string data = entry.data          ? *entry.data
                                 : entry.method == 8 ? deflateRaw(entry.content)
                                                     : entry.content;
        // The checksum covers the uncompressed content. An override of it or of either size
        // reaches both the local and the central header, so those two still agree; the local
        // overrides below make them differ.
        const std::uint32_t crc = entry.crc32.value_or(crc32Of(entry.content));
        const std::uint32_t compressed =
            entry.compressedSize.value_or(static_cast<std::uint32_t>(data.size()));
        const std::uint32_t uncompressed =
            entry.uncompressedSize.value_or(static_cast<std::uint32_t>(entry.content.size()));
        // Taken before the header is appended, so it is where this entry's local header starts.
        const auto offset = static_cast<std::uint32_t>(out.size());
        const std::string localName = entry.localName.value_or(entry.name);

        put32(out, entry.localSignature.value_or(zip::localSignature));
        put16(out, zip::versionNeeded);
        put16(out, entry.localFlags.value_or(entry.flags));
        put16(out, entry.localMethod.value_or(entry.method));
        put16(out, 0); // time
        put16(out, zip::earliestDate);
        put32(out, crc);
        put32(out, compressed);
        put32(out, uncompressed);
        // Overriding the length leaves the name's bytes alone, so a reader would look for the
        // extra field or data in the wrong place.
        put16(out, entry.localNameLength.value_or(static_cast<std::uint16_t>(localName.size())));
        put16(out, static_cast<std::uint32_t>(entry.localExtra.size()));
        out += localName;
        out += entry.localExtra;
        out += data;

        put32(directory, zip::centralSignature);
        put16(directory, zip::madeByUnix);
        put16(directory, zip::versionNeeded);
        put16(directory, entry.flags);
        put16(directory, entry.method);
        put16(directory, 0);
        put16(directory, zip::earliestDate);
        put32(directory, crc);
        put32(directory, compressed);
        put32(directory, uncompressed);
        put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        put16(directory, static_cast<std::uint32_t>(entry.centralExtra.size()));
        put16(directory, static_cast<std::uint32_t>(entry.comment.size()));
        put16(directory, entry.diskStart);
        put16(directory, 0); // internal attributes
        // The Unix mode fills the upper 16 bits: 0100644 is 0x81A4 and gives 0x81A40000.
        put32(directory, entry.mode << 16);
        put32(directory, entry.localHeaderOffset.value_or(offset));
        directory += entry.name;
        directory += entry.centralExtra;
        directory += entry.comment;
    }
    // Added before the size is taken, so the padding counts as part of the directory although no
    // record describes it.
    directory += end.directoryPadding;
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    out += directory;
    const auto count = static_cast<std::uint16_t>(entries.size());
    put32(out, zip::endSignature);
    put16(out, end.disk);
    put16(out, end.directoryDisk);
    // Falls back to the overridden total before the real count: total = 4 with three entries
    // writes 4 in both fields.
    put16(out, end.recordsOnDisk.value_or(end.total.value_or(count)));
    put16(out, end.total.value_or(count));
    put32(out, end.directorySize.value_or(static_cast<std::uint32_t>(directory.size())));
    put32(out, end.directoryOffset.value_or(directoryOffset));
    put16(out, end.commentLength.value_or(static_cast<std::uint16_t>(end.comment.size())));
    out += end.comment;
    return out;
}

} // namespace tesmo::test
