#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// A document that cannot be read as the record it should hold. The text names the key path
// of the first member that failed, for example "releases[0].notes".
class JsonReadError : public std::runtime_error {
public:
    // path: the key path, empty for the document itself; problem: what is wrong there.
    JsonReadError(std::string path, const std::string& problem);

    const std::string& path() const noexcept { return m_path; }

private:
    std::string m_path;
};

// Parses UTF-8 JSON text: one value, no comments, nothing after it. Anything else throws
// JsonReadError for the document.
nlohmann::json parseJson(std::string_view text);

// The path of a member or an element below path.
std::string memberPath(const std::string& path, std::string_view key);
std::string elementPath(const std::string& path, std::size_t index);

// Strict typed reading: null, a missing member and a value of another JSON type all fail.
// Integers are 64-bit signed and written as integers: a number with a fraction or an
// exponent is not an integer, even when its value is whole (1.0, 1e3).
std::string readString(const nlohmann::json& value, const std::string& path);
std::int64_t readInteger(const nlohmann::json& value, const std::string& path);

// One JSON object read member by member. Keys match exactly; other members are ignored.
class JsonObjectReader {
public:
    // Throws JsonReadError unless value is an object.
    JsonObjectReader(const nlohmann::json& value, std::string path);

    std::string string(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;

    // The elements of an array member, each read by read(element, elementPath).
    template <class Read>
    auto array(std::string_view key, Read read) const {
        const std::string path = memberPath(m_path, key);
        const nlohmann::json& value = arrayMember(key);
        std::vector<decltype(read(value, path))> elements;
        elements.reserve(value.size());
        for (std::size_t index = 0; index < value.size(); ++index) {
            elements.push_back(read(value[index], elementPath(path, index)));
        }
        return elements;
    }

    // A member that is present (it may be null), or JsonReadError.
    const nlohmann::json& member(std::string_view key) const;
    const std::string& path() const { return m_path; }

private:
    const nlohmann::json& arrayMember(std::string_view key) const;

    const nlohmann::json& m_value;
    std::string m_path;
};

} // namespace tesmo
