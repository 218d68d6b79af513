#pragma once

#include "flow/check_rule.h"

#include <chrono>
#include <optional>

namespace tesmo {

// What the system says the current connection costs. Unknown (no answer, or no backend
// that knows) counts as not metered.
enum class NetworkCost { unknown, unmetered, metered };

// Whether a launch at now runs the automatic update check: when the check is due by the
// last check and the power mode, and the connection is not known to be metered. A check or
// install that the user starts is never held back by this rule.
bool automaticCheckDue(std::optional<std::chrono::system_clock::time_point> lastCheck,
                       std::chrono::system_clock::time_point now, PowerMode power,
                       NetworkCost cost);

} // namespace tesmo
