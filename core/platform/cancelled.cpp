/*
 * Fixes the cancellation message when the exception is constructed, so what() only returns a
 * pointer and cannot throw.
 */
#include "platform/cancelled.h"
#include "platform/localized.h"

namespace tesmo {

Cancelled::Cancelled() : m_sentence(localized("General", "The operation was cancelled.")) {}

const char* Cancelled::what() const noexcept {
    return m_sentence.c_str();
}

void throwIfStopRequested(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw Cancelled();
    }
}

} // namespace tesmo
