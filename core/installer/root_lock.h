#pragma once

#include "platform/file_descriptor.h"
#include "platform/system_error.h"

#include <chrono>
#include <filesystem>
#include <string_view>

namespace tesmo {

inline constexpr std::string_view installationBusy =
    "Another installation is in progress. Installed app was kept.";

// The advisory lock of one install root, held from construction to destruction: one
// installation transaction or recovery per root at a time, across processes. It is a lock
// on the root folder itself, so it needs no file of its own and goes with the process that
// holds it, however that process ends.
class RootLock {
public:
    // Waits up to wait for the lock of the existing folder root. Throws LauncherError
    // installationBusy when another holder keeps it all that time, and the file system's
    // error when the folder cannot be opened.
    RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait);

private:
    FileDescriptor m_folder;
};

} // namespace tesmo
