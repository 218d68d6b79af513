#pragma once

#include <string_view>

namespace tesmo {

// The major number of the running system's version, compared with a release's minimumOS: the
// kernel's major release number.
int systemMajorVersion();

// The leading number of a kernel release text ("6.1.0-18-amd64" gives 6). A text that does not
// begin with a number gives 0, which no release requiring a system version accepts.
int majorVersionOfRelease(std::string_view release);

// The name the catalog gives the architecture this program was built for.
constexpr std::string_view buildArchitecture() {
#if defined(__aarch64__)
    return "arm64";
#elif defined(__x86_64__)
    return "x86_64";
#else
#error "The catalog names no release architecture for this processor."
#endif
}

} // namespace tesmo
