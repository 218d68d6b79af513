/*
 * Writes property lists byte by byte, so that tests can nest arrays to a chosen depth.
 * deepPropertyList emits XML directly; for the binary form it builds a list of encoded objects
 * that refer to each other by index, and binaryPropertyList adds the header, offset table and
 * trailer.
 */
#include "deep_property_list.h"

namespace tesmo::test {

namespace {

// Keeps the low width bytes, highest first: 0x0102 in four bytes becomes 00 00 01 02. Width must
// not exceed 8, or the shift would be undefined.
void putBigEndian(std::string& out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = width; i-- > 0;) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

std::string binaryMarker(unsigned type, std::uint64_t count) {
    std::string out;
    // The low four bits hold counts up to 14; 15 announces a separate integer, here marked 0x13
    // for eight bytes. Two dictionary entries give D2, while an 18-character text gives 5F 13 and
    // then the count.
    if (count < 15) {
        out += static_cast<char>(type << 4 | count);
    } else {
        out += static_cast<char>(type << 4 | 0x0F);
        out += '\x13';
        putBigEndian(out, count, 8);
    }
    return out;
}

std::string binaryReference(std::uint64_t object) {
    std::string out;
    putBigEndian(out, object, 4);
    return out;
}

std::string binaryText(std::string_view ascii) {
    return binaryMarker(0x5, ascii.size()) + std::string(ascii);
}

std::string binaryPropertyList(const std::vector<std::string>& objects, std::uint64_t top) {
    std::string out = "bplist00";
    std::vector<std::uint64_t> offsets;
    offsets.reserve(objects.size());
    for (const std::string& object : objects) {
        // Taken before appending, so it is where the object starts; the first is 8, just past the
        // header.
        offsets.push_back(out.size());
        out += object;
    }
    const std::uint64_t table = out.size();
    for (const std::uint64_t offset : offsets) {
        putBigEndian(out, offset, 8);
    }
    // The trailer is 32 bytes, 6 + 1 + 1 + 3 * 8, and readers locate it from the end of the data.
    out += std::string(6, '\0');
    out += '\x08'; // offset size
    out += '\x04'; // reference size
    putBigEndian(out, objects.size(), 8);
    putBigEndian(out, top, 8);
    putBigEndian(out, table, 8);
    return out;
}

std::string deepPropertyList(PropertyListFormat format, std::size_t arrays,
                             std::string_view identifier) {
    if (format == PropertyListFormat::xml) {
        std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">"
                          "<dict><key>CFBundleIdentifier</key><string>";
        out += identifier;
        out += "</string><key>Deep</key>";
        out.reserve(out.size() + arrays * 15 + 32);
        for (std::size_t i = 0; i < arrays; ++i) {
            out += "<array>";
        }
        for (std::size_t i = 0; i < arrays; ++i) {
            out += "</array>";
        }
        out += "</dict></plist>\n";
        return out;
    }
    // 0: the dictionary, 1 and 2: its keys, 3: the identifier, 4 on: the arrays, each
    // holding the next.
    std::vector<std::string> objects;
    objects.reserve(4 + arrays);
    // All key references precede the values: key 1 pairs with value 3, key 2 with 4. Reference 4
    // needs at least one array.
    objects.push_back(binaryMarker(0xD, 2) + binaryReference(1) + binaryReference(2) +
                      binaryReference(3) + binaryReference(4));
    objects.push_back(binaryText("CFBundleIdentifier"));
    objects.push_back(binaryText("Deep"));
    objects.push_back(binaryText(identifier));
    for (std::size_t i = 0; i < arrays; ++i) {
        // Array i is object 4 + i, so it points to 5 + i. With three arrays, 4 holds 5, 5 holds 6,
        // and 6 is empty.
        objects.push_back(i + 1 < arrays ? binaryMarker(0xA, 1) + binaryReference(5 + i)
                                         : binaryMarker(0xA, 0));
    }
    return binaryPropertyList(objects);
}

} // namespace tesmo::test
