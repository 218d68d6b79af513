#pragma once

#include <exception>
#include <string>

namespace tesmo {

// A failure as a person reads it: one sentence, and the raw text behind it.
struct FailureDescription {
    std::string sentence; // ends with a full stop, so that more sentences can follow it
    std::string detail;   // the rule and its values, or the library's own words; may be empty
};

// The sentence of any error and its detail. An error of this program gives its own
// sentence (what()) and detail; an error of the standard library is told in plain words,
// with its own text as the detail.
FailureDescription describeFailure(const std::exception& error);

// The sentence on the first line, then each line of the detail indented by two spaces;
// every line ends with a line break.
std::string failureReport(const FailureDescription& description);

} // namespace tesmo
