#include "platform/property_list.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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
        : m_bytes(bytes), m_trailer(trailer), m_limit(limit),
          m_nodeLimit(std::min<std::uint64_t>(bytes.size(), maximumBinaryNodes)) {}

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
// more nodes than it has bytes, and no list may make more than maximumBinaryNodes, the
// parser's cost growing with them (an Info.plist makes a few thousand). Anything malformed
// on the way is refused.
bool binaryNestingWithin(std::string_view bytes, std::size_t limit) {
    const std::optional<BinaryTrailer> trailer = readTrailer(bytes);
    return trailer && NestingWalk(bytes, *trailer, limit).run();
}

// The string values of the binary form's top dictionary, read from the objects themselves
// once the walk above has accepted the list: its keys must be strings, each key appears once,
// and a value that is a string is kept. Strings are ASCII or UTF-16 (big endian) and become
// UTF-8. Nothing when the top object is not a dictionary or a string is malformed.
std::optional<std::unordered_map<std::string, std::string>> binaryTopTexts(std::string_view bytes) {
    const BinaryTrailer t = *readTrailer(bytes);

    // Where object's content starts and how many items or units it has; its type.
    struct Head {
        unsigned type;
        std::size_t content;
        std::uint64_t count;
    };
    const auto head = [&](std::uint64_t object) -> std::optional<Head> {
        if (object >= t.objects) {
            return std::nullopt;
        }
        const std::uint64_t offset =
            bigEndian(bytes, t.table + object * t.offsetSize, t.offsetSize);
        if (offset < binaryMagic.size() || offset >= t.table) {
            return std::nullopt;
        }
        const auto marker = static_cast<unsigned char>(bytes[offset]);
        Head found{static_cast<unsigned>(marker >> 4), static_cast<std::size_t>(offset) + 1,
                   marker & 0x0Fu};
        if (found.count == 0x0F && (found.type == 0x5 || found.type == 0x6 || found.type == 0xD)) {
            if (found.content >= t.table) {
                return std::nullopt;
            }
            const auto sizeMarker = static_cast<unsigned char>(bytes[found.content]);
            if ((sizeMarker & 0xF0) != 0x10 || (sizeMarker & 0x0F) > 3) {
                return std::nullopt;
            }
            const std::size_t width = std::size_t{1} << (sizeMarker & 0x0F);
            if (width > t.table - found.content - 1) {
                return std::nullopt;
            }
            found.count = bigEndian(bytes, found.content + 1, width);
            found.content += 1 + width;
        }
        return found;
    };
    // The string that object is, as UTF-8; nothing for an object of another type.
    const auto text = [&](const Head& at) -> std::optional<std::string> {
        const std::uint64_t room = t.table - at.content;
        if (at.type == 0x5) {
            if (at.count > room) {
                return std::nullopt;
            }
            return std::string(bytes.substr(at.content, static_cast<std::size_t>(at.count)));
        }
        if (at.type != 0x6 || at.count > room / 2) {
            return std::nullopt;
        }
        std::string out;
        for (std::uint64_t i = 0; i < at.count; ++i) {
            std::uint32_t unit =
                static_cast<std::uint32_t>(bigEndian(bytes, at.content + 2 * i, 2));
            if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < at.count) {
                const auto low =
                    static_cast<std::uint32_t>(bigEndian(bytes, at.content + 2 * (i + 1), 2));
                if (low >= 0xDC00 && low < 0xE000) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            if (unit >= 0xD800 && unit < 0xE000) {
                return std::nullopt;
            }
            appendUTF8(out, unit);
        }
        return out;
    };

    const std::optional<Head> dictionary = head(t.top);
    if (!dictionary || dictionary->type != 0xD ||
        dictionary->count > (t.table - dictionary->content) / t.referenceSize / 2) {
        return std::nullopt;
    }
    std::unordered_map<std::string, std::string> texts;
    std::unordered_set<std::string> keys;
    for (std::uint64_t i = 0; i < dictionary->count; ++i) {
        const std::optional<Head> key =
            head(bigEndian(bytes, dictionary->content + i * t.referenceSize, t.referenceSize));
        const std::optional<Head> value =
            head(bigEndian(bytes, dictionary->content + (dictionary->count + i) * t.referenceSize,
                           t.referenceSize));
        if (!key || !value) {
            return std::nullopt;
        }
        std::optional<std::string> name = text(*key);
        // The same key twice is read differently by different readers.
        if (!name || !keys.insert(*name).second) {
            return std::nullopt;
        }
        if (value->type == 0x5 || value->type == 0x6) {
            std::optional<std::string> found = text(*value);
            if (!found) {
                return std::nullopt;
            }
            texts.emplace(std::move(*name), std::move(*found));
        }
    }
    return texts;
}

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
    if (!bytes.starts_with(binaryMagic) || !binaryNestingWithin(bytes, maximumDepth)) {
        return std::nullopt;
    }
    // The parser checks every object; its tree is not kept, since the texts are read from
    // the objects directly.
    plist_t parsed = nullptr;
    plist_from_bin(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
    if (parsed == nullptr) {
        return std::nullopt;
    }
    plist_free(parsed);
    std::optional<std::unordered_map<std::string, std::string>> texts = binaryTopTexts(bytes);
    if (!texts) {
        return std::nullopt;
    }
    return PropertyList(std::move(*texts));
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
