#pragma once

#include "terminal/terminal_request.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// The output path of snapshot mode: the argument right after the first "--snapshot". A
// "--snapshot" with nothing after it asks for no snapshot. arguments excludes the program.
std::optional<std::string> snapshotPath(const std::vector<std::string>& arguments);

// What the command line asks for.
struct Command {
    enum class Kind { run, snapshot, help, version, refused, terminal };
    Kind kind = Kind::run;
    // The output path of a snapshot.
    std::string snapshot;
    // For a refused command line, the one line that says why.
    std::string problem;
    // A command of the terminal.
    TerminalRequest terminal;
};

// Reads the command line; arguments excludes the program. "--snapshot" takes the argument
// after it as its path, whatever that looks like; any other option but "--help" and
// "--version", and any other argument, refuses the whole command line. A command line with
// an option of the terminal's commands is read as one (parseTerminalRequest), or as help.
Command parseCommandLine(const std::vector<std::string>& arguments);

// The two lines of usage, and the full help that begins with them.
std::string usageText();
std::string helpText(std::string_view releaseHost);

} // namespace tesmo
