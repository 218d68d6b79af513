// The install and update flow and opening apps, end to end: signed releases packaged by the
// maker's tool, served by a real HTTPS server on loopback, and real copies of the apps that
// are asked to quit. The apps' bundle identifiers are fixed, so this program runs alone.
#include "app.h"
#include "bundle_fixture.h"
#include "catalog_fixture.h"
#include "driver_run.h"
#include "flow/card_state.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "installer/desktop_entries.h"
#include "installer/installer.h"
#include "installer/root_lock.h"
#include "platform/system_info.h"
#include "process.h"
#include "session/single_instance.h"
#include "temporary_directory.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

using namespace std::chrono_literals;

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Both sentences are compared whole with the status line, so a change of wording in the flow has
// to be made here too. The first one ends three kinds of job below: a stopped download, a close
// alert answered with Cancel, and a stopped wait for copies to quit.
const QString cancelledText = QStringLiteral("Update cancelled. Installed app was kept.");
const QString stillOpenText =
    QStringLiteral("The app is still open. Save and quit it, then try again.");

// Holds the installation transaction at its first step until the test lets it go on.
class HeldTransaction : public FileOperations {
public:
    // The step's name is ignored, so whichever checkpoint comes first blocks and polls every 5 ms.
    // Once released is set, later checkpoints pass straight through. It must be called off the
    // main thread, because the test's event loop has to keep running to see reached and to set
    // released.
    void checkpoint(std::string_view) const override {
        reached = true;
        while (!released) {
            std::this_thread::sleep_for(5ms);
        }
    }
    // Mutable because checkpoint is const in the base class. Both flags are atomic because the
    // job's thread and the test's thread each write one and read the other.
    mutable std::atomic<bool> reached{false};
    std::atomic<bool> released{false};
};

} // namespace

// Drives the whole program through its window. A test puts helper apps in place with installOld,
// offers a release with publish, builds an App from settings() and clicks on the cards. It then
// waits in the event loop for the window's texts, and checks disk and processes separately. The
// server and the signing key are shared by all tests, while the folder and the alert records are
// fresh for each one. An App must not outlive the objects that its settings point to.
class InstallFlowTest : public QObject {
    Q_OBJECT

private:
    // Made in init and destroyed in cleanup. The path helpers below dereference it without a
    // check, so they may be called only between those two.
    std::unique_ptr<test::TemporaryDirectory> m_folder;
    std::unique_ptr<test::HttpsServer> m_server;
    // One signer serves every test: its public key goes into the App's trust settings and the same
    // object signs the cached catalogs, so the two match.
    test::CatalogSigner m_signer;
    // How often the close alert was shown, and the answer it gets.
    int m_alerts = 0;
    // True stands for the button that agrees. init sets it back to true, so only a test about
    // refusing has to change it, and must do so before the click that leads to the alert.
    bool m_answer = true;
    QString m_alertText;
    // The same for the question before a removal.
    int m_confirms = 0;
    bool m_confirmAnswer = true;
    QString m_confirmText;

    fs::path folder() const { return m_folder->path(); }
    fs::path installRoot() const { return folder() / "Applications"; }
    fs::path mailData() const { return folder() / "Dovrel Mail"; }
    fs::path temporary() const { return folder() / "tmp"; }
    fs::path oldReports() const { return folder() / "reports-installed"; }
    fs::path newReports() const { return folder() / "reports-release"; }
    fs::path data() const { return folder() / "data"; }
    // Asks DesktopEntries for the path instead of spelling it out, so the tests follow the
    // program's own naming of these files.
    fs::path entry(AppID app) const { return DesktopEntries(data()).entryPath(app); }
    // Where the terminal's commands find it too: the test's folder is their home.
    fs::path catalogFolder() const { return data() / "tesmo Apps"; }
    fs::path runtime() const { return folder() / "runtime"; }

    // The terminal's commands run against the window's install root, data and catalog.
    QProcessEnvironment commandEnvironment(std::chrono::milliseconds lockWait = 30s) const {
        // The lock wait is how long a command waits for the install root while somebody else holds
        // it. The default of 30 s lets ordinary commands get through. A test that expects a
        // refusal passes a short one, such as 300 ms.
        return test::driverEnvironment(folder(), data(), *m_server, m_signer, lockWait);
    }

    // Listens as the program's window does, where the commands look for it, and refreshes
    // app when asked.
    std::unique_ptr<SingleInstance> listenAsTheWindow(App& app) const {
        // The folder and the instance name must be the ones the driver uses, or a command finds no
        // window to tell. The caller keeps the result for as long as it wants to listen and
        // declares it after app: the refresh callback holds a reference to app, so the instance
        // has to be destroyed first.
        auto instance = std::make_unique<SingleInstance>(QString::fromStdString(runtime().string()),
                                                         QLatin1String(test::driverInstance),
                                                         [](const QString&) {});
        // Only the first claimant gets the refresh callback. Another role is still returned, which
        // is why callers check listening() before they rely on it.
        if (instance->claim() == SingleInstance::Role::first) {
            instance->setRefresh([&app] { app.refresh(); });
        }
        return instance;
    }

    // Runs a command while this thread's event loop serves the window.
    test::Finished runCommand(const QStringList& arguments,
                              const QProcessEnvironment& environment) {
        QProcess command;
        test::startDriver(command, arguments, environment);
        // A blocking wait would stop this thread's event loop, and the window could then not take
        // the refresh that the command asks for. The loop therefore polls every 20 ms with qWait,
        // which handles events. It also ends at the deadline, so finish can be handed a command
        // that is still running.
        const QDeadlineTimer deadline(test::driverMilliseconds);
        while (command.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(20);
        }
        return test::finish(command);
    }

