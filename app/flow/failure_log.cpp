#include "flow/failure_log.h"

#include "platform/failure_description.h"

#include <cstdio>

namespace tesmo {

QString describeAndLogFailure(const std::exception& error) {
    const FailureDescription description = describeFailure(error);
    // One write, so that lines of failures on two threads do not interleave.
    const std::string line = "tesmo-apps: " + failureReport(description);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return QString::fromStdString(description.sentence);
}

} // namespace tesmo
