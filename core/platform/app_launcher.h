#pragma once

#include <filesystem>
#include <system_error>

namespace tesmo {

// How opening an app bundle ended. The window reports none of these (opening an app never
// shows a failure); they let a caller and the tests tell what happened.
enum class OpenOutcome {
    // The bundle's executable runs, detached, in a session of its own.
    started,
    // A copy of the bundle's identifier runs already, from wherever; nothing was started.
    alreadyRunning,
    // No readable "Contents/Info.plist", or it names no identifier or no executable.
    notAnApp,
    // "CFBundleExecutable" is not a plain file name, or the executable's path leaves the
    // bundle through a link.
    unsafeExecutable,
    // The program could not be started; the result's error says why.
    launchFailed,
};

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::launchFailed;
    std::error_code error;

    bool started() const { return outcome == OpenOutcome::started; }
};

// Starts the app bundle's "Contents/MacOS/<CFBundleExecutable>" unless a copy already runs:
// detached (a new session whose leader is the app; nothing left to reap), with no descriptors
// but standard input, output and error, all three on /dev/null, in the home folder, with
// default signal handling and the caller's environment. Returns once the program has been
// executed or has failed to be; it does not wait for the app. Cheap enough for the main
// thread, and safe while other threads run.
OpenResult openAppBundle(const std::filesystem::path& bundle);

} // namespace tesmo
