#pragma once

#include "catalog/catalog.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesmo {

// What installing release downloads over the copy of installedBuild: the delta and the whole
// archive when a delta from that build is offered ("4.2 MB of 310 MB"), otherwise the archive
// ("310 MB").
std::string downloadText(const Release& release, std::optional<std::int64_t> installedBuild);

} // namespace tesmo
