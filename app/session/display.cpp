/*
 * Decides which Qt platforms can be started by probing for displays that answer. The choice itself
 * touches neither the environment nor a socket: it works on the values and probes handed to it,
 * and systemDisplayProbes supplies the real ones. Those probes open a connection and close it at
 * once, so an answer holds only for that moment.
 */
#include "session/display.h"

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmo {

namespace {

bool nonEmpty(const std::optional<std::string>& value) {
    return value && !value->empty();
}

void append(std::string& list, std::string_view entry) {
    if (!list.empty()) {
        list += ';';
    }
    list += entry;
}

} // namespace

std::optional<std::string> choosePlatform(const DisplayEnvironment& environment,
                                          const DisplayProbes& probes) {
    // A missing variable or an unset probe counts as no display; calling an empty std::function
    // would throw. The probe runs again for each entry that needs it.
    const auto x11 = [&] {
        return nonEmpty(environment.x11Display) && probes.x11 &&
               probes.x11(*environment.x11Display);
    };
    const auto wayland = [&] {
        return nonEmpty(environment.waylandDisplay) && probes.wayland &&
               probes.wayland(*environment.waylandDisplay);
    };
    std::string chosen;
    // Once this variable is non-empty, Wayland and X11 are not tried on their own: a value of ";"
    // yields no platform at all.
    if (nonEmpty(environment.platform)) {
        std::string_view rest = *environment.platform;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            const std::string_view entry = rest.substr(0, end);
            // Options after the colon are cut off only for the decision; the whole entry is kept.
            // With "wayland-egl;xcb:opt" and only X11 answering, the result is "xcb:opt".
            const std::string_view name = entry.substr(0, entry.find(':'));
            // The last entry has no semicolon after it, so end + 1 would exceed what is left;
            // removing more than the view holds is undefined.
            rest.remove_prefix(std::min(end + 1, rest.size()));
            if (name.empty()) {
                continue;
            }
            // Offscreen, a framebuffer or a VNC server: Qt needs no display for it.
            const bool needsNone = name != "xcb" && !name.starts_with("wayland");
            if (needsNone || (name == "xcb" ? x11() : wayland())) {
                append(chosen, entry);
            }
        }
    } else {
        // A Wayland session is shown natively; X11 is what is left when it does not answer.
        if (wayland()) {
            append(chosen, "wayland");
        }
        if (x11()) {
            append(chosen, "xcb");
        }
    }
    if (chosen.empty()) {
        return std::nullopt;
    }
    return chosen;
}

bool waylandDisplayAnswers(const std::string& display, const std::string& runtimeFolder) {
    if (display.empty() || (display.front() != '/' && runtimeFolder.empty())) {
        return false;
    }
    const std::string path = display.front() == '/' ? display : runtimeFolder + "/" + display;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path exactly is refused too, because the terminating zero, already
    // there from the zeroed address, needs the last byte.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    // Non-blocking, so that a compositor with a full queue cannot hold up the start; connect then
    // fails with EAGAIN at once.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    const int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // A compositor whose queue is full is there all the same.
    const bool answers = result == 0 || errno == EAGAIN;
    ::close(fd);
    // The verdict was formed before close, which may overwrite errno.
    return answers;
}

bool x11DisplayAnswers(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and the
    // object is disconnected in both cases.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

DisplayProbes systemDisplayProbes() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return {.x11 = x11DisplayAnswers,
            .wayland = [folder = std::string(runtime != nullptr ? runtime : "")](
                           const std::string& display) {
                // The folder was copied when the probes were made. If the variable was unset it is
                // empty, and only absolute display names can answer.
                return waylandDisplayAnswers(display, folder);
            }};
}

} // namespace tesmo
