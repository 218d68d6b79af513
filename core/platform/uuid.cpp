/*
 * Creates random UUIDs as upper-case text through libuuid and checks whether a text has that same
 * form.
 */
#include "platform/uuid.h"

#include <uuid/uuid.h>

namespace tesmo {

std::string newUUIDText() {
    uuid_t value;
    uuid_generate_random(value);
    // 36 characters and the terminating NUL.
    char text[37];
    uuid_unparse_upper(value, text);
    return text;
}

bool isUUIDText(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Lower-case digits are refused, matching what newUUIDText produces.
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

} // namespace tesmo
