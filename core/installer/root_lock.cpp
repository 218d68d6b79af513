#include "installer/root_lock.h"

#include "platform/file_system.h"
#include "platform/launcher_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace tesmo {

RootLock::RootLock(const std::filesystem::path& root, std::chrono::milliseconds wait) {
    m_folder = openFolder(root, LastLink::follow);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(m_folder.get(), LOCK_EX | LOCK_NB) == 0) {
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            throwSystemError(FileOperation::lock, root);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw LauncherError(std::string(installationBusy));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace tesmo
