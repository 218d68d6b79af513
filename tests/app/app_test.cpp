// The App shell: window, menu, one job at a time, the close and quit rules, the automatic
// check and snapshot mode, with real folders, settings and processes.
#include "app.h"
#include "palette.h"
#include "process.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace tesmo {

namespace {

using Clock = std::chrono::system_clock;

QPalette paletteWithWindow(QColor window) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

std::filesystem::path path(const QString& text) {
    return text.toStdString();
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT

public:
    AppTest() : m_home(QDir::tempPath() + QStringLiteral("/tesmo-app-test-XXXXXX")) {}

private:
    QTemporaryDir m_home;
    Clock::time_point m_now = Clock::time_point(1'750'000'000s);

    std::filesystem::path home() const { return path(m_home.path()); }

    AppSettings settings(PowerMode power = PowerMode::normal) {
        AppSettings result;
        result.installRoot = home() / "Applications";
        result.catalogFolder = home() / ".local" / "share" / "tesmo Apps";
        result.trust = ReleaseTrust{"tesmo.test", ReleaseTrust::builtIn().publicKey,
                                    ReleaseTrust::builtIn().certificate};
        // Nothing listens there: a check fails at once without leaving the machine.
        result.transport.connectTo = {"tesmo.test:443:127.0.0.1:1"};
        result.clock = [this] {
            return m_now;
        };
        result.powerMode = [power](QObject*, std::function<void(PowerMode)> answer) {
            answer(power);
        };
        return result;
    }

    // A job that runs until it is cancelled, standing in for an install.
    static std::unique_ptr<Job> jobUntilCancelled(App& app) {
        return Job::start(app.m_mailbox, [](std::stop_token stop) -> Job::Delivery {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(5ms);
            }
            return nullptr;
        });
    }

    static void waitForThreads(const App& app) { QTRY_COMPARE(app.backgroundThreads(), 0); }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        // Settings and data of this run stay in the temporary home.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toUtf8());
        QApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    }

    void init() { QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear(); }

