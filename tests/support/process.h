#pragma once

#include <string>
#include <vector>

namespace tesmo::test {

struct ProcessResult {
    int exitCode = -1; // -1 when the child did not exit normally
    std::string out;
    std::string err;
};

// Runs a program to completion with no standard input and collects both outputs.
ProcessResult runProcess(const std::vector<std::string>& arguments);

// Runs the maker's tool with these arguments.
ProcessResult runTool(const std::vector<std::string>& arguments);

} // namespace tesmo::test
