#pragma once

#include "platform/file_descriptor.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace tesmo {

// What a lock file is besides a lock.
struct LockFileKind {
    // Its name in the line logged when something else stands at its name ("lock file").
    std::string_view what = "lock file";
    // The bytes it may hold: none for a lock alone, more for one that also keeps data.
    std::uint64_t limit = 0;
    // Opened for writing as well as reading, for one that keeps data.
    bool writable = false;
};

// The one way this program takes an exclusive advisory lock between processes: a flock on a
// file of this user. The file is opened without following a link at its name and without
// blocking (a FIFO there holds nothing up), made with mode 0600 when missing, and used only
// when it is a regular file of this user with mode 0600, one name and no more bytes than its
// kind allows, so that no other user can open it to hold the lock. Whatever else stands at
// its name (a link, FIFO, folder, another user's file, a file others may open) is replaced,
// with a line in the log, never opened through or obeyed. The lock counts only while the name
// still leads to the locked file: a process that replaced the file meanwhile locks the new
// one. It goes with the last descriptor of the process that holds it, however that ends.
class LockFile {
public:
    // A wait with no end.
    static constexpr std::chrono::milliseconds noEnd = std::chrono::milliseconds::max();

    // The lock of the file name in the folder open at folder; path names the file in the log
    // and in errors. Waits up to wait while another holder keeps it; nothing when it still
    // does then. Throws the file system's error when the folder cannot hold the file.
    // Waiting forever blocks in the kernel, where the waiter shows in /proc/locks. waiting,
    // when given, is called once when a bounded wait has lasted a second.
    static std::optional<LockFile> take(int folder, std::string_view name,
                                        const std::filesystem::path& path,
                                        std::chrono::milliseconds wait,
                                        const LockFileKind& kind = {},
                                        const std::function<void()>& waiting = {});

    // As take, but throws LauncherError busy when another holder keeps the lock all of wait.
    static LockFile hold(int folder, std::string_view name, const std::filesystem::path& path,
                         std::chrono::milliseconds wait, std::string_view busy,
                         const LockFileKind& kind = {}, const std::function<void()>& waiting = {});

    // Takes the lock of what is open at fd, a file or folder this process opened itself,
    // without waiting; whether it holds it now, false when another holder keeps it. Throws the
    // file system's error for any other failure.
    static bool tryLock(int fd, const std::filesystem::path& path);

    // The locked file, open as its kind asks.
    int get() const { return m_file.get(); }

private:
    explicit LockFile(FileDescriptor file) : m_file(std::move(file)) {}

    FileDescriptor m_file;
};

} // namespace tesmo
