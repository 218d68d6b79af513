// The App shell: window, menu, one job at a time, the close and quit rules, the automatic
// check and snapshot mode, with real folders, settings and processes.
#include "app.h"
#include "catalog_fixture.h"
#include "flow/card_state.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "platform/launcher_error.h"
#include "private_home.h"
#include "process.h"
#include "view/palette.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace std::chrono_literals;

namespace tesmo {

namespace {

using Clock = std::chrono::system_clock;

// Catalogs name release addresses on the built-in release host; the test server answers
// for it on loopback.
const std::string releaseHost = ReleaseTrust::builtIn().host;

// Changes just the Window role and keeps the other colours of the application palette. The tests
// set the appearance this way: a window of 0xEF grey for light, 0x20 grey for dark.
QPalette paletteWithWindow(QColor window) {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    return palette;
}

// Goes through UTF-8, the encoding of QString::toStdString.
std::filesystem::path path(const QString& text) {
    return text.toStdString();
}

// QCOMPARE inside a loop over cases, naming the case that failed.
#define QCOMPARE_WHERE(actual, expected, where)                                                    \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__)) {          \
            qWarning("in case: %s", (where).constData());                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

} // namespace

// Each private slot below is run by Qt Test as one test, apart from initTestCase() and init(),
// which it calls by name as set-up. The tests build an App from settings that point at temporary
// folders, a fixed clock and a loopback address, drive it through its public parts and compare
// what the window shows.
class AppTest : public QObject {
    Q_OBJECT

public:
    // QTemporaryDir replaces the XXXXXX with random characters, so runs side by side get homes of
    // their own.
    AppTest() : m_home(QDir::tempPath() + QStringLiteral("/tesmo-app-test-XXXXXX")) {}

private:
    // Shared by the tests of one run and removed with this object. What a test leaves here outside
    // its own folder is still there for the next one.
    QTemporaryDir m_home;
    // The folders of one test: apps and catalog.
    std::unique_ptr<QTemporaryDir> m_folder;
    // settings() hands out this signer's public key, so a catalog signed by m_signer verifies in
    // the App under test. A catalog from a second CatalogSigner does not, which the failed-check
    // test uses.
    test::CatalogSigner m_signer;
    // The time the App is told. It stands still, so status texts and the six-hour rule give the
    // same result on each run. The expiry of a test catalog is counted from the real clock
    // instead, through currentSeconds() or cacheCatalog().
    Clock::time_point m_now = Clock::time_point(1'750'000'000s);

    // Needs init() to have run: m_folder is null before that. The paths derived from it change
    // whenever init() makes a new folder.
    std::filesystem::path folder() const { return path(m_folder->path()); }
    std::filesystem::path installRoot() const { return folder() / "Applications"; }
    std::filesystem::path catalogFolder() const { return folder() / "tesmo Apps"; }

    // Settings for an App that stays inside the test's folder and off the network. The clock
    // lambda holds this object's address, so the App must not outlive the test object.
    AppSettings settings(PowerMode power = PowerMode::normal) {
        AppSettings result;
        result.installRoot = installRoot();
        result.catalogFolder = catalogFolder();
        // The host and the certificate stay the built-in ones; the public key is the test
        // signer's, since the tests have to sign catalogs themselves.
        result.trust =
            ReleaseTrust{releaseHost, m_signer.publicKey(), ReleaseTrust::builtIn().certificate};
        // Nothing listens there: a check fails at once without leaving the machine.
        result.transport.connectTo = {releaseHost + ":443:127.0.0.1:1"};
        // Reads m_now at each call, not a copy taken when the settings were made.
        result.clock = [this] {
            return m_now;
        };
        // Answers inside the call, not later. A test can therefore look at jobs().busy() straight
        // after runAutomatic() and see the decision already made.
        result.powerMode = [power](QObject*, std::function<void(PowerMode)> answer) {
            answer(power);
        };
        return result;
    }

    // Starts a job that runs until it is cancelled, standing in for an install.
    static void startJobUntilCancelled(App& app) {
        // The job polls its stop token every 5 ms, so it ends shortly after a cancel and otherwise
        // keeps the App busy for as long as the test needs. It returns a null delivery because it
        // has no result to hand over.
        app.jobs().start([](std::stop_token stop) -> Job::Delivery {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(5ms);
            }
            return nullptr;
        });
    }

    // The path at which the test server offers the catalog, and the key by which its requests are
    // counted.
    static constexpr char catalogPath[] = "/apps/updates/catalog.json";

    // Seconds since 1970 by the real clock, not by m_now. Expiry times of served catalogs are
    // built on it.
    static std::int64_t currentSeconds() {
        return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch())
            .count();
    }

