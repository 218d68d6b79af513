#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>

namespace tesmo::test {

// What a tree of files holds, for comparing an extracted copy with its source.
struct TreeItem {
    char type = '?';     // 'f' file, 'd' folder, 'l' link, 's' anything else
    unsigned mode = 0;   // permission bits, set-id and sticky included
    std::string content; // a file's bytes, a link's target

    friend bool operator==(const TreeItem&, const TreeItem&) = default;
};

std::ostream& operator<<(std::ostream& out, const TreeItem& item);

// Every item below folder by its path relative to folder, without following links.
std::map<std::string, TreeItem> readTree(const std::filesystem::path& folder);

} // namespace tesmo::test
