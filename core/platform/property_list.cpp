#include "platform/property_list.h"

#include "platform/read_file.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tesmo {

namespace {

constexpr std::string_view binaryMagic = "bplist00";

// The XML form begins with markup, possibly after a byte order mark and blanks.
bool looksLikeXML(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

struct BufferFree {
    void (*release)(char*);
    void operator()(char* buffer) const { release(buffer); }
};

} // namespace

void PropertyList::Free::operator()(void* node) const {
    plist_free(static_cast<plist_t>(node));
}

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
    if (bytes.size() > maximumSize) {
        return std::nullopt;
    }
    const auto length = static_cast<std::uint32_t>(bytes.size());
    plist_t root = nullptr;
    if (bytes.starts_with(binaryMagic)) {
        plist_from_bin(bytes.data(), length, &root);
    } else if (looksLikeXML(bytes)) {
        plist_from_xml(bytes.data(), length, &root);
    }
    if (root == nullptr) {
        return std::nullopt;
    }
    PropertyList list(root);
    if (plist_get_node_type(root) != PLIST_DICT) {
        return std::nullopt;
    }
    return list;
}

std::optional<PropertyList> PropertyList::read(const std::filesystem::path& file) {
    // Non-blocking, so that a FIFO in the file's place cannot stall the caller.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    try {
        bytes = readRegularFile(fd.get(), maximumSize, file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return bytes ? parse(*bytes) : std::nullopt;
}

std::optional<std::string> PropertyList::text(std::string_view key) const {
    const std::string name(key);
    plist_t node = plist_dict_get_item(static_cast<plist_t>(m_root.get()), name.c_str());
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) {
        return std::nullopt;
    }
    std::uint64_t length = 0;
    const char* value = plist_get_string_ptr(node, &length);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value, static_cast<std::size_t>(length));
}

std::string writePropertyList(const PropertyDictionary& dictionary, PropertyListFormat format) {
    std::unique_ptr<void, void (*)(plist_t)> root(plist_new_dict(), plist_free);
    for (const auto& [key, value] : dictionary) {
        plist_t node = nullptr;
        if (const auto* text = std::get_if<std::string>(&value)) {
            node = plist_new_string(text->c_str());
        } else if (const auto* number = std::get_if<std::uint64_t>(&value)) {
            node = plist_new_uint(*number);
        } else {
            node = plist_new_bool(std::get<bool>(value) ? 1 : 0);
        }
        plist_dict_set_item(root.get(), key.c_str(), node);
    }
    char* buffer = nullptr;
    std::uint32_t length = 0;
    if (format == PropertyListFormat::binary) {
        plist_to_bin(root.get(), &buffer, &length);
    } else {
        plist_to_xml(root.get(), &buffer, &length);
    }
    std::unique_ptr<char, BufferFree> owned(
        buffer,
        BufferFree{format == PropertyListFormat::binary ? plist_to_bin_free : plist_to_xml_free});
    if (buffer == nullptr) {
        throw std::bad_alloc();
    }
    return std::string(buffer, length);
}

} // namespace tesmo
