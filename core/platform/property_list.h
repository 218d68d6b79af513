#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace tesmo {

// A property list whose top level is a dictionary, read from its XML or binary form.
class PropertyList {
public:
    // An Info.plist is a few kilobytes, and the longest ones, listing hundreds of document
    // types, stay below a few hundred; nothing longer than this is read. The bound keeps the
    // reading of any list, whatever its shape, well below a second.
    static constexpr std::size_t maximumSize = 1024 * 1024;
    // Arrays and dictionaries nested deeper than this make a list unreadable: an Info.plist
    // nests a few levels, and the binary parser recurses once per level.
    static constexpr std::size_t maximumDepth = 512;

    // The dictionary in these bytes, or nothing when they are neither an XML nor a binary
    // property list, are longer than maximumSize, nest deeper than maximumDepth, name a key
    // twice in one dictionary, or the top level is not a dictionary. The XML form is read in
    // one linear pass; the binary form's objects are counted before the parser sees them.
    static std::optional<PropertyList> parse(std::string_view bytes);
    // The same for a whole file; a file that is not there, not a regular file or too long
    // gives nothing as well. A failure of the system (an input/output error, no permission,
    // no memory) is no answer about the file and throws its FileError.
    static std::optional<PropertyList> read(const std::filesystem::path& file);

    // The value of key when it is a string; a value of another type counts as missing.
    std::optional<std::string> text(std::string_view key) const;

private:
    explicit PropertyList(std::unordered_map<std::string, std::string> texts)
        : m_texts(std::move(texts)) {}
    explicit PropertyList(std::shared_ptr<void> tree) : m_tree(std::move(tree)) {}

    // The string values of the XML form's top dictionary, by key; values of other types are
    // not kept.
    std::unordered_map<std::string, std::string> m_texts;
    // The binary form's dictionary as libplist parsed it, shared by the copies of this list;
    // its texts are read from it when asked for.
    std::shared_ptr<void> m_tree;
};

// The values a written property list can hold.
using PropertyValue = std::variant<std::string, std::uint64_t, bool>;
using PropertyDictionary = std::map<std::string, PropertyValue>;

enum class PropertyListFormat { xml, binary };

// The property list of a dictionary, as an Info.plist carries it.
std::string writePropertyList(const PropertyDictionary& dictionary,
                              PropertyListFormat format = PropertyListFormat::xml);

} // namespace tesmo
