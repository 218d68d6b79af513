#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::test {

// One entry of an archive written byte by byte. By default every header agrees with the
// content; each override makes one field say something else, for archives that are
// inconsistent on purpose.
struct ZipEntry {
    std::string name;
    std::string content;      // the uncompressed bytes
    std::uint16_t method = 0; // 0 stores the content, 8 deflates it
    std::uint16_t flags = 0;
    std::uint32_t mode = 0100644; // the Unix mode, kept in the high half of the attributes

    std::optional<std::string> data; // the bytes written as the entry's data
    std::optional<std::uint32_t> crc32;
    std::optional<std::uint32_t> compressedSize;
    std::optional<std::uint32_t> uncompressedSize;
    std::optional<std::uint32_t> localHeaderOffset;
    std::uint16_t diskStart = 0;
    std::string centralExtra;
    std::string comment;
    std::optional<std::uint32_t> localSignature;
    std::optional<std::uint16_t> localFlags;
    std::optional<std::uint16_t> localMethod;
    std::optional<std::uint16_t> localNameLength;
    std::optional<std::string> localName;
    std::string localExtra;

    static ZipEntry file(std::string name, std::string content, std::uint16_t method = 8,
                         std::uint32_t mode = 0100644);
    static ZipEntry folder(std::string name, std::uint32_t mode = 040755);
};

// The end record, with the values that the entries imply unless overridden.
struct ZipEnd {
    std::uint16_t disk = 0;
    std::uint16_t directoryDisk = 0;
    std::optional<std::uint16_t> recordsOnDisk;
    std::optional<std::uint16_t> total;
    std::optional<std::uint32_t> directorySize;
    std::optional<std::uint32_t> directoryOffset;
    std::string comment;
    std::optional<std::uint16_t> commentLength;
    std::string directoryPadding; // bytes after the central records, inside the directory
};

std::string buildZip(const std::vector<ZipEntry>& entries, const ZipEnd& end = {});
std::string deflateRaw(std::string_view bytes);
std::uint32_t crc32Of(std::string_view bytes);

// Little-endian fields, for tests that write records themselves.
void put16(std::string& out, std::uint32_t value);
void put32(std::string& out, std::uint32_t value);

} // namespace tesmo::test
