#pragma once

#include "platform/property_list.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tesmo::test {

// What a helper app does when it is asked to quit.
enum class OnTerminate { quit, ignore };

struct HelperBehaviour {
    OnTerminate onTerminate = OnTerminate::quit;
    // How long it takes to quit after SIGTERM, as a save prompt would.
    std::chrono::milliseconds quitDelay{0};
};

// The texts that the window and the installer read of an installed copy's Info.plist.
PropertyDictionary installedInfo(const std::string& identifier, const std::string& version,
                                 const std::string& build, const std::string& source);

// Writes "Contents/Info.plist" of a bundle.
void writeInfoPlist(const std::filesystem::path& bundle, const PropertyDictionary& info,
                    PropertyListFormat format = PropertyListFormat::xml);

// Makes an app bundle with this Info.plist whose executable, "Contents/MacOS/" followed by its
// "CFBundleExecutable", is the helper app (see helper_app/helper_app.cpp); its copies report
// into `reports`. Sign it afterwards to install it as a release.
void makeHelperBundle(const std::filesystem::path& bundle, const PropertyDictionary& info,
                      const std::filesystem::path& reports, HelperBehaviour behaviour = {});
// The same for a bundle with only an identifier and the executable "Contents/MacOS/Helper".
void makeHelperBundle(const std::filesystem::path& bundle, const std::string& identifier,
                      const std::filesystem::path& reports, HelperBehaviour behaviour = {});

// What a running helper app reported about how it was started.
struct HelperReport {
    pid_t pid = 0;
    pid_t sessionID = 0;
    std::filesystem::path workingFolder;
    std::vector<int> descriptors;
    std::array<std::string, 3> standardTargets;
    std::string blockedSignals;
    std::string ignoredSignals;
};

// The reports in `reports` now, in PID order.
std::vector<HelperReport> helperReports(const std::filesystem::path& reports);
// Waits, at most `limit`, until at least `count` reports are there; returns what is there then.
std::vector<HelperReport>
waitForHelperReports(const std::filesystem::path& reports, std::size_t count,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));

// Sleeps a few milliseconds between two looks at something a process does.
void pauseBriefly();

// Waits, at most `limit`, for a condition to hold; returns whether it did.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        pauseBriefly();
    }
    return true;
}

// A process a test started, directly or through the code under test. It is killed when the
// guard ends and reaped when this process is its parent or reaper, so no test leaves one
// running. Held through a pidfd, so a reused PID is never killed.
class ProcessGuard {
public:
    explicit ProcessGuard(pid_t pid);
    ProcessGuard(ProcessGuard&& other) noexcept;
    ProcessGuard& operator=(ProcessGuard&&) = delete;
    ProcessGuard(const ProcessGuard&) = delete;
    ~ProcessGuard();

    pid_t pid() const { return m_pid; }
    // Kills the process now and waits, bounded, until it has ended.
    void kill();
    // Lets the process be: the guard no longer ends it.
    void release();

private:
    pid_t m_pid = 0;
    int m_pidfd = -1;
};

// Starts the bundle's helper executable as a child of this process, as `user` when given
// (only root can), and waits for its report.
ProcessGuard startHelper(const std::filesystem::path& bundle, const std::filesystem::path& reports,
                         const std::string& executable = "Helper",
                         std::optional<uid_t> user = std::nullopt);

// Ends every process whose executable lies under `folder`: the last line of defence of a test
// whose assertions stopped it before it could end what it started.
void endProcessesRunningFrom(const std::filesystem::path& folder);

// Makes this process the reaper of its orphaned descendants, so that apps started detached
// by the code under test can be reaped by the test that ends them.
void becomeChildReaper();

} // namespace tesmo::test
