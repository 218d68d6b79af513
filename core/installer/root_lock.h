#pragma once

#include "installer/installer_names.h"
#include "platform/lock_file.h"
#include "platform/system_error.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

namespace tesmo {

// The sentence of a root that stays locked, in English; RootLock says it in the user's language.
inline constexpr std::string_view installationBusy =
    "Another installation is in progress. Installed app was kept.";

// The advisory lock of one install root, held from construction to destruction: one
// installation transaction or recovery per root at a time, across processes. It is the
// program's lock file (LockFile) ".tesmo-lock" in the root. It lives in the root rather than
// in the user's runtime folder so that every process that works on the root finds the same
// lock, also one started without a session (a timer, a remote shell, recovery of another
// folder).
class RootLock {
public:
    // Waits up to wait for the lock of the existing folder root. Throws LauncherError
    // installationBusy when another holder keeps it all that time, and the file system's
    // error when the folder or its lock file cannot be opened or made. waiting, when given,
    // is called once when the lock has been waited for a second.
    RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait,
             const std::function<void()>& waiting = {});

private:
    LockFile m_file;
};

} // namespace tesmo
