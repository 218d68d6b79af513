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

namespace {

tesmo::AppSettings settings() {
    tesmo::AppSettings settings =
        tesmo::AppSettings::standard(QCoreApplication::applicationDirPath().toStdString());
#ifdef TESMO_DEMO
    // The demo build alone reaches its release host on loopback with the demo's CA. The
    // shipped program never reads transport settings from its environment.
    if (const char* connectTo = std::getenv("TESMO_DEMO_CONNECT_TO")) {
        settings.transport.connectTo.emplace_back(connectTo);
    }
    if (const char* caFile = std::getenv("TESMO_DEMO_CA_FILE")) {
        settings.transport.extraCAFile = caFile;
    }
#endif
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<std::string> snapshot =
        tesmo::snapshotPath(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (snapshot) {
        // The preview needs no display. Its pixel scale is the one Qt is given
        // (QT_SCALE_FACTOR=2 draws 1520 x 1200 pixels), one pixel per unit by default.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("tesmo"));
    QApplication::setApplicationName(QStringLiteral("tesmo Apps"));

    int code = 0;
    bool detached = false;
    {
        tesmo::App app(settings());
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
