#pragma once

#include <chrono>
#include <optional>

namespace tesmo {

// The "lastCheck" of the program's settings: when a check last verified a catalog. The
// window, the commands and the background run share it.
std::optional<std::chrono::system_clock::time_point> readLastCheck();
void recordLastCheck(std::chrono::system_clock::time_point when);

} // namespace tesmo
