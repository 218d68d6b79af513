#include "installer/desktop_entries.h"

#include "platform/archive_text.h"
#include "platform/atomic_file.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/own_files.h"
#include "platform/private_folders.h"
#include "platform/property_list.h"
#include "platform/read_file.h"
#include "platform/sha256.h"
#include "platform/system_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// A desktop entry of ours is a few hundred bytes; a longer file is not ours.
constexpr std::size_t maximumEntrySize = 64 * 1024;
// An app's icon is a few kilobytes; nothing longer is copied.
constexpr std::size_t maximumIconSize = 1024 * 1024;
// The sizes of application icons that the hicolor theme has folders for.
constexpr std::array<int, 13> iconSizes = {16, 22, 24, 32, 36, 48, 64, 72, 96, 128, 192, 256, 512};

// What a file name in a bundle's folder may be: one component, nothing that points elsewhere.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool hasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// A value of type string: a backslash is written as two.
std::string escapedValue(std::string_view value) {
    std::string result;
    for (const char c : value) {
        if (c == '\\') {
            result += '\\';
        }
        result += c;
    }
    return result;
}

std::string categories(AppID app) {
    switch (app.value()) {
    case AppID::dovrelMail:
        return "Office;Email;Calendar;";
    case AppID::lettrova:
        return "Office;WordProcessor;";
    case AppID::launcher:
        return "System;PackageManager;";
    }
    return "Utility;";
}

// The regular file at path, opened without following a link at its last component and
// without blocking on anything else; nothing when there is no such file or it is longer
// than limit. Any other failure to read it throws.
enum class Found { file, nothing, other };
struct FileRead {
    Found found = Found::nothing;
    std::string bytes;
};

FileRead readPlainFile(const fs::path& path, std::size_t limit) {
    FileDescriptor fd;
    try {
        fd = openFile(path);
    } catch (const FileError& error) {
        if (error.code() == std::errc::no_such_file_or_directory) {
            return {Found::nothing, {}};
        }
        return {Found::other, {}};
    }
    std::optional<std::string> bytes = readFileWithin(fd.get(), limit, path);
    if (!bytes) {
        return {Found::other, {}};
    }
    return {Found::file, std::move(*bytes)};
}

// The value of key in the [Desktop Entry] group of text, its first one, spaces around "="
// ignored.
std::optional<std::string_view> groupValue(std::string_view text, std::string_view key) {
    bool inGroup = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with('[')) {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inGroup || !line.starts_with(key)) {
            continue;
        }
        line.remove_prefix(key.size());
        while (line.starts_with(' ')) {
            line.remove_prefix(1);
        }
        if (!line.starts_with('=')) {
            continue;
        }
        line.remove_prefix(1);
        while (line.starts_with(' ')) {
            line.remove_prefix(1);
        }
        return line;
    }
    return std::nullopt;
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

// The folder of the hicolor theme that an icon file belongs in, by its content: "NxN" for a
// square PNG of one of the theme's sizes, "scalable" for an SVG; nothing for anything else.
std::optional<std::string> themeFolder(std::string_view bytes, std::string_view extension) {
    if (extension == ".png") {
        constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
        if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") {
            return std::nullopt;
        }
        const std::uint32_t width = bigEndian32(bytes, 16);
        const std::uint32_t height = bigEndian32(bytes, 20);
        for (const int size : iconSizes) {
            if (width == static_cast<std::uint32_t>(size) && height == width) {
                return std::to_string(size) + "x" + std::to_string(size);
            }
        }
        return std::nullopt;
    }
    if (extension == ".svg" && bytes.substr(0, 4096).find("<svg") != std::string_view::npos) {
        return "scalable";
    }
    return std::nullopt;
}

