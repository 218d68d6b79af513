/*
 * Turns the arguments of a command line into a request, or into one sentence that says why it is
 * refused, and writes the help for the commands. One table of options drives both the quick test
 * whether an argument belongs here and the full parse, which walks the arguments once and stops at
 * the first problem. Nothing is printed or run here: the caller gets the request or the text.
 */
#include "terminal/terminal_request.h"

#include "platform/characters.h"
#include "view/utf8_text.h"

#include <QCoreApplication>

#include <array>

namespace tesmo {

namespace {

struct Option {
    const char* name;
    TerminalRequest::Action action;
    bool takesApp;
};

// A row is enough for an option to be recognised and parsed; the help names the options in its own
// text and needs its line too.
constexpr std::array<Option, 6> actions{{
    {"--list", TerminalRequest::Action::list, false},
    {"--install", TerminalRequest::Action::install, true},
    {"--update", TerminalRequest::Action::update, true},
    {"--update-all", TerminalRequest::Action::updateAll, false},
    {"--remove", TerminalRequest::Action::remove, true},
    {"--background", TerminalRequest::Action::background, false},
}};

// Kept out of the table because it sets a flag beside the action instead of being one.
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

std::string translated(const QString& text) {
    return text.toStdString();
}

TerminalParse refused(std::string problem) {
    // The problem quotes the command line, which may hold any bytes.
    return {std::nullopt, "tesmo-apps: " + printableText(problem)};
}

} // namespace

// The whole argument must match: --install=x is not an option here.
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
    // Null until an action is met, so --check alone leaves the request's default action, list.
    const Option* chosen = nullptr;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Seen before the test for a second action, so it may stand on either side of one and be
        // repeated. Directly after --install it is taken as the app's id instead.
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
        // The size test comes first since front() must not be called on an empty argument. A lone
        // "-" counts as an unexpected argument, "-x" as an unknown option.
        if (option == nullptr) {
            return refused(translated(
                (argument->size() > 1 && argument->front() == '-'
                     ? QCoreApplication::translate("CommandLine",
                                                   "unknown option '%1' with a command")
                     : QCoreApplication::translate("CommandLine", "unexpected argument '%1'"))
                    .arg(utf8Text(printableText(*argument)))));
        }
        // Also refuses the same action given twice, as in --list --list.
        if (chosen != nullptr) {
            //: %1 and %2 are two options of the command line, such as --list and --remove.
            return refused(translated(
                QCoreApplication::translate("CommandLine", "%1 and %2 cannot be combined")
                    .arg(QString::fromLatin1(chosen->name), QString::fromLatin1(option->name))));
        }
        chosen = option;
        request.action = option->action;
        if (option->takesApp) {
            // Tested before the step forward, so neither the read below nor the loop's own
            // increment passes the end.
            if (std::next(argument) == arguments.end()) {
                //: %1 is an option such as --install, %2 the list of the apps' ids.
                return refused(
                    translated(QCoreApplication::translate("CommandLine", "%1 needs an app: %2")
                                   .arg(QString::fromLatin1(option->name), utf8Text(appNames()))));
            }
            ++argument;
            const std::optional<AppID> app = AppID::fromRawValue(*argument);
            // The launcher is an app id too, so it must be turned away here, with the same words
            // as an unknown one.
            if (!app || *app == AppID::launcher) {
                return refused(translated(
                    QCoreApplication::translate("CommandLine", "unknown app '%1'; apps: %2")
                        .arg(utf8Text(printableText(*argument)), utf8Text(appNames()))));
            }
            request.app = app;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (request.check && request.action == TerminalRequest::Action::background) {
        return refused(translated(QCoreApplication::translate(
            "CommandLine", "--background checks by itself; it takes no --check")));
    }
    return {request, {}};
}

std::string terminalHelpText() {
    //: %1 is the list of the apps' ids. Option names and APP stay as they are typed; the
    //: descriptions line up in their column.
    return translated(
        QCoreApplication::translate(
            "CommandLine",
            "Commands (no display needed; APP is an app's id, as the second column of --list\n"
            "shows it: %1):\n"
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
            "2 for a wrong command line.\n")
            .arg(utf8Text(appNames())));
}

} // namespace tesmo
