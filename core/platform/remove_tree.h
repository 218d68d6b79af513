#pragma once

#include <filesystem>
#include <system_error>

namespace tesmo {

// Removes path with everything below it and answers whether all of it is gone (nothing at
// path counts as gone). A link is removed, never followed. A folder without read, write or
// search permission for its owner (0555, 000) is opened up first when it is ours to change,
// so that a tree extracted from an archive can always be removed by whoever extracted it.
// Only one folder is held open at a time, so any depth is removed, and whatever cannot be
// removed is passed over while the rest goes. firstFailure, when given, receives why the
// first thing that stayed could not be removed.
bool removeTree(const std::filesystem::path& path) noexcept;
bool removeTree(const std::filesystem::path& path, std::error_code* firstFailure) noexcept;

} // namespace tesmo