// The files that "CFBundleIconFile" may name: itself when it ends in ".png" or ".svg", both
// of those after it when it has no extension.
std::vector<std::string> iconCandidates(const std::string& name) {
    if (!isPlainName(name)) {
        return {};
    }
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".png" || extension == ".svg") {
        return {name};
    }
    if (extension.empty()) {
        return {name + ".png", name + ".svg"};
    }
    return {};
}

// Writes bytes to path unless it holds them already.
bool writeIfChanged(const fs::path& path, std::string_view bytes, std::size_t limit) {
    const FileRead existing = readPlainFile(path, limit);
    if (existing.found == Found::file && existing.bytes == bytes) {
        return false;
    }
    createPrivateFolders(path.parent_path());
    writeFileAtomically(path, bytes);
    return true;
}

// The SHA-256 of the regular file at path, read without following a link; nothing when there
// is no such file or it cannot be opened: what cannot be read is never proved ours.
std::optional<std::string> fileDigest(const fs::path& path) {
    FileDescriptor fd;
    try {
        fd = openFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    return sha256Hex(fd.get(), path);
}

} // namespace

std::string execArgument(std::string_view argument) {
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        } else if (c == '%') {
            quoted += '%';
        }
        quoted += c;
    }
    quoted += '"';
    return escapedValue(quoted);
}

std::optional<std::string> desktopEntryText(AppID app, const fs::path& program,
                                            std::string_view icon) {
    const std::string& path = program.native();
    if (!program.is_absolute() || !isUTF8(path) || hasControlCharacter(path)) {
        return std::nullopt;
    }
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           escapedValue(app.title()) + "\nComment=" + escapedValue(app.summary()) +
           "\nExec=" + execArgument(path) + "\nTryExec=" + escapedValue(path) +
           "\nIcon=" + escapedValue(icon) + "\nTerminal=false\nCategories=" + categories(app) +
           "\n" + std::string(desktopEntryKey) + "=" + app.rawValue() + "\n";
}

std::string DesktopEntries::id(AppID app) {
    // A desktop file ID is a D-Bus name: its elements hold no "-".
    std::string name = app.rawValue();
    for (char& c : name) {
        if (c == '-') {
            c = '_';
        }
    }
    return "dev.tesmo.app." + name;
}

fs::path DesktopEntries::entryPath(AppID app) const {
    return m_data / "applications" / (id(app) + ".desktop");
}

DesktopEntries::Ownership DesktopEntries::ownership(AppID app) const {
    const FileRead existing = readPlainFile(entryPath(app), maximumEntrySize);
    switch (existing.found) {
    case Found::nothing:
        return Ownership::absent;
    case Found::file:
        return groupValue(existing.bytes, desktopEntryKey) == app.rawValue() ? Ownership::ours
                                                                             : Ownership::foreign;
    case Found::other:
        break;
    }
    return Ownership::foreign;
}

DesktopEntries::Outcome DesktopEntries::write(AppID app, const fs::path& bundle) const {
    if (ownership(app) == Ownership::foreign) {
        return Outcome::foreign;
    }
    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    const std::optional<std::string> executable =
        info ? info->text("CFBundleExecutable") : std::nullopt;
    const fs::path program = bundle / "Contents" / "MacOS" / executable.value_or("");
    // Nothing is placed for an entry that cannot be written.
    if (!executable || !isPlainName(*executable) || !desktopEntryText(app, program, {})) {
        remove(app);
        return Outcome::unusable;
    }
    const PlacedIcon icon = placeIcon(app, bundle, info->text("CFBundleIconFile"));
    std::string text = *desktopEntryText(app, program, icon.name);
    // The record of the icon we wrote: only a file that still matches it is ever removed.
    if (icon.record) {
        text += std::string(iconFileKey) + "=" + icon.record->relative.string() + "\n" +
                std::string(iconDigestKey) + "=" + icon.record->sha256 + "\n";
    }
    return writeIfChanged(entryPath(app), text, maximumEntrySize) ? Outcome::written
                                                                  : Outcome::unchanged;
}

