#include "terminal/terminal_main.h"

#include "background/background_run.h"
#include "session/single_instance.h"
#include "terminal/terminal_commands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace tesmo {

int runTerminalCommand(int argc, char** argv, const TerminalRequest& request,
                       const std::function<AppSettings()>& settings,
                       std::chrono::milliseconds lockWait, const QString& instanceName) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tesmo"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmo Apps"));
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
