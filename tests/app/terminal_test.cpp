// The commands of the terminal, end to end: the program's entry point in a child process
// with a private home, signed releases packaged by the maker's tool and served by a real HTTPS
// server on loopback, and real copies of the apps. The apps' bundle identifiers are fixed, so
// this program runs alone.
#include "bundle_fixture.h"
#include "catalog_fixture.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/system_info.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <signal.h>

using namespace std::chrono_literals;

namespace tesmo {

namespace fs = std::filesystem;

namespace {

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

constexpr int runMilliseconds = 120'000;

} // namespace

class TerminalTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TemporaryDirectory> m_home;
    std::unique_ptr<test::HttpsServer> m_server;
    test::CatalogSigner m_signer;

    fs::path home() const { return m_home->path(); }
    fs::path installRoot() const { return home() / "Applications"; }
    fs::path data() const { return home() / ".local" / "share"; }
    fs::path mailData() const { return data() / "Dovrel Mail"; }
    fs::path reports() const { return home() / "reports"; }

    QProcessEnvironment environment(std::chrono::milliseconds lockWait = 30s) const {
        QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            result.remove(QLatin1String(name));
        }
        const auto set = [&result](const char* name, const std::string& value) {
            result.insert(QLatin1String(name), QString::fromStdString(value));
        };
        set("HOME", home().string());
        set("XDG_DATA_HOME", data().string());
        set("XDG_CONFIG_HOME", (home() / ".config").string());
        set("XDG_CACHE_HOME", (home() / ".cache").string());
        set("XDG_RUNTIME_DIR", (home() / "runtime").string());
        set("TMPDIR", (home() / "tmp").string());
        const TransportConfig transport = m_server->transport();
        set("TESMO_TEST_HOST", m_server->host());
        set("TESMO_TEST_CATALOG_KEY", m_signer.publicKey());
        set("TESMO_TEST_CERTIFICATE", test::testIdentity().certificateHash);
        set("TESMO_TEST_CA_FILE", transport.extraCAFile.string());
        set("TESMO_TEST_CONNECT_TO", transport.connectTo.front());
        set("TESMO_TEST_LOCK_WAIT_MS", std::to_string(lockWait.count()));
        return result;
    }

    static Finished finish(QProcess& process) {
        if (!process.waitForFinished(runMilliseconds) ||
            process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Runs the commands' driver with arguments; its standard output is a pipe.
    Finished run(const QStringList& arguments, std::chrono::milliseconds lockWait = 30s) const {
        QProcess process;
        process.setProcessEnvironment(environment(lockWait));
        process.start(QStringLiteral(TESMO_TERMINAL_DRIVER), arguments);
        return finish(process);
    }

    // The same with a terminal as its standard output and error, through script(1).
    Finished runOnTerminal(const QStringList& arguments) const {
        QString command = QStringLiteral("'" TESMO_TERMINAL_DRIVER "'");
        for (const QString& argument : arguments) {
            command += QStringLiteral(" '") + argument + QLatin1Char('\'');
        }
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(QStringLiteral("script"),
                      {QStringLiteral("-qefc"), command, QStringLiteral("/dev/null")});
        return finish(process);
    }

    fs::path installLocation(AppID app) const {
        return Installer(installRoot()).installLocation(app);
    }

    std::int64_t installedBuild(AppID app) const {
        const std::optional<Installed> installed = Installer(installRoot()).installed(app);
        return installed ? installed->build : -1;
    }

    Release release(AppID app, std::int64_t build) const {
        Release result = test::validRelease(app, m_server->host());
        result.version = "1." + std::to_string(build);
        result.build = build;
        result.minimumOS = 1;
        result.architectures = {std::string(buildArchitecture())};
        return result;
    }

    // Build `build` of app installed, as a helper app.
    void installOld(AppID app, std::int64_t build) {
        const fs::path bundle = installLocation(app);
        test::makeHelperBundle(bundle, test::infoFor(release(app, build)), reports());
        test::signBundle(bundle);
    }

    // Build `build` of app packaged and served.
    Release publish(AppID app, std::int64_t build) {
        Release result = release(app, build);
        const fs::path source = home() / ("source-" + std::to_string(build)) / app.fileName();
        test::makeHelperBundle(source, test::infoFor(result), reports());
        test::signBundle(source);
        const fs::path archive = home() / (app.rawValue() + "-" + std::to_string(build) + ".zip");
        const test::ProcessResult packaged =
            test::runTool({"package", source.string(), "--out", archive.string()});
        if (packaged.exitCode != 0) {
            qFatal("packaging failed: %s", packaged.err.c_str());
        }
        result.sha256 = Installer::digest(archive);
        result.bytes = static_cast<std::int64_t>(fs::file_size(archive));
        m_server->serve(result.url.substr(("https://" + m_server->host()).size()),
                        test::readFile(archive));
        return result;
    }

    std::string catalog(const std::vector<Release>& releases, std::int64_t revision) const {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        return m_signer.catalog(releases, revision, now + 30 * 24 * 3600);
    }

    // The releases as the cached catalog of the last check.
    void cache(const std::vector<Release>& releases) const {
        fs::create_directories(data() / "tesmo Apps");
        std::ofstream(data() / "tesmo Apps" / "catalog.json") << catalog(releases, 1);
    }

    QVariant lastCheck() const {
        return QSettings(
                   QString::fromStdString((home() / ".config/tesmo/tesmo Apps.conf").string()),
                   QSettings::IniFormat)
            .value(QStringLiteral("lastCheck"));
    }

private slots:
    void initTestCase() {
        // Copies of apps started by a test are reaped by it.
        test::becomeChildReaper();
        m_server = std::make_unique<test::HttpsServer>();
    }

    void init() {
        m_home = std::make_unique<test::TemporaryDirectory>();
        for (const char* folder : {"Applications", "tmp", "runtime"}) {
            fs::create_directories(home() / folder);
        }
        fs::permissions(home() / "runtime", fs::perms::owner_all);
    }

    void cleanup() {
        test::endProcessesRunningFrom(home());
        m_home.reset();
    }

    void listShowsEachAppWithWhatItsCardOffers() {
        installOld(AppID::dovrelMail, 3);
        cache({release(AppID::dovrelMail, 5), release(AppID::lettrova, 7)});
        const Finished listed = run({QStringLiteral("--list")});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.err, QString());
        QCOMPARE(listed.out,
                 QStringLiteral("Dovrel Mail  1.3            update available: 1.5\n"
                                "Lettrova     not installed  install available: 1.7\n"));

        // Without a cached catalog nothing is offered, and nothing reaches the network.
        fs::remove(data() / "tesmo Apps" / "catalog.json");
        const Finished empty = run({QStringLiteral("--list")});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(empty.out,
                 QStringLiteral("Dovrel Mail  1.3            no verified release is cached\n"
                                "Lettrova     not installed  no verified release is cached\n"));
        QCOMPARE(m_server->requests("/apps/updates/catalog.json"), 0);
    }

    void checkVerifiesAndKeepsTheCatalogOrKeepsTheCachedOne() {
        installOld(AppID::lettrova, 7);
        cache({release(AppID::lettrova, 5)});
        m_server->serve("/apps/updates/catalog.json", "not a catalog");
        const Finished refused = run({QStringLiteral("--check")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.section(QLatin1Char('\n'), 0, 0)
                     .endsWith(QStringLiteral(" Cached apps remain available.")),
                 qPrintable(refused.err));
        QVERIFY(refused.out.contains(QStringLiteral("Lettrova     1.7            up to date\n")));
        QVERIFY(!lastCheck().isValid());

        m_server->serve("/apps/updates/catalog.json", catalog({release(AppID::lettrova, 8)}, 2));
        const Finished checked = run({QStringLiteral("--check")});
        QCOMPARE(checked.exitCode, 0);
        QCOMPARE(checked.err, QString());
        QVERIFY2(checked.out.startsWith(QStringLiteral("Checked ")), qPrintable(checked.out));
        QVERIFY(checked.out.contains(
            QStringLiteral("Lettrova     1.7            update available: 1.8\n")));
        QVERIFY(lastCheck().toDateTime().secsTo(QDateTime::currentDateTimeUtc()) < 120);
        // The next command reads the kept catalog.
        QVERIFY(
            run({QStringLiteral("--list")}).out.contains(QStringLiteral("update available: 1.8")));
    }

    void installAndUpdateAnswerWhatWasDone() {
        const Release mail = publish(AppID::dovrelMail, 5);
        cache({mail});
        struct Case {
            QStringList arguments;
            int exitCode;
            QString out;
            QString err;
            std::int64_t build;
        };
        const Case cases[] = {
            {{QStringLiteral("--update"), QStringLiteral("dovrelmail")},
             1,
             {},
             QStringLiteral("Dovrel Mail is not installed.\n"),
             -1},
            {{QStringLiteral("--update-all")},
             0,
             QStringLiteral("Everything is up to date.\n"),
             {},
             -1},
            {{QStringLiteral("--install"), QStringLiteral("lettrova-rell")},
             1,
             {},
             QStringLiteral("No verified release is cached. Check for updates.\n"),
             -1},
            {{QStringLiteral("--install"), QStringLiteral("dovrelmail")},
             0,
             QStringLiteral("Dovrel Mail installed.\n"),
             {},
             5},
            {{QStringLiteral("--install"), QStringLiteral("dovrelmail")},
             0,
             QStringLiteral("Dovrel Mail is already installed.\n"),
             {},
             5},
            {{QStringLiteral("--update"), QStringLiteral("dovrelmail")},
             0,
             QStringLiteral("Dovrel Mail is up to date.\n"),
             {},
             5},
        };
        for (const Case& c : cases) {
            const Finished finished = run(c.arguments);
            QVERIFY2(finished.exitCode == c.exitCode, qPrintable(c.arguments.join(' ')));
            QCOMPARE(finished.out, c.out);
            QCOMPARE(finished.err, c.err);
            QCOMPARE(installedBuild(AppID::dovrelMail), c.build);
        }
        // Nothing of the downloads is left behind.
        QVERIFY(fs::is_empty(home() / "tmp"));
    }

    void updateAllSkipsARunningAppAndBacksUpTheMailData() {
        installOld(AppID::dovrelMail, 3);
        installOld(AppID::lettrova, 3);
        fs::create_directories(mailData());
        std::ofstream(mailData() / "mail.sqlite") << "messages";
        cache({publish(AppID::dovrelMail, 5), publish(AppID::lettrova, 6)});

        {
            test::ProcessGuard running =
                test::startHelper(installLocation(AppID::lettrova), reports(), "app");
            const Finished finished = run({QStringLiteral("--update-all")});
            QCOMPARE(finished.exitCode, 1);
            QCOMPARE(finished.out, QStringLiteral("Dovrel Mail installed.\n"));
            QCOMPARE(finished.err, QStringLiteral("Lettrova is running. Quit it to update.\n"));
            QCOMPARE(installedBuild(AppID::dovrelMail), 5);
            QCOMPARE(installedBuild(AppID::lettrova), 3);
            // The running copy was left alone.
            QVERIFY(::kill(running.pid(), 0) == 0);
        }
        const std::vector<std::string> backups = test::folderNames(mailData() / "Backups");
        QCOMPARE(backups.size(), std::size_t{1});
        QCOMPARE(test::readFile(mailData() / "Backups" / backups.front() / "mail.sqlite"),
                 std::string("messages"));

        // Once it has quit, the next run updates it.
        test::endProcessesRunningFrom(installRoot());
        const Finished again = run({QStringLiteral("--update-all")});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, QStringLiteral("Lettrova installed.\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
    }

    void anotherInstallationHoldingTheRootChangesNothing() {
        installOld(AppID::lettrova, 3);
        cache({publish(AppID::lettrova, 6)});
        const RootLock held(installRoot(), 0ms);
        const Finished finished =
            run({QStringLiteral("--update"), QStringLiteral("lettrova-rell")}, 300ms);
        QCOMPARE(finished.exitCode, 1);
        QCOMPARE(finished.out, QString());
        QCOMPARE(finished.err,
                 QStringLiteral("Another installation is in progress. Installed app was kept.\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 3);
        QVERIFY(fs::is_empty(home() / "tmp"));
    }

    void aTerminalGetsAProgressLineWithBytesAndPercent() {
        installOld(AppID::lettrova, 3);
        cache({publish(AppID::lettrova, 6)});
        const Finished onTerminal =
            runOnTerminal({QStringLiteral("--update"), QStringLiteral("lettrova-rell")});
        QCOMPARE(onTerminal.exitCode, 0);
        QVERIFY2(onTerminal.out.contains(QStringLiteral("\rDownloading Lettrova \u00b7 ")),
                 qPrintable(onTerminal.out));
        QVERIFY2(
            onTerminal.out.contains(QRegularExpression(QStringLiteral(" of [^(]+ \\([0-9]+%\\)"))),
            qPrintable(onTerminal.out));
        QVERIFY(onTerminal.out.contains(QStringLiteral("\rVerifying and installing\u2026")));
        QVERIFY(onTerminal.out.endsWith(QStringLiteral("\rLettrova installed.\r\n")));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
    }
};

} // namespace tesmo

QTEST_GUILESS_MAIN(tesmo::TerminalTest)
#include "terminal_test.moc"
