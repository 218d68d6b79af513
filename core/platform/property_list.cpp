#include "platform/property_list.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// The parser recurses once for each level of arrays and dictionaries, both while it reads
// and while it frees what it read, so a list nested a hundred thousand deep overflows the
// stack. The nesting is therefore measured first, without recursion.

bool isXMLSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads the XML form's markup the way the parser does, as far as nesting goes: processing
// instructions, comments and the document type are skipped, the content of a value element
// (with its comments and CDATA sections) is skipped up to its end tag, and every array and
// dictionary that is not empty opens one level until its end tag. Whatever the parser would
// refuse is refused here too, so that no markup can hide a level from this count.
class XMLNesting {
public:
    explicit XMLNesting(std::string_view text) : m_text(text) {}

    bool within(std::size_t limit) {
        std::size_t depth = 0;
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_at = 3;
        }
        for (;;) {
            while (m_at < m_text.size() && isXMLSpace(m_text[m_at])) {
                ++m_at;
            }
            if (m_at == m_text.size()) {
                return true;
            }
            if (m_text[m_at] != '<' || ++m_at == m_text.size()) {
                return false;
            }
            if (m_text[m_at] == '?') {
                if (!skipPast("?>", Quotes::skip)) {
                    return false;
                }
                continue;
            }
            if (m_text[m_at] == '!') {
                if (!skipDeclaration()) {
                    return false;
                }
                continue;
            }
            const std::size_t start = m_at;
            while (m_at < m_text.size() && !isXMLSpace(m_text[m_at]) && m_text[m_at] != '<' &&
                   m_text[m_at] != '>') {
                ++m_at;
            }
            std::string_view name = m_text.substr(start, m_at - start);
            if (!skipTo(">")) {
                return false;
            }
            const bool empty = m_text[m_at - 1] == '/';
            if (empty && name.ends_with('/')) {
                name.remove_suffix(1);
            }
            ++m_at;
            if (name == "array" || name == "dict") {
                if (!empty && ++depth > limit) {
                    return false;
                }
            } else if (name == "/array" || name == "/dict") {
                if (depth == 0) {
                    return false;
                }
                --depth;
            } else if (name == "key" || name == "string" || name == "integer" || name == "real" ||
                       name == "true" || name == "false" || name == "data" || name == "date") {
                if (!empty && !skipValueContent()) {
                    return false;
                }
            } else if (name != "plist" && name != "/plist") {
                return false;
            }
        }
    }

