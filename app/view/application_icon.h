#pragma once

#include <QIcon>

namespace tesmo {

// The window's icon, read from the program's PNGs whenever the display asks for a size and
// never kept: the display keeps its own copy, and the largest image alone is 256 KiB.
QIcon applicationIcon();

} // namespace tesmo
