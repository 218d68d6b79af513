#include "terminal/terminal_main.h"

#include "background/background_run.h"
#include "platform/failure_description.h"
#include "platform/launcher_error.h"
#include "platform/user_folders.h"
#include "session/single_instance.h"
#include "terminal/terminal_commands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <csignal>

namespace tesmo {

int runTerminalCommand(int argc, char** argv, const TerminalRequest& request,
                       const std::function<AppSettings()>& settings,
                       std::chrono::milliseconds lockWait, const QString& instanceName,
                       const Translations& translations) {
    // A reader that goes away (`| head -1`) must not end an installation half way: a write to
    // a closed pipe fails instead, and the commands go on without their output.
    std::signal(SIGPIPE, SIG_IGN);
    // Qt and the programs started from here read the same home as the commands.
    try {
        settleHome();
    } catch (const LauncherError& error) {
        const std::string report = failureReport(describeFailure(error));
        std::fwrite(report.data(), 1, report.size(), stderr);
        return 1;
    }
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tesmo"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmo Apps"));
    translations.install();
    const AppSettings appSettings = settings();
    TerminalCommands commands(appSettings, TerminalOutput::standard(), lockWait);
    // The window's cards show the change at once, not only when it next becomes active. A
    // window listens in the session's runtime folder; without one (no login session), the
    // command neither guesses one nor makes one, and the window shows the change when it
    // next comes to the front.
    commands.setChanged([&instanceName] {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (!runtime.isEmpty()) {
            SingleInstance::tellToRefresh(runtime, instanceName);
        }
    });
    // The window is not the only one to meet what runs that ended early left: a user who only
    // runs commands or the timer gets their workspaces swept too.
    commands.installer().removeStaleWorkspaces();
    if (request.action != TerminalRequest::Action::background) {
        return commands.run(request);
    }
    // The notice's activation opens the window: a start of this program without a command,
    // which a running window takes over.
    BackgroundRun run(appSettings, commands,
                      [] { QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); });
    QTimer::singleShot(0, &run,
                       [&run] { run.start([](int status) { QCoreApplication::exit(status); }); });
    return QCoreApplication::exec();
}

} // namespace tesmo
