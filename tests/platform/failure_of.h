#pragma once

#include "platform/failure_description.h"

#include <functional>
#include <gtest/gtest.h>

namespace tesmo::test {

// What the window and the tool would show for the failure of call; a call that succeeds
// fails the test.
inline FailureDescription failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return describeFailure(error);
    }
    ADD_FAILURE() << "the call succeeded";
    return {};
}

} // namespace tesmo::test
