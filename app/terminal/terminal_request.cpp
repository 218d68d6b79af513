#include "terminal/terminal_request.h"

#include "platform/characters.h"

#include <array>

namespace tesmo {

namespace {

struct Option {
    const char* name;
    TerminalRequest::Action action;
    bool takesApp;
};

constexpr std::array<Option, 6> actions{{
    {"--list", TerminalRequest::Action::list, false},
    {"--install", TerminalRequest::Action::install, true},
    {"--update", TerminalRequest::Action::update, true},
    {"--update-all", TerminalRequest::Action::updateAll, false},
    {"--remove", TerminalRequest::Action::remove, true},
    {"--background", TerminalRequest::Action::background, false},
}};

constexpr char checkOption[] = "--check";

// The apps a command may name: every app with a card; the launcher never replaces itself.
std::string appNames() {
    std::string names;
    for (const AppID app : AppID::allCases) {
        if (app != AppID::launcher) {
            names += (names.empty() ? "" : ", ") + app.rawValue();
        }
    }
    return names;
}

TerminalParse refused(std::string problem) {
    // The problem quotes the command line, which may hold any bytes.
    return {std::nullopt, "tesmo-apps: " + printableText(problem)};
}

} // namespace

bool isTerminalOption(const std::string& argument) {
    if (argument == checkOption) {
        return true;
    }
    for (const Option& option : actions) {
        if (argument == option.name) {
            return true;
        }
    }
    return false;
}

TerminalParse parseTerminalRequest(const std::vector<std::string>& arguments) {
    TerminalRequest request;
    const Option* chosen = nullptr;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == checkOption) {
            request.check = true;
            continue;
        }
        const Option* option = nullptr;
        for (const Option& candidate : actions) {
            if (*argument == candidate.name) {
                option = &candidate;
            }
        }
        if (option == nullptr) {
            return refused(argument->size() > 1 && argument->front() == '-'
                               ? "unknown option '" + *argument + "' with a command"
                               : "unexpected argument '" + *argument + "'");
        }
        if (chosen != nullptr) {
            return refused(std::string(chosen->name) + " and " + option->name +
                           " cannot be combined");
        }
        chosen = option;
        request.action = option->action;
        if (option->takesApp) {
            if (std::next(argument) == arguments.end()) {
                return refused(std::string(option->name) + " needs an app: " + appNames());
            }
            ++argument;
            const std::optional<AppID> app = AppID::fromRawValue(*argument);
            if (!app || *app == AppID::launcher) {
                return refused("unknown app '" + *argument + "'; apps: " + appNames());
            }
            request.app = app;
        }
    }
    if (request.check && request.action == TerminalRequest::Action::background) {
        return refused("--background checks by itself; it takes no --check");
    }
    return {request, {}};
}

std::string terminalUsageText() {
    return "       tesmo-apps [--check] --list | --install APP | --update APP | --update-all\n"
           "       tesmo-apps --remove APP | --background\n";
}

std::string terminalHelpText() {
    return "Commands (no display needed; APP is an app's id, as the second column of --list\n"
           "shows it: " +
           appNames() +
           "):\n"
           "  --list           show each app, its installed version and what it is offered,\n"
           "                   from the last verified catalog\n"
           "  --check          check the release host first; alone, check and list\n"
           "  --install APP    install APP\n"
           "  --update APP     update APP; a running copy is never closed\n"
           "  --update-all     update every installed app that has an update\n"
           "                   (these three check first when no verified catalog is cached)\n"
           "  --remove APP     move APP to the Trash; its data stays\n"
           "  --background     the daily check: skipped on a metered connection or in power\n"
           "                   saver mode; notifies what is new and, when chosen in the window,\n"
           "                   installs updates of apps that are not running\n"
           "Exit status: 0 when everything asked was done, 1 when something was refused,\n"
           "2 for a wrong command line.\n";
}

} // namespace tesmo
