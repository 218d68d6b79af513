#pragma once

namespace tesmo {

// Teaches Qt's accessibility the roles of the window's own views: a label is a static text
// or a status bar, a card is a group. Qt's standard widgets keep their own. Installing it
// again changes nothing.
void installAccessibleViews();

} // namespace tesmo
