/*
 * Returns the stored sentence itself, so the pointer lasts no longer than the exception.
 */
#include "platform/launcher_error.h"

namespace tesmo {

const char* LauncherError::what() const noexcept {
    return m_message.c_str();
}

} // namespace tesmo
