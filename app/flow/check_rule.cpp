#include "flow/check_rule.h"

namespace tesmo {

bool checkDue(std::optional<std::chrono::system_clock::time_point> lastCheck,
              std::chrono::system_clock::time_point now, PowerMode power) {
    if (power == PowerMode::lowPower) {
        return false;
    }
    if (!lastCheck) {
        return true;
    }
    // A last check in the future means that the clock was turned back since: the elapsed
    // time is negative, and no check runs until the clock has passed it by the interval.
    return now - *lastCheck >= checkInterval;
}

} // namespace tesmo
