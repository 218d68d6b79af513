#include "flow/automatic_check_rule.h"

namespace tesmo {

bool automaticCheckDue(std::optional<std::chrono::system_clock::time_point> lastCheck,
                       std::chrono::system_clock::time_point now, PowerMode power,
                       NetworkCost cost) {
    // A metered connection waits like low-power mode: the next launch on another network
    // checks.
    return cost != NetworkCost::metered && checkDue(lastCheck, now, power);
}

} // namespace tesmo
