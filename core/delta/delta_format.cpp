/*
 * Turns a delta's manifest from JSON text into a DeltaManifest and back. Reading checks in two
 * steps: readEntry judges each entry by itself, then checkTree judges the entries against one
 * another, in their listed order. Writing checks nothing. Which members an entry carries depends
 * on its kind and source, and readEntry and writeDeltaManifest decide this separately, so a change
 * to one needs the same change in the other.
 */
#include "delta/delta_format.h"

#include "archive/archive.h"
#include "archive/entry_detail.h"
#include "platform/archive_text.h"
#include "platform/json_reader.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace tesmo {

std::string deltaFailureSentence() {
    return localized("Delta", "The update's delta could not be applied.");
}

namespace {

constexpr std::int64_t format = 1;

// Details start with a verb, as "lists ... twice", because "the manifest " is put in front here.
[[noreturn]] void refuse(std::string detail) {
    throw LauncherError(deltaFailureSentence(), "the manifest " + std::move(detail));
}

// A path below the bundle's folder, as archive names are: no "." or "..", no empty part, no
// leading or trailing "/", within the name limit, in composed form so that two paths that
// name one file on a file system that composes names compare equal here too.
void checkPath(std::string_view path, const char* what) {
    // The path is judged as an archive name, so Contents/app is tested as delta/Contents/app and
    // the six added bytes count towards the limit. An empty path or a trailing slash is refused
    // separately, since ZIP archives use a final slash to mark folders.
    const std::string name = std::string(deltaRoot) + "/" + std::string(path);
    if (path.empty() || path.ends_with('/') || name.size() > Archive::maximumNameBytes ||
        !Archive::safePath(name, deltaRoot) || composed(path) != path) {
        refuse(std::string("has an unsafe ") + what + " " + quotedEntryName(path));
    }
}

// Only one spelling is accepted because digests are later compared as text.
bool isLowerHexDigest(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// JSON has no octal numbers, so the mode 0755 stands in the manifest as 493. A set-user-ID mode
// such as 04755, written 2541, is above 0777 (511) and refused.
std::uint32_t readMode(const JsonObjectReader& object) {
    const std::int64_t mode = object.integer("mode");
    if (mode < 0 || mode > 0777) {
        refuse("gives " + object.path() + " the mode " + std::to_string(mode) +
               ", expected permission bits 0 to 0777");
    }
    return static_cast<std::uint32_t>(mode);
}

DeltaSource readSource(const JsonObjectReader& object) {
    const std::string source = object.string("source");
    if (source == "installed") {
        return DeltaSource::installed;
    }
    if (source == "patch") {
        return DeltaSource::patch;
    }
    // The manifest's word for DeltaSource::whole is "delta"; writeDeltaManifest uses the same
    // word.
    if (source == "delta") {
        return DeltaSource::whole;
    }
    refuse("gives " + object.path() + " the source " + quotedEntryName(source) +
           ", expected installed, patch or delta");
}

DeltaEntry readEntry(const nlohmann::json& value, const std::string& path) {
    const JsonObjectReader object(value, path);
    DeltaEntry entry;
    entry.path = object.string("path");
    checkPath(entry.path, "path");
    const std::string kind = object.string("kind");
    entry.mode = readMode(object);
    if (kind == "folder") {
        // A folder ends here: its file members keep their defaults, and any given in the JSON are
        // not looked at.
        entry.folder = true;
        return entry;
    }
    if (kind != "file") {
        // Release archives hold no links or special files, and neither does a delta's bundle.
        refuse("gives " + quotedEntryName(entry.path) + " the kind " + quotedEntryName(kind) +
               ", expected file or folder");
    }
    const std::int64_t size = object.integer("size");
    if (size < 0 || static_cast<std::uint64_t>(size) > Archive::maximumExpandedSize) {
        refuse("gives " + quotedEntryName(entry.path) + " the size " + std::to_string(size));
    }
    entry.size = static_cast<std::uint64_t>(size);
    entry.sha256 = object.string("sha256");
    if (!isLowerHexDigest(entry.sha256)) {
        refuse("gives " + quotedEntryName(entry.path) +
               " a sha256 that is not 64 lower-case digits");
    }
    entry.source = readSource(object);
    // A patch passes both this test and the next, so it needs base and payload; an installed file
    // needs only base, a whole one only payload.
    if (entry.source != DeltaSource::whole) {
        entry.base = object.string("base");
        checkPath(entry.base, "base");
    }
    if (entry.source != DeltaSource::installed) {
        entry.payload = object.string("payload");
        checkPath(entry.payload, "payload");
    }
    return entry;
}

// The bundle the manifest describes can be built and stays within the archive's limits: each
// path once, each parent a folder listed before, sizes and folders counted as extraction
// counts them.
void checkTree(const DeltaManifest& manifest) {
    if (manifest.entries.size() > Archive::maximumEntries) {
        refuse("lists " + std::to_string(manifest.entries.size()) + " entries, at most " +
               std::to_string(Archive::maximumEntries));
    }
    // The keys are views into the entries' own path strings, which must not change while the map
    // is in use.
    std::unordered_map<std::string_view, bool> folders; // path: is a folder
    folders.reserve(manifest.entries.size());
    std::uint64_t expanded = 0;
    std::uint64_t folderCount = 0;
    for (const DeltaEntry& entry : manifest.entries) {
        // For a/b/c the parent looked up is a/b. That a is listed too follows, as a/b passed the
        // same test earlier. A path without a slash lies directly in the bundle's folder, which
        // has no entry.
        const std::size_t slash = entry.path.rfind('/');
        if (slash != std::string::npos) {
            const auto parent = folders.find(std::string_view(entry.path).substr(0, slash));
            if (parent == folders.end() || !parent->second) {
                refuse("lists " + quotedEntryName(entry.path) +
                       (parent == folders.end() ? " before its folder" : " inside a file"));
            }
        }
        if (!folders.emplace(entry.path, entry.folder).second) {
            refuse("lists " + quotedEntryName(entry.path) + " twice");
        }
        if (entry.folder) {
            ++folderCount;
            expanded += Archive::folderCost;
        } else {
            expanded += entry.size;
        }
        // Tested after each entry, so the sum passes the limit by one entry at most. Folders are
        // charged a fixed cost, so empty ones count as well.
        if (folderCount > Archive::maximumFolders || expanded > Archive::maximumExpandedSize) {
            refuse("describes more than " + std::to_string(Archive::maximumFolders) +
                   " folders or more than " + std::to_string(Archive::maximumExpandedSize) +
                   " bytes");
        }
    }
}

} // namespace

DeltaManifest readDeltaManifest(std::string_view text) {
    if (text.size() > maximumManifestSize) {
        refuse("has " + std::to_string(text.size()) + " bytes, at most " +
               std::to_string(maximumManifestSize));
    }
    DeltaManifest manifest;
    try {
        const nlohmann::json value = parseJson(text);
        const JsonObjectReader object(value, "");
        // Read before the other members, whose meaning depends on the format.
        if (object.integer("format") != format) {
            refuse("has another format than " + std::to_string(format));
        }
        manifest.fromBuild = object.integer("fromBuild");
        manifest.toBuild = object.integer("toBuild");
        manifest.mode = readMode(object);
        const nlohmann::json& entries = object.member("entries");
        // Refuses an overlong list before an entry is built for each item. A value that is not an
        // array is left to object.array.
        if (entries.is_array() && entries.size() > Archive::maximumEntries) {
            refuse("lists " + std::to_string(entries.size()) + " entries, at most " +
                   std::to_string(Archive::maximumEntries));
        }
        manifest.entries = object.array("entries", readEntry);
    } catch (const JsonReadError& error) {
        refuse(std::string("cannot be read: ") + error.what());
    }
    checkTree(manifest);
    return manifest;
}

std::string writeDeltaManifest(const DeltaManifest& manifest) {
    // ordered_json keeps members in the order they are assigned, where plain json would sort them
    // by name.
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["format"] = format;
    value["fromBuild"] = manifest.fromBuild;
    value["toBuild"] = manifest.toBuild;
    value["mode"] = manifest.mode;
    // This reference holds only while value gets no further members: ordered_json keeps them in a
    // vector, which may move them when it grows.
    nlohmann::ordered_json& entries = value["entries"] = nlohmann::ordered_json::array();
    for (const DeltaEntry& entry : manifest.entries) {
        nlohmann::ordered_json item = nlohmann::ordered_json::object();
        item["path"] = entry.path;
        item["kind"] = entry.folder ? "folder" : "file";
        item["mode"] = entry.mode;
        if (!entry.folder) {
            item["size"] = entry.size;
            item["sha256"] = entry.sha256;
            item["source"] = entry.source == DeltaSource::installed ? "installed"
                             : entry.source == DeltaSource::patch   ? "patch"
                                                                    : "delta";
            if (entry.source != DeltaSource::whole) {
                item["base"] = entry.base;
            }
            if (entry.source != DeltaSource::installed) {
                item["payload"] = entry.payload;
            }
        }
        entries.push_back(std::move(item));
    }
    // Indents by one space per level. dump throws if a string is not valid UTF-8.
    return value.dump(1) + "\n";
}

} // namespace tesmo