    // Settings that reach the test server as the release host.
    AppSettings settingsFor(const test::HttpsServer& server) {
        // Replaces the whole transport, and with it the address at which nothing listens. The
        // signer's key stays, so catalogs from m_signer still verify, but the releases in them
        // must name server.host() and not releaseHost.
        AppSettings result = settings();
        result.trust.host = server.host();
        result.transport = server.transport();
        return result;
    }

    // For Apps made from settings(). Tests with a server call test::validRelease() with the
    // server's host instead, because the trusted host differs there.
    Release releaseOf(AppID app) const { return test::validRelease(app, releaseHost); }

    // A verified catalog in the cache, current for 30 days.
    void cacheCatalog(const std::vector<Release>& releases) const {
        // The catalog gets revision 1 and expires 30 * 24 * 3600 = 2,592,000 seconds from the real
        // present.
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch())
                .count();
        // The catalog folder does not exist in a fresh test folder, and an ofstream does not
        // create folders.
        std::filesystem::create_directories(catalogFolder());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. An App launched afterwards reads it whole.
        std::ofstream(catalogFolder() / "catalog.json")
            << m_signer.catalog(releases, 1, now + 30 * 24 * 3600);
    }

    // An app bundle whose Info.plist holds these texts.
    void installBundle(const char* location, const char* identifier, const char* version,
                       const char* build, const char* source) const {
        // The location is relative to the install root and may hold a subfolder, as in
        // "tesmo/Lettrova.app". Location and identifier are given separately so that a test can
        // put one app's bundle in another app's place.
        test::writeInfoPlist(installRoot() / location,
                             test::installedInfo(identifier, version, build, source));
    }

    // Runs the event loop until the App's background threads have ended. A timeout marks the test
    // as failed but returns from this helper alone; the calling test goes on.
    static void waitForThreads(const App& app) { QTRY_COMPARE(app.backgroundThreads(), 0); }