    // What is installed of app is whole: exactly release, with a signature that verifies, and
    // nothing else of an installation is left in the root (its lock file stays, as always).
    void verifyWhole(AppID app, const Release& release) const {
        // The installed copy is compared with the release and with the test certificate's hash,
        // the same one that settings() gives the App to trust.
        verifyApp(installLocation(app), release, test::testIdentity().certificateHash);
        // The walk is recursive, so a leftover is found inside the bundle as well as beside it.
        // Any name starting with ".tesmo-" counts as a leftover, with the lock file as the one
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(installRoot())) {
            const std::string name = entry.path().filename().string();
            QVERIFY2(name == rootLockName || !name.starts_with(".tesmo-"), entry.path().c_str());
        }
    }

    // files is kept as a plain pointer, so a HeldTransaction passed here has to be declared before
    // the App that uses it. The callbacks capture this fixture and write to its counters. The
    // default performs the real file operations.
    AppSettings settings(const FileOperations* files = &FileOperations::system()) {
        AppSettings result;
        result.installRoot = installRoot();
        result.catalogFolder = catalogFolder();
        result.mailData = mailData();
        result.temporary = temporary();
        result.files = files;
        // The three things a release is checked against: the server's host, the catalog's public
        // key and the certificate hash of the signed apps. All come from the test's own fixtures,
        // and publish uses the same ones, so its releases are accepted.
        result.trust = ReleaseTrust{m_server->host(), m_signer.publicKey(),
                                    test::testIdentity().certificateHash};
        result.transport = m_server->transport();
        // Answers within the call itself instead of asking the system, so the tests do not depend
        // on the power mode of the computer they run on.
        result.powerMode = [](QObject*, std::function<void(PowerMode)> answer) {
            answer(PowerMode::normal);
        };
        // Stands in for showing the box: nothing is displayed and no click is needed. The text is
        // copied here because the alert is only lent for the call. The returned value is the
        // user's answer.
        result.closeAlert = [this](QMessageBox& alert) {
            ++m_alerts;
            m_alertText = alert.text();
            return m_answer;
        };
        result.userData = data();
        // The two texts are joined by a line break, so one comparison covers both: the question
        // comes first, then what the removal leaves in place.
        result.confirmRemoval = [this](QMessageBox& question) {
            ++m_confirms;
            m_confirmText = question.text() + QLatin1Char('\n') + question.informativeText();
            return m_confirmAnswer;
        };
        return result;
    }

    fs::path installLocation(AppID app) const {
        return Installer(installRoot()).installLocation(app);
    }

    // A signed helper app that is exactly release, reporting into reports.
    static void makeHelperApp(const fs::path& bundle, const Release& release,
                              const fs::path& reports, test::HelperBehaviour behaviour = {}) {
        // Signing comes last because the signature covers the bundle's contents. A file added
        // afterwards makes it fail to verify, which the desktop entry test uses on purpose.
        test::makeHelperBundle(bundle, test::infoFor(release), reports, behaviour);
        test::signBundle(bundle);
    }

    // Build `build` of app installed, as a helper app that behaves as told.
    void installOld(AppID app, std::int64_t build, test::HelperBehaviour behaviour = {}) {
        // Writes the bundle straight to its installed location, without a transaction. It reports
        // into oldReports, while published builds report into newReports, so the folder a report
        // turns up in tells which build was started.
        makeHelperApp(installLocation(app), test::testRelease(app, build), oldReports(), behaviour);
    }

    // Publishes build `build` of app: packaged, served (slowly when asked) and listed in the
    // cached catalog.
    Release publish(AppID app, std::int64_t build, std::size_t pieceSize = 0,
                    std::chrono::milliseconds pieceDelay = 0ms) {
        // The order matters: the bundle is built from the release's fields, packaged, and only
        // then are digest and size taken, since they depend on the finished archive. The catalog
        // is signed last, once it can carry both values.
        Release release = test::validRelease(app, m_server->host());
        release.version = "1.2.3";
        release.build = build;
        // A minimum of 1 and this build's own architecture make the release fit the computer
        // running the tests. The test for unsupported releases overrides exactly these two fields.
        release.minimumOS = 1;
        release.architectures = {std::string(buildArchitecture())};
        const fs::path source = folder() / ("source-" + std::to_string(build)) / app.fileName();
        makeHelperApp(source, release, newReports());
        // The archive is named after the build number alone. Two apps published in one test
        // therefore need different builds, such as 2 for the mail app and 3 for Lettrova in the
        // refresh test, or both would be packaged to release-2.zip.
        const fs::path archive = folder() / ("release-" + std::to_string(build) + ".zip");
        const test::ProcessResult packaged =
            test::runTool({"package", source.string(), "--out", archive.string()});
        // QVERIFY cannot be used here because it returns without a value. qFatal ends the whole
        // program instead, as no test could go on without an archive.
        if (packaged.exitCode != 0) {
            qFatal("packaging failed: %s", packaged.err.c_str());
        }
        release.sha256 = Installer::digest(archive);
        release.bytes = static_cast<std::int64_t>(fs::file_size(archive));
        test::Reply reply;
        reply.body = test::readFile(archive);
        // With 2048 bytes per piece and 100 ms between pieces, the reply runs at about 20 kB a
        // second. That keeps a download going long enough for a test to watch it, cancel it or run
        // a command beside it.
        reply.pieceSize = pieceSize;
        reply.pieceDelay = pieceDelay;
        m_server->serve(releasePath(release), reply);
        // This replaces the cached catalog with one that lists only this release. A test that
        // wants two apps on offer calls cache again with both.
        cache({release});
        return release;
    }

    std::string releasePath(const Release& release) const {
        return release.url.substr(("https://" + m_server->host()).size());
    }

    void cache(const std::vector<Release>& releases) const {
        // The catalog carries a time in Unix seconds, 30 * 24 * 3600 = 2,592,000 seconds after the
        // moment of the call. Taking it from the clock keeps it in the future whenever the tests
        // run.
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        fs::create_directories(catalogFolder());
        // The stream truncates an earlier catalog and is closed at the end of this statement, so
        // the file is complete before an App reads it.
        std::ofstream(catalogFolder() / "catalog.json")
            << m_signer.catalog(releases, 1, now + 30 * 24 * 3600);
    }

    static Card* cardOf(const App& app, AppID id) {
        // Gives null when no card shows the app. The tests use the result unchecked, since they
        // ask only for apps that have a card. The pointer is good only while the App exists.
        for (Card* card : app.window().cards()) {
            if (card->app() == id) {
                return card;
            }
        }
        return nullptr;
    }

    // Reads the disk through a new Installer, so it does not depend on what the cards show or on
    // whether a refresh has come back. Nothing installed gives -1, which is what a cancelled first
    // installation must leave.
    std::int64_t installedBuild(AppID app) const {
        const std::optional<Installed> installed = Installer(installRoot()).installed(app);
        return installed ? installed->build : -1;
    }

    // Linux keeps a link to each process's program under /proc. The added slash makes the match
    // stop at the bundle's own name, so "X.app" does not match "X.app2/app". A process that has
    // ended, or whose link cannot be read, counts as not running from the bundle.
    static bool runsFrom(pid_t pid, const fs::path& bundle) {
        std::error_code error;
        const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
        return !error && exe.string().starts_with(bundle.string() + "/");
    }

    // Finds copies by bundle identifier wherever they lie, so one outside the install root is
    // listed too.
    static std::vector<pid_t> runningPids(AppID app) {
        std::vector<pid_t> pids;
        for (const RunningApp& copy : runningApps(app.bundle())) {
            pids.push_back(copy.pid());
        }
        return pids;
    }

    // The event loop runs while this polls, so results on their way to the main thread still
    // arrive. Tests call it before they check that the temporary folder is empty and before
    // cleanup deletes the folder, because a background thread may use either until it ends.
    static void waitForThreads(const App& app) { QTRY_COMPARE(app.backgroundThreads(), 0); }

