#include "platform/property_list.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <memory>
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
constexpr std::uint64_t maximumBinaryNodes = std::uint64_t{1} << 17;

// The XML form begins with markup, possibly after a byte order mark and blanks.
bool looksLikeXML(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

bool isXMLSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Appends a Unicode scalar value as UTF-8.
void appendUTF8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Reads the XML form in one pass, without recursion, and keeps the text values of the top
// dictionary. Every step moves forward through the text and does a bounded amount of work per
// byte (a key is hashed once to find a duplicate), so the cost is linear in the length
// whatever the shape: entity references, keys, items, nesting and long texts alike. Markup
// that a property list does not use (attributes on values, entities other than the XML ones,
// elements other than the property-list ones, a second value) makes the list unreadable.
class XMLReader {
public:
    explicit XMLReader(std::string_view text) : m_text(text) {}

    // The texts of the top dictionary, or nothing when the list is unreadable, nests deeper
    // than depthLimit or its top level is not a dictionary.
    std::optional<std::unordered_map<std::string, std::string>> read(std::size_t depthLimit) {
        if (m_text.starts_with("\xEF\xBB\xBF")) {
            m_at = 3;
        }
        if (!skipMisc(Prolog::allowed) || !startsWith("<plist") ||
            !isTagEnd(m_text.size() > m_at + 6 ? m_text[m_at + 6] : '\0')) {
            return std::nullopt;
        }
        m_at += 6;
        // The attributes of the plist element (its version) are skipped, quotes respected.
        while (m_at < m_text.size() && m_text[m_at] != '>') {
            if (m_text[m_at] == '"' || m_text[m_at] == '\'') {
                const std::size_t close = m_text.find(m_text[m_at], m_at + 1);
                if (close == std::string_view::npos) {
                    return std::nullopt;
                }
                m_at = close;
            } else if (m_text[m_at] == '<') {
                return std::nullopt;
            }
            ++m_at;
        }
        if (m_at == m_text.size() || m_text[m_at - 1] == '/') {
            return std::nullopt;
        }
        ++m_at;
        if (!readValue(depthLimit) || !skipMisc(Prolog::refused) || !startsWith("</plist") ||
            !closeTag(7) || !skipMisc(Prolog::refused) || m_at != m_text.size()) {
            return std::nullopt;
        }
        if (!m_topIsDictionary) {
            return std::nullopt;
        }
        return std::move(m_texts);
    }

private:
    enum class Prolog { allowed, refused };
    enum class Kind { dictionary, array };
    struct Open {
        Kind kind;
        // In a dictionary: the key read and not yet given its value, and every key so far.
        std::optional<std::string> key;
        std::unordered_set<std::string> keys;
    };

    bool startsWith(std::string_view prefix) const {
        return m_text.substr(m_at).starts_with(prefix);
    }

    static bool isTagEnd(char c) { return isXMLSpace(c) || c == '>' || c == '/'; }

    // Moves past the next occurrence of end.
    bool skipPast(std::string_view end) {
        const std::size_t found = m_text.find(end, m_at);
        if (found == std::string_view::npos) {
            return false;
        }
        m_at = found + end.size();
        return true;
    }

    void skipSpace() {
        while (m_at < m_text.size() && isXMLSpace(m_text[m_at])) {
            ++m_at;
        }
    }

    // Blanks, comments and processing instructions, and before the plist element the
    // document type (whose internal subset, if any, is skipped: it defines nothing here).
    bool skipMisc(Prolog prolog) {
        for (;;) {
            skipSpace();
            if (startsWith("<!--")) {
                m_at += 4;
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (startsWith("<?")) {
                m_at += 2;
                if (!skipPast("?>")) {
                    return false;
                }
            } else if (prolog == Prolog::allowed && startsWith("<!DOCTYPE")) {
                m_at += 9;
                if (!skipDocumentType()) {
                    return false;
                }
            } else {
                return true;
            }
        }
    }

    bool skipDocumentType() {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '"' || c == '\'') {
                const std::size_t close = m_text.find(c, m_at + 1);
                if (close == std::string_view::npos) {
                    return false;
                }
                m_at = close + 1;
            } else if (c == '[') {
                return skipPast("]") && (skipSpace(), m_at < m_text.size()) &&
                       m_text[m_at++] == '>';
            } else if (c == '>') {
                ++m_at;
                return true;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    // After "<name" or "</name": optional blanks, then ">" (or "/>" when empty is allowed).
    // Answers whether the element was empty through empty.
    bool closeTag(std::size_t nameLength, bool* empty = nullptr) {
        m_at += nameLength;
        skipSpace();
        if (empty != nullptr && startsWith("/>")) {
            *empty = true;
            m_at += 2;
            return true;
        }
        if (m_at < m_text.size() && m_text[m_at] == '>') {
            ++m_at;
            return true;
        }
        return false;
    }

    // The name of the tag at m_at (just after "<" or "</").
    std::string_view tagName() const {
        std::size_t end = m_at;
        while (end < m_text.size() && !isTagEnd(m_text[end]) && m_text[end] != '<') {
            ++end;
        }
        return m_text.substr(m_at, end - m_at);
    }

    // One entity reference after its "&", appended to out: the five of XML and character
    // references to a Unicode scalar value other than NUL.
    bool readReference(std::string& out) {
        const std::size_t end = m_text.find(';', m_at);
        if (end == std::string_view::npos || end - m_at > 10) {
            return false;
        }
        const std::string_view name = m_text.substr(m_at, end - m_at);
        m_at = end + 1;
        static constexpr std::pair<std::string_view, char> named[] = {
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [entity, character] : named) {
            if (name == entity) {
                out += character;
                return true;
            }
        }
        if (name.size() < 2 || name[0] != '#') {
            return false;
        }
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) {
            return false;
        }
        std::uint32_t code = 0;
        for (const char c : digits) {
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = static_cast<unsigned>(c - '0');
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = static_cast<unsigned>(c - 'a' + 10);
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
            code = code * (hex ? 16 : 10) + digit;
            if (code > 0x10FFFF) {
                return false;
            }
        }
        if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        appendUTF8(out, code);
        return true;
    }

    // The content of a value element up to and including its end tag "</name>": character
    // data with references, CDATA sections and comments.
    bool readContent(std::string_view name, std::string& out) {
        for (;;) {
            const std::size_t stop = m_text.find_first_of("<&", m_at);
            if (stop == std::string_view::npos) {
                return false;
            }
            out.append(m_text.substr(m_at, stop - m_at));
            m_at = stop + 1;
            if (m_text[stop] == '&') {
                if (!readReference(out)) {
                    return false;
                }
            } else if (startsWith("!--")) {
                m_at += 3;
                if (!skipPast("-->")) {
                    return false;
                }
            } else if (startsWith("![CDATA[")) {
                m_at += 8;
                const std::size_t close = m_text.find("]]>", m_at);
                if (close == std::string_view::npos) {
                    return false;
                }
                out.append(m_text.substr(m_at, close - m_at));
                m_at = close + 3;
            } else if (startsWith("/")) {
                ++m_at;
                return tagName() == name && closeTag(name.size());
            } else {
                return false;
            }
        }
    }

    // The one value inside the plist element, with everything it holds.
    bool readValue(std::size_t depthLimit) {
        std::vector<Open> open;
        for (;;) {
            if (!skipMisc(Prolog::refused) || m_at == m_text.size() || m_text[m_at] != '<') {
                return false;
            }
            ++m_at;
            Open* parent = open.empty() ? nullptr : &open.back();
            if (startsWith("/")) {
                ++m_at;
                const std::string_view name = tagName();
                if (parent == nullptr || parent->key ||
                    name != (parent->kind == Kind::dictionary ? "dict" : "array") ||
                    !closeTag(name.size())) {
                    return false;
                }
                open.pop_back();
                if (open.empty()) {
                    return true;
                }
                continue;
            }
            const std::string_view name = tagName();
            bool empty = false;
            if (!closeTag(name.size(), &empty)) {
                return false;
            }
            const bool expectsKey =
                parent != nullptr && parent->kind == Kind::dictionary && !parent->key;
            if (name == "key") {
                std::string key;
                if (!expectsKey || (!empty && !readContent(name, key)) ||
                    !parent->keys.insert(key).second) {
                    return false;
                }
                parent->key = std::move(key);
                continue;
            }
            if (expectsKey) {
                return false;
            }
            if (name == "dict" || name == "array") {
                if (open.size() + 1 > depthLimit) {
                    return false;
                }
                if (open.empty()) {
                    m_topIsDictionary = name == "dict";
                }
                if (parent != nullptr) {
                    parent->key.reset();
                }
                if (!empty) {
                    open.push_back(Open{name == "dict" ? Kind::dictionary : Kind::array, {}, {}});
                    continue;
                }
            } else if (name == "string" || name == "integer" || name == "real" || name == "data" ||
                       name == "date" || name == "true" || name == "false") {
                std::string content;
                if (!empty && !readContent(name, content)) {
                    return false;
                }
                if ((name == "true" || name == "false") &&
                    content.find_first_not_of(" \t\r\n") != std::string::npos) {
                    return false;
                }
                if (parent != nullptr && parent->key) {
                    if (name == "string" && open.size() == 1) {
                        m_texts.insert_or_assign(std::move(*parent->key), std::move(content));
                    }
                    parent->key.reset();
                }
            } else {
                return false;
            }
            if (open.empty()) {
                // A value that is not a container is the whole list.
                return true;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    bool m_topIsDictionary = false;
    std::unordered_map<std::string, std::string> m_texts;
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

// An object's type (the high four bits of its marker), where its content starts, and the
// number of items or units that its marker gives. Strings and containers give a longer
// count in an integer after the marker, which is read here.
struct ObjectHead {
    unsigned type = 0;
    std::size_t content = 0;
    std::uint64_t count = 0;
};

constexpr unsigned asciiType = 0x5;
constexpr unsigned utf16Type = 0x6;
constexpr unsigned dictionaryType = 0xD;

bool isContainer(unsigned type) {
    return type == 0xA || type == 0xB || type == 0xC || type == dictionaryType;
}

// The head of object, or nothing when it lies outside the objects or is malformed.
std::optional<ObjectHead> objectAt(std::string_view bytes, const BinaryTrailer& trailer,
                                   std::uint64_t object) {
    const std::size_t table = trailer.table;
    const std::uint64_t offset =
        bigEndian(bytes, table + object * trailer.offsetSize, trailer.offsetSize);
    if (offset < binaryMagic.size() || offset >= table) {
        return std::nullopt;
    }
    const auto marker = static_cast<unsigned char>(bytes[offset]);
    ObjectHead head{static_cast<unsigned>(marker >> 4), static_cast<std::size_t>(offset) + 1,
                    marker & 0x0Fu};
    const bool counted = head.type == asciiType || head.type == utf16Type || isContainer(head.type);
    if (counted && head.count == 0x0F) {
        if (head.content >= table) {
            return std::nullopt;
        }
        const auto sizeMarker = static_cast<unsigned char>(bytes[head.content]);
        if ((sizeMarker & 0xF0) != 0x10 || (sizeMarker & 0x0F) > 3) {
            return std::nullopt;
        }
        const std::size_t width = std::size_t{1} << (sizeMarker & 0x0F);
        if (width > table - head.content - 1) {
            return std::nullopt;
        }
        head.count = bigEndian(bytes, head.content + 1, width);
        head.content += 1 + width;
    }
    return head;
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
    const std::optional<ObjectHead> head = objectAt(bytes, trailer, object);
    if (!head) {
        return std::nullopt;
    }
    Container found;
    if (!isContainer(head->type)) {
        return found;
    }
    found.leaf = false;
    found.count = head->count;
    const std::size_t room = trailer.table - head->content;
    if (head->type == dictionaryType) {
        if (found.count > room / trailer.referenceSize / 2) {
            return std::nullopt;
        }
        found.count *= 2;
    } else if (found.count > room / trailer.referenceSize) {
        return std::nullopt;
    }
    found.references = head->content;
    return found;
}

// Whether a string of the top dictionary reads as it is written. The parser ends an ASCII
// string at its first NUL and drops the unpaired halves of UTF-16 surrogate pairs, so such a
// key or value would read as another text than the one written: a key "CFBundleIdentifier"
// followed by a NUL and more would pass for the bundle's identifier. Other objects read as
// written.
bool readsAsWritten(std::string_view bytes, const BinaryTrailer& trailer, const ObjectHead& head) {
    const std::size_t room = trailer.table - head.content;
    if (head.type == asciiType) {
        return head.count <= room &&
               bytes.substr(head.content, static_cast<std::size_t>(head.count)).find('\0') ==
                   std::string_view::npos;
    }
    if (head.type != utf16Type) {
        return true;
    }
    if (head.count > room / 2) {
        return false;
    }
    for (std::uint64_t i = 0; i < head.count; ++i) {
        const auto unit = bigEndian(bytes, head.content + 2 * i, 2);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < head.count) {
            const auto low = bigEndian(bytes, head.content + 2 * (i + 1), 2);
            if (low >= 0xDC00 && low < 0xE000) {
                ++i;
                continue;
            }
        }
        if (unit >= 0xD800 && unit < 0xE000) {
            return false;
        }
    }
    return true;
}

// The text of a string object that readsAsWritten accepted, as UTF-8.
std::string decodedText(std::string_view bytes, const ObjectHead& head) {
    const auto count = static_cast<std::size_t>(head.count);
    if (head.type == asciiType) {
        return std::string(bytes.substr(head.content, count));
    }
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        auto unit = static_cast<std::uint32_t>(bigEndian(bytes, head.content + 2 * i, 2));
        if (unit >= 0xD800 && unit < 0xDC00) {
            const auto low =
                static_cast<std::uint32_t>(bigEndian(bytes, head.content + 2 * ++i, 2));
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUTF8(out, unit);
    }
    return out;
}

// The walk of checkBinaryList, depth first with a stack of its own.
class NestingWalk {
public:
    NestingWalk(std::string_view bytes, const BinaryTrailer& trailer, std::size_t limit)
        : m_bytes(bytes), m_trailer(trailer), m_limit(limit),
          m_nodeLimit(std::min<std::uint64_t>(bytes.size(), maximumBinaryNodes)),
          m_seen(static_cast<std::size_t>(trailer.objects), Seen::no),
          m_namedAsKey(static_cast<std::size_t>(trailer.objects)) {}

    bool run() {
        const std::optional<ObjectHead> top = objectAt(m_bytes, m_trailer, m_trailer.top);
        const std::optional<Container> first = containerAt(m_bytes, m_trailer, m_trailer.top);
        if (!top || !first) {
            return false;
        }
        if (first->leaf) {
            return true;
        }
        m_topIsDictionary = top->type == dictionaryType;
        enter(m_trailer.top, *first);
        while (!m_path.empty()) {
            Frame& frame = m_path.back();
            const bool fine = frame.next == frame.container.count ? leave() : step(frame);
            if (!fine) {
                return false;
            }
        }
        // The same key twice is read differently by different readers, and some parsers
        // keep only one of the two.
        std::sort(m_keys.begin(), m_keys.end());
        return std::adjacent_find(m_keys.begin(), m_keys.end()) == m_keys.end();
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
        m_seen[object] = Seen::open;
    }

    // The container on top is read to its end: its parent counts it.
    bool leave() {
        const Frame& frame = m_path.back();
        const Read done{frame.deepest + 1, frame.nodes};
        m_read.emplace(frame.object, done);
        m_seen[frame.object] = Seen::read;
        m_path.pop_back();
        return m_path.empty() || count(m_path.back(), done.height, done.nodes);
    }

    // Follows the next reference of frame.
    bool step(Frame& frame) {
        const std::size_t referenceSize = m_trailer.referenceSize;
        const std::uint64_t child = bigEndian(
            m_bytes, frame.container.references + frame.next * referenceSize, referenceSize);
        ++frame.next;
        if (child >= m_trailer.objects) {
            return false; // out of the table
        }
        if (m_topIsDictionary && m_path.size() == 1 && frame.next <= frame.container.count / 2 &&
            !nameKey(child)) {
            return false;
        }
        switch (m_seen[child]) {
        case Seen::open:
            return false; // a cycle
        case Seen::read: {
            // Read again under this reference, with everything below it.
            const Read& read = m_read.at(child);
            return m_path.size() + read.height <= m_limit && count(frame, read.height, read.nodes);
        }
        case Seen::leaf:
            return count(frame, 0, 1);
        case Seen::no:
            break;
        }
        const std::optional<Container> inner = containerAt(m_bytes, m_trailer, child);
        if (!inner) {
            return false;
        }
        if (inner->leaf) {
            // The texts of the top dictionary are checked, each once however often named.
            if (m_topIsDictionary && m_path.size() == 1) {
                const std::optional<ObjectHead> head = objectAt(m_bytes, m_trailer, child);
                if (!head || !readsAsWritten(m_bytes, m_trailer, *head)) {
                    return false;
                }
                m_seen[child] = Seen::leaf;
            }
            return count(frame, 0, 1);
        }
        if (m_path.size() + 1 > m_limit) {
            return false;
        }
        enter(child, *inner);
        return true;
    }

    // Notes the text of a key of the top dictionary; refuses a key that is not a string or
    // does not read as written, and one object named as a key twice.
    bool nameKey(std::uint64_t object) {
        if (m_namedAsKey[object]) {
            return false;
        }
        m_namedAsKey[object] = true;
        const std::optional<ObjectHead> head = objectAt(m_bytes, m_trailer, object);
        if (!head || (head->type != asciiType && head->type != utf16Type) ||
            !readsAsWritten(m_bytes, m_trailer, *head)) {
            return false;
        }
        m_seen[object] = Seen::leaf;
        if (head->type == asciiType) {
            m_keys.push_back(m_bytes.substr(head->content, static_cast<std::size_t>(head->count)));
        } else {
            m_keys.push_back(m_decodedKeys.emplace_back(decodedText(m_bytes, *head)));
        }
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
    bool m_topIsDictionary = false;
    // What the walk knows of each object: open containers are on the path, read ones have
    // their Read, and a leaf is noted once its checks are done.
    enum class Seen : unsigned char { no, open, read, leaf };
    std::vector<Seen> m_seen;
    // The keys of the top dictionary as the parser reads them: ASCII ones are their bytes,
    // UTF-16 ones are decoded to UTF-8 once.
    std::vector<bool> m_namedAsKey;
    std::vector<std::string_view> m_keys;
    std::deque<std::string> m_decodedKeys;
    std::unordered_map<std::uint64_t, Read> m_read;
    std::vector<Frame> m_path;
};

// Checks the binary form before the parser sees it. Walks its object graph from the top
// object without recursion, and answers whether it nests at most limit arrays, sets and
// dictionaries deep, holds no cycle, and the keys and texts of its top dictionary read as
// written, each key once.
// The parser reads an object once for every reference to it, so the nodes it would make are
// counted too, references included: shared objects must not let a small file expand into
// more nodes than it has bytes, and no list may make more than maximumBinaryNodes, the
// parser's cost growing with them (an Info.plist makes a few thousand). Anything malformed
// on the way is refused.
bool checkBinaryList(std::string_view bytes, std::size_t limit) {
    const std::optional<BinaryTrailer> trailer = readTrailer(bytes);
    return trailer && NestingWalk(bytes, *trailer, limit).run();
}

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};

struct BufferFree {
    void (*release)(char*);
    void operator()(char* buffer) const { release(buffer); }
};

} // namespace

std::optional<PropertyList> PropertyList::parse(std::string_view bytes) {
    if (bytes.size() > maximumSize) {
        return std::nullopt;
    }
    if (looksLikeXML(bytes)) {
        std::optional<std::unordered_map<std::string, std::string>> texts =
            XMLReader(bytes).read(maximumDepth);
        if (!texts) {
            return std::nullopt;
        }
        return PropertyList(std::move(*texts));
    }
    if (!bytes.starts_with(binaryMagic) || !checkBinaryList(bytes, maximumDepth)) {
        return std::nullopt;
    }
    // The parser checks every object, and the texts are read from its tree when asked for.
    plist_t parsed = nullptr;
    plist_from_bin(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
    if (parsed == nullptr) {
        return std::nullopt;
    }
    std::shared_ptr<void> tree(parsed, PlistFree());
    if (plist_get_node_type(parsed) != PLIST_DICT) {
        return std::nullopt;
    }
    return PropertyList(std::move(tree));
}

std::optional<PropertyList> PropertyList::read(const std::filesystem::path& file) {
    FileDescriptor fd;
    try {
        // A FIFO in the file's place cannot stall the caller: it is refused unread.
        fd = openFile(file, LastLink::follow);
    } catch (const FileError& error) {
        if (isAbsentOrOtherKind(error.code())) {
            return std::nullopt;
        }
        // Said as what it was for: "Cannot read Info.plist: the disk reported an input/output
        // error."
        throw FileError(FileOperation::read, file, error.code());
    }
    const std::optional<std::string> bytes = readFileWithin(fd.get(), maximumSize, file);
    return bytes ? parse(*bytes) : std::nullopt;
}

std::optional<std::string> PropertyList::text(std::string_view key) const {
    if (m_tree) {
        // No key of the list holds a NUL (the check before the parse refuses one), and the
        // parser's lookup would end the key asked for at its first.
        if (key.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        const plist_t value = plist_dict_get_item(m_tree.get(), std::string(key).c_str());
        if (value == nullptr || plist_get_node_type(value) != PLIST_STRING) {
            return std::nullopt;
        }
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(value, &length);
        return std::string(text, static_cast<std::size_t>(length));
    }
    const auto found = m_texts.find(std::string(key));
    if (found == m_texts.end()) {
        return std::nullopt;
    }
    return found->second;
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
