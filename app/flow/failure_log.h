#pragma once

#include <QString>

#include <exception>

namespace tesmo {

// The sentence that the window shows for a failure. The sentence and the detail behind it
// (the broken rule, or libcurl's and the system's own words) go to the log, standard error,
// since the window shows only the sentence.
QString describeAndLogFailure(const std::exception& error);

} // namespace tesmo
