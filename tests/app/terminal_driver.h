#pragma once

namespace tesmo::test {

// The name that the terminal commands' driver tells a running window by: a test's window
// listens under it in the driver's runtime folder.
inline constexpr char driverInstance[] = "tesmo-test-window";

} // namespace tesmo::test
