#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// The output path of snapshot mode: the argument right after the first "--snapshot". A
// "--snapshot" with nothing after it asks for no snapshot. arguments excludes the program.
std::optional<std::string> snapshotPath(const std::vector<std::string>& arguments);

} // namespace tesmo
