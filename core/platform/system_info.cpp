/*
 * Asks uname for the kernel's release text and reduces it to its leading number; a failing uname
 * is thrown as a SystemCallError.
 */
#include "platform/system_info.h"

#include "platform/system_error.h"

#include <charconv>
#include <sys/utsname.h>

namespace tesmo {

int systemMajorVersion() {
    utsname names{};
    if (::uname(&names) != 0) {
        throwSystemError("uname");
    }
    return majorVersionOfRelease(names.release);
}

int majorVersionOfRelease(std::string_view release) {
    // from_chars takes a minus sign, so the first character must be a digit.
    if (release.empty() || release.front() < '0' || release.front() > '9') {
        return 0;
    }
    int major = 0;
    const auto result = std::from_chars(release.data(), release.data() + release.size(), major);
    // Digits too large for an int end here.
    if (result.ec != std::errc()) {
        return 0;
    }
    return major;
}

} // namespace tesmo
