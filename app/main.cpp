#include "app.h"
#include "command_line.h"
#include "display.h"
#include "single_instance.h"
#include "terminal_main.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QString>
#include <QStyleFactory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

const QString applicationID = QStringLiteral(TESMO_APPLICATION_ID);

#ifdef TESMO_DEMO
// The demo's window trusts another identity: it neither raises nor yields to an installed one.
const QString instanceName = applicationID + QStringLiteral(".demo");
#else
const QString instanceName = applicationID;
#endif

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

std::optional<std::string> environment(const char* name) {
    if (const char* value = std::getenv(name)) {
        return std::string(value);
    }
    return std::nullopt;
}

constexpr char noDisplay[] =
    "tesmo-apps: no display found; --snapshot PATH writes a preview image without one\n";

// Qt ends the program when no platform it was given starts. While the application object
// is made, that end is the line above and exit code 2; Qt's other messages pass as usual.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplay, stderr);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The window's icon, read from the program's PNGs whenever the display asks for a size and
// never kept: the display keeps its own copy, and the largest image alone is 256 KiB.
class ApplicationIconEngine : public QIconEngine {
public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest image that covers the size, or the largest.
        const QList<QSize> all = sizes();
        const auto fits = std::find_if(all.begin(), all.end(), [size](const QSize& candidate) {
            return candidate.width() >= size.width() && candidate.height() >= size.height();
        });
        const QSize chosen = fits == all.end() ? all.back() : *fits;
        // Read as the PNG it is, without asking every image format plugin whether it knows it.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(chosen.width()), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        return QPixmap::fromImage(image.size() == size ? image
                                                       : image.scaled(size, Qt::KeepAspectRatio,
                                                                      Qt::SmoothTransformation));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new ApplicationIconEngine; }
    QString key() const override { return QStringLiteral("tesmo.application"); }

private:
    static QList<QSize> sizes() { return {QSize(48, 48), QSize(128, 128), QSize(256, 256)}; }
};

QIcon applicationIcon() {
    return QIcon(new ApplicationIconEngine);
}

// A standard icon of the style, asked of it only when it is drawn.
class StandardIconEngine : public QIconEngine {
public:
    StandardIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QIconEngine* clone() const override { return new StandardIconEngine(m_style, m_which); }

private:
    // Empty if the style has gone.
    const QIcon& icon() {
        if (m_icon.isNull() && m_style) {
            m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

// The user's style, except that the menu bar's overflow button gets its icon only when the
// button is drawn. The menu bar asks for it as it is made, and reading the image first
// looks through every image format plugin on the system, a few milliseconds before the
// window can show; with its one menu the bar never overflows.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton) {
            return QIcon(new StandardIconEngine(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

void bringToFront(QWidget* window, const QString& activationToken) {
    // A Wayland compositor lets a window come forward only with the token of the start that
    // asked for it; Qt hands the one in the environment over with the next activation.
    if (!activationToken.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    }
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

int main(int argc, char** argv) {
    const tesmo::Command command =
        tesmo::parseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    std::string activationToken;
    switch (command.kind) {
    case tesmo::Command::Kind::refused:
        std::fprintf(stderr, "%s\n%s", command.problem.c_str(), tesmo::usageText().c_str());
        return 2;
    case tesmo::Command::Kind::help:
        std::fputs(tesmo::helpText(tesmo::ReleaseTrust::builtIn().host).c_str(), stdout);
        return 0;
    case tesmo::Command::Kind::version:
        std::puts("tesmo-apps " TESMO_VERSION);
        return 0;
    case tesmo::Command::Kind::terminal:
        return tesmo::runTerminalCommand(argc, argv, command.terminal, settings,
                                         tesmo::InstallerOptions{}.lockWait, instanceName);
    case tesmo::Command::Kind::snapshot:
        // The preview needs no display. Its pixel scale is the one Qt is given
        // (QT_SCALE_FACTOR=2 draws 1520 x 1200 pixels), one pixel per unit by default.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        break;
    case tesmo::Command::Kind::run:
        // A later start hands its token to the running window, which comes forward with it;
        // the first one leaves it to Qt, which uses it when the window first shows.
        activationToken = environment("XDG_ACTIVATION_TOKEN").value_or("");
        if (const std::optional<std::string> platform =
                tesmo::choosePlatform({environment("QT_QPA_PLATFORM"), environment("DISPLAY"),
                                       environment("WAYLAND_DISPLAY")},
                                      tesmo::systemDisplayProbes())) {
            qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
        } else {
            std::fputs(noDisplay, stderr);
            return 2;
        }
        break;
    }
    const bool snapshot = command.kind == tesmo::Command::Kind::snapshot;
    // Qt's first layout waits for fontconfig to read its configuration and font caches, a
    // few milliseconds that pass on the other core while Qt starts. Qt reads the same
    // configuration, so the work is never done twice.
    const std::jthread fonts([] { FcInit(); });

    qInstallMessageHandler(endWithoutDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    QApplication::setOrganizationName(QStringLiteral("tesmo"));
    QApplication::setApplicationName(QStringLiteral("tesmo Apps"));
    QApplication::setApplicationVersion(QStringLiteral(TESMO_VERSION));
    // The desktop shell matches the window with the desktop entry of this name.
    QGuiApplication::setDesktopFileName(applicationID);

    // The preview never meets the running window: it neither waits for it nor raises it.
    QWidget* window = nullptr;
    std::optional<tesmo::SingleInstance> instance;
    if (!snapshot) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            instance.emplace(runtime, instanceName, [&window](const QString& token) {
                if (window != nullptr) {
                    bringToFront(window, token);
                }
            });
            switch (instance->claim(QString::fromStdString(activationToken))) {
            case tesmo::SingleInstance::Role::forwarded:
                return 0;
            case tesmo::SingleInstance::Role::unanswered:
                std::fputs("tesmo-apps: tesmo Apps is already running but does not answer\n",
                           stderr);
                return 1;
            case tesmo::SingleInstance::Role::first:
            case tesmo::SingleInstance::Role::unavailable:
                break;
            }
        }
    }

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
        if (!snapshot) {
            // The style the user chose, or the desktop's.
            QApplication::setStyle(
                new DeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));
        }
        tesmo::App app(std::move(appSettings));
        if (snapshot) {
            app.launchPreview();
            if (!app.writeSnapshot(QString::fromLocal8Bit(command.snapshot.c_str()))) {
                std::fprintf(stderr, "tesmo-apps: cannot write the preview image to %s\n",
                             command.snapshot.c_str());
                return 1;
            }
            // The preview is written and closed, and it is all this run does: what is left
            // to tear down (the window, Qt, the fonts) the system takes back at once.
            std::fflush(nullptr);
            std::_Exit(0);
        }
        app.launch();
        window = &app.window();
        // A command of the terminal that has changed an install asks for the cards again.
        if (instance) {
            instance->setRefresh([&app] { app.refresh(); });
        }
        // The icon is the desktop's, for its task list and switcher: three images decoded
        // and handed to the display, which can wait until the window has been painted.
        app.show([] { QApplication::setWindowIcon(applicationIcon()); });
        code = QApplication::exec();
        window = nullptr;
        if (instance) {
            instance->setRefresh({});
        }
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
