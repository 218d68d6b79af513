#include "installer/root_lock.h"

#include "platform/file_system.h"

namespace tesmo {

RootLock::RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait,
                   const std::function<void()>& waiting)
    : m_file(LockFile::hold(openFolder(root, LastLink::follow).get(), rootLockName,
                            root / rootLockName, wait, installationBusy, {}, waiting)) {}

} // namespace tesmo
