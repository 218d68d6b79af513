#pragma once

#include <filesystem>

namespace tesmo {

// Creates folder and its missing parents with mode 0700; folders that exist are used as
// they are. Throws the file system's error.
void createPrivateFolders(const std::filesystem::path& folder);

} // namespace tesmo
