#pragma once

#include "catalog/app_id.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// The key that marks a desktop entry as this launcher's; its value is the app's raw value.
// A file without it is another program's, and is never written over or removed.
inline constexpr std::string_view desktopEntryKey = "X-Tesmo-App";
// The keys of an entry of ours that record the icon we placed for it: its path under the
// icons folder and the SHA-256 of what we wrote there.
inline constexpr std::string_view iconFileKey = "X-Tesmo-Icon";
inline constexpr std::string_view iconDigestKey = "X-Tesmo-Icon-SHA256";

// One argument of a desktop entry's "Exec" as the Desktop Entry Specification wants it
// written in the file: in double quotes, with '"', '`', '$' and '\' escaped by a backslash
// and '%' doubled, then with every backslash doubled by the rule of string values.
std::string execArgument(std::string_view argument);

// The text of the desktop entry that starts program for app: its title as "Name", its
// summary as "Comment", "Exec" and "TryExec" the program, "Icon" icon, its categories and our
// key. Nothing when program cannot be written in an entry (not UTF-8, or a control character).
std::optional<std::string> desktopEntryText(AppID app, const std::filesystem::path& program,
                                            std::string_view icon);

// The desktop's view of the installed apps: one desktop entry per app in
// "<data>/applications", named "dev.tesmo.app.<raw value>.desktop", and the icon that the
// bundle carries in the hicolor theme under "<data>/icons" by the same name; data is the
// user's data folder, $XDG_DATA_HOME. Files are written atomically and only when their
// content changes, so that a desktop watching the folder reloads its menu only then.
class DesktopEntries {
public:
    enum class Outcome {
        // The entry now starts the bundle's program.
        written,
        // It did already.
        unchanged,
        // Another program's file has the entry's name; it was left alone.
        foreign,
        // The bundle names no program that an entry can start; an entry of ours is gone.
        unusable,
    };

    explicit DesktopEntries(std::filesystem::path data) : m_data(std::move(data)) {}

    // "dev.tesmo.app.<raw value>", the entry's and the icon's name without extension.
    static std::string id(AppID app);
    std::filesystem::path entryPath(AppID app) const;

    // Keeps app's entry for the copy at bundle, whose code signature the caller has just
    // verified: "Exec" is "Contents/MacOS/" and its "CFBundleExecutable", the icon its
    // "CFBundleIconFile" as a square PNG of a size of the hicolor theme or an SVG under
    // "Contents/Resources", else a generic program icon. Throws the file system's error.
    Outcome write(AppID app, const std::filesystem::path& bundle) const;
    // Removes app's entry when it is ours, and the icon it records while that file is still
    // what we wrote; another program's entry, and any icon we cannot prove ours, stay.
    // Whether an entry was removed. Throws the file system's error.
    bool remove(AppID app) const;

private:
    enum class Ownership { absent, ours, foreign };
    // An icon we placed: its path under "<data>/icons" and the SHA-256 of what we wrote.
    struct IconRecord {
        std::filesystem::path relative;
        std::string sha256;
    };
    struct PlacedIcon {
        std::string name;
        std::optional<IconRecord> record;
    };
    Ownership ownership(AppID app) const;
    // Where app's icon may be placed under "<data>/icons", one path per theme folder.
    static std::vector<std::filesystem::path> iconPaths(AppID app);
    // The icon that app's entry of ours records, if it names one of app's icon paths.
    std::optional<IconRecord> recordedIcon(AppID app) const;
    // Whether the file that record names is still exactly what we wrote.
    bool matches(const IconRecord& record) const;
    // The icon name for the entry: the bundle's icon, placed in the theme where no file of
    // another's has its name, with its record; else a generic one. The icon placed before
    // goes when it is no longer the one.
    PlacedIcon placeIcon(AppID app, const std::filesystem::path& bundle,
                         const std::optional<std::string>& iconFile) const;
    // Removes the icon of record while it is what we wrote; logs and keeps it otherwise.
    void removeIcon(const IconRecord& record) const;

    std::filesystem::path m_data;
};

} // namespace tesmo
