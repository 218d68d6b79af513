// The program as a user starts it: its command line, a start without a display, the snapshot's
// pixel scale and one window per session, with real processes, folders and sockets.
#include "session/single_instance.h"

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

#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmo {

namespace {

// The default exit code of -1 is what run() answers for a program that did not start, crashed or
// ran out of time. The tests expect 0, 1 or 2, so such an end cannot pass for a result.
struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// An upper bound and no delay: the waits that use it return as soon as their condition holds, so a
// generous value costs time only when something fails.
constexpr int startMilliseconds = 60'000;

// Compared byte for byte: --help must begin with this text and a refused argument must end with
// it, so a change to the program's usage text has to be made here as well.
const QByteArray usage =
    "Usage: tesmo-apps [--snapshot PATH]\n"
    "       tesmo-apps [--check] --list | --install APP | --update APP | --update-all\n"
    "       tesmo-apps --remove APP | --background\n"
    "       tesmo-apps --help | --version\n";

// A Wayland compositor of a test's own: weston's headless backend, listening on a socket in
// runtimeFolder. It ends with the object.
class Compositor {
public:
    // Blocks until weston takes a connection, has ended, or the start time has passed. It reports
    // nothing itself: the caller has to ask ready() before using the name. Both display variables
    // are removed so that weston starts without a parent display.
    Compositor(const QString& runtimeFolder, const QString& name) : m_name(name) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral("weston"));
        m_process.setArguments({QStringLiteral("--backend=headless-backend.so"),
                                QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                                QStringLiteral("--socket=") + name});
        // It reports every step of its start; only a failure to start matters here.
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        // Ready once its socket takes a connection.
        const QString socket = runtimeFolder + QLatin1Char('/') + name;
        // The state check ends the loop early when weston is not installed or gives up. QProcess
        // learns of that while qWait runs the event loop, so the wait between two probes must not
        // become a plain sleep.
        QDeadlineTimer deadline(startMilliseconds);
        while (!deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
            // A new socket for each attempt, dropped at the end of the round, so a failed
            // connection leaves no state for the next one.
            QLocalSocket probe;
            probe.connectToServer(socket);
            if (probe.waitForConnected(100)) {
                m_ready = true;
                return;
            }
            QTest::qWait(50);
        }
    }
    // Asks first and kills after ten seconds, so a compositor that hangs cannot hold up the test
    // program or outlive it.
    ~Compositor() {
        m_process.terminate();
        if (!m_process.waitForFinished(10'000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Looks at the process again as well as at the flag from the start, so a test can ask a second
    // time, after its window has gone, whether the compositor survived.
    bool ready() const { return m_ready && m_process.state() == QProcess::Running; }
    const QString& name() const { return m_name; }

private:
    QString m_name;
    QProcess m_process;
    bool m_ready = false;
};

// The shared libraries a running process has loaded.
QByteArray mappedFiles(qint64 pid) {
    // Empty when the process has gone or its map cannot be read. A check that a library is absent
    // would then pass by itself, so it needs a check for a present one beside it.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

// The tests share one temporary home and one runtime folder, and with them one lock, one socket
// and one settings file. A test that starts a window therefore stops it before it ends, or the
// next test's start would find that window and hand over to it. When a check fails earlier, the
// QProcess destructor kills the copy.
class ProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // The base that initTestCase() fills once. environment() hands out copies, so what a test adds
    // for one start does not reach the next.
    QProcessEnvironment m_environment;

    QString runtimeFolder() const { return m_home.filePath(QStringLiteral("runtime")); }
    // The path has to be the one the program derives from XDG_RUNTIME_DIR and its application ID,
    // since listening() and the planted files reach the window through it.
    QString socketPath() const {
        return runtimeFolder() + QStringLiteral("/" TESMO_APPLICATION_ID ".socket");
    }

    // The environment of a start on the offscreen platform, or with nothing to show on.
    QProcessEnvironment environment(bool display) const {
        // With display false the platform stays unset, and initTestCase() has taken the display
        // variables out, so the program has to find out for itself that it has nowhere to show a
        // window.
        QProcessEnvironment result = m_environment;
        if (display) {
            result.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        return result;
    }

    // Returns without waiting. A caller that needs the window follows with listening(); one that
    // needs the result waits for the end, as run() does.
    static void start(QProcess& process, const QStringList& arguments,
                      const QProcessEnvironment& environment) {
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(TESMO_APPS_PROGRAM));
        process.setArguments(arguments);
        process.start();
    }

    // Runs the program to its end and collects both streams. A crash and a timeout both give the
    // default Finished, without the output that may explain them.
    static Finished run(const QStringList& arguments, const QProcessEnvironment& environment) {
        QProcess process;
        start(process, arguments, environment);
        // waitForFinished() is also true after a crash, so the exit status is checked separately.
        // For a process that has already ended, the kill and the second wait do nothing.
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
        // Connects instead of looking for the file, because a killed copy leaves its socket file
        // behind and a connection to that is refused. The probe sends nothing and goes away at
        // once, so it does not count as a start.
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

    // The signal decides what is tested: SIGTERM asks for an orderly end, while SIGKILL leaves no
    // chance to clean up. The process must be running, since processId() is 0 otherwise and kill()
    // with 0 signals the caller's whole process group; the callers check the state first.
    static void stop(QProcess& process, int signal) {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        process.waitForFinished();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("runtime")));
        // The XDG base directory specification asks for a runtime folder that its owner alone can
        // access, mode 0700.
        QVERIFY(QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
        // Everything a start reads and writes stays in the temporary home, and a check was
        // made just now, so that no start reaches for the network.
        m_environment = QProcessEnvironment::systemEnvironment();
        // A display variable of the developer's session would let a start without a display
        // succeed, and a scale variable would change the pixel sizes that the snapshot tests
        // compare.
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
        // The temporary QSettings object writes its file when it is destroyed at the end of this
        // statement, so the time is on disk before the first start reads it.
        QSettings(m_home.filePath(QStringLiteral(".config/tesmo/tesmo Apps.conf")),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("lastCheck"), QDateTime::currentDateTimeUtc());
    }

    // Standard error must be empty too: a complaint from Qt about a missing platform would show
    // that the program had tried to open a display before it answered.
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

    // Standard error is compared whole, so a line that Qt adds of its own fails the case just as a
    // wrong message does.
    void refusalsAreOneLineAndExitCodeTwo() {
        QProcessEnvironment unreachable = environment(false);
        // A display that nothing serves: Qt's own end of the program is replaced by ours.
        unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":4093"));
        QProcessEnvironment unservedWayland = environment(false);
        unservedWayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-none"));
        const QByteArray noDisplay =
            "tesmo-apps: no display found; --snapshot PATH writes a preview image without one\n";
        struct Case {
            const char* name;
            QStringList arguments;
            QProcessEnvironment environment;
            QByteArray err;
        };
        // The two wrong arguments run with a usable display, so that the argument is the one thing
        // left to refuse. The other cases lack a display that answers, and there --snapshot
        // without its path gets the display message and not the usage.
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
            {"a Wayland display that does not answer", {}, unservedWayland, noDisplay},
        };
        for (const Case& c : cases) {
            const Finished finished = run(c.arguments, c.environment);
            QVERIFY2(finished.exitCode == 2, c.name);
            QVERIFY2(finished.err == c.err, c.name);
            QVERIFY2(finished.out.isEmpty(), c.name);
        }
    }

    // The preview is 760 by 600 at scale 1, so scale 2 has to give 1520 by 1200 pixels.
    // QT_SCALE_FACTOR is set for this one start, without a display.
    void theSnapshotTakesThePixelScaleQtIsGiven() {
        for (const int scale : {1, 2}) {
            const QString output = m_home.filePath(QStringLiteral("scale-%1.png").arg(scale));
            QProcessEnvironment scaled = environment(false);
            scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
            QCOMPARE(run({QStringLiteral("--snapshot"), output}, scaled).exitCode, 0);
            QCOMPARE(QImageReader(output).size(), QSize(760 * scale, 600 * scale));
        }
    }

    // A failed write ends with 1, which sets it apart from the 2 of a refused command line. The
    // path is compared in the local 8-bit encoding, because err holds raw bytes.
    void aSnapshotThatCannotBeWrittenIsAnError() {
        const QString output = m_home.filePath(QStringLiteral("no/such/folder/x.png"));
        const Finished finished = run({QStringLiteral("--snapshot"), output}, environment(false));
        QCOMPARE(finished.exitCode, 1);
        QVERIFY(finished.err.contains(output.toLocal8Bit()));
        QVERIFY(!QFile::exists(output));
    }

    void aSecondStartLeavesTheFirstWindowAlone() {
        QProcess first;
        start(first, {}, environment(true));
        // Without this wait the second start could win the race for the lock and become the window
        // itself.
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
        // The file that is still there proves that the copy did not clean up. Without it the third
        // start would meet an empty folder, and taking over would go untested.
        QVERIFY(QFile::exists(socketPath()));
        QProcess third;
        start(third, {}, environment(true));
        QVERIFY(listening());
        QCOMPARE(run({}, environment(true)).exitCode, 0);
        QCOMPARE(third.state(), QProcess::Running);
        stop(third, SIGTERM);
    }

    void underWaylandTheWindowIsNative() {
        // Nothing but a Wayland display: no X11, no platform chosen for it.
        Compositor compositor(runtimeFolder(), QStringLiteral("wayland-tesmo-test"));
        QVERIFY(compositor.ready());
        // Built from environment(false), so QT_QPA_PLATFORM is unset and Qt chooses the platform
        // from WAYLAND_DISPLAY alone.
        QProcessEnvironment wayland = environment(false);
        wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), compositor.name());

        QProcess first;
        start(first, {}, wayland);
        QVERIFY(listening());
        // The map lists the files by path, so part of a plugin's file name is enough to find it.
        // This check comes before the one for libqxcb because an unreadable map is empty and would
        // satisfy that one by itself.
        QVERIFY(mappedFiles(first.processId()).contains("libqwayland"));
        QVERIFY(!mappedFiles(first.processId()).contains("libqxcb"));

        // A second start from a launcher hands over its activation token and ends; the one
        // window stays.
        QProcessEnvironment launched = wayland;
        launched.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("tesmo-test-1"));
        const Finished second = run({}, launched);
        // The message carries the program's standard error, which a plain comparison of exit codes
        // would not show.
        QVERIFY2(second.exitCode == 0, second.err.constData());
        QCOMPARE(second.err, QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        // It quits when the session ends it, and the compositor is none the worse: the next
        // start is the window again.
        first.terminate();
        QVERIFY(first.waitForFinished(startMilliseconds));
        QVERIFY(compositor.ready());
        QProcess next;
        start(next, {}, wayland);
        QVERIFY(listening());
        QCOMPARE(run({}, wayland).exitCode, 0);
        QCOMPARE(next.state(), QProcess::Running);
        stop(next, SIGTERM);
    }

    // Each case puts something unexpected at one path and then asks for the usual behaviour: a
    // window that listens within the start time, and a second start that hands over and ends with
    // 0.
    void foreignFilesNeitherHangNorLockOutTheWindow() {
        const QString settings = m_home.filePath(QStringLiteral(".config/tesmo/tesmo Apps.conf"));
        const QString lock = runtimeFolder() + QStringLiteral("/" TESMO_APPLICATION_ID ".lock");
        const QString socket = socketPath();
        // Opening a FIFO for reading blocks until somebody opens it for writing, and here nobody
        // does. A start that opened it that way would never listen.
        const auto fifo = [](const QString& path) {
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        };
        // mkpath() creates the path and a folder inside it. Being non-empty, it cannot be cleared
        // by a plain rmdir().
        const auto folder = [](const QString& path) {
            return QDir().mkpath(path + QStringLiteral("/inside"));
        };
        // Reading /dev/zero never reaches an end, so a start that followed the link and read
        // everything would not return.
        const auto link = [](const QString& path) {
            return QFile::link(QStringLiteral("/dev/zero"), path);
        };
        const auto large = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) &&
                   file.write(QByteArray(1024 * 1024, '\n')) == 1024 * 1024;
        };
        struct Case {
            const char* name;
            QString path;
            std::function<bool(const QString&)> plant;
        };
        const Case cases[] = {
            {"a FIFO as the lock", lock, fifo},
            {"a folder as the lock", lock, folder},
            {"a link as the lock", lock, link},
            {"a FIFO as the socket", socket, fifo},
            {"a folder as the socket", socket, folder},
            {"a link as the socket", socket, link},
            {"a FIFO as the settings", settings, fifo},
            {"a FIFO as the settings' lock", settings + QStringLiteral(".lock"), fifo},
            {"a link as the settings", settings, link},
            {"settings too large to be ours", settings, large},
        };
        // What earlier starts left at the path is removed first, because mkfifo() and a new link
        // fail on an existing name. remove_all() does not follow a link, so /dev/zero itself is
        // not touched. A path that does not exist is no error.
        for (const Case& c : cases) {
            std::error_code error;
            std::filesystem::remove_all(QFile::encodeName(c.path).toStdString(), error);
            QVERIFY2(c.plant(c.path), c.name);

            QProcess first;
            start(first, {}, environment(true));
            QVERIFY2(listening(), c.name);
            const Finished second = run({}, environment(true));
            QVERIFY2(second.exitCode == 0, c.name);
            QVERIFY2(first.state() == QProcess::Running, c.name);
            stop(first, SIGTERM);

            std::filesystem::remove_all(QFile::encodeName(c.path).toStdString(), error);
        }
        // The settings cases removed the file and the time of the last check with it. It is
        // written again so that the starts of later tests find a recent check, as initTestCase()
        // arranged.
        QSettings(settings, QSettings::IniFormat)
            .setValue(QStringLiteral("lastCheck"), QDateTime::currentDateTimeUtc());
    }

    void idleConnectionsDoNotSwitchOffTheWindow() {
        // The window gets the usual 1,024 descriptors; the test needs more to hold its callers.
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
        // More callers than the 1,024 descriptors the window gets, so holding a descriptor for
        // every one of them would exhaust it. The 100 added below leave room for the test's own
        // files, pipes and sockets.
        constexpr rlim_t callers = 1100;
        if (limit.rlim_max < callers + 100) {
            QSKIP("the hard descriptor limit is too low to hold the callers");
        }
        const rlimit before = limit;
        limit.rlim_cur = limit.rlim_max;
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &limit) == 0);

        QProcess first;
        // Runs in the child between fork and exec, so the lower limit applies to the window while
        // this process keeps the raised one.
        first.setChildProcessModifier([] {
            rlimit usual{1024, 1024};
            ::setrlimit(RLIMIT_NOFILE, &usual);
        });
        start(first, {}, environment(true));
        QVERIFY(listening());

        // Callers that connect and say nothing.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath());
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        std::vector<int> idle;
        for (rlim_t i = 0; i < callers; ++i) {
            // Non-blocking, so that connect() returns at once when the window's queue of pending
            // connections is full. Its result is not looked at: a caller that gets no place is
            // part of the crowd too.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            QVERIFY(fd >= 0);
            idle.push_back(fd);
            ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        }
        // The result is kept and compared after the callers are closed, so a failed comparison
        // does not leave over a thousand descriptors open in this process.
        const Finished whileHeld = run({}, environment(true));
        for (const int fd : idle) {
            ::close(fd);
        }
        QCOMPARE(whileHeld.exitCode, 0);
        QCOMPARE(run({}, environment(true)).exitCode, 0);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first, SIGTERM);
        QVERIFY(::setrlimit(RLIMIT_NOFILE, &before) == 0);
    }

    // Here the running copy is an object in the test itself, so its callback can count the
    // activations and keep the tokens that arrive.
    void theRunningCopyIsAskedToComeToTheFront() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int activations = 0;
        QStringList tokens;
        SingleInstance running(folder.path(), QStringLiteral("instance"),
                               [&](const QString& token) {
                                   ++activations;
                                   tokens << token;
                               });
        QCOMPARE(running.claim(), SingleInstance::Role::first);

        // A later start blocks in its claim while the running copy answers on this thread, and
        // hands over its activation token; one that no compositor gives is left out.
        const QString tooLong(600, QLatin1Char('t'));
        const QString sent[] = {QStringLiteral("wayland-token_1.2"), QString(),
                                QStringLiteral("two words"), tooLong};
        for (int i = 0; i < 4; ++i) {
            const QString token = sent[i];
            // A thread of its own is required: claim() waits for the answer of the running copy,
            // which needs this thread's event loop. The token is captured by value, so the thread
            // does not depend on the loop's variable.
            auto later = std::async(std::launch::async, [&folder, token] {
                SingleInstance instance(folder.path(), QStringLiteral("instance"),
                                        [](const QString&) {});
                return instance.claim(token);
            });
            // QTRY_COMPARE runs the event loop in which the request is answered. Calling
            // later.get() first would block this thread, and neither side could go on.
            QTRY_COMPARE(activations, i + 1);
            QCOMPARE(later.get(), SingleInstance::Role::forwarded);
        }
        // All four starts activate the window, but the token with a space and the one of 600
        // characters arrive empty, like the one that was never set.
        QCOMPARE(tokens, (QStringList{QStringLiteral("wayland-token_1.2"), QString(), QString(),
                                      QString()}));
        const int answered = activations;

        // Anything but the request is let go without raising the window.
        QLocalSocket stranger;
        stranger.connectToServer(folder.filePath(QStringLiteral("instance.socket")));
        QVERIFY(stranger.waitForConnected(5000));
        stranger.write("raise!!!!\n");
        // The connection has to be closed from the other end, since the test does not close it.
        // After that the activation count can be compared without racing the answer.
        QTRY_COMPARE(stranger.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(activations, answered);
    }

    void aCommandAsksTheRunningCopyToReadItsInstallsAgain() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // With no copy running, nothing is asked.
        QVERIFY(!SingleInstance::tellToRefresh(folder.path(), QStringLiteral("instance")));

        int activations = 0;
        int refreshes = 0;
        SingleInstance running(folder.path(), QStringLiteral("instance"),
                               [&activations](const QString&) { ++activations; });
        QCOMPARE(running.claim(), SingleInstance::Role::first);
        running.setRefresh([&refreshes] { ++refreshes; });
        // The command waits on its own thread while the running copy answers on this one.
        auto told = std::async(std::launch::async, [&folder] {
            return SingleInstance::tellToRefresh(folder.path(), QStringLiteral("instance"), 5000);
        });
        QTRY_COMPARE(refreshes, 1);
        QVERIFY(told.get());
        QCOMPARE(activations, 0);

        // A link where the socket would be is not followed to the copy it points at.
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("instance.socket")),
                            folder.filePath(QStringLiteral("linked.socket"))));
        QVERIFY(!SingleInstance::tellToRefresh(folder.path(), QStringLiteral("linked")));
        // Gives a request that had followed the link time to arrive. Compared at once, the count
        // would still be 1 whether or not it was sent.
        QTest::qWait(100);
        QCOMPARE(refreshes, 1);
    }

    // The folder is never created, so there is no place for a lock or socket. claim() has to
    // answer with a role of its own for this, neither first nor forwarded.
    void withoutARuntimeFolderTheCopyRunsOnItsOwn() {
        SingleInstance instance(m_home.filePath(QStringLiteral("missing")),
                                QStringLiteral("instance"), [](const QString&) {});
        QCOMPARE(instance.claim(), SingleInstance::Role::unavailable);
    }
};

} // namespace tesmo

// Starts the tests on a QCoreApplication, so the test program needs no display itself and still
// has the event loop that its sockets and processes use.
QTEST_GUILESS_MAIN(tesmo::ProgramTest)
#include "program_test.moc"
