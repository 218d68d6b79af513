/*
 * Builds app bundles around a helper program, starts them and ends them again, so that tests can
 * inspect how a process was launched. A bundle's "arguments" resource names the reports folder,
 * and the ".ready" files found there are parsed into HelperReport values. startHelper waits for
 * the file named after its child's PID, so it needs the same reports folder that makeHelperBundle
 * was given. Processes are held by ProcessGuard, which owns a pidfd and kills on destruction
 * unless it was released or moved from.
 */
#include "helper_bundle.h"

#include "temporary_directory.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tesmo::test {

namespace fs = std::filesystem;

namespace {

// Splits each line at its first space, so a value may hold spaces itself: "cwd /tmp/a b" gives the
// folder "/tmp/a b". Unknown keys are skipped.
std::optional<HelperReport> readReport(const fs::path& file) {
    std::istringstream in(readFile(file));
    HelperReport report;
    for (std::string line; std::getline(in, line);) {
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "pid") {
            report.pid = std::stoi(value);
        } else if (key == "sid") {
            report.sessionID = std::stoi(value);
        } else if (key == "cwd") {
            report.workingFolder = value;
        } else if (key == "fds") {
            std::istringstream numbers(value);
            for (int fd = 0; numbers >> fd;) {
                report.descriptors.push_back(fd);
            }
            std::sort(report.descriptors.begin(), report.descriptors.end());
        } else if (key.size() == 4 && key.starts_with("std")) {
            // The digit is the index: "std1" gives '1' - '0' = 1. at() throws for a character
            // outside '0' to '2'.
            report.standardTargets.at(static_cast<std::size_t>(key[3] - '0')) = value;
        } else if (key == "sigblk") {
            report.blockedSignals = value;
        } else if (key == "sigign") {
            report.ignoredSignals = value;
        }
    }
    // The default 0 survives when no pid line was read, for example from an empty file; such a
    // file counts as no report.
    if (report.pid == 0) {
        return std::nullopt;
    }
    return report;
}

} // namespace

PropertyDictionary installedInfo(const std::string& identifier, const std::string& version,
                                 const std::string& build, const std::string& source) {
    return {{"CFBundleIdentifier", identifier},
            {"CFBundleShortVersionString", version},
            {"TesmoBuild", build},
            {"TesmoSource", source}};
}

void writeInfoPlist(const fs::path& bundle, const PropertyDictionary& info,
                    PropertyListFormat format) {
    fs::create_directories(bundle / "Contents");
    writeFile(bundle / "Contents" / "Info.plist", writePropertyList(info, format));
}

void makeHelperBundle(const fs::path& bundle, const PropertyDictionary& info,
                      const fs::path& reports, HelperBehaviour behaviour) {
    // Checked before anything is written, so unusable info leaves no half-made bundle behind.
    const auto named = info.find("CFBundleExecutable");
    if (named == info.end() || !std::holds_alternative<std::string>(named->second)) {
        throw std::invalid_argument("a helper bundle needs CFBundleExecutable");
    }
    const fs::path executable =
        bundle / "Contents" / "MacOS" / std::get<std::string>(named->second);
    writeInfoPlist(bundle, info);
    fs::create_directories(executable.parent_path());
    fs::create_directories(bundle / "Contents" / "Resources");
    // copy_file throws when the target exists, so a bundle can't be made twice in the same place
    // with the same executable name.
    fs::copy_file(TESMO_HELPER_APP, executable);
    fs::permissions(executable, fs::perms(0755));
    // Must exist even before the first report: helperReports iterates over it, and
    // directory_iterator throws for a missing folder.
    fs::create_directories(reports);
    writeFile(bundle / "Contents" / "Resources" / "arguments",
              "reports=" + reports.string() + "\n" + "onTerminate=" +
                  (behaviour.onTerminate == OnTerminate::ignore ? "ignore" : "quit") + "\n" +
                  "quitDelay=" + std::to_string(behaviour.quitDelay.count()) + "\n");
}

void makeHelperBundle(const fs::path& bundle, const std::string& identifier,
                      const fs::path& reports, HelperBehaviour behaviour) {
    // "Helper" is also startHelper's default executable, so a bundle made here starts without
    // naming one.
    makeHelperBundle(bundle,
                     {{"CFBundleIdentifier", identifier},
                      {"CFBundleExecutable", std::string("Helper")},
                      {"CFBundleShortVersionString", std::string("1.0")}},
                     reports, behaviour);
}

