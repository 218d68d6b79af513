/*
 * Records a folder tree as a sorted map, so two trees can be compared with == and a differing item
 * printed.
 */
#include "file_tree.h"

#include "temporary_directory.h"

#include <sys/stat.h>

namespace tesmo::test {

std::ostream& operator<<(std::ostream& out, const TreeItem& item) {
    // The number base sticks to a stream, hence the return to decimal before the size: "f 755 5
    // bytes".
    return out << item.type << ' ' << std::oct << item.mode << std::dec << ' '
               << item.content.size() << " bytes";
}

std::map<std::string, TreeItem> readTree(const std::filesystem::path& folder) {
    std::map<std::string, TreeItem> tree;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        TreeItem entry;
        entry.mode = permissions(item.path());
        // Describes the link itself; a status that followed it would report a linked folder as
        // 'd'.
        const auto status = item.symlink_status();
        if (std::filesystem::is_symlink(status)) {
            entry.type = 'l';
            entry.content = std::filesystem::read_symlink(item.path()).string();
        } else if (std::filesystem::is_directory(status)) {
            entry.type = 'd';
        } else if (std::filesystem::is_regular_file(status)) {
            entry.type = 'f';
            entry.content = readFile(item.path());
        } else {
            entry.type = 's';
        }
        // Relative keys let trees in different places match: /tmp/a/x/y under /tmp/a becomes x/y.
        tree[item.path().lexically_relative(folder).string()] = std::move(entry);
    }
    return tree;
}

} // namespace tesmo::test
