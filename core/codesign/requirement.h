#pragma once

#include "codesign/code_signature_service.h"

#include <optional>
#include <string_view>

namespace tesmo::codesign {

// Compiles a requirement of exactly the form
//   identifier "<id>" and certificate leaf = H"<40 hexadecimal digits>"
// The identifier is printable ASCII without blanks, quotes or backslashes; the digits may be
// upper or lower case, as they stand for bytes. Any other text gives nothing.
std::optional<Requirement> compileRequirement(std::string_view text);

} // namespace tesmo::codesign
