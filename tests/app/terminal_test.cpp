// The commands of the terminal, end to end: the program's entry point in a child process
// with a private home, signed releases packaged by the maker's tool and served by a real HTTPS
// server on loopback, and real copies of the apps. The apps' bundle identifiers are fixed, so
// this program runs alone.
#include "bundle_fixture.h"
#include "catalog_fixture.h"
#include "delta/delta_maker.h"
#include "driver_run.h"
#include "flow/download_size.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "notification_service.h"
#include "platform/property_list.h"
#include "platform/system_info.h"
#include "platform/uuid.h"
#include "private_bus.h"
#include "process.h"
#include "release_fixture.h"
#include "temporary_directory.h"
#include "view/figures.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace tesmo {

namespace fs = std::filesystem;

namespace {

using test::Finished;

} // namespace

// Each test gets an empty home and prepares it with installOld(), publish() and cache(). It then
// runs the driver as a child process with environment() and compares the exit code, both streams
// and what is on disk afterwards. The server, the signing key and the private bus last for the
// whole run, so a test that needs a served catalog serves its own, and request counts are compared
// with a count taken earlier in the same test.
class TerminalTest : public QObject {
    Q_OBJECT

private:
    // Replaced by init() and released by cleanup(), so the paths derived from it are valid only
    // between the two.
    std::unique_ptr<test::TemporaryDirectory> m_home;
    std::unique_ptr<test::HttpsServer> m_server;
    test::CatalogSigner m_signer;
    test::PrivateBus m_bus;
    // Stays empty when no bus daemon is found. The test that needs to receive notices then skips
    // itself, and environment() adds no address.
    QString m_busAddress;

    fs::path home() const { return m_home->path(); }
    fs::path installRoot() const { return home() / "Applications"; }
    fs::path data() const { return home() / ".local" / "share"; }
    fs::path mailData() const { return data() / "Dovrel Mail"; }
    fs::path reports() const { return home() / "reports"; }

    // lockWait is how long a command may wait for another installation. The tests of that lock
    // shorten it, so that they do not sit through the usual 30 seconds.
    QProcessEnvironment environment(std::chrono::milliseconds lockWait = 30s) const {
        QProcessEnvironment result =
            test::driverEnvironment(home(), data(), *m_server, m_signer, lockWait);
        if (!m_busAddress.isEmpty()) {
            result.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
        }
        return result;
    }

    static Finished finish(QProcess& process) { return test::finish(process); }

    // Runs the commands' driver with arguments; its standard output is a pipe.
    Finished run(const QStringList& arguments, std::chrono::milliseconds lockWait = 30s) const {
        QProcess process;
        test::startDriver(process, arguments, environment(lockWait));
        return finish(process);
    }

    // The same with a terminal as its standard output and error, through script(1).
    Finished runOnTerminal(const QStringList& arguments) const {
        // script passes the command to a shell, so the path and each argument are put in single
        // quotes. An argument must not contain a single quote itself.
        QString command = QStringLiteral("'" TESMO_TERMINAL_DRIVER "'");
        for (const QString& argument : arguments) {
            command += QStringLiteral(" '") + argument + QLatin1Char('\'');
        }
        QProcess process;
        process.setProcessEnvironment(environment());
        // The options make script silent, hand on the command's exit code, flush its output at
        // once and take the command as an argument. The recording it would normally keep goes to
        // /dev/null. Both of the command's streams come back as one, with each line ending in a
        // carriage return and a newline.
        process.start(QStringLiteral("script"),
                      {QStringLiteral("-qefc"), command, QStringLiteral("/dev/null")});
        return finish(process);
    }

    fs::path installLocation(AppID app) const {
        return Installer(installRoot()).installLocation(app);
    }

    // Answers -1 when the app is not installed, so one comparison covers both the build and the
    // absence. It reads the build that the bundle claims, even when the bundle does not verify.
    std::int64_t installedBuild(AppID app) const {
        const std::optional<Installed> installed = Installer(installRoot()).installed(app);
        return installed ? installed->build : -1;
    }

