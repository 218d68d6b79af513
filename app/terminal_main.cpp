#include "terminal_main.h"

#include "terminal_commands.h"

#include <QCoreApplication>

namespace tesmo {

int runTerminalCommand(int argc, char** argv, const TerminalRequest& request,
                       const std::function<AppSettings()>& settings,
                       std::chrono::milliseconds lockWait) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("tesmo"));
    QCoreApplication::setApplicationName(QStringLiteral("tesmo Apps"));
    TerminalCommands commands(settings(), TerminalOutput::standard(), lockWait);
    return commands.run(request);
}

} // namespace tesmo
