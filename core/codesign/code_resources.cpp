/*
 * Converts the manifest between CodeResources and JSON text, and decides which paths it may list.
 * parse bounds the size, parses the text while watching for repeated keys, checks the outer object
 * and then reads both lists entry by entry, giving nothing at the first thing out of place.
 * serialize writes the same keys but checks no values, so they are up to whoever fills the struct.
 * insideSignatureFolder serves validResourcePath as well as the signer, so both draw the same line
 * around the signature folder.
 */
#include "codesign/code_resources.h"

#include <nlohmann/json.hpp>

#include <set>
#include <unordered_set>

namespace tesmo::codesign {

namespace {

using nlohmann::json;

// An object with exactly these keys.
bool hasExactly(const json& value, std::initializer_list<std::string_view> keys) {
    // With equal counts and every wanted key present, no extra key is possible, as long as keys
    // holds no repeats: a file entry with a fifth key fails here with 5 against 4.
    if (!value.is_object() || value.size() != keys.size()) {
        return false;
    }
    for (std::string_view key : keys) {
        if (!value.contains(key)) {
            return false;
        }
    }
    return true;
}

// The JSON reader stores plain non-negative integers as unsigned and those with a minus sign as
// signed, so -1 is refused below. 5.0, or a number too large for 64 bits, is a floating-point
// value and fails the first test.
std::optional<std::uint64_t> unsignedNumber(const json& value) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>();
    }
    const auto number = value.get<std::int64_t>();
    if (number < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(number);
}

std::optional<unsigned> modeBits(const json& value) {
    const auto number = unsignedNumber(value);
    // Octal 07777 is 4095, so 4095 passes and 4096 does not.
    if (!number || *number > 07777) {
        return std::nullopt;
    }
    return static_cast<unsigned>(*number);
}

// Allowing lower case only gives each digest a single spelling, so digests can be compared as
// text.
bool lowerHexDigest(const std::string& text) {
    if (text.size() != 64) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::optional<json> parseWithoutDuplicateKeys(std::string_view bytes) {
    // The reader keeps one of two equal keys silently; a signed document should not say two
    // things at once, so such a document is refused.
    std::vector<std::set<std::string>> keys;
    bool duplicate = false;
    // keys works as a stack with one set for each open object, so equal keys clash only within the
    // same object: {"a":{"a":1}} passes, {"a":1,"a":2} sets duplicate.
    const json::parser_callback_t callback = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
            keys.emplace_back();
            break;
        case json::parse_event_t::object_end:
            if (!keys.empty()) {
                keys.pop_back();
            }
            break;
        case json::parse_event_t::key:
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) {
                duplicate = true;
            }
            break;
        default:
            break;
        }
        // Returning false would drop the value from the document; duplicates are only noted here
        // and judged after the parse.
        return true;
    };
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    json document = json::parse(bytes.begin(), bytes.end(), callback, false);
    if (document.is_discarded() || duplicate) {
        return std::nullopt;
    }
    return document;
}

} // namespace

bool insideSignatureFolder(std::string_view path) {
    // The character after the prefix decides: "Contents/_CodeSignature/x" is inside,
    // "Contents/_CodeSignatures" is not. The index is in range because a path that starts with the
    // prefix and differs in size is longer.
    return path.starts_with(signatureFolder) &&
           (path.size() == signatureFolder.size() || path[signatureFolder.size()] == '/');
}

bool validResourcePath(std::string_view path) {
    if (path.empty() || path.size() > 4096 || insideSignatureFolder(path)) {
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('/', start);
        // For the last part end is npos, and substr cuts the oversized count at the end of the
        // path. A leading, trailing or doubled slash yields an empty part, so "/a", "a/" and
        // "a//b" are all refused.
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." ||
            part.find('\0') != std::string_view::npos) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

std::optional<CodeResources> CodeResources::parse(std::string_view bytes) {
    // Comes before the parse, so that an oversized input costs no parsing time or memory.
    if (bytes.size() > maximumSize) {
        return std::nullopt;
    }
    const std::optional<json> document = parseWithoutDuplicateKeys(bytes);
    if (!document || !hasExactly(*document, {"formatVersion", "identifier", "files", "folders"})) {
        return std::nullopt;
    }
    // On a const json, operator[] requires the key to exist, which hasExactly has just
    // established.
    const json& format = (*document)["formatVersion"];
    const json& identifier = (*document)["identifier"];
    const json& files = (*document)["files"];
    const json& folders = (*document)["folders"];
    // The order matters: get_ref throws on a value of another type, so each type test stands
    // before the access that relies on it.
    if (!format.is_number_integer() || format.get<std::int64_t>() != currentFormat ||
        !identifier.is_string() || identifier.get_ref<const std::string&>().empty() ||
        !files.is_array() || !folders.is_array() ||
        files.size() + folders.size() > maximumEntries) {
        return std::nullopt;
    }

    CodeResources manifest;
    manifest.identifier = identifier.get<std::string>();
    std::unordered_set<std::string> paths;
    // Checks a path and claims it in one step. The set is shared by both lists, so a path cannot
    // be listed as a file and as a folder.
    const auto takePath = [&](const json& value) -> std::optional<std::string> {
        if (!value.is_string() || !validResourcePath(value.get_ref<const std::string&>()) ||
            !paths.insert(value.get<std::string>()).second) {
            return std::nullopt;
        }
        return value.get<std::string>();
    };

    manifest.files.reserve(files.size());
    for (const json& entry : files) {
        // The string test here is what allows the get_ref on the digest below, which would throw
        // otherwise.
        if (!hasExactly(entry, {"path", "size", "sha256", "mode"}) ||
            !entry["sha256"].is_string()) {
            return std::nullopt;
        }
        auto path = takePath(entry["path"]);
        const auto size = unsignedNumber(entry["size"]);
        const auto mode = modeBits(entry["mode"]);
        const std::string& digest = entry["sha256"].get_ref<const std::string&>();
        if (!path || !size || !mode || !lowerHexDigest(digest)) {
            return std::nullopt;
        }
        manifest.files.push_back(File{std::move(*path), *size, digest, *mode});
    }
    manifest.folders.reserve(folders.size());
    for (const json& entry : folders) {
        if (!hasExactly(entry, {"path", "mode"})) {
            return std::nullopt;
        }
        auto path = takePath(entry["path"]);
        const auto mode = modeBits(entry["mode"]);
        if (!path || !mode) {
            return std::nullopt;
        }
        manifest.folders.push_back(Folder{std::move(*path), *mode});
    }
    return manifest;
}

std::string CodeResources::serialize() const {
    json fileList = json::array();
    for (const File& file : files) {
        // A braced list whose elements are all pairs starting with a string becomes a JSON object,
        // so each push adds one object to the array.
        fileList.push_back({{"path", file.path},
                            {"size", file.size},
                            {"sha256", file.sha256},
                            {"mode", file.mode}});
    }
    json folderList = json::array();
    for (const Folder& folder : folders) {
        folderList.push_back({{"path", folder.path}, {"mode", folder.mode}});
    }
    const json document{{"formatVersion", currentFormat},
                        {"identifier", identifier},
                        {"files", std::move(fileList)},
                        {"folders", std::move(folderList)}};
    // Objects are written with their keys in sorted order and the lists in the order they are
    // held, so equal manifests give equal bytes. Each level is indented by one tab.
    return document.dump(1, '\t') + "\n";
}

} // namespace tesmo::codesign
