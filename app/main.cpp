#include "app.h"
#include "command_line.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::optional<std::string> snapshot =
        tesmo::snapshotPath(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (snapshot) {
        // The preview needs no display, and has one image pixel per point.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tesmo"));
    QApplication::setApplicationName(QStringLiteral("tesmo Apps"));

    int code = 0;
    bool detached = false;
    {
        tesmo::App app(
            tesmo::AppSettings::standard(QCoreApplication::applicationDirPath().toStdString()));
        app.launch();
        if (snapshot) {
            // A failure to write the preview is not reported; the program ends either way.
            app.writeSnapshot(QString::fromLocal8Bit(snapshot->c_str()));
            return 0;
        }
        app.show();
        code = QApplication::exec();
        detached = app.backgroundThreads() > 0;
    }
    if (detached) {
        // A cancelled job may still be winding down on its thread. Quitting never waits
        // for it, and ending the process here keeps it from meeting torn-down globals.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}