    // The version follows from the build, so build 5 is listed as 1.5. The minimum system and the
    // architecture are set to suit the machine the tests run on, so no release is passed over as
    // unsuitable.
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
        // Signed last, because the signature covers Info.plist; a change made afterwards is what
        // the test of a damaged copy relies on.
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
        // The function returns a value, so QVERIFY, which returns from a void function, cannot be
        // used. Ending here also keeps a packaging failure from showing up later as a puzzling
        // download error.
        if (packaged.exitCode != 0) {
            qFatal("packaging failed: %s", packaged.err.c_str());
        }
        // Taken from the finished archive, since the installer compares the download with the
        // digest and size that the catalog names.
        result.sha256 = Installer::digest(archive);
        result.bytes = static_cast<std::int64_t>(fs::file_size(archive));
        m_server->serve(result.url.substr(("https://" + m_server->host()).size()),
                        test::readFile(archive));
        return result;
    }

    // The line that closes an install of release downloaded whole.
    static QString downloaded(const Release& release) {
        return QStringLiteral("Downloaded ") + dataSizeText(release.bytes) + QStringLiteral(".\n");
    }

    // Signs with the test's own key, which the driver is told to trust through its environment.
    // The time passed to the signer lies 30 days ahead, or 2,592,000 seconds, so the catalog stays
    // current for the length of a run.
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

    QString settingsFile() const {
        return QString::fromStdString((home() / ".config/tesmo/tesmo Apps.conf").string());
    }

    // The value is invalid while no check has been recorded, which is how a test sees that a
    // refused check left no time behind. The file is opened anew for each call, after the child
    // has written it.
    QVariant lastCheck() const {
        return QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("lastCheck"));
    }

    // Runs the background run with the power mode and connection given, while this process
    // answers as the desktop's notification service and closes each notice it gets.
    Finished runInBackground(test::Notifications& service, const QDBusConnection& bus,
                             const char* power = "normal", const char* network = "unmetered") {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("TESMO_TEST_POWER"), QLatin1String(power));
        env.insert(QStringLiteral("TESMO_TEST_NETWORK"), QLatin1String(network));
        QProcess process;
        test::startDriver(process, {QStringLiteral("--background")}, env);
        // Starts behind the notices of earlier runs, because the same service object is passed in
        // for several runs and its list keeps growing. Otherwise they would be closed again.
        std::size_t closed = service.sent.size();
        const QDeadlineTimer deadline(test::driverMilliseconds);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(20);
            for (; closed < service.sent.size(); ++closed) {
                QDBusMessage signal = test::Notifications::signal(
                    QStringLiteral("NotificationClosed"), test::Notifications::idOf(closed));
                // In the desktop notification specification, reason 2 means that the user
                // dismissed the notice.
                signal << 2u;
                QDBusConnection(bus).send(signal);
            }
        }
        return finish(process);
    }