private slots:
    void initTestCase() {
        // Apps that the flow reopens are detached; this process reaps them when it ends them.
        test::becomeChildReaper();
        m_server = std::make_unique<test::HttpsServer>();
    }

    // Qt Test calls this before each test, and the backup test also calls it by hand to give each
    // of its cases a fresh folder. It must therefore put back every value that a test can change.
    void init() {
        m_folder = std::make_unique<test::TemporaryDirectory>();
        fs::create_directories(temporary());
        fs::create_directories(installRoot());
        fs::create_directories(runtime());
        // Mode 0700, as a user's runtime folder has it: the window's instance and the commands
        // meet there.
        fs::permissions(runtime(), fs::perms::owner_all);
        m_alerts = 0;
        m_answer = true;
        m_alertText.clear();
        m_confirms = 0;
        m_confirmAnswer = true;
        m_confirmText.clear();
    }

    void cleanup() {
        // Processes go first: helpers started from the folder write their reports into it, and one
        // left alive would be found by its fixed identifier in the next test.
        test::endProcessesRunningFrom(folder());
        m_folder.reset();
    }

    void anAppThatIsNotRunningIsInstalledWithoutAsking() {
        const Release release = publish(AppID::lettrova, 2);
        App app(settings());
        app.launch();
        Card* card = cardOf(app, AppID::lettrova);
        QCOMPARE(card->action()->text(), QStringLiteral("Install"));
        const std::string revision = app.installFlow().revision();

        // The job starts within the click, so the checks that follow need no waiting: the event
        // loop has not run in between, and the card still shows the first state of the download.
        // Later states come from background work and are awaited with QTRY_COMPARE.
        card->action()->click();
        QVERIFY(app.jobs().busy());
        QCOMPARE(app.installFlow().active(), std::optional<AppID>(AppID::lettrova));
        QVERIFY(app.installFlow().revision() != revision);
        QCOMPARE(card->action()->text(), QStringLiteral("Cancel"));
        // A screen reader hears what the button does now, and to which app.
        QCOMPARE(card->action()->accessibleName(), QStringLiteral("Cancel installing Lettrova"));
        QVERIFY(card->action()->isEnabled());
        QVERIFY(!card->progress()->isHidden());
        QCOMPARE(card->detail()->text(), QStringLiteral("Downloading verified release\u2026"));
        // Nothing else may start meanwhile.
        QVERIFY(!app.window().checkButton()->isEnabled());
        QVERIFY(!cardOf(app, AppID::dovrelMail)->action()->isEnabled());

        QTRY_COMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));
        QCOMPARE(m_alerts, 0);
        QVERIFY(!app.jobs().busy());
        QVERIFY(!app.installFlow().active());
        QCOMPARE(installedBuild(AppID::lettrova), release.build);
        // The cards show the new copy once it has been read.
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Up to date"));
        QVERIFY(card->progress()->isHidden());
        QVERIFY(card->open()->isEnabled());
        waitForThreads(app);
        // Checked only after the threads have ended, since one of them may still be removing its
        // files when the status line already reports success.
        QVERIFY(fs::is_empty(temporary()));
        // Nothing was closed, so nothing is reopened.
        QVERIFY(!fs::exists(newReports()) || fs::is_empty(newReports()));
    }

    void cancellingDuringTheDownloadKeepsTheInstalledApp() {
        installOld(AppID::dovrelMail, 1);
        // Served slowly, so the second click surely falls within the download.
        publish(AppID::dovrelMail, 2, 2048, 100ms);
        App app(settings());
        app.launch();
        Card* card = cardOf(app, AppID::dovrelMail);
        QCOMPARE(card->action()->text(), QStringLiteral("Update"));
        card->action()->click();
        // This text differs from the first one, "Downloading verified release…", and appears only
        // with a progress report. Waiting for it proves that bytes have come in before the job is
        // cancelled. The bar then has a fixed maximum because the total is known.
        QTRY_VERIFY(card->detail()->text().startsWith(QStringLiteral("Downloading \u00b7 ")));
        QCOMPARE(card->progress()->maximum(), Card::progressMaximum);

        card->action()->click();
        // The click only asks the job to stop. The card says so at once and blocks a second click,
        // and the final status follows when the background work has ended.
        QCOMPARE(card->detail()->text(), QStringLiteral("Cancelling\u2026"));
        QVERIFY(!card->action()->isEnabled());
        QTRY_COMPARE(app.window().status()->text(), cancelledText);
        QCOMPARE(card->action()->text(), QStringLiteral("Update"));
        QVERIFY(card->action()->isEnabled());
        QVERIFY(card->progress()->isHidden());
        QCOMPARE(installedBuild(AppID::dovrelMail), 1);
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void theAlertAnsweredCancelLeavesTheAppRunning() {
        installOld(AppID::lettrova, 1);
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::lettrova), oldReports(), "app");
        publish(AppID::lettrova, 2);
        // The alert is reached because a copy is running; with none running, the first test counts
        // no alert at all. Refusing must leave the process, the installed build and the temporary
        // folder as they were.
        m_answer = false;
        App app(settings());
        app.launch();
        cardOf(app, AppID::lettrova)->action()->click();

        QTRY_COMPARE(app.window().status()->text(), cancelledText);
        QCOMPARE(m_alerts, 1);
        QCOMPARE(m_alertText, QStringLiteral("Close Lettrova and update?"));
        QCOMPARE(runningPids(AppID::lettrova), std::vector<pid_t>{running.pid()});
        QCOMPARE(installedBuild(AppID::lettrova), 1);
        QVERIFY(fs::is_empty(newReports()));
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void theCloseAlertAsksWithItsTextsAndButtons() {
        QWidget window;
        const std::unique_ptr<QMessageBox> alert =
            makeCloseAlert(&window, QStringLiteral("Lettrova"));
        QCOMPARE(alert->text(), QStringLiteral("Close Lettrova and update?"));
        QCOMPARE(alert->informativeText(),
                 QStringLiteral("Save any open work in the app\u2019s own prompt. It will reopen "
                                "after installation."));
        QCOMPARE(alert->windowModality(), Qt::ApplicationModal);
        QCOMPARE(alert->buttons().size(), 2);
        QAbstractButton* close = nullptr;
        QAbstractButton* cancel = nullptr;
        // The conditional picks one of the two pointers to assign to. If both buttons had the same
        // role, one pointer would stay null and the check after the loop would fail.
        for (QAbstractButton* button : alert->buttons()) {
            (alert->buttonRole(button) == QMessageBox::AcceptRole ? close : cancel) = button;
        }
        QVERIFY(close != nullptr && cancel != nullptr);
        QCOMPARE(close->text(), QStringLiteral("Close and update"));
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(alert->defaultButton(), close);

        // Answered for real: only the first button agrees.
        struct Case {
            const char* name;
            bool clickClose;
            bool agreed;
        };
        for (const Case& c : {Case{"close and update", true, true}, Case{"cancel", false, false}}) {
            const std::unique_ptr<QMessageBox> asked =
                makeCloseAlert(&window, QStringLiteral("Lettrova"));
            // runCloseAlert blocks in an event loop of its own, so the click has to be queued
            // beforehand, and the zero timer fires once that loop runs. The references stay valid
            // because the call returns before this round of the loop ends. For "cancel",
            // clickClose is false, so the accepting button is passed over and the other one is
            // clicked.
            QTimer::singleShot(0, asked.get(), [&asked, &c] {
                for (QAbstractButton* button : asked->buttons()) {
                    const bool isClose = asked->buttonRole(button) == QMessageBox::AcceptRole;
                    if (isClose == c.clickClose) {
                        button->click();
                    }
                }
            });
            QVERIFY2(runCloseAlert(*asked) == c.agreed, c.name);
        }
    }

    void anAppThatQuitsAfterADelayIsUpdatedAndReopened() {
        // The helper takes 1.5 s to quit after it is asked, which leaves time to observe the
        // waiting state before the installation goes on.
        installOld(AppID::lettrova, 1, {test::OnTerminate::quit, 1500ms});
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::lettrova), oldReports(), "app");
        publish(AppID::lettrova, 2);
        App app(settings());
        app.launch();
        cardOf(app, AppID::lettrova)->action()->click();

        // The wait for the app to quit leaves the main thread free: this loop runs meanwhile.
        QTRY_VERIFY(app.installFlow().waitingForCopies());
        QVERIFY(!app.installFlow().committing());
        QTRY_COMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));
        QCOMPARE(m_alerts, 1);
        QCOMPARE(installedBuild(AppID::lettrova), 2);
        // A report in newReports can come only from the published build, so this shows that the
        // new copy was started and not the old one again. The path check adds that it runs from
        // the installed location.
        const std::vector<test::HelperReport> reopened =
            test::waitForHelperReports(newReports(), 1);
        QCOMPARE(reopened.size(), std::size_t(1));
        QVERIFY(runsFrom(reopened[0].pid, installLocation(AppID::lettrova)));
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void anAppThatNeverQuitsEndsTheJobAtTheDeadline() {
        installOld(AppID::lettrova, 1, {test::OnTerminate::ignore, 0ms});
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::lettrova), oldReports(), "app");
        publish(AppID::lettrova, 2);
        AppSettings shortWait = settings();
        // The helper ignores the request to quit, so only the deadline can end this job.
        // Shortening it to 400 ms keeps the test brief.
        shortWait.quitDeadline = 400ms;
        App app(std::move(shortWait));
        app.launch();
        Card* card = cardOf(app, AppID::lettrova);
        card->action()->click();

        QTRY_COMPARE(app.window().status()->text(), stillOpenText);
        QCOMPARE(installedBuild(AppID::lettrova), 1);
        QCOMPARE(card->action()->text(), QStringLiteral("Update"));
        // Reopening finds the copy still running and starts no second one.
        QCOMPARE(runningPids(AppID::lettrova), std::vector<pid_t>{running.pid()});
        QVERIFY(fs::is_empty(newReports()));
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void cancellingWhileWaitingEndsThePauseAtOnce() {
        // A helper that ignores the request keeps the job waiting until the test clicks, so the
        // click alone can be what ends it.
        installOld(AppID::lettrova, 1, {test::OnTerminate::ignore, 0ms});
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::lettrova), oldReports(), "app");
        publish(AppID::lettrova, 2);
        App app(settings());
        app.launch();
        Card* card = cardOf(app, AppID::lettrova);
        card->action()->click();
        QTRY_VERIFY(app.installFlow().waitingForCopies());
        QCOMPARE(card->action()->text(), QStringLiteral("Cancel"));

        card->action()->click();
        // No further pause and no 45-second deadline: the job ends in the click itself.
        QCOMPARE(app.window().status()->text(), cancelledText);
        QVERIFY(!app.jobs().busy());
        QCOMPARE(installedBuild(AppID::lettrova), 1);
        waitForThreads(app);
    }

    void twoCopiesAreBothAskedBeforeTheWait() {
        // The first copy in PID order never quits; the second quits at once. Had the wait
        // for the first come before asking the second, the second would still run.
        const fs::path elsewhere = folder() / "elsewhere" / AppID(AppID::lettrova).fileName();
        makeHelperApp(elsewhere, test::testRelease(AppID::lettrova, 1), oldReports(),
                      {test::OnTerminate::ignore, 0ms});
        test::ProcessGuard first = test::startHelper(elsewhere, oldReports(), "app");
        installOld(AppID::lettrova, 1);
        test::ProcessGuard second =
            test::startHelper(installLocation(AppID::lettrova), oldReports(), "app");
        // The test rests on this order. PIDs normally rise but can wrap around, and then the test
        // stops here instead of proving nothing.
        QVERIFY(first.pid() < second.pid());
        publish(AppID::lettrova, 2);
        AppSettings shortWait = settings();
        shortWait.quitDeadline = 1s;
        App app(std::move(shortWait));
        app.launch();
        cardOf(app, AppID::lettrova)->action()->click();

        QTRY_COMPARE(app.window().status()->text(), stillOpenText);
        QCOMPARE(m_alerts, 1);
        // Only the stubborn copy is left. The second one is gone although the first never quit, so
        // it was asked without waiting for the first. One alert covered both.
        QCOMPARE(runningPids(AppID::lettrova), std::vector<pid_t>{first.pid()});
        waitForThreads(app);
    }

    void closingAndQuittingAreRefusedDuringTheCommit() {
        publish(AppID::lettrova, 2);
        HeldTransaction held;
        App app(settings(&held));
        app.launch();
        app.window().show();
        Card* card = cardOf(app, AppID::lettrova);
        card->action()->click();
        // From here the job's thread stands inside the transaction, and the state stays put until
        // released is set. All checks up to that line see the commit in progress.
        QTRY_VERIFY(held.reached);

        QVERIFY(app.installFlow().committing());
        QCOMPARE(card->action()->text(), QStringLiteral("Installing\u2026"));
        QCOMPARE(card->action()->accessibleName(), QStringLiteral("Installing Lettrova\u2026"));
        QVERIFY(!card->action()->isEnabled());
        QCOMPARE(card->detail()->text(), QStringLiteral("Verifying and installing\u2026"));
        QVERIFY(!app.window().close());
        QCOMPARE(app.window().status()->text(),
                 QStringLiteral("Finishing installation. Please wait."));
        QVERIFY(!app.applicationShouldTerminate());
        // The card's button cannot cancel the transaction either.
        app.installFlow().press(card, releaseFor(app.catalog(), AppID::lettrova));
        QCOMPARE(card->detail()->text(), QStringLiteral("Verifying and installing\u2026"));

        held.released = true;
        QTRY_COMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));
        QVERIFY(!app.installFlow().committing());
        QCOMPARE(installedBuild(AppID::lettrova), 2);
        QVERIFY(app.window().close());
        waitForThreads(app);
    }

    void aStaleProgressReportChangesNothing() {
        installOld(AppID::dovrelMail, 1);
        publish(AppID::dovrelMail, 2, 2048, 100ms);
        App app(settings());
        app.launch();
        Card* card = cardOf(app, AppID::dovrelMail);
        card->action()->click();
        QTRY_VERIFY(card->detail()->text().startsWith(QStringLiteral("Downloading \u00b7 ")));
        // The revision identifies the running job, and progress reports carry it as their token.
        // The slow download keeps the job alive while the test makes up reports of its own.
        const std::string token = app.installFlow().revision();

        struct Report {
            const char* name;
            std::string token;
            AppID app;
        };
        const Report ignored[] = {{"an earlier job's report", "stale", AppID::dovrelMail},
                                  {"a report for another card", token, AppID::lettrova}};
        for (const Report& report : ignored) {
            // Marks the card with values that an accepted report would overwrite. The event loop
            // does not run between here and the checks, so real progress from the download cannot
            // interfere.
            card->detail()->setText(QStringLiteral("before"));
            card->progress()->setValue(1);
            app.installFlow().applyProgress(report.token, report.app, 900, 1000);
            QVERIFY2(card->detail()->text() == QStringLiteral("before"), report.name);
            QVERIFY2(card->progress()->value() == 1, report.name);
            QVERIFY2(cardOf(app, AppID::lettrova)->detail()->text() != QStringLiteral("before"),
                     report.name);
        }
        // The current job's report applies: an unknown total makes the bar indeterminate.
        app.installFlow().applyProgress(token, AppID::dovrelMail, 2048, 0);
        QCOMPARE(card->progress()->maximum(), 0);
        // Sizes are decimal: 2048 bytes are 2.048 kB and show as 2.0 kB. Below, 4,200,000 bytes
        // show as 4.2 MB, while 310,000,000 show as 310 MB without a decimal.
        QCOMPARE(card->detail()->text(), QStringLiteral("Downloading \u00b7 2.0 kB"));
        app.installFlow().applyProgress(token, AppID::dovrelMail, 4'200'000, 310'000'000);
        // 4.2 of 310 million is 42 / 3100, about 1.35 percent of the bar. Multiplying first
        // matters in integer arithmetic, since 42 / 3100 alone would be 0.
        QCOMPARE(card->progress()->value(), Card::progressMaximum * 42 / 3100);
        QCOMPARE(card->detail()->text(), QStringLiteral("Downloading \u00b7 4.2 MB of 310 MB"));

        card->action()->click();
        QTRY_COMPARE(app.window().status()->text(), cancelledText);
        // After its job, the same token's report finds the card as the refresh left it.
        const QString shown = card->detail()->text();
        app.installFlow().applyProgress(token, AppID::dovrelMail, 900, 1000);
        QCOMPARE(card->detail()->text(), shown);
        QVERIFY(card->progress()->isHidden());
        waitForThreads(app);
    }

    void updatingTheMailAppBacksUpItsDataFirst() {
        // What the mail app's data folder holds: a plain database file, a FIFO under the
        // database's name, or a database beside a file that takes the place of the Backups folder.
        enum class Data { database, fifo, backupsIsAFile };
        struct Case {
            const char* name;
            Data data;
        };
        for (const Case& c : {Case{"backup succeeds", Data::database},
                              Case{"a FIFO named like the database is passed over", Data::fifo},
                              Case{"backup fails", Data::backupsIsAFile}}) {
            // Qt has already called init once for this test. Calling it again replaces that
            // folder, so each case starts with nothing installed, no backups and no catalog.
            init();
            fs::create_directories(mailData());
            if (c.data == Data::fifo) {
                // Opened for reading, it would block the committing job for good.
                QVERIFY(::mkfifo((mailData() / "mail.sqlite").c_str(), 0644) == 0);
            } else {
                test::writeFile(mailData() / "mail.sqlite", "messages");
            }
            if (c.data == Data::backupsIsAFile) {
                // A plain file with this name means that no folder can be created beneath it, so
                // the backup fails.
                test::writeFile(mailData() / "Backups", "");
            }
            installOld(AppID::dovrelMail, 1);
            publish(AppID::dovrelMail, 2);
            App app(settings());
            app.launch();
            cardOf(app, AppID::dovrelMail)->action()->click();
            // Waits for the end of the job and not for a text, because the final message differs
            // between the cases.
            QTRY_VERIFY2(!app.jobs().busy(), c.name);
            waitForThreads(app);

            if (c.data == Data::fifo) {
                QCOMPARE(app.window().status()->text(), QStringLiteral("Dovrel Mail installed."));
                QCOMPARE(installedBuild(AppID::dovrelMail), 2);
                QVERIFY(!fs::exists(mailData() / "Backups"));
            } else if (c.data == Data::database) {
                QCOMPARE(app.window().status()->text(), QStringLiteral("Dovrel Mail installed."));
                QCOMPARE(installedBuild(AppID::dovrelMail), 2);
                std::vector<fs::path> backups;
                for (const auto& entry : fs::directory_iterator(mailData() / "Backups")) {
                    backups.push_back(entry.path());
                }
                QCOMPARE(backups.size(), std::size_t(1));
                QCOMPARE(test::readFile(backups[0] / "mail.sqlite"), std::string("messages"));
            } else {
                // The message is the backup's own, as the installer gives it.
                QString expected;
                // Runs the same backup again against the same blocked folder and takes its error
                // as the expected text. It names paths of this run, so it cannot be written out
                // here.
                try {
                    InstallerOptions options;
                    options.mailData = mailData();
                    Installer(installRoot(), options).backupMail();
                } catch (const std::exception& error) {
                    expected = QString::fromUtf8(error.what());
                }
                // The same but for the new folder's UUID.
                const qsizetype uuid = expected.indexOf(QStringLiteral("launcher-"));
                QVERIFY2(uuid > 0, c.name);
                // "launcher-" has 9 characters, so everything up to and including it is compared.
                // If it starts at position 40, that is the first 49 characters. What follows holds
                // a UUID that differs with each attempt, so for the rest only the total length is
                // compared.
                QCOMPARE(app.window().status()->text().left(uuid + 9), expected.left(uuid + 9));
                QCOMPARE(app.window().status()->text().size(), expected.size());
                // A failed backup must stop the update before the installed app is touched.
                QCOMPARE(installedBuild(AppID::dovrelMail), 1);
            }
            QVERIFY(fs::is_empty(temporary()));
            cleanup();
        }
        // The last cleanup has reset the folder, and Qt Test calls cleanup once more after this
        // test. That call needs a folder to work on.
        init();
    }

    void anUnsupportedReleaseOnlySaysSo() {
        struct Case {
            const char* name;
            std::vector<std::string> architectures;
            std::int64_t minimumOS;
        };
        // Picks whichever of the two architectures this build is not, so the release is unsuitable
        // on either kind of computer.
        const std::string other = buildArchitecture() == "arm64" ? "x86_64" : "arm64";
        const Case cases[] = {
            {"another architecture", {other}, 1},
            {"a newer system", {std::string(buildArchitecture())}, systemMajorVersion() + 1},
        };
        // The archive is built and served once. Each case then signs a catalog with changed
        // fields, so the release could be downloaded and only the flow's own check holds it back.
        const Release published = publish(AppID::lettrova, 2);
        for (const Case& c : cases) {
            Release release = published;
            release.architectures = c.architectures;
            release.minimumOS = c.minimumOS;
            cache({release});
            App app(settings());
            app.launch();
            // Status, revision and request count are noted before the click, so the checks can
            // show that it started no job and asked the server for nothing.
            const QString status = app.window().status()->text();
            const std::string revision = app.installFlow().revision();
            const int requests = m_server->requests(releasePath(release));
            Card* card = cardOf(app, AppID::lettrova);
            card->action()->click();

            QVERIFY2(card->detail()->text() ==
                         QStringLiteral("This release does not support this computer."),
                     c.name);
            QVERIFY2(card->action()->text() == QStringLiteral("Install"), c.name);
            QVERIFY2(card->action()->isEnabled(), c.name);
            QVERIFY2(!app.jobs().busy() && !app.installFlow().active() &&
                         app.installFlow().revision() == revision,
                     c.name);
            QVERIFY2(app.window().status()->text() == status, c.name);
            QVERIFY2(m_server->requests(releasePath(release)) == requests, c.name);
            // The message lasts only until the next refresh, which puts the release's own text
            // back on the card.
            app.refresh();
            QVERIFY2(card->detail()->text() == QStringLiteral("Faster start-up."), c.name);
        }
    }

    void openStartsTheInstalledAppAndNothingOnceItIsGone() {
        installOld(AppID::lettrova, 1);
        App app(settings());
        app.launch();
        Card* card = cardOf(app, AppID::lettrova);
        QVERIFY(card->open()->isEnabled());
        card->open()->click();
        const std::vector<test::HelperReport> started = test::waitForHelperReports(oldReports(), 1);
        QCOMPARE(started.size(), std::size_t(1));
        QVERIFY(runsFrom(started[0].pid, installLocation(AppID::lettrova)));
        // Ends the copy just started, so that only a second start could add a report later.
        test::endProcessesRunningFrom(folder());

        // Removed after the last refresh: the button is still enabled and does nothing.
        fs::remove_all(installLocation(AppID::lettrova));
        fs::remove_all(oldReports());
        fs::create_directories(oldReports());
        card->open()->click();
        // Nothing signals that an app was not started, so the test gives a wrongly started one 200
        // ms to report before it looks.
        QTest::qWait(200);
        QVERIFY(fs::is_empty(oldReports()));
    }

    void desktopEntriesFollowTheInstalledCopiesWhoseSignatureVerifies() {
        installOld(AppID::dovrelMail, 1);
        // A look-alike of the word processor: right identifier, no signature.
        test::makeHelperBundle(installLocation(AppID::lettrova),
                               test::infoFor(test::testRelease(AppID::lettrova, 1)), oldReports());
        fs::create_directories(data() / "applications");
        const std::string foreign = "[Desktop Entry]\nType=Application\nName=X\nExec=x\n";
        test::writeFile(data() / "applications/someone.else.desktop", foreign);
        {
            // The preview writes nothing.
            App preview(settings());
            preview.launch();
            // The preview launches and draws its picture but never calls integrateWithDesktop.
            // Entries are absent for that reason, although a valid app is installed.
            QVERIFY(preview.writeSnapshot(QString::fromStdString((folder() / "p.png").string())));
            waitForThreads(preview);
            QTest::qWait(50);
            QVERIFY(!fs::exists(entry(AppID::dovrelMail)));
        }

        App app(settings());
        app.launch();
        app.integrateWithDesktop();
        QTRY_VERIFY(fs::exists(entry(AppID::dovrelMail)));
        // This check needs the desktop-file-validate tool on the computer that runs the tests.
        const test::ProcessResult valid =
            test::runProcess({"desktop-file-validate", entry(AppID::dovrelMail).string()});
        QCOMPARE(valid.exitCode, 0);
        const std::string program =
            (installLocation(AppID::dovrelMail) / "Contents/MacOS/app").string();
        // The line breaks on both sides make this match a complete line. execArgument applies the
        // quoting that an Exec value needs, because the path contains spaces.
        QVERIFY(test::readFile(entry(AppID::dovrelMail))
                    .find("\nExec=" + execArgument(program) + "\n") != std::string::npos);
        waitForThreads(app);
        // An entry that must be absent is checked only after the threads have ended; earlier, it
        // might merely not have been written yet.
        QVERIFY(!fs::exists(entry(AppID::lettrova)));
        QCOMPARE(test::readFile(data() / "applications/someone.else.desktop"), foreign);

        // A copy that no longer verifies loses its entry, and so does one that is gone.
        test::writeFile(installLocation(AppID::dovrelMail) / "Contents/Resources/added", "x");
        app.refresh();
        QTRY_VERIFY(!fs::exists(entry(AppID::dovrelMail)));
        // The bundle is removed as a whole before it is built again, so the added file cannot stay
        // behind and spoil the new signature.
        fs::remove_all(installLocation(AppID::dovrelMail));
        installOld(AppID::dovrelMail, 1);
        app.refresh();
        QTRY_VERIFY(fs::exists(entry(AppID::dovrelMail)));
        fs::remove_all(installLocation(AppID::dovrelMail));
        app.refresh();
        // The installed copies are read off the main thread: the entry goes once that returns.
        QTRY_VERIFY(!fs::exists(entry(AppID::dovrelMail)));
        QCOMPARE(test::readFile(data() / "applications/someone.else.desktop"), foreign);
        waitForThreads(app);
    }

    void moveToTrashAsksClosesTheRunningCopyAndTakesTheEntryAlong() {
        installOld(AppID::dovrelMail, 1);
        fs::create_directories(mailData());
        test::writeFile(mailData() / "mail.sqlite", "mail");
        test::ProcessGuard running =
            test::startHelper(installLocation(AppID::dovrelMail), oldReports(), "app");
        App app(settings());
        app.launch();
        app.integrateWithDesktop();
        QTRY_VERIFY(fs::exists(entry(AppID::dovrelMail)));
        Card* card = cardOf(app, AppID::dovrelMail);
        QVERIFY(card->moveToTrashAction()->isEnabled());
        // Lettrova is not installed here, so there is nothing to move and its action is disabled.
        QVERIFY(!cardOf(app, AppID::lettrova)->moveToTrashAction()->isEnabled());

        // Answered "Cancel": nothing happens.
        m_confirmAnswer = false;
        card->moveToTrashAction()->trigger();
        QCOMPARE(m_confirms, 1);
        QCOMPARE(m_confirmText, QStringLiteral("Move Dovrel Mail to the Trash?\nIts data and "
                                               "settings stay where they are. The app can be put "
                                               "back from the Trash or installed again."));
        QVERIFY(!app.jobs().busy());
        QCOMPARE(m_alerts, 0);
        QVERIFY(fs::exists(installLocation(AppID::dovrelMail)));

        m_confirmAnswer = true;
        card->moveToTrashAction()->trigger();
        // The removal is a job like an installation: it begins within the trigger and locks the
        // other controls, while its result arrives later through the event loop.
        QVERIFY(app.jobs().busy());
        QVERIFY(!card->moveToTrashAction()->isEnabled());
        QVERIFY(!app.window().checkButton()->isEnabled());
        QTRY_COMPARE(app.window().status()->text(),
                     QStringLiteral("Dovrel Mail moved to the Trash."));
        QCOMPARE(m_alerts, 1);
        QCOMPARE(m_alertText, QStringLiteral("Close Dovrel Mail and move it to the Trash?"));
        QVERIFY(runningPids(AppID::dovrelMail).empty());
        QVERIFY(!fs::exists(installLocation(AppID::dovrelMail)));
        // The desktop's Trash keeps the bundle under files and a description of the same name
        // under info, which is what allows it to be put back.
        QVERIFY(fs::exists(data() / "Trash/files/Dovrel Mail.app/Contents/MacOS/app"));
        const std::string info = test::readFile(data() / "Trash/info/Dovrel Mail.app.trashinfo");
        // The space in the app's name is written as %20 in Path. The root is compared as it
        // stands, so the test folder's path must need no such encoding. The comparison stops
        // before the date, which differs with each run.
        QVERIFY(info.starts_with("[Trash Info]\nPath=" + installRoot().string() +
                                 "/Dovrel%20Mail.app\nDeletionDate="));
        QCOMPARE(test::readFile(mailData() / "mail.sqlite"), std::string("mail"));
        QVERIFY(!fs::exists(entry(AppID::dovrelMail)));
        QCOMPARE(card->version()->text(), QStringLiteral("Not installed"));
        QVERIFY(!card->open()->isEnabled());
        QVERIFY(!app.jobs().busy());
        // A removed app is not opened again.
        QTest::qWait(200);
        // The one report is from the copy that the test started itself. A reopened app would have
        // added a second.
        QCOMPARE(test::helperReports(oldReports()).size(), std::size_t(1));
        waitForThreads(app);
    }

    void nothingIsMovedToTheTrashWhileAJobRuns() {
        installOld(AppID::dovrelMail, 1);
        publish(AppID::lettrova, 2, 2048, 100ms);
        App app(settings());
        app.launch();
        cardOf(app, AppID::lettrova)->action()->click();
        QVERIFY(app.jobs().busy());
        Card* card = cardOf(app, AppID::dovrelMail);
        QVERIFY(!card->moveToTrashAction()->isEnabled());
        // Called directly because the disabled action cannot be triggered. The flow refuses before
        // it asks the question, so the count of confirmations stays at 0.
        app.installFlow().moveToTrash(card);
        QCOMPARE(m_confirms, 0);
        QVERIFY(fs::exists(installLocation(AppID::dovrelMail)));
        // During the job this same button cancels it. Afterwards the other card's removal has to
        // become available again.
        cardOf(app, AppID::lettrova)->action()->click();
        QTRY_VERIFY(!app.jobs().busy());
        QVERIFY(card->moveToTrashAction()->isEnabled());
        waitForThreads(app);
    }

    void theCardsShowWhatACommandChangedWithoutActivation() {
        publish(AppID::lettrova, 2);
        App app(settings());
        app.launch();
        const std::unique_ptr<SingleInstance> instance = listenAsTheWindow(app);
        QVERIFY(instance->listening());
        Card* card = cardOf(app, AppID::lettrova);
        QCOMPARE(card->action()->text(), QStringLiteral("Install"));

        // The command is a separate process, and the window hears of its work only through the
        // listening instance. The card below changes without a call to refresh in this test.
        test::Finished finished = runCommand(
            {QStringLiteral("--install"), QStringLiteral("lettrova-rell")}, commandEnvironment());
        QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
        QVERIFY2(finished.out.startsWith(QStringLiteral("Lettrova 1.2.3 installed.\nDownloaded ")),
                 qPrintable(finished.out));
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Up to date"));
        QVERIFY2(card->version()->text().startsWith(QStringLiteral("Installed 1.2.3")),
                 qPrintable(card->version()->text()));
        QVERIFY(card->open()->isEnabled());

        finished = runCommand({QStringLiteral("--remove"), QStringLiteral("lettrova-rell")},
                              commandEnvironment());
        QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Install"));
        QCOMPARE(card->version()->text(), QStringLiteral("Not installed"));
        QVERIFY(!card->open()->isEnabled());
        waitForThreads(app);
    }

    void theStatusLineForgetsAnInstallThatACommandUndid() {
        publish(AppID::lettrova, 2);
        App app(settings());
        app.launch();
        const std::unique_ptr<SingleInstance> instance = listenAsTheWindow(app);
        QVERIFY(instance->listening());
        Card* card = cardOf(app, AppID::lettrova);
        card->action()->click();
        QTRY_COMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Up to date"));

        // A reading that still finds it keeps the sentence.
        app.refresh();
        // The refresh has to be finished before the text is compared, or the check would pass
        // while the reading that might clear it was still under way.
        waitForThreads(app);
        QCOMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));

        const test::Finished finished = runCommand(
            {QStringLiteral("--remove"), QStringLiteral("lettrova-rell")}, commandEnvironment());
        QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Install"));
        // Once a reading no longer finds the app, "Lettrova installed." would be untrue, so the
        // line is emptied and no other sentence replaces it.
        QCOMPARE(app.window().status()->text(), QString());
        waitForThreads(app);
    }

    void aRefreshDuringTheWindowsDownloadLeavesItsCardAlone() {
        const Release mail = publish(AppID::dovrelMail, 2);
        const Release lettrova = publish(AppID::lettrova, 3, 2048, 100ms);
        // Each publish left a catalog with its own release only, so both are listed together here.
        // They have different build numbers because the archives are named after them.
        cache({mail, lettrova});
        App app(settings());
        app.launch();
        const std::unique_ptr<SingleInstance> instance = listenAsTheWindow(app);
        QVERIFY(instance->listening());
        Card* downloading = cardOf(app, AppID::lettrova);
        Card* other = cardOf(app, AppID::dovrelMail);
        downloading->action()->click();
        QTRY_VERIFY(
            downloading->detail()->text().startsWith(QStringLiteral("Downloading \u00b7 ")));

        // The root is free while the window downloads: the command installs the other app.
        const test::Finished finished = runCommand(
            {QStringLiteral("--install"), QStringLiteral("dovrelmail")}, commandEnvironment());
        QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
        QTRY_COMPARE(other->action()->text(), QStringLiteral("Up to date"));
        QVERIFY(other->open()->isEnabled());
        // The job's card goes on showing the job, and nothing else can start meanwhile.
        QVERIFY(app.jobs().busy());
        QVERIFY(downloading->detail()->text().startsWith(QStringLiteral("Downloading \u00b7 ")));
        QVERIFY(!downloading->progress()->isHidden());
        QCOMPARE(downloading->action()->text(), QStringLiteral("Cancel"));
        QVERIFY(downloading->action()->isEnabled());
        QVERIFY(!app.window().checkButton()->isEnabled());

        downloading->action()->click();
        QTRY_COMPARE(app.window().status()->text(), cancelledText);
        // Lettrova was never installed in this test, so -1 shows that the cancelled download left
        // nothing behind, even though a command changed the root meanwhile.
        QCOMPARE(installedBuild(AppID::lettrova), -1);
        waitForThreads(app);
    }

    void aCommandDuringTheWindowsInstallationChangesNothing() {
        installOld(AppID::lettrova, 1);
        const Release release = publish(AppID::lettrova, 2);
        HeldTransaction held;
        App app(settings(&held));
        app.launch();
        cardOf(app, AppID::lettrova)->action()->click();
        QTRY_VERIFY(held.reached);

        // The window's job holds the root at its first step and is released only further down. The
        // command's 300 ms therefore run out, and it gives up with exit code 1 and no output
        // except the error.
        const test::Finished refused =
            runCommand({QStringLiteral("--update"), QStringLiteral("lettrova-rell")},
                       commandEnvironment(300ms));
        QCOMPARE(refused.exitCode, 1);
        QCOMPARE(refused.out, QString());
        QCOMPARE(refused.err,
                 QStringLiteral("Another installation is in progress. Installed app was kept.\n"));
        QCOMPARE(installedBuild(AppID::lettrova), 1);

        held.released = true;
        QTRY_COMPARE(app.window().status()->text(), QStringLiteral("Lettrova installed."));
        QCOMPARE(installedBuild(AppID::lettrova), 2);
        // The refused command must leave no trace either: the finished installation is exactly the
        // release, with no staging files beside it.
        verifyWhole(AppID::lettrova, release);
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void theWindowDuringACommandsInstallationChangesNothing() {
        installOld(AppID::lettrova, 1);
        const Release release = publish(AppID::lettrova, 2);
        AppSettings briefWait = settings();
        // The window is now the side that has to give up. Its short wait runs out while the
        // command keeps the root.
        briefWait.lockWait = 300ms;
        App app(briefWait);
        app.launch();
        Card* card = cardOf(app, AppID::lettrova);

        // The command stops with its copy staged, holding the root.
        const fs::path hold = folder() / "hold";
        QProcessEnvironment holding = commandEnvironment();
        // The variable names a file that serves as a signal in both directions: its appearance
        // tells the test that the command has stopped, and removing it lets the command go on.
        holding.insert(QStringLiteral("TESMO_TEST_HOLD"), QString::fromStdString(hold.string()));
        QProcess command;
        test::startDriver(command, {QStringLiteral("--update"), QStringLiteral("lettrova-rell")},
                          holding);
        // The command has to start, download and stage first, so this wait gets the driver's own
        // time limit in place of the shorter default.
        QTRY_VERIFY_WITH_TIMEOUT(fs::exists(hold), test::driverMilliseconds);

        card->action()->click();
        QTRY_COMPARE(
            app.window().status()->text(),
            QStringLiteral("Another installation is in progress. Installed app was kept."));
        QCOMPARE(installedBuild(AppID::lettrova), 1);
        QTRY_COMPARE(card->action()->text(), QStringLiteral("Update"));

        fs::remove(hold);
        const test::Finished finished = test::finish(command);
        QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
        // Old and new build carry the same version text, so the sentence names 1.2.3 twice. Only
        // the build number, rising from 1 to 2, tells them apart.
        QVERIFY2(finished.out.startsWith(
                     QStringLiteral("Lettrova updated from 1.2.3 to 1.2.3.\nDownloaded ")),
                 qPrintable(finished.out));
        QCOMPARE(installedBuild(AppID::lettrova), 2);
        verifyWhole(AppID::lettrova, release);
        waitForThreads(app);
        QVERIFY(fs::is_empty(temporary()));
    }

    void aFailedOpenSaysSoOnTheStatusLine() {
        struct Case {
            const char* name;
            // Receives the path of the program inside the installed bundle and spoils it in one
            // way, after the bundle has been put in place.
            std::function<void(const fs::path& program)> damage;
        };
        const Case cases[] = {
            {"missing program",
             [](const fs::path& program) {
                 fs::remove(program);
             }},
            {"not executable",
             [](const fs::path& program) {
                 fs::permissions(program, fs::perms(0644));
             }},
            {"not a program",
             [](const fs::path& program) {
                 test::writeFile(program, "not a program");
             }},
        };
        for (const Case& c : cases) {
            installOld(AppID::lettrova, 1);
            c.damage(installLocation(AppID::lettrova) / "Contents/MacOS/app");
            App app(settings());
            app.launch();
            cardOf(app, AppID::lettrova)->open()->click();
            // Compared right after the click, without waiting: the failure to start has to be
            // known and shown before the click returns.
            QVERIFY2(app.window().status()->text() ==
                         QStringLiteral("Lettrova could not be opened."),
                     c.name);
            waitForThreads(app);
            // Removes the damaged copy, so the next case starts from a complete bundle with its
            // normal permissions.
            fs::remove_all(installLocation(AppID::lettrova));
        }
    }
};

} // namespace tesmo

// Creates the application object and runs the private slots as tests. The generated file included
// below is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(tesmo::InstallFlowTest)
#include "install_flow_test.moc"