private slots:
    // Runs once, before the first init(). The private home has to be in place by then, because
    // init() clears the stored settings and would otherwise clear those of the person running the
    // tests.
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
        // A light window colour to start from, so the appearance does not depend on the desktop.
        // The dark test changes it and puts this value back.
        QApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));
    }

    // Qt Test calls this before each test, and tests that loop over cases call it again
    // themselves. It clears the stored settings, including lastCheck, and gives empty folders.
    void init() {
        QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear();
        // The new folder is made first; the assignment then destroys the old QTemporaryDir, which
        // deletes its folder with the bundles and the catalog in it.
        m_folder = std::make_unique<QTemporaryDir>(m_home.filePath(QStringLiteral("test-XXXXXX")));
        QVERIFY(m_folder->isValid());
    }

    // Pairs what is on disk with what the cache holds and compares both cards in full. The
    // expected texts are UTF-8 and are decoded before comparing, since they contain a middle dot.
    void refreshShowsWhatIsInstalledAndWhatTheCatalogOffers() {
        struct Bundle {
            const char* location;
            const char* identifier;
            const char* version;
            const char* build;
            const char* source;
        };
        struct Shown {
            const char* version;
            const char* detail;
            const char* action;
            bool actionEnabled;
            bool openEnabled;
        };
        // One situation and both cards it leads to. With cached false the catalog file is absent,
        // so the App has no release to offer.
        struct Case {
            const char* name;
            std::vector<Bundle> bundles;
            bool cached;
            Shown mail;
            Shown lettrova;
        };
        const char* noRelease = "No verified release is cached. Check for updates.";
        const char* notes = "Faster start-up.";
        // The version line shows at most the first 12 characters of the source:
        // "github-0123456789abcdef" becomes "github-01234", while "local" fits whole and an empty
        // source leaves the separator at the end. The detail line names version and size above the
        // notes when an update is due, and shows the notes alone for a first install or an app
        // that is up to date.
        const Case cases[] = {
            {"no catalog, nothing installed",
             {},
             false,
             {"Not installed", noRelease, "Unavailable", false, false},
             {"Not installed", noRelease, "Unavailable", false, false}},
            {"no catalog, an installed app can be opened",
             {{"Dovrel Mail.app", "com.halvric.dovrelmail", "1.0", "3", "github-0123456789abcdef"}},
             false,
             {"Installed 1.0 \u00b7 github-01234", noRelease, "Unavailable", false, true},
             {"Not installed", noRelease, "Unavailable", false, false}},
            {"an older build updates, a missing app installs",
             {{"Dovrel Mail.app", "com.halvric.dovrelmail", "1.0", "3", "local"}},
             true,
             {"Installed 1.0 \u00b7 local",
              "Update available: 1.2.0 \u00b7 4.1 kB\nFaster start-up.", "Update", true, true},
             {"Not installed", notes, "Install", true, false}},
            {"an equal and a greater build are up to date",
             {{"Dovrel Mail.app", "com.halvric.dovrelmail", "2.0", "8", "local"},
              {"tesmo/Lettrova.app", "dev.tesmo.lettrova", "9.9", "7", ""}},
             true,
             {"Installed 2.0 \u00b7 local", notes, "Up to date", false, true},
             {"Installed 9.9 \u00b7 ", notes, "Up to date", false, true}},
            {"a bundle of another app at the location is not installed",
             {{"Dovrel Mail.app", "dev.tesmo.lettrova", "1.0", "3", "local"}},
             true,
             {"Not installed", notes, "Install", true, false},
             {"Not installed", notes, "Install", true, false}},
        };
        for (const Case& c : cases) {
            // Qt Test calls init() once for the whole function, so each case needs its own call.
            // Without it the bundles and the cached catalog of one case would still be there in
            // the next.
            init();
            for (const Bundle& bundle : c.bundles) {
                installBundle(bundle.location, bundle.identifier, bundle.version, bundle.build,
                              bundle.source);
            }
            // Written before the App is launched, because launch() is what takes the catalog from
            // the cache.
            if (c.cached) {
                cacheCatalog({releaseOf(AppID::dovrelMail), releaseOf(AppID::lettrova)});
            }
            App app(settings());
            // The cards are compared straight after this call, without waiting, so launch() must
            // have shown the first reading of the installed copies by the time it returns.
            app.launch();
            QVERIFY2(app.catalog().has_value() == c.cached, c.name);
            // The window lists Dovrel Mail first and Lettrova second; this index ties each
            // expectation to its card.
            for (std::size_t i = 0; i < 2; ++i) {
                const Card* card = app.window().cards()[i];
                const Shown& shown = i == 0 ? c.mail : c.lettrova;
                const QByteArray where =
                    QByteArray(c.name) + " / " + card->title()->text().toUtf8();
                QCOMPARE_WHERE(card->version()->text(), QString::fromUtf8(shown.version), where);
                QCOMPARE_WHERE(card->detail()->text(), QString::fromUtf8(shown.detail), where);
                QCOMPARE_WHERE(card->detail()->toolTip(), QString::fromUtf8(shown.detail), where);
                QCOMPARE_WHERE(card->action()->text(), QString::fromUtf8(shown.action), where);
                QCOMPARE_WHERE(card->action()->isEnabled(), shown.actionEnabled, where);
                QCOMPARE_WHERE(card->open()->isEnabled(), shown.openEnabled, where);
                // The tooltip is the same in each state of the button, also when it is disabled or
                // reads "Update".
                QCOMPARE_WHERE(
                    card->action()->toolTip(),
                    QStringLiteral("Download, verify and install ") + card->title()->text() +
                        QStringLiteral(" in ~/Applications. Save prompts are respected."),
                    where);
            }
        }
    }

    // The second release has the greater build, 99, and still loses: the position in the catalog
    // decides, not the build. The test computes the card's state with releaseFor() and cardState()
    // and hands it to the window.
    void theFirstOfTwoReleasesForAnAppCounts() {
        Release first = releaseOf(AppID::lettrova);
        first.notes = "The first release.";
        Release second = releaseOf(AppID::lettrova);
        second.notes = "The second release.";
        second.build = 99;
        // A verified catalog never lists an app twice, so the App cannot be handed one: the
        // window shows what its refresh computes from such a catalog.
        const std::optional<Catalog> catalog = Catalog{1, 1, 0, {first, second}};
        App app(settings());
        app.launch();
        Card* card = app.window().cards()[1];
        app.window().showCard(
            card, cardState(card->app(), std::nullopt, releaseFor(catalog, card->app()),
                            InstalledSignature::checking, JobPresence::none, std::nullopt));
        QCOMPARE(app.window().cards()[1]->detail()->text(), QStringLiteral("The first release."));
        QCOMPARE(app.window().cards()[1]->action()->text(), QStringLiteral("Install"));
    }

    // Installing or removing an app outside the launcher shows up when the launcher becomes active
    // again. The signal is emitted by hand, as no real window activation takes place here.
    void becomingActiveShowsAppsInstalledMeanwhile() {
        App app(settings());
        app.launch();
        QCOMPARE(app.window().cards()[0]->version()->text(), QStringLiteral("Not installed"));
        installBundle("Dovrel Mail.app", "com.halvric.dovrelmail", "1.0", "3", "local");
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // The installed copies are read on a background thread: until that reading ends, the
        // card shows what the last one found, and then what this one found.
        QCOMPARE(app.window().cards()[0]->version()->text(), QStringLiteral("Not installed"));
        QVERIFY(!app.window().cards()[0]->open()->isEnabled());
        QTRY_COMPARE(app.window().cards()[0]->version()->text(),
                     QStringLiteral("Installed 1.0 \u00b7 local"));
        QVERIFY(app.window().cards()[0]->open()->isEnabled());
        // Activated again while a reading runs: one more reading follows it and sees the copy
        // removed meanwhile.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // The reading already asked for may or may not still see this copy, depending on timing.
        // The request after the removal makes the final result certain, and that is the one the
        // test waits for.
        std::filesystem::remove_all(installRoot() / "Dovrel Mail.app");
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QTRY_COMPARE(app.window().cards()[0]->version()->text(), QStringLiteral("Not installed"));
        QVERIFY(!app.window().cards()[0]->open()->isEnabled());
        waitForThreads(app);
    }

    // Pins the geometry in pixels. The page is 760 wide and the cards are 704 wide at x = 28,
    // which leaves 28 on the right as well. The first card ends at 110 + 198 = 308 and the second
    // starts at 324, a gap of 16. Moving a control also affects the snapshot tests, which read
    // pixels at fixed points between these controls.
    void theWindowHasItsFixedLayout() {
        App app(settings());
        app.launch();
        QCOMPARE(app.window().windowTitle(), QStringLiteral("tesmo Apps"));
        QCOMPARE(app.window().page()->size(), QSize(760, 600));
        // Equal minimum and maximum sizes are what keep the window from being resized.
        QCOMPARE(app.window().minimumSize(), app.window().maximumSize());
        QCOMPARE(app.window().heading()->text(), QString::fromStdString(releaseHost + " / apps"));
        QCOMPARE(app.window().subtitle()->text(), QStringLiteral("computer friend"));
        QCOMPARE(app.window().status()->text(), QStringLiteral("Installed apps work offline."));
        QCOMPARE(app.window().status()->maximumLines(), 2);
        QCOMPARE(app.window().checkButton()->text(), QStringLiteral("Check for updates"));
        QCOMPARE(app.window().website()->text(), QString::fromStdString(releaseHost + " \u2197"));

        QCOMPARE(app.window().heading()->geometry(), QRect(28, 26, 480, 30));
        QCOMPARE(app.window().subtitle()->geometry(), QRect(28, 61, 380, 20));
        QCOMPARE(app.window().checkButton()->geometry(), QRect(568, 27, 164, 32));
        QCOMPARE(app.window().website()->geometry(), QRect(570, 64, 160, 22));
        QCOMPARE(app.window().status()->geometry(), QRect(28, 552, 704, 38));

        // The launcher has no card of its own.
        QCOMPARE(app.window().cards().size(), std::size_t{2});
        QCOMPARE(app.window().cards()[0]->app(), AppID(AppID::dovrelMail));
        QCOMPARE(app.window().cards()[1]->app(), AppID(AppID::lettrova));
        QCOMPARE(app.window().cards()[0]->geometry(), QRect(28, 110, 704, 198));
        QCOMPARE(app.window().cards()[1]->geometry(), QRect(28, 324, 704, 198));
        // Relative to the card, not to the page: the button ends at 576 + 108 = 684, 20 pixels
        // inside the card's width of 704.
        QCOMPARE(app.window().cards()[1]->action()->geometry(), QRect(576, 153, 108, 32));

        QCOMPARE(app.window().checkAction()->text(), QStringLiteral("Check for Updates\u2026"));
        QCOMPARE(app.window().checkAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QCOMPARE(app.window().quitAction()->text(), QStringLiteral("Quit tesmo Apps"));
        QCOMPARE(app.window().quitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }

    // While one check runs, a second start and the menu command must have no effect. The count of
    // requests at the end shows it, since a second check would have fetched the catalog again.
    void oneCheckRunsAtATime() {
        test::HttpsServer server;
        // The catalog arrives slowly, so the check is still running when pressed again.
        test::Reply slow;
        slow.body = m_signer.catalog({test::validRelease(AppID::lettrova, server.host())}, 1,
                                     currentSeconds() + 30 * 24 * 3600);
        // Splits the body into at most four pieces. The added 1 makes up for the rounding down:
        // 1003 bytes give pieces of 251, and four of them cover it, while pieces of 250 would
        // leave a fifth one of 3 bytes.
        slow.pieceSize = slow.body.size() / 4 + 1;
        slow.pieceDelay = 150ms;
        server.serve(catalogPath, slow);
        App app(settingsFor(server));
        app.launch();
        app.checkFlow().start();
        // Checked before the event loop runs again, so start() itself must mark the job as running
        // and change the button, the menu item and the status.
        QVERIFY(app.jobs().busy());
        QCOMPARE(app.window().checkButton()->text(), QStringLiteral("Checking\u2026"));
        QCOMPARE(app.window().status()->text(), QStringLiteral("Checking signed releases\u2026"));
        QVERIFY(!app.window().checkButton()->isEnabled());
        QVERIFY(!app.window().checkAction()->isEnabled());
        QVERIFY(!app.validateMenuItem(app.window().checkAction()));
        QVERIFY(app.validateMenuItem(app.window().quitAction()));

        // Two ways of asking again: the flow directly, which no disabled control holds back, and
        // the menu action.
        app.checkFlow().start();
        app.window().checkAction()->trigger();
        // The check, and the reading of the installed copies that its start asked for until
        // that ends.
        QTRY_COMPARE(app.backgroundThreads(), 1);
        QVERIFY(app.jobs().busy());

        // Waits up to 60 seconds instead of the 5 that QTRY_VERIFY allows, as the whole transfer
        // has to finish here.
        QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
        QVERIFY(app.window().status()->text().startsWith(QStringLiteral("Checked ")));
        QCOMPARE(server.requests(catalogPath), 1);
        QCOMPARE(app.window().checkButton()->text(), QStringLiteral("Check for updates"));
        QVERIFY(app.window().checkButton()->isEnabled());
        QVERIFY(app.window().checkAction()->isEnabled());
        waitForThreads(app);
    }

    // Follows one check from an empty cache to the window, the stored time of the last check and
    // the next launch.
    void aSuccessfulCheckShowsAndKeepsTheNewCatalog() {
        test::HttpsServer server;
        const std::string host = server.host();
        server.serve(catalogPath, m_signer.catalog({test::validRelease(AppID::dovrelMail, host),
                                                    test::validRelease(AppID::lettrova, host)},
                                                   2, currentSeconds() + 30 * 24 * 3600));
        App app(settingsFor(server));
        app.launch();
        QVERIFY(!app.catalog());
        QCOMPARE(app.window().cards()[0]->action()->text(), QStringLiteral("Unavailable"));

        app.checkFlow().start();
        QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
        QVERIFY(app.catalog());
        QCOMPARE(app.catalog()->revision, 2);
        // The status gives the App's clock, m_now, in local time and in the short format of the
        // locale. The expected text is built the same way, so the test holds in any time zone or
        // language.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::seconds>(m_now.time_since_epoch()).count());
        QCOMPARE(app.window().status()->text(), QStringLiteral("Checked ") +
                                                    QLocale().toString(now, QLocale::ShortFormat) +
                                                    QStringLiteral(". Select Update or Install."));
        QCOMPARE(app.window().status()->toolTip(), app.window().status()->text());
        QCOMPARE(app.checkFlow().lastCheck(), std::optional<Clock::time_point>(m_now));
        QCOMPARE(app.window().checkButton()->text(), QStringLiteral("Check for updates"));
        QVERIFY(app.window().checkButton()->isEnabled());
        QCOMPARE(app.window().cards()[0]->action()->text(), QStringLiteral("Install"));
        QVERIFY(app.window().cards()[0]->action()->isEnabled());
        QCOMPARE(server.requests(catalogPath), 1);
        waitForThreads(app);

        // The next launch finds it in the cache and, within six hours, checks no more.
        App next(settingsFor(server));
        next.launch();
        QCOMPARE(next.catalog(), app.catalog());
        next.checkFlow().runAutomatic();
        QVERIFY(!next.jobs().busy());
    }

    // Four ways to fail, each with its own sentence. In each case the cached catalog, the time of
    // the last check and the offer on the card must be the same afterwards as before.
    void aFailedCheckKeepsTheCatalogAndTheLastCheck() {
        test::HttpsServer server;
        const std::string host = server.host();
        const std::int64_t expires = currentSeconds() + 30 * 24 * 3600;
        // Host, release and expiry are in order and the revision, 5, is above the cached 1. The
        // foreign key is what is left to refuse, so the case tests the signature and nothing else.
        const std::string strangerSigned = test::CatalogSigner().catalog(
            {test::validRelease(AppID::dovrelMail, host)}, 5, expires);
        const std::string refusal = "Update signature rejected. Installed apps were kept.";
        test::Reply stranger;
        stranger.body = strangerSigned;
        test::Reply missing;
        missing.status = 404;
        missing.body = "not here";
        // The same reply as stranger, signed by the other key. The two cases that use it fail
        // while connecting, before a body arrives; if a connection did come about, the status
        // would show the signature refusal and the comparison would fail.
        const test::Reply good = stranger;
        // Each failure reads as a sentence of its own before the added one.
        struct Case {
            const char* name;
            test::Reply reply;
            std::string description;
            // Changes the settings of one case before its App is made. Empty where the server's
            // reply alone causes the failure.
            std::function<void(AppSettings&)> adjust;
        };
        const Case cases[] = {
            {"signed by another key", stranger, refusal, {}},
            {"not found",
             missing,
             "Download failed or exceeded its limit. Try checking for updates again.",
             {}},
            {"an untrusted certificate", good,
             "The certificate of the release host " + host + " could not be verified.",
             [](AppSettings& settings) {
                 // Without this file the client has no authority that vouches for the test
                 // server's certificate.
                 settings.transport.extraCAFile.clear();
             }},
            {"nothing listening", good,
             "The connection to the release host " + host + " was refused or could not be made.",
             [&](AppSettings& settings) {
                 // Sends the host name to a loopback port where nothing listens, although the
                 // server itself is still running.
                 settings.transport.connectTo = {host + ":443:127.0.0.1:1"};
             }},
        };
        for (const Case& c : cases) {
            init();
            // Differs from m_now, so a failed check that stored its own time would be noticed
            // below.
            const QDateTime earlier = QDateTime::fromSecsSinceEpoch(1'600'000'000, Qt::UTC);
            QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"))
                .setValue(QStringLiteral("lastCheck"), earlier);
            // Offers Lettrova, while the stranger's catalog offers Dovrel Mail. "Install" on the
            // second card therefore comes from the cached catalog.
            cacheCatalog({test::validRelease(AppID::lettrova, host)});
            server.serve(catalogPath, c.reply);
            AppSettings adjusted = settingsFor(server);
            // Calling an empty std::function throws, hence the test.
            if (c.adjust) {
                c.adjust(adjusted);
            }
            App app(adjusted);
            app.launch();
            const std::optional<Catalog> before = app.catalog();
            QVERIFY2(before.has_value(), c.name);

            app.checkFlow().start();
            QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
            QCOMPARE_WHERE(app.window().status()->text(),
                           QString::fromStdString(c.description) +
                               QStringLiteral(" Cached apps remain available."),
                           QByteArray(c.name));
            QVERIFY2(app.catalog() == before, c.name);
            QVERIFY2(app.checkFlow().lastCheck() ==
                         std::optional<Clock::time_point>(std::chrono::seconds(1'600'000'000)),
                     c.name);
            // The cached release is still offered.
            QCOMPARE_WHERE(app.window().cards()[1]->action()->text(), QStringLiteral("Install"),
                           QByteArray(c.name));
            QVERIFY2(app.window().checkButton()->isEnabled(), c.name);
            waitForThreads(app);
        }
    }

    // Closing the window and quitting are two separate paths, and both must refuse while an
    // install is being committed, without cancelling the job.
    void closingAndQuittingAreRefusedWhileCommitting() {
        App app(settings());
        app.launch();
        app.window().show();
        startJobUntilCancelled(app);
        // Set by hand: the job that stands in for an install never commits anything.
        app.jobs().setCommitting(true);

        QVERIFY(!app.window().close());
        QVERIFY(app.window().isVisible());
        QCOMPARE(app.window().status()->text(),
                 QStringLiteral("Finishing installation. Please wait."));
        // Clears the text left by the refused close, so that the same text further down can only
        // come from applicationShouldTerminate().
        app.window().setStatus(QString());
        QVERIFY(!app.applicationShouldTerminate());
        QCOMPARE(app.window().status()->text(),
                 QStringLiteral("Finishing installation. Please wait."));
        QVERIFY(!app.jobs().cancelled());

        // Once the transaction is over, closing cancels the job and does not wait for it.
        app.jobs().setCommitting(false);
        QVERIFY(app.window().close());
        QVERIFY(app.jobs().cancelled());
        waitForThreads(app);
    }

    // The job counts as cancelled as soon as the call returns, while its thread may still be on
    // its way out. The status keeps the text from the launch, so quitting outside a commit shows
    // no message.
    void quittingCancelsTheJobWithoutWaiting() {
        App app(settings());
        app.launch();
        startJobUntilCancelled(app);
        QVERIFY(app.applicationShouldTerminate());
        QVERIFY(app.jobs().cancelled());
        QCOMPARE(app.window().status()->text(), QStringLiteral("Installed apps work offline."));
        waitForThreads(app);
    }

    // The App is destroyed in the middle of a transfer. The wait at the end keeps the event loop
    // running for a second, long enough for a late result to be delivered if one were still on its
    // way.
    void aThreadThatOutlivesTheAppDeliversNothing() {
        test::HttpsServer server;
        // The server announces more than it sends and holds the connection.
        test::Reply held;
        held.body = "{";
        // One byte is sent of 1000 announced, so the client goes on waiting for the other 999 and
        // the check cannot end by itself.
        held.announcedLength = 1000;
        server.serve(catalogPath, held);
        // Declared outside the block because the App that is asked for the number is gone when it
        // is compared.
        int threads = 0;
        {
            App app(settingsFor(server));
            app.launch();
            app.checkFlow().start();
            // Makes sure the request has reached the server, so that the App is destroyed during a
            // transfer and not before it began.
            QTRY_COMPARE(server.requests(catalogPath), 1);
            // The reading of the installed copies that the check's start asked for ends soon.
            QTRY_COMPARE(app.backgroundThreads(), 1);
            threads = app.backgroundThreads();
        }
        QCOMPARE(threads, 1);
        // The cancelled check's thread ends on its own; its result reaches no destroyed
        // object (AddressSanitizer would report it).
        QTest::qWait(1000);
    }

    // Uses the plain settings(), whose address refuses the connection. The wording is left open
    // here; the test asks for the fixed ending and, by the length, for some description in front
    // of it.
    void aFailedConnectionEndsTheCheckWithItsDescription() {
        App app(settings());
        app.launch();
        app.checkFlow().start();
        QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
        QVERIFY(app.window().status()->text().endsWith(
            QStringLiteral(" Cached apps remain available.")));
        QVERIFY(app.window().status()->text().size() >
                QStringLiteral(" Cached apps remain available.").size());
        // A failed check is not a check: the next launch tries again.
        QVERIFY(!app.checkFlow().lastCheck());
        waitForThreads(app);
    }

    // The check is due when six hours or more have passed since the last one and the machine is
    // not in low-power mode. No server is needed: a check that starts fails at once, and what
    // counts is whether it started.
    void theAutomaticCheckFollowsTheLastCheckAndThePowerMode() {
        struct Case {
            const char* name;
            QVariant lastCheck;
            PowerMode power;
            bool checks;
        };
        // Stored as a date in UTC, so the local time zone has no part in the comparison.
        auto at = [](Clock::time_point time) {
            return QVariant(QDateTime::fromMSecsSinceEpoch(
                std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch())
                    .count(),
                Qt::UTC));
        };
        // Six hours exactly is already due, one hour is not. In the low-power case 48 hours have
        // passed, so the power mode alone holds the check back. A last check two hours ahead gives
        // an elapsed time of minus two hours, which is below six. A text that is not a date counts
        // as no check at all.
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
            // An invalid QVariant stands for a key that is absent, so nothing is stored.
            if (c.lastCheck.isValid()) {
                stored.setValue(QStringLiteral("lastCheck"), c.lastCheck);
            }
            // Writes the settings out before the App reads them.
            stored.sync();
            App app(settings(c.power));
            app.launch();
            app.checkFlow().runAutomatic();
            // Must come straight after runAutomatic(), before the event loop runs: a check that
            // did start fails quickly and would soon be gone again.
            QVERIFY2(app.jobs().busy() == c.checks, c.name);
            QTRY_VERIFY(!app.jobs().busy());
            waitForThreads(app);
        }
    }

    // Runs the real program as a process of its own and reads back the picture it wrote. The older
    // file at the same path shows that an existing file is replaced.
    void theSnapshotIsWrittenWithoutADisplay() {
        const QString output = m_home.filePath(QStringLiteral("preview.png"));
        { std::ofstream(path(output)) << "an older file"; }
        // The program picks the offscreen platform itself.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        // The child process inherits this environment, so the variables have to go before it is
        // started.
        qunsetenv("QT_QPA_PLATFORM");
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        const test::ProcessResult result =
            test::runProcess({TESMO_APPS_PROGRAM, "--snapshot", output.toStdString()});
        // Put back before the first comparison, since a failed one returns from the test at once.
        qputenv("QT_QPA_PLATFORM", platform);
        QCOMPARE(result.exitCode, 0);

        const QImage image(output);
        QCOMPARE(image.size(), QSize(760, 600));
        // The point lies below the website link, which ends at y = 86, and above the first card,
        // which starts at 110. The next two lie 10 pixels inside the left edge of each card and
        // 150 below its top: 260 - 110 and 474 - 324.
        QCOMPARE(image.pixelColor(600, 100), Palette::background.resolve(Appearance::light));
        QCOMPARE(image.pixelColor(38, 260), Palette::panel.resolve(Appearance::light));
        QCOMPARE(image.pixelColor(38, 474), Palette::panel.resolve(Appearance::light));
        // A dot of the grid, clear of every control.
        QVERIFY(image.pixelColor(720, 90) != Palette::background.resolve(Appearance::light));
    }

    // The same oversized file is tried in three places: a launch, the preview and the program
    // itself. Each time the app counts as not installed, or the picture still comes out at full
    // size.
    void anInfoPlistOfMillionsOfReferencesNeitherFreezesTheWindowNorThePreview() {
        // Two million entity references, 10 MB: refused by its length, unread.
        std::string hostile = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                              "<key>CFBundleIdentifier</key><string>com.halvric.dovrelmail</string>"
                              "<key>CFBundleShortVersionString</key><string>";
        for (int i = 0; i < 2'000'000; ++i) {
            hostile += "&amp;";
        }
        hostile += "</string></dict></plist>";
        // Takes the root as an argument because the program started below does not get these
        // settings and looks in ~/Applications.
        const auto plant = [&hostile](const std::filesystem::path& root) {
            std::filesystem::create_directories(root / "Dovrel Mail.app/Contents");
            std::ofstream(root / "Dovrel Mail.app/Contents/Info.plist") << hostile;
        };
        plant(installRoot());
        // A sound bundle next to the oversized one: refusing the first must not keep the second
        // from being shown.
        installBundle("tesmo/Lettrova.app", "dev.tesmo.lettrova", "2.1", "7", "local");
        {
            App app(settings());
            app.launch();
            QCOMPARE(app.window().cards()[0]->version()->text(), QStringLiteral("Not installed"));
            QCOMPARE(app.window().cards()[1]->version()->text(),
                     QStringLiteral("Installed 2.1 \u00b7 local"));
            QVERIFY(!app.window().cards()[0]->open()->isEnabled());
            QVERIFY(app.window().cards()[1]->open()->isEnabled());
            waitForThreads(app);
        }
        {
            // The preview reads the same copies on the calling thread and starts none.
            App preview(settings());
            preview.launchPreview();
            QCOMPARE(preview.backgroundThreads(), 0);
            QCOMPARE(preview.window().cards()[0]->version()->text(),
                     QStringLiteral("Not installed"));
            QCOMPARE(preview.window().cards()[1]->version()->text(),
                     QStringLiteral("Installed 2.1 \u00b7 local"));
            QVERIFY(!preview.window().cards()[0]->open()->isEnabled());
            QVERIFY(preview.window().cards()[1]->open()->isEnabled());
        }

        // The program, with the hostile copy in the private home's ~/Applications.
        const std::filesystem::path home = path(m_home.path());
        plant(home / "Applications");
        const QString output = m_home.filePath(QStringLiteral("hostile.png"));
        const test::ProcessResult result =
            test::runProcess({TESMO_APPS_PROGRAM, "--snapshot", output.toStdString()});
        // Done before the comparisons, because the home is shared with the tests that follow and a
        // failed comparison would leave the file there.
        std::filesystem::remove_all(home / "Applications");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(QImage(output).size(), QSize(760, 600));
    }

    // Nothing is installed and no catalog is cached, yet the cards show an installed 0.1.0 and an
    // update. writeSnapshot() fills the window with fixed sample content and does not use what the
    // launch found.
    void theSnapshotShowsThePreviewInTheDarkAppearance() {
        // Set before the App is made, so that the window is dark from the start.
        QApplication::setPalette(paletteWithWindow(QColor(0x20, 0x20, 0x20)));
        App app(settings());
        app.launch();
        const QString output = m_home.filePath(QStringLiteral("dark.png"));
        QVERIFY(app.writeSnapshot(output));
        // Back to the light window colour of initTestCase(), before the comparisons, so that a
        // failing one does not leave later tests dark.
        QApplication::setPalette(paletteWithWindow(QColor(0xEF, 0xEF, 0xEF)));

        QCOMPARE(app.window().status()->text(),
                 QStringLiteral("Preview. No network requests or installs."));
        const Card* mail = app.window().cards()[0];
        const Card* lettrova = app.window().cards()[1];
        QCOMPARE(mail->version()->text(),
                 QStringLiteral("Installed 0.1.0 \u00b7 update available"));
        QCOMPARE(mail->detail()->text(),
                 QString::fromStdString("Verified releases from " + releaseHost));
        QCOMPARE(mail->action()->text(), QStringLiteral("Update"));
        QVERIFY(mail->action()->isEnabled());
        QCOMPARE(lettrova->version()->text(), QStringLiteral("Not installed"));
        QCOMPARE(lettrova->detail()->text(),
                 QString::fromStdString("Verified releases from " + releaseHost));
        QCOMPARE(lettrova->action()->text(), QStringLiteral("Install"));
        QVERIFY(lettrova->action()->isEnabled());
        QVERIFY(!app.jobs().busy());

        const QImage image(output);
        QCOMPARE(image.size(), QSize(760, 600));
        // The same points as in the light snapshot, so background and panel are told apart from
        // the light colours by the appearance alone.
        QCOMPARE(image.pixelColor(600, 100), Palette::background.resolve(Appearance::dark));
        QCOMPARE(image.pixelColor(38, 260), Palette::panel.resolve(Appearance::dark));
    }
};

} // namespace tesmo

// Provides main() with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT defined in a source file has its meta-object code compiled there.
QTEST_MAIN(tesmo::AppTest)
#include "app_test.moc"
