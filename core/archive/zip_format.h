#pragma once

#include <cstdint>

// The records of the classic ZIP format that release archives use, as the reader and the
// writer of the archive layer (and the tests' own ZIP builder) lay them out. All fields are
// little-endian; the offsets below count from a record's signature.
namespace tesmo::zip {

constexpr std::uint32_t localSignature = 0x04034b50;
constexpr std::uint32_t centralSignature = 0x02014b50;
constexpr std::uint32_t endSignature = 0x06054b50;
// The optional first field of a data descriptor.
constexpr std::uint32_t descriptorSignature = 0x08074b50;

constexpr std::uint64_t localHeaderSize = 30;
constexpr std::uint64_t centralHeaderSize = 46;
constexpr std::uint64_t endRecordSize = 22;
// A data descriptor without and with its signature: CRC-32, compressed and uncompressed size.
constexpr std::uint64_t descriptorSize = 12;
constexpr std::uint64_t signedDescriptorSize = 16;

// The fields of a local header, which precedes each entry's data.
namespace local {
constexpr std::uint64_t signature = 0;
constexpr std::uint64_t versionNeeded = 4;
constexpr std::uint64_t flags = 6;
constexpr std::uint64_t method = 8;
constexpr std::uint64_t time = 10;
constexpr std::uint64_t date = 12;
constexpr std::uint64_t crc32 = 14;
constexpr std::uint64_t compressedSize = 18;
constexpr std::uint64_t uncompressedSize = 22;
constexpr std::uint64_t nameLength = 26;
constexpr std::uint64_t extraLength = 28;
} // namespace local

// The fields of a central directory record; its name, extra field and comment follow.
namespace central {
constexpr std::uint64_t signature = 0;
constexpr std::uint64_t versionMadeBy = 4;
constexpr std::uint64_t versionNeeded = 6;
constexpr std::uint64_t flags = 8;
constexpr std::uint64_t method = 10;
constexpr std::uint64_t time = 12;
constexpr std::uint64_t date = 14;
constexpr std::uint64_t crc32 = 16;
constexpr std::uint64_t compressedSize = 20;
constexpr std::uint64_t uncompressedSize = 24;
constexpr std::uint64_t nameLength = 28;
constexpr std::uint64_t extraLength = 30;
constexpr std::uint64_t commentLength = 32;
constexpr std::uint64_t diskStart = 34;
constexpr std::uint64_t internalAttributes = 36;
constexpr std::uint64_t externalAttributes = 38; // the Unix mode in the high 16 bits
constexpr std::uint64_t localHeaderOffset = 42;
} // namespace central

// The fields of the end record, the last record of the file but for its comment.
namespace endRecord {
constexpr std::uint64_t signature = 0;
constexpr std::uint64_t disk = 4;
constexpr std::uint64_t directoryDisk = 6;
constexpr std::uint64_t recordsOnDisk = 8;
constexpr std::uint64_t total = 10;
constexpr std::uint64_t directorySize = 12;
constexpr std::uint64_t directoryOffset = 16;
constexpr std::uint64_t commentLength = 20;
} // namespace endRecord

// General-purpose flags.
constexpr std::uint16_t encryptedFlag = 0x0001;
constexpr std::uint16_t dataDescriptorFlag = 0x0008;
constexpr std::uint16_t utf8Flag = 0x0800;

// Compression methods.
constexpr std::uint16_t stored = 0;
constexpr std::uint16_t deflated = 8;

// Extra fields: a 16-bit identifier and a 16-bit size before each field's data. The Unicode
// fields hold a version (1), the CRC-32 of the header's own name or comment, and UTF-8 text
// that some readers use in its place.
constexpr std::uint64_t extraHeaderSize = 4;
constexpr std::uint16_t unicodePathExtra = 0x7075;
constexpr std::uint16_t unicodeCommentExtra = 0x6375;
constexpr std::uint64_t unicodeExtraTextOffset = 5;

// The type bits of the Unix mode that the external attributes carry.
constexpr std::uint32_t modeTypeMask = 0xF000;
constexpr std::uint32_t regularFileType = 0x8000;
constexpr std::uint32_t folderType = 0x4000;

// The version of the format that stored and deflated entries need (2.0), and the same
// made by a Unix system, whose modes the external attributes then carry.
constexpr std::uint16_t versionNeeded = 20;
constexpr std::uint16_t madeByUnix = 0x0300 | versionNeeded;
// The earliest MS-DOS date, 1980-01-01, for entries whose time says nothing.
constexpr std::uint16_t earliestDate = 0x21;

// Sizes and offsets are 32 bits; the all-ones value means "see the 64-bit extension", which
// release archives do not use.
constexpr std::uint64_t largestClassicValue = 0xFFFFFFFEu;

} // namespace tesmo::zip
