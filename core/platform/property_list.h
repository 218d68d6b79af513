#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tesmo {

// A property list whose top level is a dictionary, read from its XML or binary form.
class PropertyList {
public:
    // An Info.plist is a few kilobytes; nothing longer than this is read.
    static constexpr std::size_t maximumSize = 16 * 1024 * 1024;
    // Arrays and dictionaries nested deeper than this make a list unreadable: an Info.plist
    // nests a few levels, and the parser recurses once per level.
    static constexpr std::size_t maximumDepth = 512;

    // The dictionary in these bytes, or nothing when they are neither an XML nor a binary
    // property list, nest deeper than maximumDepth, or the top level is not a dictionary.
    static std::optional<PropertyList> parse(std::string_view bytes);
    // The same for a whole file; a file that cannot be read (missing, not a regular file,
    // no permission, too long) gives nothing as well.
    static std::optional<PropertyList> read(const std::filesystem::path& file);

    // The value of key when it is a string; a value of another type counts as missing.
    std::optional<std::string> text(std::string_view key) const;

private:
    struct Free {
        void operator()(void* node) const;
    };
    explicit PropertyList(void* root) : m_root(root) {}

    std::unique_ptr<void, Free> m_root;
};

// The values a written property list can hold.
using PropertyValue = std::variant<std::string, std::uint64_t, bool>;
using PropertyDictionary = std::map<std::string, PropertyValue>;

enum class PropertyListFormat { xml, binary };

// The property list of a dictionary, as an Info.plist carries it.
std::string writePropertyList(const PropertyDictionary& dictionary,
                              PropertyListFormat format = PropertyListFormat::xml);

} // namespace tesmo