    void theWindowHasItsFixedLayout() {
        App app(settings());
        app.launch();
        QCOMPARE(app.window()->windowTitle(), QStringLiteral("tesmo Apps"));
        QCOMPARE(app.page()->size(), QSize(760, 600));
        QCOMPARE(app.window()->minimumSize(), app.window()->maximumSize());
        QCOMPARE(app.heading()->text(), QStringLiteral("tesmo.test / apps"));
        QCOMPARE(app.subtitle()->text(), QStringLiteral("computer friend"));
        QCOMPARE(app.status()->text(), QStringLiteral("Installed apps work offline."));
        QCOMPARE(app.status()->maximumLines(), 2);
        QCOMPARE(app.checkButton()->text(), QStringLiteral("Check for updates"));
        QCOMPARE(app.website()->text(), QStringLiteral("tesmo.test \u2197"));

        QCOMPARE(app.heading()->geometry(), QRect(28, 26, 480, 30));
        QCOMPARE(app.subtitle()->geometry(), QRect(28, 61, 380, 20));
        QCOMPARE(app.checkButton()->geometry(), QRect(568, 27, 164, 32));
        QCOMPARE(app.website()->geometry(), QRect(570, 64, 160, 22));
        QCOMPARE(app.status()->geometry(), QRect(28, 552, 704, 38));

        // The launcher has no card of its own.
        QCOMPARE(app.cards().size(), std::size_t{2});
        QCOMPARE(app.cards()[0]->app(), AppID(AppID::dovrelMail));
        QCOMPARE(app.cards()[1]->app(), AppID(AppID::lettrova));
        QCOMPARE(app.cards()[0]->geometry(), QRect(28, 110, 704, 198));
        QCOMPARE(app.cards()[1]->geometry(), QRect(28, 324, 704, 198));
        QCOMPARE(app.cards()[1]->action()->geometry(), QRect(576, 153, 108, 32));

        QCOMPARE(app.checkAction()->text(), QStringLiteral("Check for Updates\u2026"));
        QCOMPARE(app.checkAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(app.quitAction()->text(), QStringLiteral("Quit tesmo Apps"));
        QCOMPARE(app.quitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

    void oneCheckRunsAtATime() {
        App app(settings());
        app.launch();
        app.checkUpdates();
        QVERIFY(app.jobRunning());
        QCOMPARE(app.checkButton()->text(), QStringLiteral("Checking\u2026"));
        QCOMPARE(app.status()->text(), QStringLiteral("Checking signed releases\u2026"));
        QVERIFY(!app.checkButton()->isEnabled());
        QVERIFY(!app.checkAction()->isEnabled());
        QVERIFY(!app.validateMenuItem(app.checkAction()));
        QVERIFY(app.validateMenuItem(app.quitAction()));

        app.checkUpdates();
        app.checkAction()->trigger();
        QCOMPARE(app.backgroundThreads(), 1);

        QTRY_VERIFY(!app.jobRunning());
        QVERIFY(app.status()->text().endsWith(QStringLiteral(". Cached apps remain available.")));
        QCOMPARE(app.checkButton()->text(), QStringLiteral("Check for updates"));
        QVERIFY(app.checkButton()->isEnabled());
        QVERIFY(app.checkAction()->isEnabled());
        // A failed check is not a check: the next launch tries again.
        QVERIFY(!app.lastCheck());
        waitForThreads(app);
    }

    void closingAndQuittingAreRefusedWhileCommitting() {
        App app(settings());
        app.launch();
        app.window()->show();
        app.m_job = jobUntilCancelled(app);
        app.m_active = AppID::lettrova;
        app.m_committing = true;

        QVERIFY(!app.window()->close());
        QVERIFY(app.window()->isVisible());
        QCOMPARE(app.status()->text(), QStringLiteral("Finishing installation. Please wait."));
        app.setStatus(QString());
        QVERIFY(!app.applicationShouldTerminate());
        QCOMPARE(app.status()->text(), QStringLiteral("Finishing installation. Please wait."));
        QVERIFY(!app.m_job->cancelled());

        // Once the transaction is over, closing cancels the job and does not wait for it.
        app.m_committing = false;
        QVERIFY(app.window()->close());
        QVERIFY(app.m_job->cancelled());
        waitForThreads(app);
    }

    void quittingCancelsTheJobWithoutWaiting() {
        App app(settings());
        app.launch();
        app.m_job = jobUntilCancelled(app);
        QVERIFY(app.applicationShouldTerminate());
        QVERIFY(app.m_job->cancelled());
        QCOMPARE(app.status()->text(), QStringLiteral("Installed apps work offline."));
        waitForThreads(app);
    }

    void aThreadThatOutlivesTheAppDeliversNothing() {
        int threads = 0;
        {
            App app(settings());
            app.launch();
            app.checkUpdates();
            QVERIFY(app.jobRunning());
            threads = app.backgroundThreads();
        }
        QCOMPARE(threads, 1);
        // The check's thread ends on its own; its result reaches no destroyed object.
        QTest::qWait(500);
    }

    void theAutomaticCheckFollowsTheLastCheckAndThePowerMode() {
        struct Case {
            const char* name;
            QVariant lastCheck;
            PowerMode power;
            bool checks;
        };
        auto at = [](Clock::time_point time) {
            return QVariant(QDateTime::fromMSecsSinceEpoch(
                std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch())
                    .count(),
                Qt::UTC));
        };
        const Case cases[] = {
            {"never checked", QVariant(), PowerMode::normal, true},
            {"checked an hour ago", at(m_now - 1h), PowerMode::normal, false},
            {"checked six hours ago", at(m_now - 6h), PowerMode::normal, true},
            {"low-power mode", at(m_now - 48h), PowerMode::lowPower, false},
            {"a last check in the future", at(m_now + 2h), PowerMode::normal, false},
            {"a value that is not a date", QVariant(QStringLiteral("yesterday")), PowerMode::normal,
             true},
        };
        for (const Case& c : cases) {
            QSettings stored(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"));
            stored.clear();
            if (c.lastCheck.isValid()) {
                stored.setValue(QStringLiteral("lastCheck"), c.lastCheck);
            }
            stored.sync();
            App app(settings(c.power));
            app.launch();
            app.runAutomaticCheck();
            QVERIFY2(app.jobRunning() == c.checks, c.name);
            QTRY_VERIFY(!app.jobRunning());
            waitForThreads(app);
        }
    }

    void theSnapshotIsWrittenWithoutADisplay() {
        const QString output = m_home.filePath(QStringLiteral("preview.png"));
        { std::ofstream(path(output)) << "an older file"; }
        // The program picks the offscreen platform itself.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        const test::ProcessResult result =
            test::runProcess({TESMO_APPS_PROGRAM, "--snapshot", output.toStdString()});
        qputenv("QT_QPA_PLATFORM", platform);
        QCOMPARE(result.exitCode, 0);

        const QImage image(output);
        QCOMPARE(image.size(), QSize(760, 600));
        QCOMPARE(image.pixelColor(600, 100), Palette::background.resolve(Appearance::light));
        QCOMPARE(image.pixelColor(38, 260), Palette::panel.resolve(Appearance::light));
        QCOMPARE(image.pixelColor(38, 474), Palette::panel.resolve(Appearance::light));
        // A dot of the grid, clear of every control.
        QVERIFY(image.pixelColor(720, 90) != Palette::background.resolve(Appearance::light));
    }

    void theSnapshotShowsThePreviewInTheDarkAppearance() {
        QApplication::setPalette(paletteWithWindow(QColor(0x20, 0x20, 0x20)));
        App app(settings());
        app.launch();
        const QString output = m_home.filePath(QStringLiteral("dark.png"));
        QVERIFY(app.writeSnapshot(output));
        QApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));

        QCOMPARE(app.status()->text(), QStringLiteral("Preview. No network requests or installs."));
        const Card* mail = app.cards()[0];
        const Card* lettrova = app.cards()[1];
        QCOMPARE(mail->version()->text(),
                 QStringLiteral("Installed 0.1.0 \u00b7 update available"));
        QCOMPARE(mail->detail()->text(), QStringLiteral("Verified releases from tesmo.test"));
        QCOMPARE(mail->action()->text(), QStringLiteral("Update"));
        QVERIFY(mail->action()->isEnabled());
        QCOMPARE(lettrova->version()->text(), QStringLiteral("Not installed"));
        QCOMPARE(lettrova->detail()->text(), QStringLiteral("Verified releases from tesmo.test"));
        QCOMPARE(lettrova->action()->text(), QStringLiteral("Install"));
        QVERIFY(lettrova->action()->isEnabled());
        QVERIFY(!app.jobRunning());

        const QImage image(output);
        QCOMPARE(image.size(), QSize(760, 600));
        QCOMPARE(image.pixelColor(600, 100), Palette::background.resolve(Appearance::dark));
        QCOMPARE(image.pixelColor(38, 260), Palette::panel.resolve(Appearance::dark));
    }
};

} // namespace tesmo

QTEST_MAIN(tesmo::AppTest)
#include "app_test.moc"
