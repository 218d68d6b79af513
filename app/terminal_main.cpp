/*
 * Runs one command without a display and returns its exit status: every action but background
 * finishes in a direct call, while background runs inside Qt's event loop and ends it with its
 * status.
 */
#include "terminal_main.h"

#include "background_run.h"
#include "terminal_commands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace tesmo {

int runTerminalCommand(int argc, char** argv, const TerminalRequest& request,
                       const std::function<AppSettings()>& settings,
                       std::chrono::milliseconds lockWait) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tesmo"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmo Apps"));
    const AppSettings appSettings = settings();
    TerminalCommands commands(appSettings, TerminalOutput::standard(), lockWait);
    if (request.action != TerminalRequest::Action::background) {
        return commands.run(request);
    }
    // The notice's activation opens the window: a start of this program without a command,
    // which a running window takes over.
    BackgroundRun run(appSettings, commands,
                      [] { QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); });
    // The zero timer fires once the event loop below runs: an exit() called before exec() would be
    // ignored, and the program would then not end.
    QTimer::singleShot(0, &run,
                       [&run] { run.start([](int status) { QCoreApplication::exit(status); }); });
    return QCoreApplication::exec();
}

} // namespace tesmo
