/*
 * Opens the install root and has LockFile::hold take the lock through that descriptor, keeping the
 * result as the member.
 */
#include "installer/root_lock.h"

#include "platform/file_system.h"
#include "platform/localized.h"

namespace tesmo {

// The temporary folder descriptor closes only after hold returns, so it stays valid throughout the
// wait.
RootLock::RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait,
                   const std::function<void()>& waiting)
    : m_file(LockFile::hold(openFolder(root, LastLink::follow).get(), rootLockName,
                            root / rootLockName, wait,
                            localized("Install", "Another installation is in progress. Installed "
                                                 "app was kept."),
                            {}, waiting)) {}

} // namespace tesmo
