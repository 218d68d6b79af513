#include "platform/running_app.h"

#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/property_list.h"
#include "platform/read_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <map>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

// A pidfd for this process, or nothing when the process no longer exists.
std::optional<FileDescriptor> openPidfd(pid_t pid) {
    const long fd = ::syscall(SYS_pidfd_open, pid, 0U);
    if (fd >= 0) {
        return FileDescriptor(static_cast<int>(fd));
    }
    if (errno == ESRCH || errno == EINVAL) {
        return std::nullopt;
    }
    // Without pidfds (or descriptors) no copy can be held safely; say so instead of
    // pretending that none runs.
    throwSystemError("pidfd_open");
}

bool hasEnded(int pidfd) {
    pollfd entry{pidfd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, 0);
    } while (ready < 0 && errno == EINTR);
    return ready != 0;
}

std::optional<std::string> readSmallFile(const std::string& path) {
    try {
        // The kernel's files under /proc: a link there is the kernel's own and is followed.
        const FileDescriptor fd = openFile(path, LastLink::follow);
        return readAtMost(fd.get(), std::numeric_limits<std::size_t>::max(), path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

// The real user ID from a process's status file.
std::optional<uid_t> realUserID(const std::string& processFolder) {
    const std::optional<std::string> status = readSmallFile(processFolder + "/status");
    if (!status) {
        return std::nullopt;
    }
    constexpr std::string_view label = "\nUid:\t";
    const std::size_t at = status->find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const char* first = status->data() + at + label.size();
    uid_t uid = 0;
    const auto [end, error] = std::from_chars(first, status->data() + status->size(), uid);
    if (error != std::errc() || end == first) {
        return std::nullopt;
    }
    return uid;
}

// Where the process's executable is. When the file has been replaced or removed since the
// process started (an update replaces the bundle while the app runs), the kernel appends
// " (deleted)" to the file's name and leaves the folders above it as they are, so the copy
// still counts while the bundle around it has the identifier.
std::optional<fs::path> executablePath(const std::string& processFolder) {
    const std::string link = processFolder + "/exe";
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (target.empty() || target.front() != '/') {
        return std::nullopt;
    }
    return fs::path(target);
}

std::optional<pid_t> processID(std::string_view name) {
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end != name.data() + name.size() || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// The app bundle that holds this executable: its nearest ancestor folder whose name ends in
// ".app" and that has "Contents/Info.plist"; empty when there is none.
fs::path bundleOfExecutable(const fs::path& executable) {
    std::error_code error;
    for (fs::path folder = executable.parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (folder.filename().string().ends_with(".app") &&
            fs::exists(folder / "Contents" / "Info.plist", error)) {
            return folder;
        }
    }
    return {};
}

} // namespace

bool RunningApp::terminate() const {
    if (::syscall(SYS_pidfd_send_signal, m_pidfd.get(), SIGTERM, nullptr, 0U) == 0) {
        return true;
    }
    // ESRCH: the copy has ended and been reaped already, so it has quit as asked.
    return errno == ESRCH || isTerminated();
}

bool RunningApp::isTerminated() const {
    return hasEnded(m_pidfd.get());
}

std::vector<RunningApp> runningApps(std::string_view bundleIdentifier) {
    const uid_t user = ::getuid();
    // Several copies usually share a bundle; read each Info.plist once per listing.
    std::map<fs::path, bool> bundleMatches;
    std::vector<RunningApp> copies;

    const FileDescriptor processes = openFolder("/proc");
    for (const std::string& name : namesIn(processes.get(), "/proc")) {
        const std::optional<pid_t> pid = processID(name);
        if (!pid) {
            continue;
        }
        // The pidfd comes first: whatever is read below belongs to this process only if it
        // has not ended by the time the reading is done, since its PID could be reused then.
        std::optional<FileDescriptor> pidfd = openPidfd(*pid);
        if (!pidfd) {
            continue;
        }
        const std::string processFolder = "/proc/" + name;
        const std::optional<uid_t> owner = realUserID(processFolder);
        if (!owner || *owner != user) {
            continue;
        }
        const std::optional<fs::path> executable = executablePath(processFolder);
        if (!executable || hasEnded(pidfd->get())) {
            continue;
        }
        fs::path bundle = bundleOfExecutable(*executable);
        if (bundle.empty()) {
            continue;
        }
        auto [entry, added] = bundleMatches.try_emplace(bundle, false);
        if (added) {
            try {
                const std::optional<PropertyList> info =
                    PropertyList::read(bundle / "Contents" / "Info.plist");
                entry->second = info && info->text("CFBundleIdentifier") == bundleIdentifier;
            } catch (const FileError&) {
                // A bundle whose Info.plist cannot be read now is not known to be a copy; the
                // install that asks reads its own copy again and meets the failure there.
            }
        }
        if (entry->second) {
            copies.emplace_back(*pid, std::move(*pidfd), std::move(bundle));
        }
    }
    std::sort(copies.begin(), copies.end(),
              [](const RunningApp& a, const RunningApp& b) { return a.pid() < b.pid(); });
    return copies;
}

} // namespace tesmo
