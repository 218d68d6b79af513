#pragma once

#include "platform/file_descriptor.h"
#include "platform/system_error.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

namespace tesmo {

inline constexpr std::string_view installationBusy =
    "Another installation is in progress. Installed app was kept.";

// The name of the root's lock file in the root.
inline constexpr std::string_view rootLockName = ".tesmo-lock";

// The advisory lock of one install root, held from construction to destruction: one
// installation transaction or recovery per root at a time, across processes. It is a flock
// on the lock file ".tesmo-lock" in the root, a regular file of this user with mode 0600, so
// that no other user can open it to hold the lock. It lives in the root rather than in the
// user's runtime folder so that every process that works on the root finds the same lock,
// also one started without a session (a timer, a remote shell, recovery of another folder).
// Whatever else stands at its name (a link, FIFO, folder, another user's file, a file
// others may read) is replaced, never opened through or obeyed. The lock goes with the
// process that holds it, however that process ends.
class RootLock {
public:
    // Waits up to wait for the lock of the existing folder root. Throws LauncherError
    // installationBusy when another holder keeps it all that time, and the file system's
    // error when the folder or its lock file cannot be opened or made. waiting, when given,
    // is called once when the lock has been waited for a second.
    RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait,
             const std::function<void()>& waiting = {});

private:
    FileDescriptor m_file;
};

} // namespace tesmo
