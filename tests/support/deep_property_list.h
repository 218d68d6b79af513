#pragma once

#include "platform/property_list.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::test {

// Pieces of the binary property-list form, for lists written object by object: the marker of
// an object of type (the high four bits) holding count items or bytes, and a reference as
// written by binaryPropertyList (four bytes).
std::string binaryMarker(unsigned type, std::uint64_t count);
std::string binaryReference(std::uint64_t object);
std::string binaryText(std::string_view ascii);
// A binary property list of these objects (already written, with four-byte references),
// starting from object top.
std::string binaryPropertyList(const std::vector<std::string>& objects, std::uint64_t top = 0);

// An Info.plist whose dictionary holds "CFBundleIdentifier" = identifier and, under "Deep",
// arrays nested arrays deep (at least one), as a program other than the maker's could have
// left it in a bundle.
std::string deepPropertyList(PropertyListFormat format, std::size_t arrays,
                             std::string_view identifier);

} // namespace tesmo::test
