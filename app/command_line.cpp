/*
 * Finds the snapshot path among the arguments; whatever follows the flag is taken, even another
 * option.
 */
#include "command_line.h"

#include <algorithm>

namespace tesmo {

std::optional<std::string> snapshotPath(const std::vector<std::string>& arguments) {
    const auto flag = std::find(arguments.begin(), arguments.end(), "--snapshot");
    if (flag == arguments.end() || std::next(flag) == arguments.end()) {
        return std::nullopt;
    }
    return *std::next(flag);
}

} // namespace tesmo
