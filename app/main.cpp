#include "app.h"
#include "command_line.h"

#include <QApplication>
#include <QString>

#include <algorithm>
#include <chrono>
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
        tesmo::AppSettings appSettings = settings();
        if (!snapshot) {
            // Finish or undo an installation that a crash or power cut left half done, before
            // the cards show what is installed. It does not wait for another program's
            // installation, which recovers the root itself; what fails here waits for the next
            // installation.
            tesmo::InstallerOptions options;
            options.trust = appSettings.trust;
            options.files = appSettings.files;
            try {
                tesmo::Installer(appSettings.installRoot, options)
                    .recover({}, std::chrono::milliseconds(0));
            } catch (...) {
            }
        }
        tesmo::App app(std::move(appSettings));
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
