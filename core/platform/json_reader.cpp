/*
 * Parses JSON text and reads typed values from it, refusing what does not match with a
 * JsonReadError that carries the key path. parseJson runs the library's parser with a
 * DuplicateKeyCheck as its callback and turns the library's exceptions into JsonReadError. A
 * JsonObjectReader then looks up members and passes them to readString and readInteger, extending
 * the path with memberPath on the way down, so that a failure deep inside still names its full
 * path.
 */
#include "platform/json_reader.h"
#include "platform/localized.h"

#include <limits>
#include <set>
#include <vector>

namespace tesmo {

namespace {

std::string place(const std::string& path) {
    return path.empty() ? localized("Files", "the document") : path;
}

std::string typeName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return localized("Files", "null");
    case nlohmann::json::value_t::boolean:
        return localized("Files", "a boolean");
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return localized("Files", "an integer");
    case nlohmann::json::value_t::number_float:
        return localized("Files", "a number with a fraction or an exponent");
    case nlohmann::json::value_t::string:
        return localized("Files", "a string");
    case nlohmann::json::value_t::array:
        return localized("Files", "an array");
    case nlohmann::json::value_t::object:
        return localized("Files", "an object");
    default:
        return localized("Files", "an unknown value");
    }
}

[[noreturn]] void throwMismatch(const nlohmann::json& value, const std::string& path,
                                const std::string& expected) {
    throw JsonReadError(
        path, filled(localized("Files", "expected %1, found %2"), {expected, typeName(value)}));
}

} // namespace

// The base class is built first, so place(path) reads the path before it is moved into m_path.
JsonReadError::JsonReadError(std::string path, const std::string& problem)
    : std::runtime_error(filled(localized("Files", "Cannot read %1: %2."), {place(path), problem})),
      m_path(std::move(path)) {}

namespace {

// Follows where the parser is, so that a key met twice in one object can be named by its path.
// The reader would keep one of the two silently; a signed document must not say two things
// at once, so such a document is refused.
class DuplicateKeyCheck {
public:
    // Returning true keeps the value in the result: the callback only watches, and ends the parse
    // by throwing. m_levels has to start empty, so each parse needs its own object.
    bool operator()(int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            m_levels.push_back(Level{event == Event::object_start, {}, {}, 0});
            break;
        case Event::key: {
            Level& level = m_levels.back();
            // Stored before the test, because path() takes its last part from it. In
            // {"a":[1,{"b":2,"b":3}]} the second b is reported as a[1].b.
            level.key = parsed.get<std::string>();
            if (!level.keys.insert(level.key).second) {
                throw JsonReadError(path(),
                                    localized("Files", "the key appears twice in its object"));
            }
            break;
        }
        case Event::object_end:
        case Event::array_end:
            // The closed container is popped first, since it counts as one finished value of the
            // level around it, which is then on top.
            m_levels.pop_back();
            valueEnded();
            break;
        case Event::value:
            valueEnded();
            break;
        }
        return true;
    }

private:
    struct Level {
        bool object;
        std::set<std::string> keys;
        std::string key;   // the member being read, in an object
        std::size_t index; // the element being read, in an array
    };

    // Moves an array on to its next element. An object needs no step, as its next key event
    // replaces key, and after the outermost value no level is left.
    void valueEnded() {
        if (!m_levels.empty() && !m_levels.back().object) {
            ++m_levels.back().index;
        }
    }

    std::string path() const {
        std::string text;
        for (const Level& level : m_levels) {
            text = level.object ? memberPath(text, level.key) : elementPath(text, level.index);
        }
        return text;
    }

    std::vector<Level> m_levels;
};

} // namespace

nlohmann::json parseJson(std::string_view text) {
    try {
        // The JsonReadError of the duplicate check is not one of the library's exceptions, so it
        // passes both handlers with its path intact. parse_error derives from json::exception and
        // has to be caught first.
        return nlohmann::json::parse(text.begin(), text.end(), DuplicateKeyCheck());
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonReadError("",
                            filled(localized("Files", "it is not JSON (syntax error at byte %1)"),
                                   {std::to_string(error.byte)}));
    } catch (const nlohmann::json::exception&) {
        // A number whose value no double can hold, such as 1e400.
        throw JsonReadError("", localized("Files", "it holds a number out of any range"));
    }
}

// A first key gets no dot before it: releases, then releases[0], then releases[0].notes.
std::string memberPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string elementPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string readString(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) {
        throwMismatch(value, path, localized("Files", "a string"));
    }
    return value.get_ref<const std::string&>();
}

std::int64_t readInteger(const nlohmann::json& value, const std::string& path) {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    switch (value.type()) {
    case nlohmann::json::value_t::number_integer:
        return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
        // The parser keeps every non-negative integer unsigned; above the signed range it
        // must not wrap.
        const auto number = value.get<std::uint64_t>();
        // Compared while still unsigned: 9223372036854775807 passes, and 9223372036854775808 is
        // refused before the cast.
        if (number > static_cast<std::uint64_t>(largest)) {
            throw JsonReadError(path, filled(localized("Files", "the integer %1 is outside the "
                                                                "64-bit signed range"),
                                             {std::to_string(number)}));
        }
        return static_cast<std::int64_t>(number);
    }
    case nlohmann::json::value_t::number_float: {
        // Integers beyond 64 bits arrive here as doubles, rounded; they are out of range
        // whatever their exact digits were.
        const double number = value.get<double>();
        // 2^63 is the first value too large, while -2^63 still fits, so only the upper bound is
        // refused on equality. A number inside the range, such as 1.5 or 1e3, goes on to the type
        // mismatch.
        if (number >= 0x1p63 || number < -0x1p63) {
            throw JsonReadError(
                path, localized("Files", "the number is outside the 64-bit signed range"));
        }
        throwMismatch(value, path, localized("Files", "an integer"));
    }
    default:
        throwMismatch(value, path, localized("Files", "an integer"));
    }
}

// Only a reference to value is kept, so the JSON must outlive the reader. The check uses m_path
// because path has already been moved from.
JsonObjectReader::JsonObjectReader(const nlohmann::json& value, std::string path)
    : m_value(value), m_path(std::move(path)) {
    if (!m_value.is_object()) {
        throwMismatch(m_value, m_path, localized("Files", "an object"));
    }
}

const nlohmann::json& JsonObjectReader::member(std::string_view key) const {
    const auto found = m_value.find(std::string(key));
    // A member holding null is found and returned; refusing it is left to the typed readers.
    if (found == m_value.end()) {
        throw JsonReadError(memberPath(m_path, key), localized("Files", "the key is missing"));
    }
    return *found;
}

std::string JsonObjectReader::string(std::string_view key) const {
    return readString(member(key), memberPath(m_path, key));
}

std::int64_t JsonObjectReader::integer(std::string_view key) const {
    return readInteger(member(key), memberPath(m_path, key));
}

const nlohmann::json& JsonObjectReader::arrayMember(std::string_view key) const {
    const nlohmann::json& value = member(key);
    // Checked here so that array() can go through the value by index.
    if (!value.is_array()) {
        throwMismatch(value, memberPath(m_path, key), localized("Files", "an array"));
    }
    return value;
}

} // namespace tesmo
