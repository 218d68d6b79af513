#pragma once

#include "arguments.h"

#include <string_view>

namespace tesmo::tool {

// One command of tesmo-release. run() returns the exit status: 0 on success, 1 when the
// thing checked is refused. A thrown UsageError exits 2; any other error exits 1 with its
// description as the one line on standard error.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(Arguments& arguments);
};

int fetchCommand(Arguments& arguments);
int trustCommand(Arguments& arguments);

} // namespace tesmo::tool
