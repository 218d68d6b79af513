#include "app.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// The path after the first "--snapshot", when one follows it.
std::optional<QString> snapshotPath(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--snapshot") == 0) {
            if (i + 1 < argc) {
                return QString::fromLocal8Bit(argv[i + 1]);
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<QString> snapshot = snapshotPath(argc, argv);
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
            app.writeSnapshot(*snapshot);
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
