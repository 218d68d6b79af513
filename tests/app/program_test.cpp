// The program as a user starts it: its command line, a start without a display, the snapshot's
// pixel scale and one window per session, with real processes, folders and sockets.
#include "single_instance.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <signal.h>

namespace tesmo {

namespace {

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

constexpr int startMilliseconds = 60'000;

const QByteArray usage =
    "Usage: tesmo-apps [--snapshot PATH]\n"
    "       tesmo-apps [--check] --list | --install APP | --update APP | --update-all\n"
    "       tesmo-apps --remove APP | --background\n"
    "       tesmo-apps --help | --version\n";

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QProcessEnvironment m_environment;

    QString runtimeFolder() const { return m_home.filePath(QStringLiteral("runtime")); }
    QString socketPath() const {
        return runtimeFolder() + QStringLiteral("/" TESMO_APPLICATION_ID ".socket");
    }

    // The environment of a start on the offscreen platform, or with nothing to show on.
    QProcessEnvironment environment(bool display) const {
        QProcessEnvironment result = m_environment;
        if (display) {
            result.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        return result;
    }

    static void start(QProcess& process, const QStringList& arguments,
                      const QProcessEnvironment& environment) {
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(TESMO_APPS_PROGRAM));
        process.setArguments(arguments);
        process.start();
    }

    static Finished run(const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess process;
        start(process, arguments, environment);
        if (!process.waitForFinished(startMilliseconds) ||
            process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    // Whether a running copy answers on the socket of this session within the start time.
    bool listening() const {
        QDeadlineTimer deadline(startMilliseconds);
        while (!deadline.hasExpired()) {
            QLocalSocket socket;
            socket.connectToServer(socketPath());
            if (socket.waitForConnected(100)) {
                return true;
            }
            QTest::qWait(100);
        }
        return false;
    }

    static void stop(QProcess& process, int signal) {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        process.waitForFinished();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
        // Everything a start reads and writes stays in the temporary home, and a check was
        // made just now, so that no start reaches for the network.
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                                 "QT_SCREEN_SCALE_FACTORS"}) {
            m_environment.remove(QLatin1String(name));
        }
        m_environment.insert(QStringLiteral("HOME"), m_home.path());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                             m_home.filePath(QStringLiteral(".config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"),
                             m_home.filePath(QStringLiteral(".local/share")));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        QSettings(m_home.filePath(QStringLiteral(".config/tesmo/tesmo Apps.conf")),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("lastCheck"), QDateTime::currentDateTimeUtc());
    }

    void helpAndVersionNeedNoDisplay() {
        const Finished help = run({QStringLiteral("--help")}, environment(false));
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith(usage));
        QVERIFY(help.out.contains("--snapshot PATH"));
        QCOMPARE(help.err, QByteArray());

        const Finished version = run({QStringLiteral("--version")}, environment(false));
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("tesmo-apps " TESMO_VERSION "\n"));
        QCOMPARE(version.err, QByteArray());
    }

    void refusalsAreOneLineAndExitCodeTwo() {
        QProcessEnvironment unreachable = environment(false);
        // A display that nothing serves: Qt's own end of the program is replaced by ours.
        unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));
        const QByteArray noDisplay =
            "tesmo-apps: no display found; --snapshot PATH writes a preview image without one\n";
        struct Case {
            const char* name;
            QStringList arguments;
            QProcessEnvironment environment;
            QByteArray err;
        };
        const Case cases[] = {
            {"unknown option",
             {QStringLiteral("--verbose")},
             environment(true),
             "tesmo-apps: unknown option '--verbose'\n" + usage},
            {"unexpected argument",
             {QStringLiteral("out.png")},
             environment(true),
             "tesmo-apps: unexpected argument 'out.png'\n" + usage},
            {"no display", {}, environment(false), noDisplay},
            {"a snapshot without its path",
             {QStringLiteral("--snapshot")},
             environment(false),
             noDisplay},
            {"a display that does not answer", {}, unreachable, noDisplay},
        };
        for (const Case& c : cases) {
            const Finished finished = run(c.arguments, c.environment);
            QVERIFY2(finished.exitCode == 2, c.name);
            QVERIFY2(finished.err == c.err, c.name);
            QVERIFY2(finished.out.isEmpty(), c.name);
        }
    }

    void theSnapshotTakesThePixelScaleQtIsGiven() {
        for (const int scale : {1, 2}) {
            const QString output = m_home.filePath(QStringLiteral("scale-%1.png").arg(scale));
            QProcessEnvironment scaled = environment(false);
            scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
            QCOMPARE(run({QStringLiteral("--snapshot"), output}, scaled).exitCode, 0);
            QCOMPARE(QImageReader(output).size(), QSize(760 * scale, 600 * scale));
        }
    }

    void aSecondStartLeavesTheFirstWindowAlone() {
        QProcess first;
        start(first, {}, environment(true));
        QVERIFY(listening());

        const Finished second = run({}, environment(true));
        QCOMPARE(second.exitCode, 0);
        QCOMPARE(second.err, QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        // The preview neither waits for the window nor disturbs it.
        const QString output = m_home.filePath(QStringLiteral("beside.png"));
        QCOMPARE(run({QStringLiteral("--snapshot"), output}, environment(true)).exitCode, 0);
        QCOMPARE(QImageReader(output).size(), QSize(760, 600));
        QCOMPARE(first.state(), QProcess::Running);

        // A copy that ended without cleaning up leaves its lock and socket behind; the next
        // start takes them over, and the one after that finds it.
        stop(first, SIGKILL);
        QVERIFY(QFile::exists(socketPath()));
        QProcess third;
        start(third, {}, environment(true));
        QVERIFY(listening());
        QCOMPARE(run({}, environment(true)).exitCode, 0);
        QCOMPARE(third.state(), QProcess::Running);
        stop(third, SIGTERM);
    }

    void theRunningCopyIsAskedToComeToTheFront() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int activations = 0;
        SingleInstance running(folder.path(), QStringLiteral("instance"), [&] { ++activations; });
        QCOMPARE(running.claim(), SingleInstance::Role::first);

        // A later start blocks in its claim while the running copy answers on this thread.
        auto later = std::async(std::launch::async, [&folder] {
            SingleInstance instance(folder.path(), QStringLiteral("instance"), [] {});
            return instance.claim();
        });
        QTRY_COMPARE(activations, 1);
        QCOMPARE(later.get(), SingleInstance::Role::forwarded);

        // Anything but the request is let go without raising the window.
        QLocalSocket stranger;
        stranger.connectToServer(folder.filePath(QStringLiteral("instance.socket")));
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write("raise!!!!\n");
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(activations, 1);
    }

    void withoutARuntimeFolderTheCopyRunsOnItsOwn() {
        SingleInstance instance(m_home.filePath(QStringLiteral("missing")),
                                QStringLiteral("instance"), [] {});
        QCOMPARE(instance.claim(), SingleInstance::Role::unavailable);
    }
};

} // namespace tesmo

QTEST_GUILESS_MAIN(tesmo::ProgramTest)
#include "program_test.moc"
