#include "app.h"
#include "flow/failure_log.h"
#include "platform/characters.h"
#include "platform/failure_description.h"
#include "platform/launcher_error.h"
#include "platform/user_folders.h"
#include "session/display.h"
#include "session/language.h"
#include "session/single_instance.h"
#include "terminal/command_line.h"
#include "terminal/terminal_main.h"
#include "view/application_icon.h"
#include "view/deferred_icon_style.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QStyleFactory>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using tesmo::Command;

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

// The folder of this program, before Qt can say it.
std::filesystem::path programFolder(const char* argv0) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::absolute(argv0, error) : program).parent_path();
}

// Said when no display answers; translated before Qt starts, since it may be said while the
// application object is being made.
std::string noDisplay;

// Qt ends the program when no platform it was given starts. While the application object
// is made, that end is the line above and exit code 2; Qt's other messages pass as usual.
void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(noDisplay.c_str(), stderr);
        std::_Exit(2);
    }
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

// The answer of a command that needs no window: its exit code, or nothing for the window
// and the preview.
std::optional<int> answerWithoutWindow(const Command& command, int argc, char** argv,
                                       const tesmo::Translations& translations) {
    switch (command.kind) {
    case Command::Kind::refused:
    case Command::Kind::help: {
        // The translations work through an application object; the command line is read
        // again once they are installed, so that its problem is said in the same language.
        const QCoreApplication application(argc, argv);
        translations.install();
        if (command.kind == Command::Kind::help) {
            std::fputs(tesmo::helpText(tesmo::ReleaseTrust::builtIn().host).c_str(), stdout);
            return 0;
        }
        const Command said = tesmo::parseCommandLine(
            std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
        std::fprintf(stderr, "%s\n%s", said.problem.c_str(), tesmo::usageText().c_str());
        return 2;
    }
    case Command::Kind::version:
        std::puts("tesmo-apps " TESMO_VERSION);
        return 0;
    case Command::Kind::terminal:
        return tesmo::runTerminalCommand(argc, argv, command.terminal, settings,
                                         tesmo::InstallerOptions{}.lockWait, instanceName,
                                         translations);
    case Command::Kind::snapshot:
    case Command::Kind::run:
        return std::nullopt;
    }
    return std::nullopt;
}

// Tells Qt which platform to start: the preview needs no display, the window the one that
// answers, Wayland before X11. Answers false when no display answers.
bool selectPlatform(Command::Kind kind) {
    if (kind == Command::Kind::snapshot) {
        // The preview's pixel scale is the one Qt is given (QT_SCALE_FACTOR=2 draws
        // 1520 x 1200 pixels), one pixel per unit by default.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    const std::optional<std::string> platform = tesmo::choosePlatform(
        {environment("QT_QPA_PLATFORM"), environment("DISPLAY"), environment("WAYLAND_DISPLAY")},
        tesmo::systemDisplayProbes());
    if (!platform) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    return true;
}

void nameApplication() {
    QApplication::setOrganizationName(QStringLiteral("tesmo"));
    QApplication::setApplicationName(QStringLiteral("tesmo Apps"));
    QApplication::setApplicationVersion(QStringLiteral(TESMO_VERSION));
    // The desktop shell matches the window with the desktop entry of this name.
    QGuiApplication::setDesktopFileName(applicationID);
}

// Draws the window once into the image at path, without a display, and ends the program:
// the preview meets no running window and changes nothing.
[[noreturn]] void writePreview(const std::string& path) {
    tesmo::App app(settings());
    app.launchPreview();
    if (!app.writeSnapshot(QString::fromLocal8Bit(path.c_str()))) {
        //: %1 is a file's path.
        const QString problem =
            QCoreApplication::translate("Main", "cannot write the preview image to %1")
                .arg(QString::fromStdString(tesmo::printableText(path)));
        std::fprintf(stderr, "tesmo-apps: %s\n", problem.toUtf8().constData());
        std::fflush(nullptr);
        std::_Exit(1);
    }
    // What is left to tear down (the window, Qt, the fonts) the system takes back at once.
    std::fflush(nullptr);
    std::_Exit(0);
}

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

// Becomes the one running window of this user, or hands the start over to the running one:
// then the answer is this start's exit code. window is the window that a later start
// brings forward, once there is one.
std::optional<int> claimInstance(std::optional<tesmo::SingleInstance>& instance,
                                 QWidget* const& window, const std::string& activationToken) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return std::nullopt;
    }
    instance.emplace(runtime, instanceName, [&window](const QString& token) {
        if (window != nullptr) {
            bringToFront(window, token);
        }
    });
    switch (instance->claim(QString::fromStdString(activationToken))) {
    case tesmo::SingleInstance::Role::forwarded:
        return 0;
    case tesmo::SingleInstance::Role::unanswered:
        std::fprintf(
            stderr, "tesmo-apps: %s\n",
            QCoreApplication::translate("Main", "tesmo Apps is already running but does not answer")
                .toUtf8()
                .constData());
        return 1;
    case tesmo::SingleInstance::Role::first:
    case tesmo::SingleInstance::Role::unavailable:
        break;
    }
    return std::nullopt;
}

