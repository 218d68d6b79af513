#include "platform/app_launcher.h"

#include "platform/file_descriptor.h"
#include "platform/property_list.h"
#include "platform/running_app.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

// A file name in "Contents/MacOS", nothing that could point elsewhere.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool isStrictlyInside(const fs::path& inner, const fs::path& outer) {
    const auto [outerEnd, innerRest] =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerRest != inner.end();
}

// Everything the started program needs, made before fork: between fork and exec the child of
// a threaded program may only make async-signal-safe calls, so it allocates nothing.
struct Launch {
    std::string executable;
    std::string argument0;
    std::string home;
    char** environment = nullptr;
    long maximumDescriptors = 0;
};

[[noreturn]] void reportAndExit(int channel, int code) {
    // The parent reads the failure's errno; it learns of success when exec closes the channel.
    const ssize_t written = ::write(channel, &code, sizeof code);
    static_cast<void>(written);
    ::_exit(127);
}

void closeDescriptorsFrom(unsigned first, unsigned last, long maximumDescriptors) {
    if (first > last) {
        return;
    }
    if (::syscall(SYS_close_range, first, last, 0U) == 0) {
        return;
    }
    const long end = std::min<long>(static_cast<long>(last) + 1, maximumDescriptors);
    for (long fd = first; fd < end; ++fd) {
        ::close(static_cast<int>(fd));
    }
}

[[noreturn]] void execDetached(const Launch& launch, int channel) {
    if (::setsid() < 0) {
        reportAndExit(channel, errno);
    }
    if (::chdir(launch.home.c_str()) != 0 && ::chdir("/") != 0) {
        reportAndExit(channel, errno);
    }
    // Keep the channel clear of the three standard descriptors that are about to be replaced.
    if (channel <= STDERR_FILENO) {
        channel = ::fcntl(channel, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (channel < 0) {
            ::_exit(127);
        }
    }
    // A device, opened in the child between fork and exec, where only async-signal-safe calls
    // may run: not an open of the file module.
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0) {
        reportAndExit(channel, errno);
    }
    for (int standard = STDIN_FILENO; standard <= STDERR_FILENO; ++standard) {
        if (::dup2(null, standard) < 0) {
            reportAndExit(channel, errno);
        }
    }
    // Nothing of the launcher's (sockets, files, pipes) may outlive it in the app.
    const auto kept = static_cast<unsigned>(channel);
    closeDescriptorsFrom(STDERR_FILENO + 1, kept - 1, launch.maximumDescriptors);
    closeDescriptorsFrom(kept + 1, ~0U, launch.maximumDescriptors);

    // Ignored signals and the signal mask survive exec; the app starts with the defaults.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            struct sigaction defaults {};
            defaults.sa_handler = SIG_DFL;
            ::sigaction(signal, &defaults, nullptr);
        }
    }
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);

    char* arguments[] = {const_cast<char*>(launch.argument0.c_str()), nullptr};
    ::execve(launch.executable.c_str(), arguments, launch.environment);
    reportAndExit(channel, errno);
}

OpenResult failed(int code) {
    return {OpenOutcome::launchFailed, std::error_code(code, std::generic_category())};
}

// Starts the program through a short-lived intermediate child, so that the app is adopted by
// the system's reaper and no zombie is left behind for the launcher to collect.
OpenResult startDetached(const Launch& launch) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return failed(errno);
    }
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);

    const pid_t intermediate = ::fork();
    if (intermediate < 0) {
        return failed(errno);
    }
    if (intermediate == 0) {
        ::close(readEnd.get());
        const pid_t app = ::fork();
        if (app < 0) {
            reportAndExit(writeEnd.get(), errno);
        }
        if (app == 0) {
            execDetached(launch, writeEnd.get());
        }
        ::_exit(0);
    }

    writeEnd.reset();
    int status = 0;
    while (::waitpid(intermediate, &status, 0) < 0 && errno == EINTR) {
    }
    int code = 0;
    ssize_t count = 0;
    do {
        count = ::read(readEnd.get(), &code, sizeof code);
    } while (count < 0 && errno == EINTR);
    if (count == 0) {
        return {OpenOutcome::started, {}};
    }
    return failed(count == static_cast<ssize_t>(sizeof code) ? code : EIO);
}

} // namespace

OpenResult openAppBundle(const fs::path& bundle) {
    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents" / "Info.plist");
    if (!info) {
        return {OpenOutcome::notAnApp, {}};
    }
    const std::optional<std::string> identifier = info->text("CFBundleIdentifier");
    const std::optional<std::string> name = info->text("CFBundleExecutable");
    if (!identifier || identifier->empty() || !name) {
        return {OpenOutcome::notAnApp, {}};
    }
    if (!isPlainName(*name)) {
        return {OpenOutcome::unsafeExecutable, {}};
    }

    std::error_code error;
    const fs::path declared = bundle / "Contents" / "MacOS" / *name;
    const fs::path root = fs::canonical(bundle, error);
    if (error) {
        return {OpenOutcome::launchFailed, error};
    }
    const fs::path executable = fs::canonical(declared, error);
    if (error) {
        return {OpenOutcome::launchFailed, error};
    }
    if (!isStrictlyInside(executable, root)) {
        return {OpenOutcome::unsafeExecutable, {}};
    }

    try {
        if (!runningApps(*identifier).empty()) {
            return {OpenOutcome::alreadyRunning, {}};
        }
    } catch (const std::system_error& listingError) {
        return {OpenOutcome::launchFailed, listingError.code()};
    }

    Launch launch;
    launch.executable = executable.native();
    launch.argument0 = declared.native();
    const char* home = std::getenv("HOME");
    launch.home = home != nullptr && *home != '\0' ? home : "/";
    launch.environment = environ;
    launch.maximumDescriptors = ::sysconf(_SC_OPEN_MAX);
    return startDetached(launch);
}

} // namespace tesmo
