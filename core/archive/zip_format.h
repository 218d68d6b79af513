#pragma once

#include <cstdint>

// The records of the classic ZIP format that release archives use, as the reader and the
// writer of the archive layer (and the tests' own ZIP builder) lay them out.
namespace tesmo::zip {

constexpr std::uint32_t localSignature = 0x04034b50;
constexpr std::uint32_t centralSignature = 0x02014b50;
constexpr std::uint32_t endSignature = 0x06054b50;

constexpr std::uint64_t localHeaderSize = 30;
constexpr std::uint64_t centralHeaderSize = 46;
constexpr std::uint64_t endRecordSize = 22;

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
