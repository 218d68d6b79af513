#pragma once

#include "platform/file_descriptor.h"
#include "platform/system_error.h"

#include <filesystem>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tesmo {

// One running copy of an app, held by a pidfd: the signal and the termination state always
// concern the process that was found, never a later one that was given the same PID.
class RunningApp {
public:
    RunningApp(pid_t pid, FileDescriptor pidfd, std::filesystem::path bundle)
        : m_pid(pid), m_pidfd(std::move(pidfd)), m_bundle(std::move(bundle)) {}

    pid_t pid() const { return m_pid; }
    // The app bundle the process runs from.
    const std::filesystem::path& bundle() const { return m_bundle; }

    // Asks the copy to quit with SIGTERM; its own save prompts decide when it does. False when
    // the request could not be sent. A copy that has already ended needs no request: true.
    bool terminate() const;
    // Whether the process has ended. Never blocks.
    bool isTerminated() const;

private:
    pid_t m_pid;
    FileDescriptor m_pidfd;
    std::filesystem::path m_bundle;
};

// The running copies of the app with this bundle identifier, wherever their bundles are, in
// ascending PID order: processes of this user (real uid) whose executable lies inside an app
// bundle ("*.app" with "Contents/Info.plist") whose "CFBundleIdentifier" is bundleIdentifier.
// Processes whose executable cannot be read are not copies. Cheap enough for the main thread.
std::vector<RunningApp> runningApps(std::string_view bundleIdentifier);

} // namespace tesmo
