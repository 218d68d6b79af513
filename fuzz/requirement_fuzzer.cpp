// Requirement texts through the compiler. A requirement it accepts, written again in the
// one form it knows, compiles to the same requirement.
#include "codesign/requirement.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

using namespace tesmo::codesign;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Requirement> requirement = compileRequirement(text);
    if (!requirement) {
        return 0;
    }
    std::string hash;
    for (const unsigned char byte : requirement->certificateHash) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hash += digits;
    }
    const std::string again =
        "identifier \"" + requirement->identifier + "\" and certificate leaf = H\"" + hash + "\"";
    if (compileRequirement(again) != requirement) {
        __builtin_trap();
    }
    return 0;
}
