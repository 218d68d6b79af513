#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace tesmo {

// A trash folder as the freedesktop Trash specification lays it out: each trashed item under
// "files", and beside it in "info" a "<name>.trashinfo" that says where it came from and when
// it was trashed, so that the desktop's file manager can show it and put it back. Items are
// moved in, never copied and never deleted.
class Trash {
public:
    // folder: the trash itself, for the user's own trash $XDG_DATA_HOME/Trash.
    explicit Trash(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }

    // Moves the item at the absolute path item (a file, a folder or a link, which is moved
    // itself) into the trash under its own name, or the first free one of "Name 2.app",
    // "Name 3.app", ..., and returns that name. The info file is written and synced first;
    // the item is moved with one rename that replaces nothing. Creates the trash's folders
    // (mode 0700) when they are missing and refuses a trash, "files" or "info" that is a
    // link. An item on another file system than the trash stays where it is. Throws the file
    // system's error; nothing is left in the trash then.
    std::string moveIn(const std::filesystem::path& item,
                       std::chrono::system_clock::time_point now) const;

private:
    std::filesystem::path m_folder;
};

// The ".trashinfo" of an item trashed from the absolute path original at now: its path with
// every byte but the unreserved characters of a URL and "/" percent-encoded, and the time in
// the local time zone as YYYY-MM-DDThh:mm:ss.
std::string trashInfo(const std::filesystem::path& original,
                      std::chrono::system_clock::time_point now);

} // namespace tesmo
