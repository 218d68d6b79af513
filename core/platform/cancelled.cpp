#include "platform/cancelled.h"

namespace tesmo {

const char* Cancelled::what() const noexcept {
    return "The operation was cancelled.";
}

void throwIfStopRequested(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw Cancelled();
    }
}

} // namespace tesmo
