#pragma once

#include <chrono>
#include <optional>

namespace tesmo {

enum class PowerMode { normal, lowPower };

// How old the last successful check may get before the next launch checks by itself.
inline constexpr std::chrono::seconds checkInterval{21'600};

// Whether a launch at now runs the automatic update check. No lastCheck means none was
// ever made.
bool checkDue(std::optional<std::chrono::system_clock::time_point> lastCheck,
              std::chrono::system_clock::time_point now, PowerMode power);

} // namespace tesmo