private slots:
    // Runs once, before the first test. A missing bus daemon is no failure here, since all tests
    // but one can do without it.
    void initTestCase() {
        // Copies of apps started by a test are reaped by it.
        test::becomeChildReaper();
        m_server = std::make_unique<test::HttpsServer>();
        const QString daemon = test::PrivateBus::program();
        if (!daemon.isEmpty()) {
            m_busAddress = m_bus.start(daemon);
        }
    }

    // Runs before each test. The folder tmp has to exist from the start because several tests
    // check that it is empty at the end, and the runtime folder gets the owner-only access that
    // the XDG specification asks for.
    void init() {
        m_home = std::make_unique<test::TemporaryDirectory>();
        for (const char* folder : {"Applications", "tmp", "runtime"}) {
            fs::create_directories(home() / folder);
        }
        fs::permissions(home() / "runtime", fs::perms::owner_all);
    }

    // Also runs after a failed test. The apps are ended before their files are removed, so that no
    // helper is left running from a folder that is gone or still writing into it.
    void cleanup() {
        test::endProcessesRunningFrom(home());
        m_home.reset();
    }

    // The releases exist as catalog entries only and no archive is served, so the list has to come
    // from the cached catalog and the installed bundles alone. Build 3 against 5 gives an update,
    // and no installed copy gives an install.
    void listShowsEachAppWithWhatItsCardOffers() {
        installOld(AppID::dovrelMail, 3);
        cache({release(AppID::dovrelMail, 5), release(AppID::lettrova, 7)});
        const Finished listed = run({QStringLiteral("--list")});
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.err, QString());
        QCOMPARE(
            listed.out,
            QStringLiteral(
                "Dovrel Mail  dovrelmail     1.3            update available: 1.5 \u00b7 4.1 kB\n"
                "Lettrova     lettrova-rell  not installed  install available: 1.7 \u00b7 4.1 "
                "kB\n"));

        // Without a cached catalog nothing is offered, and nothing reaches the network.
        fs::remove(data() / "tesmo Apps" / "catalog.json");
        // The server lives through all tests, so its count may already be above zero. What matters
        // is that it does not rise.
        const int requests = m_server->requests("/apps/updates/catalog.json");
        const Finished empty = run({QStringLiteral("--list")});
        QCOMPARE(empty.exitCode, 0);
        QCOMPARE(empty.out,
                 QStringLiteral(
                     "Dovrel Mail  dovrelmail     1.3            no verified release is cached\n"
                     "Lettrova     lettrova-rell  not installed  no verified release is cached\n"));
        QCOMPARE(m_server->requests("/apps/updates/catalog.json"), requests);
    }

    void checkVerifiesAndKeepsTheCatalogOrKeepsTheCachedOne() {
        installOld(AppID::lettrova, 7);
        // The cached release is older than the installed build, 5 against 7, so the app counts as
        // up to date and is not offered a step back.
        cache({release(AppID::lettrova, 5)});
        m_server->serve("/apps/updates/catalog.json", "not a catalog");
        const Finished refused = run({QStringLiteral("--check")});
        QCOMPARE(refused.exitCode, 1);
        // Looks at the first line alone: it has to end by saying that the cache is kept, while
        // what stands before that and in further lines is left open.
        QVERIFY2(refused.err.section(QLatin1Char('\n'), 0, 0)
                     .endsWith(QStringLiteral(" Cached apps remain available.")),
                 qPrintable(refused.err));
        QVERIFY(refused.out.contains(
            QStringLiteral("Lettrova     lettrova-rell  1.7            up to date\n")));
        QVERIFY(!lastCheck().isValid());

        // Served with a higher revision than the cached catalog and with build 8, one above the
        // installed 7, so the list changes only if the new catalog was taken.
        m_server->serve("/apps/updates/catalog.json", catalog({release(AppID::lettrova, 8)}, 2));
        const Finished checked = run({QStringLiteral("--check")});
        QCOMPARE(checked.exitCode, 0);
        QCOMPARE(checked.err, QString());
        QVERIFY2(checked.out.startsWith(QStringLiteral("Checked ")), qPrintable(checked.out));
        QVERIFY(checked.out.contains(QStringLiteral(
            "Lettrova     lettrova-rell  1.7            update available: 1.8 \u00b7 ")));
        // The child writes the time and this process compares it, so two minutes are allowed for a
        // slow machine.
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
        // The order matters, since all cases share one home: the app is missing for the first
        // three, the fourth installs it, and the last two find build 5 in place. Lettrova is not
        // in the cached catalog, so its install has nothing to offer.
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
             QStringLiteral("Dovrel Mail 1.5 installed.\n") + downloaded(mail),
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
            // Names the command line in the failure, because the table's cases have no other
            // label.
            QVERIFY2(finished.exitCode == c.exitCode, qPrintable(c.arguments.join(' ')));
            QCOMPARE(finished.out, c.out);
            QCOMPARE(finished.err, c.err);
            QCOMPARE(installedBuild(AppID::dovrelMail), c.build);
        }
        // Nothing of the downloads is left behind.
        QVERIFY(fs::is_empty(home() / "tmp"));
    }

    // An update through a delta from the installed build says what it downloads in the list
    // and what it downloaded once it is done.
    void anUpdateThroughADeltaSaysHowMuchItDownloads() {
        // Build 3 is installed by the program itself and not by installOld(), so the installed
        // files are those of source-3, which the delta is made from.
        cache({publish(AppID::lettrova, 3)});
        QCOMPARE(run({QStringLiteral("--install"), QStringLiteral("lettrova-rell")}).exitCode, 0);
        Release next = publish(AppID::lettrova, 6);
        const fs::path delta = home() / "lettrova-6-from-3.delta";
        const std::string fileName = AppID(AppID::lettrova).fileName();
        makeDelta(home() / "source-3" / fileName, 3, home() / "source-6" / fileName, 6, delta);
        // The entry names the build it starts from, the address, the digest and the size of the
        // delta. The whole archive stays published beside it, so a program that passed over the
        // delta could still update and would be caught by the size it reports.
        next.deltas = {{3, "https://" + m_server->host() + "/apps/releases/lettrova-6-from-3.delta",
                        Installer::digest(delta), static_cast<std::int64_t>(fs::file_size(delta))}};
        m_server->serve("/apps/releases/lettrova-6-from-3.delta", test::readFile(delta));
        cache({next});

        const QString offer = QString::fromStdString(downloadText(next, 3));
        // Makes sure that the expected text itself speaks of a part of the whole. Without this
        // check, a text for a full download on both sides would let the test pass.
        QVERIFY2(offer.contains(QStringLiteral(" of ")), qPrintable(offer));
        QVERIFY2(run({QStringLiteral("--list")})
                     .out.contains(QStringLiteral("update available: 1.6 \u00b7 ") + offer + '\n'),
                 qPrintable(offer));
        const Finished updated = run({QStringLiteral("--update"), QStringLiteral("lettrova-rell")});
        QCOMPARE(updated.err, QString());
        QCOMPARE(updated.out, QStringLiteral("Lettrova updated from 1.3 to 1.6.\nDownloaded ") +
                                  offer + QStringLiteral(".\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
    }

    // One app that cannot be updated must not keep the other from its update, yet the command
    // still ends with 1, so that a script notices that something was left undone.
    void updateAllSkipsARunningAppAndBacksUpTheMailData() {
        installOld(AppID::dovrelMail, 3);
        installOld(AppID::lettrova, 3);
        fs::create_directories(mailData());
        std::ofstream(mailData() / "mail.sqlite") << "messages";
        const Release mail = publish(AppID::dovrelMail, 5);
        const Release lettrova = publish(AppID::lettrova, 6);
        cache({mail, lettrova});

        {
            test::ProcessGuard running =
                test::startHelper(installLocation(AppID::lettrova), reports(), "app");
            const Finished finished = run({QStringLiteral("--update-all")});
            QCOMPARE(finished.exitCode, 1);
            QCOMPARE(finished.out,
                     QStringLiteral("Dovrel Mail updated from 1.3 to 1.5.\n") + downloaded(mail));
            QCOMPARE(finished.err, QStringLiteral("Lettrova is running. Quit it to update.\n"));
            QCOMPARE(installedBuild(AppID::dovrelMail), 5);
            QCOMPARE(installedBuild(AppID::lettrova), 3);
            // The running copy was left alone.
            QVERIFY(::kill(running.pid(), 0) == 0);
        }
        const std::vector<std::string> backups = test::folderNames(mailData() / "Backups");
        // Exactly one backup, holding the file as it was before the update.
        QCOMPARE(backups.size(), std::size_t{1});
        QCOMPARE(test::readFile(mailData() / "Backups" / backups.front() / "mail.sqlite"),
                 std::string("messages"));

        // Once it has quit, the next run updates it.
        test::endProcessesRunningFrom(installRoot());
        // Dovrel Mail is at build 5 by now, so the output names Lettrova alone.
        const Finished again = run({QStringLiteral("--update-all")});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out,
                 QStringLiteral("Lettrova updated from 1.3 to 1.6.\n") + downloaded(lettrova));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
    }

    // A reader that goes away after the first line (`| head -1`): its pipe is closed before
    // the command starts, and the command meets SIGPIPE as a shell would leave it.
    void aClosedOutputNeitherEndsNorLeavesTheWork() {
        installOld(AppID::dovrelMail, 3);
        installOld(AppID::lettrova, 3);
        m_server->serve("/apps/updates/catalog.json",
                        catalog({publish(AppID::dovrelMail, 5), publish(AppID::lettrova, 6)}, 2));
        // What a run that ended early left: the command sweeps it as the window does.
        const fs::path stale = home() / "tmp" / ("tesmo-" + newUUIDText());
        fs::create_directories(stale / "Lettrova.app");

        // With O_CLOEXEC the child does not inherit the original descriptors. The reading end is
        // closed before the start, so the first write already fails, with no race against a
        // reader.
        int ends[2];
        QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
        ::close(ends[0]);
        QProcess process;
        // Runs in the child after QProcess has set up the standard streams, so dup2 replaces the
        // output pipe it made. The copy does not carry the close-on-exec flag and stays open in
        // the program. An ignored SIGPIPE would survive exec, so the default action, which ends
        // the process, is set explicitly.
        process.setChildProcessModifier([write = ends[1]] {
            ::signal(SIGPIPE, SIG_DFL);
            ::dup2(write, STDOUT_FILENO);
        });
        test::startDriver(process, {QStringLiteral("--check"), QStringLiteral("--update-all")},
                          environment());
        ::close(ends[1]);
        const Finished finished = finish(process);
        QCOMPARE(finished.exitCode, 0);
        // Standard error says once that the output went, and logs the sweep.
        QVERIFY2(finished.err.endsWith(
                     QStringLiteral("\ntesmo-apps: the output cannot be written (Broken pipe); "
                                    "the commands go on without it.\n")),
                 qPrintable(finished.err));
        QVERIFY2(finished.err.contains(QStringLiteral("removed ") +
                                       QString::fromStdString(stale.string())),
                 qPrintable(finished.err));
        QCOMPARE(installedBuild(AppID::dovrelMail), 5);
        QCOMPARE(installedBuild(AppID::lettrova), 6);
        QVERIFY(fs::is_empty(home() / "tmp"));
    }

    // A copy whose Info.plist was edited to claim build 999 after it was signed: the claim is
    // read from a copy that does not verify, so it decides nothing.
    void aCopyThatDoesNotVerifyIsDamagedAndReplacedByName() {
        installOld(AppID::lettrova, 3);
        // Rewriting the file after the signature was made is the damage: the bundle is complete,
        // but its signature no longer matches its contents.
        test::writeInfoPlist(installLocation(AppID::lettrova),
                             test::infoFor(release(AppID::lettrova, 999)));
        // A newer copy that verifies stays protected as it always was.
        installOld(AppID::dovrelMail, 9);
        const Release lettrova = publish(AppID::lettrova, 6);
        cache({lettrova, publish(AppID::dovrelMail, 5)});

        const Finished listed = run({QStringLiteral("--list")});
        QCOMPARE(listed.exitCode, 0);
        // The reason in brackets and the column widths are left open, since the wording comes from
        // the verification and the widths from the longest entry.
        QVERIFY2(listed.out.contains(QRegularExpression(QStringLiteral(
                     "Lettrova +lettrova-rell +1\\.999 +damaged: does not verify \\(.+\\)\n"))),
                 qPrintable(listed.out));
        QVERIFY2(
            listed.out.contains(QStringLiteral("Dovrel Mail  dovrelmail     1.9    up to date\n")),
            qPrintable(listed.out));

        // Updating all never calls it up to date, and never replaces it unasked.
        const Finished all = run({QStringLiteral("--update-all")});
        // A damaged app counts as work left undone, so the command ends with 1, and the message
        // names the command that does replace the copy.
        QCOMPARE(all.exitCode, 1);
        QCOMPARE(all.out, QString());
        QCOMPARE(all.err, QStringLiteral("Lettrova is damaged: it does not verify. --install "
                                         "lettrova-rell replaces it with the verified release.\n"));
        // The edited claim is still there, which shows that the bundle was not touched. If the
        // claim counted, 999 against 6 would make the app up to date.
        QCOMPARE(installedBuild(AppID::lettrova), 999);

        // The counterpart: this copy verifies, so its build 9 does count, and the published build
        // 5 does not replace it even when the app is named.
        const Finished refusedMail =
            run({QStringLiteral("--update"), QStringLiteral("dovrelmail")});
        QCOMPARE(refusedMail.out, QStringLiteral("Dovrel Mail is up to date.\n"));
        QCOMPARE(installedBuild(AppID::dovrelMail), 9);

        const Finished updated = run({QStringLiteral("--update"), QStringLiteral("lettrova-rell")});
        QCOMPARE(updated.exitCode, 0);
        QCOMPARE(updated.err, QString());
        // Reported as an install and not as an update from 1.999, because a version that was not
        // verified is not repeated as fact.
        QCOMPARE(updated.out, QStringLiteral("Lettrova 1.6 installed.\n") + downloaded(lettrova));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
        // The damaged copy went to the Trash as it was, never deleted.
        const std::optional<PropertyList> trashed = PropertyList::read(
            data() / "Trash" / "files" / "Lettrova.app" / "Contents" / "Info.plist");
        QVERIFY(trashed.has_value());
        // The build 999 in the Trash identifies the damaged copy itself, so neither the new
        // release nor a repaired bundle was put there.
        QCOMPARE(trashed->text("TesmoBuild").value_or(""), std::string("999"));
        QVERIFY(fs::is_regular_file(data() / "Trash" / "info" / "Lettrova.app.trashinfo"));
        QVERIFY(run({QStringLiteral("--list")})
                    .out.contains(QRegularExpression(
                        QStringLiteral("Lettrova +lettrova-rell +1\\.6 +up to date\n"))));
    }

    void aRelativeHomeIsRefusedAndAnUnsetOneIsTheUsersOwn() {
        cache({release(AppID::lettrova, 6)});
        QProcessEnvironment relative = environment();
        relative.insert(QStringLiteral("HOME"), QStringLiteral("relative"));
        QProcess process;
        // Starts the command in the test's home, so that a relative HOME taken literally would
        // create its folder there, where the check below would find it.
        process.setWorkingDirectory(QString::fromStdString(home().string()));
        test::startDriver(process, {QStringLiteral("--list")}, relative);
        const Finished refused = finish(process);
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.out, QString());
        QCOMPARE(refused.err, QStringLiteral("tesmo Apps cannot find your home folder.\n"
                                             "  HOME is \"relative\", not an absolute path\n"));
        QVERIFY(!fs::exists(home() / "relative"));

        // Unset, it is the home of the user's entry in the password database, never "/".
        QProcessEnvironment unset = environment();
        // The command used here is --list, which installs and removes nothing. That it still
        // offers build 6 shows that the test's cached catalog was found without HOME.
        unset.remove(QStringLiteral("HOME"));
        QProcess listing;
        test::startDriver(listing, {QStringLiteral("--list")}, unset);
        const Finished listed = finish(listing);
        QCOMPARE(listed.exitCode, 0);
        QCOMPARE(listed.err, QString());
        QVERIFY2(listed.out.contains(QStringLiteral("install available: 1.6")),
                 qPrintable(listed.out));
    }

    void removeMovesTheAppToTheTrashButNeverARunningOne() {
        installOld(AppID::dovrelMail, 3);
        installOld(AppID::lettrova, 3);
        // Held to the end of the test, so Dovrel Mail is still running when its case comes up as
        // the last of the table.
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::dovrelMail), reports(), "app");
        struct Case {
            const char* app;
            int exitCode;
            QString out;
            QString err;
        };
        // The first two cases are the same command twice: the first moves the app away, and the
        // second has to find it gone.
        const Case cases[] = {
            {"lettrova-rell", 0, QStringLiteral("Lettrova moved to the Trash.\n"), {}},
            {"lettrova-rell", 1, {}, QStringLiteral("Lettrova is not installed.\n")},
            {"dovrelmail",
             1,
             {},
             QStringLiteral("Dovrel Mail is running. Quit it to move it to the Trash.\n")},
        };
        for (const Case& c : cases) {
            const Finished finished = run({QStringLiteral("--remove"), QLatin1String(c.app)});
            QVERIFY2(finished.exitCode == c.exitCode, c.app);
            QCOMPARE(finished.out, c.out);
            QCOMPARE(finished.err, c.err);
        }
        QCOMPARE(installedBuild(AppID::lettrova), -1);
        QVERIFY(fs::is_directory(data() / "Trash" / "files" / "Lettrova.app"));
        QVERIFY(fs::is_regular_file(data() / "Trash" / "info" / "Lettrova.app.trashinfo"));
        QCOMPARE(installedBuild(AppID::dovrelMail), 3);
    }

    void anotherInstallationHoldingTheRootChangesNothing() {
        installOld(AppID::lettrova, 3);
        cache({publish(AppID::lettrova, 6)});
        // Taken by this process, so the child meets a real lock held by another process. A wait of
        // 0 ms is enough, because nothing else uses this root.
        const RootLock held(installRoot(), 0ms);
        // With 300 ms the command gives up before the second after which it would say that it is
        // waiting, so the error is this one line.
        const Finished finished =
            run({QStringLiteral("--update"), QStringLiteral("lettrova-rell")}, 300ms);
        QCOMPARE(finished.exitCode, 1);
        QCOMPARE(finished.out, QString());
        QCOMPARE(finished.err,
                 QStringLiteral("Another installation is in progress. Installed app was kept.\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 3);
        QVERIFY(fs::is_empty(home() / "tmp"));
    }

    void aCommandThatWaitsForTheLockSaysSoOnceAfterASecond() {
        installOld(AppID::lettrova, 3);
        installOld(AppID::dovrelMail, 3);
        cache({publish(AppID::lettrova, 6), publish(AppID::dovrelMail, 5)});
        const RootLock held(installRoot(), 0ms);
        // The 1,500 ms lie beyond the one second after which the command speaks up. Two apps are
        // to be updated and both fail on the lock, so the error appears twice while the notice of
        // waiting must appear once.
        const Finished finished = run({QStringLiteral("--update-all")}, 1500ms);
        QCOMPARE(finished.exitCode, 1);
        QCOMPARE(finished.out, QString());
        QCOMPARE(finished.err,
                 QStringLiteral("Waiting for another installation to finish\u2026\n"
                                "Another installation is in progress. Installed app was kept.\n"
                                "Another installation is in progress. Installed app was kept.\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 3);
    }

    void installingWithoutACachedCatalogChecksFirst() {
        installOld(AppID::dovrelMail, 3);
        const std::vector<Release> releases = {publish(AppID::dovrelMail, 5),
                                               publish(AppID::lettrova, 6)};
        // Served but not cached, so the command has to fetch the catalog before it can know of any
        // release.
        m_server->serve("/apps/updates/catalog.json", catalog(releases, 2));
        const Finished installed =
            run({QStringLiteral("--install"), QStringLiteral("lettrova-rell")});
        QCOMPARE(installed.exitCode, 0);
        QCOMPARE(installed.err, QString());
        QVERIFY2(installed.out.startsWith(QStringLiteral("Checked ")), qPrintable(installed.out));
        // The full stop and newline at the front are the end of the line that reports the check,
        // whose time cannot be compared exactly.
        QVERIFY2(installed.out.endsWith(QStringLiteral(".\nLettrova 1.6 installed.\n") +
                                        downloaded(releases[1])),
                 qPrintable(installed.out));

        // The catalog is cached now: the next command does not check again.
        const int requests = m_server->requests("/apps/updates/catalog.json");
        const Finished updated = run({QStringLiteral("--update-all")});
        QCOMPARE(updated.exitCode, 0);
        QCOMPARE(updated.out, QStringLiteral("Dovrel Mail updated from 1.3 to 1.5.\n") +
                                  downloaded(releases[0]));
        QCOMPARE(m_server->requests("/apps/updates/catalog.json"), requests);

        // Without a cached catalog and without a release host that answers, nothing is done.
        fs::remove(data() / "tesmo Apps" / "catalog.json");
        // The server still answers, but with something that does not verify, and the cached
        // catalog has just been removed. The command has to stop there and not fall back on what
        // it knew before.
        m_server->serve("/apps/updates/catalog.json", "not a catalog");
        const Finished refused = run({QStringLiteral("--update"), QStringLiteral("dovrelmail")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.endsWith(
                     QStringLiteral("No verified release is cached. Check for updates.\n")),
                 qPrintable(refused.err));
    }

    void theUserGuidesCommandsRunAsWritten() {
        // The fenced block after the "user-commands" marker of the user's guide, one command a
        // line, each with its comment.
        const std::string guide = test::readFile(fs::path(TESMO_SOURCE_DIR) / "docs" / "using.md");
        // Captures what stands between the fences. The block must follow the marker directly and
        // contain no backtick, or the expression does not match and the test fails.
        const std::regex block("<!-- user-commands -->\n```sh\n([^`]*)```\n");
        std::smatch found;
        QVERIFY(std::regex_search(guide, found, block));
        installOld(AppID::dovrelMail, 3);
        m_server->serve("/apps/updates/catalog.json",
                        catalog({publish(AppID::dovrelMail, 5), publish(AppID::lettrova, 6)}, 2));
        const QStringList lines =
            QString::fromStdString(found[1].str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Keeps the test from passing on a block that has lost its commands, since the loop below
        // checks nothing when there are no lines.
        QVERIFY(lines.size() >= 6);
        for (const QString& line : lines) {
            // Cuts off the comment at the first # and splits at spaces. Quotes are not
            // interpreted, so the guide's commands have to do without arguments that contain a
            // space or a #.
            QStringList words =
                line.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(words.takeFirst(), QStringLiteral("tesmo-apps"));
            // The commands run in the guide's order on one home, so each one builds on what those
            // before it installed or removed, and each has to succeed.
            const Finished finished = run(words);
            QVERIFY2(finished.exitCode == 0, qPrintable(line + QLatin1Char('\n') + finished.err));
        }
        // Both apps were installed and updated, and the word processor went to the Trash.
        QCOMPARE(installedBuild(AppID::dovrelMail), 5);
        QCOMPARE(installedBuild(AppID::lettrova), -1);
        QVERIFY(fs::is_directory(data() / "Trash" / "files" / "Lettrova.app"));
    }

    void aWindowThatDoesNotAnswerNeitherHoldsUpNorFailsACommand() {
        // Where a window would listen: a socket that takes connections and never reads them,
        // and one that nobody listens at any more.
        const fs::path socketPath =
            home() / "runtime" / (std::string(test::driverInstance) + ".socket");
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.string().size());
        struct Case {
            const char* name;
            bool listening;
        };
        const Case cases[] = {{"a silent window", true}, {"a window gone", false}};
        const Release lettrova = publish(AppID::lettrova, 6);
        cache({lettrova});
        for (const Case& c : cases) {
            // The file of the round before has to go first, because bind() fails on a path that
            // already exists, even when nobody listens there.
            fs::remove(socketPath);
            const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            QVERIFY(socket >= 0);
            QVERIFY(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) ==
                    0);
            // The system completes connections up to this backlog without accept() being called,
            // so a command can connect and send but gets no answer.
            QVERIFY(::listen(socket, 4) == 0);
            // Closing the socket leaves its file in place, and connecting to it is then refused.
            // That is what a window that was killed leaves behind.
            if (!c.listening) {
                ::close(socket);
            }
            // Both commands change what is installed, so both have reason to tell a window. The
            // removal also returns the home to its first state for the next round.
            const Finished installed =
                run({QStringLiteral("--install"), QStringLiteral("lettrova-rell")});
            const Finished removed =
                run({QStringLiteral("--remove"), QStringLiteral("lettrova-rell")});
            // Closed before the checks, because a failed check returns from the test at once and
            // would leave the descriptor open.
            if (c.listening) {
                ::close(socket);
            }
            QVERIFY2(installed.exitCode == 0, c.name);
            QVERIFY2(installed.out ==
                         QStringLiteral("Lettrova 1.6 installed.\n") + downloaded(lettrova),
                     c.name);
            QVERIFY2(installed.err.isEmpty(), c.name);
            QVERIFY2(removed.exitCode == 0, c.name);
            QVERIFY2(removed.out == QStringLiteral("Lettrova moved to the Trash.\n"), c.name);
            QVERIFY2(removed.err.isEmpty(), c.name);
        }
    }

    // The progress line is redrawn in place, so each state begins with a carriage return and no
    // newline. The captured output holds all states one after the other, which is why contains()
    // can find those that a user would see overwritten.
    void aTerminalGetsAProgressLineWithBytesAndPercent() {
        installOld(AppID::lettrova, 3);
        const Release lettrova = publish(AppID::lettrova, 6);
        cache({lettrova});
        const Finished onTerminal =
            runOnTerminal({QStringLiteral("--update"), QStringLiteral("lettrova-rell")});
        QCOMPARE(onTerminal.exitCode, 0);
        QVERIFY2(onTerminal.out.contains(QStringLiteral("\rDownloading Lettrova \u00b7 ")),
                 qPrintable(onTerminal.out));
        QVERIFY2(
            onTerminal.out.contains(QRegularExpression(QStringLiteral(" of [^(]+ \\([0-9]+%\\)"))),
            qPrintable(onTerminal.out));
        QVERIFY(onTerminal.out.contains(QStringLiteral("\rVerifying and installing\u2026")));
        // The terminal turns each newline into a carriage return and a newline, so the expected
        // closing line is converted the same way.
        QVERIFY2(
            onTerminal.out.endsWith(QStringLiteral("\rLettrova updated from 1.3 to 1.6.\r\n") +
                                    downloaded(lettrova).replace('\n', QStringLiteral("\r\n"))),
            qPrintable(onTerminal.out));
        QCOMPARE(installedBuild(AppID::lettrova), 6);
    }

    void theBackgroundRunHoldsBackOnAMeteredConnectionOrInPowerSaverMode() {
        struct Case {
            const char* power;
            const char* network;
            QString out;
        };
        const Case cases[] = {
            {"normal", "metered",
             QStringLiteral("The daily check was skipped: the connection is metered.\n")},
            {"lowPower", "unmetered",
             QStringLiteral("The daily check was skipped: power saver mode is on.\n")},
        };
        // The catalog offers an app, so a run that did not hold back would fetch it and raise the
        // count of requests below.
        m_server->serve("/apps/updates/catalog.json", catalog({release(AppID::lettrova, 6)}, 2));
        const int requests = m_server->requests("/apps/updates/catalog.json");
        // The background run sweeps what runs that ended early left, even when it checks
        // nothing.
        const fs::path stale = home() / "tmp" / ("tesmo-" + newUUIDText());
        fs::create_directories(stale / "Lettrova.app");
        QObject serviceObject;
        // Made without serve(), so it is on no bus and its list stays empty. It is there because
        // runInBackground() needs one, and this test runs without a bus daemon too.
        auto* service = new test::Notifications(&serviceObject);
        for (const Case& c : cases) {
            const Finished finished =
                runInBackground(*service, QDBusConnection::sessionBus(), c.power, c.network);
            QCOMPARE(finished.exitCode, 0);
            QCOMPARE(finished.out, c.out);
        }
        QCOMPARE(m_server->requests("/apps/updates/catalog.json"), requests);
        QVERIFY(!fs::exists(stale));
    }

    void theBackgroundRunNotifiesAndInstallsUpdatesOnlyWhenChosen() {
        if (m_busAddress.isEmpty()) {
            QSKIP("dbus-daemon is not installed");
        }
        // A named connection of its own to the private bus, separate from the session bus of the
        // user who runs the tests. The child gets the same address through environment().
        QDBusConnection bus =
            QDBusConnection::connectToBus(m_busAddress, QStringLiteral("notification service"));
        QVERIFY(bus.isConnected());
        QObject serviceObject;
        test::Notifications* service = test::Notifications::serve(bus, serviceObject);
        QVERIFY(service != nullptr);

        installOld(AppID::dovrelMail, 3);
        installOld(AppID::lettrova, 3);
        const std::vector<Release> releases = {publish(AppID::dovrelMail, 5),
                                               publish(AppID::lettrova, 6)};
        m_server->serve("/apps/updates/catalog.json", catalog(releases, 2));

        // Off by default: the window's notice of what is new, and nothing installed.
        Finished finished = runInBackground(*service, bus);
        QCOMPARE(finished.exitCode, 0);
        QCOMPARE(service->sent.size(), std::size_t{1});
        QCOMPARE(service->sent[0].summary, QStringLiteral("Apps are ready in tesmo Apps"));
        QCOMPARE(service->sent[0].body, QStringLiteral("Dovrel Mail 1.5 is ready to update. "
                                                       "Lettrova 1.6 is ready to update."));
        QCOMPARE(installedBuild(AppID::dovrelMail), 3);
        QCOMPARE(installedBuild(AppID::lettrova), 3);

        // The same catalog again: nothing new, no notice.
        finished = runInBackground(*service, bus);
        QCOMPARE(finished.exitCode, 0);
        QCOMPARE(service->sent.size(), std::size_t{1});

        // Chosen: the app that is not running is updated, the running one is left for later.
        QSettings(settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("installUpdatesAutomatically"), true);
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::dovrelMail), reports(), "app");
        finished = runInBackground(*service, bus);
        QCOMPARE(finished.exitCode, 0);
        // Compared first, because the lines below read the second notice by its index.
        QCOMPARE(service->sent.size(), std::size_t{2});
        QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err + service->sent[1].body));
        QCOMPARE(service->sent[1].summary, QStringLiteral("Apps were updated by tesmo Apps"));
        QCOMPARE(service->sent[1].body,
                 QStringLiteral("Dovrel Mail is running: Dovrel Mail 1.5 will be installed after "
                                "it quits. Lettrova 1.6 was installed."));
        // The running app keeps its build and the other one moves on, which matches the two halves
        // of the notice.
        QCOMPARE(installedBuild(AppID::dovrelMail), 3);
        QCOMPARE(installedBuild(AppID::lettrova), 6);

        // Gives up the service name and drops the named connection. Qt keeps such a connection by
        // its name until it is disconnected, even when the local object has gone.
        bus.unregisterService(test::Notifications::name());
        QDBusConnection::disconnectFromBus(QStringLiteral("notification service"));
    }
};

} // namespace tesmo

// No display is needed here: a QCoreApplication gives the event loop that the bus, the timers and
// the child processes use.
QTEST_GUILESS_MAIN(tesmo::TerminalTest)
#include "terminal_test.moc"