std::vector<HelperReport> helperReports(const fs::path& reports) {
    std::vector<HelperReport> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(reports)) {
        if (entry.path().extension() == ".ready") {
            if (std::optional<HelperReport> report = readReport(entry.path())) {
                found.push_back(std::move(*report));
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const HelperReport& a, const HelperReport& b) { return a.pid < b.pid; });
    return found;
}

std::vector<HelperReport> waitForHelperReports(const fs::path& reports, std::size_t count,
                                               std::chrono::milliseconds limit) {
    std::vector<HelperReport> found;
    // After a timeout `found` holds what the last look saw, perhaps fewer than `count`, so the
    // caller has to check the size.
    waitUntil(
        [&] {
            found = helperReports(reports);
            return found.size() >= count;
        },
        limit);
    return found;
}

void pauseBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// For a process that is gone, m_pidfd stays -1, which makes kill() and release() do nothing.
ProcessGuard::ProcessGuard(pid_t pid)
    : m_pid(pid), m_pidfd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0U))) {
    // A process that is gone already (and reaped) leaves nothing to end.
    if (m_pidfd < 0 && errno != ESRCH) {
        throw std::runtime_error("cannot hold process " + std::to_string(pid));
    }
}

// The source is left with -1, so its destructor doesn't kill the process that the new guard now
// holds.
ProcessGuard::ProcessGuard(ProcessGuard&& other) noexcept
    : m_pid(other.m_pid), m_pidfd(std::exchange(other.m_pidfd, -1)) {}

ProcessGuard::~ProcessGuard() {
    kill();
}

void ProcessGuard::release() {
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
}

// Signals through the pidfd, reaps by PID, then closes. A second call returns at once.
void ProcessGuard::kill() {
    if (m_pidfd < 0) {
        return;
    }
    ::syscall(SYS_pidfd_send_signal, m_pidfd, SIGKILL, nullptr, 0U);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(m_pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // A pidfd becomes readable when its process ends; the poll gives up after 10 seconds.
    if (waited < 0) {
        // Not a child of this process: its own parent reaps it; wait until it has ended.
        pollfd entry{m_pidfd, POLLIN, 0};
        ::poll(&entry, 1, 10000);
    }
    ::close(m_pidfd);
    m_pidfd = -1;
}

ProcessGuard startHelper(const fs::path& bundle, const fs::path& reports,
                         const std::string& executable, std::optional<uid_t> user) {
    // Built before the fork, because allocating memory between fork and exec can deadlock when the
    // parent has other threads.
    const std::string program = (bundle / "Contents" / "MacOS" / executable).string();
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // The groups go first, since setuid gives up the root rights that changing them needs. The
        // user's number serves as the group number too.
        if (user &&
            (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) {
            ::_exit(126);
        }
        char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        ::execv(program.c_str(), arguments);
        ::_exit(127);
    }
    // Taken before the wait, so that the throw below still kills and reaps the child.
    ProcessGuard guard(pid);
    // PID 4242 is awaited as "4242.ready". A failed exec shows up only as this wait running out.
    const bool ready =
        waitUntil([&] { return fs::exists(reports / (std::to_string(pid) + ".ready")); });
    if (!ready) {
        throw std::runtime_error("the helper app " + program + " did not report");
    }
    return guard;
}

// Only collects during the scan; the matching processes are killed when `found` is destroyed at
// the end.
void endProcessesRunningFrom(const fs::path& folder) {
    // The slash keeps "/tmp/a" from matching "/tmp/ab/x". The "exe" links hold absolute, resolved
    // paths, so `folder` has to be one as well.
    const std::string prefix = folder.string() + "/";
    std::vector<ProcessGuard> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::stol(name));
        // The test program itself may lie under `folder`.
        if (pid == ::getpid()) {
            continue;
        }
        ProcessGuard guard(pid);
        // Read after the pidfd was opened: the path is this process's, not a later one's.
        std::error_code error;
        const fs::path executable = fs::read_symlink(entry.path() / "exe", error);
        if (!error && executable.string().starts_with(prefix)) {
            found.push_back(std::move(guard));
        } else {
            // Without this the guard's destructor would kill an unrelated process. Processes whose
            // link can't be read are spared this way too.
            guard.release();
        }
    }
}

// Orphans then become children of this process, which lets the waitpid in ProcessGuard::kill reap
// them.
void becomeChildReaper() {
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1UL, 0UL, 0UL, 0UL) != 0) {
        throw std::runtime_error("cannot become the reaper of orphaned descendants");
    }
}

} // namespace tesmo::test