// Finishes or undoes an installation that a crash or power cut left half done, before the
// cards show what is installed. It does not wait for another program's installation, which
// recovers the root itself; what fails here is logged and waits for the next installation.
void recoverInstallRoot(const tesmo::AppSettings& appSettings) {
    tesmo::InstallerOptions options;
    options.trust = appSettings.trust;
    options.files = appSettings.files;
    try {
        tesmo::Installer(appSettings.installRoot, options)
            .recover({}, std::chrono::milliseconds(0));
    } catch (const std::exception& error) {
        tesmo::describeAndLogFailure(error);
    }
}

// Shows the window and runs it until it quits; answers the exit code.
int runWindow(const std::string& activationToken) {
    QWidget* window = nullptr;
    std::optional<tesmo::SingleInstance> instance;
    if (const std::optional<int> handedOver = claimInstance(instance, window, activationToken)) {
        return *handedOver;
    }
    tesmo::AppSettings appSettings = settings();
    recoverInstallRoot(appSettings);
    // The style the user chose, or the desktop's.
    QApplication::setStyle(
        new tesmo::DeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));

    int code = 0;
    bool detached = false;
    {
        tesmo::App app(std::move(appSettings));
        app.launch();
        window = &app.window();
        // A command of the terminal that has changed an install asks for the cards again.
        if (instance) {
            instance->setRefresh([&app] { app.refresh(); });
        }
        // The icon is the desktop's, for its task list and switcher: three images decoded
        // and handed to the display, which can wait until the window has been painted.
        app.show([] { QApplication::setWindowIcon(tesmo::applicationIcon()); });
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

} // namespace

int main(int argc, char** argv) {
    const Command command =
        tesmo::parseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    // The user's language, for every way this program answers.
    const tesmo::Translations translations = tesmo::Translations::load(
        tesmo::LocaleEnvironment::current(), tesmo::translationFolder(programFolder(argv[0])));
    if (const std::optional<int> code = answerWithoutWindow(command, argc, argv, translations)) {
        return *code;
    }
    noDisplay = "tesmo-apps: " +
                translations
                    .text("Main", QT_TRANSLATE_NOOP("Main", "no display found; --snapshot PATH "
                                                            "writes a preview image without one"))
                    .toStdString() +
                "\n";
    // A later start hands its token to the running window, which comes forward with it; the
    // first one leaves it to Qt, which uses it when the window first shows.
    const std::string activationToken = command.kind == Command::Kind::run
                                            ? environment("XDG_ACTIVATION_TOKEN").value_or("")
                                            : std::string();
    // The window and the preview read the home that the commands read, and so do Qt and
    // fontconfig.
    try {
        tesmo::settleHome();
    } catch (const tesmo::LauncherError& error) {
        const std::string report =
            "tesmo-apps: " + tesmo::failureReport(tesmo::describeFailure(error));
        std::fputs(report.c_str(), stderr);
        return 1;
    }
    if (!selectPlatform(command.kind)) {
        std::fputs(noDisplay.c_str(), stderr);
        return 2;
    }
    // Qt's first layout waits for fontconfig to read its configuration and font caches, a
    // few milliseconds that pass on the other core while Qt connects to the display. The
    // preview has no display to connect to: Qt asks fontconfig at once, and the two would
    // read the same configuration side by side.
    std::jthread fonts;
    if (command.kind != Command::Kind::snapshot) {
        fonts = std::jthread([] { FcInit(); });
    }

    qInstallMessageHandler(endWithoutDisplay);
    QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    nameApplication();
    translations.install();

    if (command.kind == Command::Kind::snapshot) {
        writePreview(command.snapshot);
    }
    return runWindow(activationToken);
}
