#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tesmo {

// The variables that say where Qt shows the window; each is absent when unset.
struct DisplayEnvironment {
    // QT_QPA_PLATFORM: a list of platforms to try in turn, each perhaps with options.
    std::optional<std::string> platform;
    // DISPLAY
    std::optional<std::string> x11Display;
    // WAYLAND_DISPLAY
    std::optional<std::string> waylandDisplay;
};

// Whether a display of each kind answers. Tests give their own.
struct DisplayProbes {
    std::function<bool(const std::string& display)> x11;
    std::function<bool(const std::string& display)> wayland;
};

// The value of QT_QPA_PLATFORM to start Qt with: of the platforms asked for, or else of
// Wayland and X11 in that order, those that need no display (offscreen, a framebuffer, a
// VNC server) or whose display answers, in the order asked. Nothing when none is left: there
// is no display.
std::optional<std::string> choosePlatform(const DisplayEnvironment& environment,
                                          const DisplayProbes& probes);

// Connects to the Wayland compositor's socket named by display (a name in runtimeFolder or
// an absolute path) and hangs up; whether it took the connection.
bool waylandDisplayAnswers(const std::string& display, const std::string& runtimeFolder);
// Opens and closes a connection to the X server display, as Qt would; whether it was taken.
bool x11DisplayAnswers(const std::string& display);

// The probes above, with the runtime folder of XDG_RUNTIME_DIR.
DisplayProbes systemDisplayProbes();

} // namespace tesmo
