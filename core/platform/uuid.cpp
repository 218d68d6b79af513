#include "platform/uuid.h"

#include <uuid/uuid.h>

namespace tesmo {

std::string newUUIDText() {
    uuid_t value;
    uuid_generate_random(value);
    char text[37];
    uuid_unparse_upper(value, text);
    return text;
}

} // namespace tesmo
