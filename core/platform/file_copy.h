#pragma once

#include <filesystem>

namespace tesmo {

// Copies everything from the open file from to the open file to. The kernel moves the
// bytes where it can (copy_file_range); otherwise a read and write loop does.
void copyFileContents(int from, int to, const std::filesystem::path& path);

} // namespace tesmo
