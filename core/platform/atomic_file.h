#pragma once

#include <filesystem>
#include <string_view>

namespace tesmo {

// Replaces path with exactly these bytes, or leaves it as it was: the bytes go to a new
// private file beside it, are flushed to disk and then renamed over path. A reader sees
// the old or the new content, never a mixture. The file gets mode 0600.
// Throws the file system's error.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace tesmo