private:
    enum class Quotes { skip, keep };

    // Moves past the next end, stepping over double-quoted text when asked.
    bool skipPast(std::string_view end, Quotes quotes = Quotes::keep) {
        if (!skipTo(end, quotes)) {
            return false;
        }
        m_at += end.size();
        return true;
    }

    // Moves to the next end (or, for ">", to the next "<" or ">").
    bool skipTo(std::string_view end, Quotes quotes = Quotes::skip) {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (quotes == Quotes::skip && c == '"') {
                const std::size_t close = m_text.find('"', m_at + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                m_at = close + 1;
                continue;
            }
            if (end == ">" && (c == '<' || c == '>')) {
                return c == '>';
            }
            if (m_text.substr(m_at).starts_with(end)) {
                return true;
            }
            ++m_at;
        }
        return false;
    }

    bool skipDeclaration() {
        const std::string_view rest = m_text.substr(m_at);
        if (rest.starts_with("!--")) {
            m_at += 3;
            return skipPast("-->");
        }
        if (!rest.starts_with("!DOCTYPE")) {
            return false;
        }
        m_at += 8;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '"') {
                const std::size_t close = m_text.find('"', m_at + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                m_at = close + 1;
            } else if (c == '[') {
                return skipPast("]>", Quotes::skip);
            } else if (c == '>') {
                ++m_at;
                return true;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    // The text of a value element up to and including its end tag.
    bool skipValueContent() {
        for (;;) {
            const std::size_t open = m_text.find('<', m_at);
            if (open == std::string_view::npos) {
                return false;
            }
            m_at = open;
            const std::string_view rest = m_text.substr(m_at);
            if (rest.starts_with("<!--")) {
                m_at += 4;
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (rest.starts_with("<![CDATA[")) {
                m_at += 9;
                if (!skipPast("]]>")) {
                    return false;
                }
            } else if (rest.starts_with("</")) {
                m_at += 2;
                return skipPast(">", Quotes::keep);
            } else {
                return false;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

std::uint64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The trailer at the end of the binary form: the sizes of its offsets and references, how
// many objects there are, which is on top, and where the offset table starts.
struct BinaryTrailer {
    static constexpr std::size_t size = 32;
    static constexpr std::size_t offsetSizeAt = 6;
    static constexpr std::size_t referenceSizeAt = 7;
    static constexpr std::size_t objectsAt = 8;
    static constexpr std::size_t topAt = 16;
    static constexpr std::size_t tableAt = 24;

    std::size_t offsetSize = 0;
    std::size_t referenceSize = 0;
    std::uint64_t objects = 0;
    std::uint64_t top = 0;
    std::size_t table = 0;
};

std::optional<BinaryTrailer> readTrailer(std::string_view bytes) {
    if (bytes.size() < binaryMagic.size() + BinaryTrailer::size) {
        return std::nullopt;
    }
    const std::size_t at = bytes.size() - BinaryTrailer::size;
    BinaryTrailer trailer;
    trailer.offsetSize = static_cast<unsigned char>(bytes[at + BinaryTrailer::offsetSizeAt]);
    trailer.referenceSize = static_cast<unsigned char>(bytes[at + BinaryTrailer::referenceSizeAt]);
    trailer.objects = bigEndian(bytes, at + BinaryTrailer::objectsAt, 8);
    trailer.top = bigEndian(bytes, at + BinaryTrailer::topAt, 8);
    const std::uint64_t table = bigEndian(bytes, at + BinaryTrailer::tableAt, 8);
    if (trailer.offsetSize < 1 || trailer.offsetSize > 8 || trailer.referenceSize < 1 ||
        trailer.referenceSize > 8 || trailer.objects == 0 || trailer.top >= trailer.objects ||
        table < binaryMagic.size() || table > at ||
        trailer.objects > (at - table) / trailer.offsetSize) {
        return std::nullopt;
    }
    trailer.table = static_cast<std::size_t>(table);
    return trailer;
}

// Where an object's references start, how many there are; none for a leaf.
struct Container {
    bool leaf = true;
    std::size_t references = 0;
    std::uint64_t count = 0;
};

// The container that object is (an array, set or dictionary), a leaf, or nothing when it
// is malformed.
std::optional<Container> containerAt(std::string_view bytes, const BinaryTrailer& trailer,
                                     std::uint64_t object) {
    const std::size_t table = trailer.table;
    const std::uint64_t offset =
        bigEndian(bytes, table + object * trailer.offsetSize, trailer.offsetSize);
    if (offset < binaryMagic.size() || offset >= table) {
        return std::nullopt;
    }
    const auto marker = static_cast<unsigned char>(bytes[offset]);
    const unsigned type = marker >> 4;
    Container found;
    if (type != 0xA && type != 0xB && type != 0xC && type != 0xD) {
        return found;
    }
    found.leaf = false;
    std::size_t at = offset + 1;
    found.count = marker & 0x0F;
    if (found.count == 0x0F) {
        if (at >= table) {
            return std::nullopt;
        }
        const auto sizeMarker = static_cast<unsigned char>(bytes[at]);
        if ((sizeMarker & 0xF0) != 0x10 || (sizeMarker & 0x0F) > 3) {
            return std::nullopt;
        }
        const std::size_t width = std::size_t{1} << (sizeMarker & 0x0F);
        if (width > table - at - 1) {
            return std::nullopt;
        }
        found.count = bigEndian(bytes, at + 1, width);
        at += 1 + width;
    }
    if (type == 0xD) {
        if (found.count > (table - at) / trailer.referenceSize / 2) {
            return std::nullopt;
        }
        found.count *= 2;
    } else if (found.count > (table - at) / trailer.referenceSize) {
        return std::nullopt;
    }
    found.references = at;
    return found;
}

// The walk of binaryNestingWithin, depth first with a stack of its own.
class NestingWalk {
public:
    NestingWalk(std::string_view bytes, const BinaryTrailer& trailer, std::size_t limit)
        : m_bytes(bytes), m_trailer(trailer), m_limit(limit), m_nodeLimit(bytes.size()) {}

    bool run() {
        const std::optional<Container> first = containerAt(m_bytes, m_trailer, m_trailer.top);
        if (!first) {
            return false;
        }
        if (first->leaf) {
            return true;
        }
        enter(m_trailer.top, *first);
        while (!m_path.empty()) {
            Frame& frame = m_path.back();
            const bool fine = frame.next == frame.container.count ? leave() : step(frame);
            if (!fine) {
                return false;
            }
        }
        return true;
    }

private:
    // A container being read: the next of its references, and what was read below it.
    struct Frame {
        std::uint64_t object;
        Container container;
        std::uint64_t next = 0;
        std::size_t deepest = 0;
        std::uint64_t nodes = 1;
    };
    // A container read to its end: its height in levels and the nodes reading it makes.
    struct Read {
        std::size_t height;
        std::uint64_t nodes;
    };

    void enter(std::uint64_t object, const Container& container) {
        m_path.push_back(Frame{object, container});
        m_open.insert(object);
    }

    // The container on top is read to its end: its parent counts it.
    bool leave() {
        const Frame& frame = m_path.back();
        const Read done{frame.deepest + 1, frame.nodes};
        m_read.emplace(frame.object, done);
        m_open.erase(frame.object);
        m_path.pop_back();
        return m_path.empty() || count(m_path.back(), done.height, done.nodes);
    }

    // Follows the next reference of frame.
    bool step(Frame& frame) {
        const std::size_t referenceSize = m_trailer.referenceSize;
        const std::uint64_t child = bigEndian(
            m_bytes, frame.container.references + frame.next * referenceSize, referenceSize);
        ++frame.next;
        if (child >= m_trailer.objects || m_open.contains(child)) {
            return false; // out of the table, or a cycle
        }
        if (const auto found = m_read.find(child); found != m_read.end()) {
            // Read again under this reference, with everything below it.
            return m_path.size() + found->second.height <= m_limit &&
                   count(frame, found->second.height, found->second.nodes);
        }
        const std::optional<Container> inner = containerAt(m_bytes, m_trailer, child);
        if (!inner) {
            return false;
        }
        if (inner->leaf) {
            return count(frame, 0, 1);
        }
        if (m_path.size() + 1 > m_limit) {
            return false;
        }
        enter(child, *inner);
        return true;
    }

    // Adds a finished child to the frame that refers to it.
    bool count(Frame& frame, std::size_t height, std::uint64_t nodes) const {
        frame.deepest = std::max(frame.deepest, height);
        frame.nodes += nodes;
        return frame.nodes <= m_nodeLimit;
    }

    std::string_view m_bytes;
    const BinaryTrailer& m_trailer;
    std::size_t m_limit;
    std::uint64_t m_nodeLimit;
    std::unordered_map<std::uint64_t, Read> m_read;
    std::unordered_set<std::uint64_t> m_open;
    std::vector<Frame> m_path;
};

// Walks the binary form's object graph from its top object without recursion, and answers
// whether it nests at most limit arrays, sets and dictionaries deep and holds no cycle. The
// parser reads an object once for every reference to it, so the nodes it would make are
// counted too, references included: shared objects must not let a small file expand into
// more nodes than it has bytes. Anything malformed on the way is refused.
bool binaryNestingWithin(std::string_view bytes, std::size_t limit) {
    const std::optional<BinaryTrailer> trailer = readTrailer(bytes);
    return trailer && NestingWalk(bytes, *trailer, limit).run();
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
        if (binaryNestingWithin(bytes, maximumDepth)) {
            plist_from_bin(bytes.data(), length, &root);
        }
    } else if (looksLikeXML(bytes)) {
        if (XMLNesting(bytes).within(maximumDepth)) {
            plist_from_xml(bytes.data(), length, &root);
        }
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
    std::optional<std::string> bytes;
    try {
        // A FIFO in the file's place cannot stall the caller: it is refused unread.
        const FileDescriptor fd = openFile(file, LastLink::follow);
        bytes = readFileWithin(fd.get(), maximumSize, file);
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
