/*
 * Turns the program's arguments into one Command, and builds the usage and help texts.
 * parseCommandLine first asks namesTerminalCommand whether an option of the terminal's commands is
 * present; if so, the line becomes help, a terminal request or a refusal. Otherwise it checks
 * every argument itself and refuses at the first one it doesn't know, and only then picks
 * snapshot, help, version or a plain run. Nothing is printed or started here: the outcome, with
 * any message, travels in the returned value.
 */
#include "terminal/command_line.h"

#include "platform/characters.h"
#include "view/utf8_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace tesmo {

namespace {

// Leaves terminal at its default; the one caller that needs it fills it in afterwards.
Command command(Command::Kind kind, std::string snapshot = {}, std::string problem = {}) {
    Command result;
    result.kind = kind;
    result.snapshot = std::move(snapshot);
    result.problem = std::move(problem);
    return result;
}

// Whether an option of the terminal's commands is among arguments, and not as the path that
// follows "--snapshot".
bool namesTerminalCommand(const std::vector<std::string>& arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Stepping over the path keeps a file name from being read as a command: "--snapshot
        // --list" asks for an image written to "--list", not for the list.
        if (*argument == "--snapshot" && std::next(argument) != arguments.end()) {
            ++argument;
        } else if (isTerminalOption(*argument)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::string> snapshotPath(const std::vector<std::string>& arguments) {
    // The first flag wins: "--snapshot a --snapshot b" yields "a", though parseCommandLine accepts
    // both pairs.
    const auto flag = std::find(arguments.begin(), arguments.end(), "--snapshot");
    if (flag == arguments.end() || std::next(flag) == arguments.end()) {
        return std::nullopt;
    }
    return *std::next(flag);
}

Command parseCommandLine(const std::vector<std::string>& arguments) {
    if (namesTerminalCommand(arguments)) {
        // Help is looked for before the request is parsed, so it is shown even when the rest of
        // the request would be refused.
        if (std::any_of(arguments.begin(), arguments.end(),
                        [](const std::string& a) { return a == "--help" || a == "-h"; })) {
            return command(Command::Kind::help);
        }
        TerminalParse parse = parseTerminalRequest(arguments);
        if (!parse.request) {
            return command(Command::Kind::refused, {}, std::move(parse.problem));
        }
        Command result = command(Command::Kind::terminal);
        result.terminal = *parse.request;
        return result;
    }
    // These are only noted during the loop, so a bad argument further on still refuses the whole
    // line: "--help foo" is refused, not answered with help.
    bool help = false;
    bool version = false;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--snapshot") {
            // Its path is taken as it is, even when it begins with a dash.
            if (std::next(argument) != arguments.end()) {
                // Moves onto the path, and the loop's own step then moves past it. Without the
                // check above, a trailing "--snapshot" would carry the iterator beyond the end.
                ++argument;
            }
        } else if (*argument == "--help" || *argument == "-h") {
            help = true;
        } else if (*argument == "--version") {
            // A lone "-" or an empty argument is not an option and falls through to the unexpected
            // argument below.
            version = true;
        } else if (argument->size() > 1 && argument->front() == '-') {
            return command(Command::Kind::refused, {},
                           "tesmo-apps: " +
                               QCoreApplication::translate("CommandLine", "unknown option '%1'")
                                   .arg(utf8Text(printableText(*argument)))
                                   .toStdString());
        } else {
            return command(Command::Kind::refused, {},
                           "tesmo-apps: " + QCoreApplication::translate("CommandLine",
                                                                        "unexpected argument '%1'")
                                                .arg(utf8Text(printableText(*argument)))
                                                .toStdString());
        }
    }
    // Reached only when every argument was accepted. The order sets the precedence: a snapshot
    // beats help, and help beats version, wherever they stand on the line.
    if (std::optional<std::string> path = snapshotPath(arguments)) {
        return command(Command::Kind::snapshot, std::move(*path));
    }
    if (help) {
        return command(Command::Kind::help);
    }
    if (version) {
        return command(Command::Kind::version);
    }
    // The default kind is run: this is the result for no arguments, and for a "--snapshot" with no
    // path after it.
    return {};
}

std::string usageText() {
    //: The option names and the words in capitals stay as they are typed; the later lines
    //: line up under the first program name.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: tesmo-apps [--snapshot PATH]\n"
               "       tesmo-apps [--check] --list | --install APP | --update APP | --update-all\n"
               "       tesmo-apps --remove APP | --background\n"
               "       tesmo-apps --help | --version\n")
        .toStdString();
}

// The host is filled into the middle part alone, before the parts are joined, so a percent sign in
// the usage or the terminal help is never taken for a placeholder.
std::string helpText(std::string_view releaseHost) {
    //: %1 is the release host, a web address. Option names stay as they are typed.
    return usageText() + "\n" +
           QCoreApplication::translate(
               "CommandLine",
               "Shows the apps from %1, installs and updates them in ~/Applications and opens "
               "them.\n"
               "A second start brings the running window to the front.\n"
               "\n"
               "Options:\n"
               "  --snapshot PATH  write a preview image of the window to PATH as PNG and quit;\n"
               "                   needs no display, makes no network request and no install\n"
               "  -h, --help       show this help and quit\n"
               "  --version        show the version and quit\n")
               .arg(utf8Text(releaseHost))
               .toStdString() +
           "\n" + terminalHelpText();
}

} // namespace tesmo