std::vector<fs::path> DesktopEntries::iconPaths(AppID app) {
    std::vector<fs::path> icons = {fs::path("hicolor") / "scalable" / "apps" / (id(app) + ".svg")};
    for (const int size : iconSizes) {
        icons.push_back(fs::path("hicolor") / (std::to_string(size) + "x" + std::to_string(size)) /
                        "apps" / (id(app) + ".png"));
    }
    return icons;
}

std::optional<DesktopEntries::IconRecord> DesktopEntries::recordedIcon(AppID app) const {
    if (ownership(app) != Ownership::ours) {
        return std::nullopt;
    }
    const FileRead entry = readPlainFile(entryPath(app), maximumEntrySize);
    const std::optional<std::string_view> file = groupValue(entry.bytes, iconFileKey);
    const std::optional<std::string_view> digest = groupValue(entry.bytes, iconDigestKey);
    if (!file || !digest) {
        return std::nullopt;
    }
    // The record names one of the icon paths of this app, never any other file.
    const std::vector<fs::path> icons = iconPaths(app);
    const auto known = std::find(icons.begin(), icons.end(), fs::path(*file));
    if (known == icons.end()) {
        return std::nullopt;
    }
    return IconRecord{*known, std::string(*digest)};
}

bool DesktopEntries::matches(const IconRecord& record) const {
    return fileDigest(m_data / "icons" / record.relative) == record.sha256;
}

DesktopEntries::PlacedIcon
DesktopEntries::placeIcon(AppID app, const fs::path& bundle,
                          const std::optional<std::string>& iconFile) const {
    const std::optional<IconRecord> previous = recordedIcon(app);
    for (const std::string& name : iconCandidates(iconFile.value_or(""))) {
        const FileRead icon =
            readPlainFile(bundle / "Contents" / "Resources" / name, maximumIconSize);
        const std::string extension = fs::path(name).extension().string();
        const std::optional<std::string> folder =
            icon.found == Found::file ? themeFolder(icon.bytes, extension) : std::nullopt;
        if (!folder) {
            continue;
        }
        const fs::path relative = fs::path("hicolor") / *folder / "apps" / (id(app) + extension);
        const fs::path placed = m_data / "icons" / relative;
        // A file of that name that we did not write is the user's: it is never written over.
        const FileRead there = readPlainFile(placed, maximumIconSize);
        const bool ours = there.found == Found::nothing ||
                          (there.found == Found::file && there.bytes == icon.bytes) ||
                          (previous && previous->relative == relative && matches(*previous));
        if (!ours) {
            logLine(placed.string() + " is not an icon of this launcher; it stays, and the entry "
                                      "shows a generic icon.");
            break;
        }
        writeIfChanged(placed, icon.bytes, maximumIconSize);
        if (previous && previous->relative != relative) {
            removeIcon(*previous);
        }
        return {id(app), IconRecord{relative, fileDigest(placed).value_or(std::string())}};
    }
    if (previous) {
        removeIcon(*previous);
    }
    // A generic program's icon of the icon theme: the launcher's own would show tesmo Apps
    // for an app, and goes when tesmo Apps is removed.
    return {"application-x-executable", std::nullopt};
}

void DesktopEntries::removeIcon(const IconRecord& record) const {
    const fs::path icon = m_data / "icons" / record.relative;
    if (matches(record)) {
        removeFile(icon);
    } else if (fileDigest(icon)) {
        logLine(icon.string() + " changed since this launcher wrote it; it stays.");
    }
}

bool DesktopEntries::remove(AppID app) const {
    // Only an entry of ours says which icon we wrote: without one, no icon is removed.
    if (ownership(app) != Ownership::ours) {
        return false;
    }
    const std::optional<IconRecord> icon = recordedIcon(app);
    removeFile(entryPath(app));
    if (icon) {
        removeIcon(*icon);
    }
    return true;
}

} // namespace tesmo
