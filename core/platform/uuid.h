#pragma once

#include <string>

namespace tesmo {

// A new random UUID in its 36-character upper-case text form, for transient names.
std::string newUUIDText();

} // namespace tesmo
