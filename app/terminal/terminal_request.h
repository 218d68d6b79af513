#pragma once

#include "catalog/app_id.h"

#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// What a command of the terminal asks for: the commands that need no display.
struct TerminalRequest {
    enum class Action { list, install, update, updateAll, remove, background };
    Action action = Action::list;
    // Check the release host before the action.
    bool check = false;
    // The app of install, update and remove.
    std::optional<AppID> app;
};

// Whether argument is an option of the terminal's commands.
bool isTerminalOption(const std::string& argument);

// Reads a command line that names a terminal command; arguments excludes the program. One
// action at most: "--list", "--install APP", "--update APP", "--update-all", "--remove APP"
// or "--background"; "--check" may come with any of them but "--background", and alone it
// checks and lists. APP is an app's raw value. Either the request, or the one line that says
// why the command line is refused.
struct TerminalParse {
    std::optional<TerminalRequest> request;
    std::string problem;
};
TerminalParse parseTerminalRequest(const std::vector<std::string>& arguments);

// The lines of the terminal's commands in the help.
std::string terminalHelpText();

} // namespace tesmo
