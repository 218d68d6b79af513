// What a screen reader and a keyboard user meet: the window on a display of its own, read
// by a real assistive-technology client over the AT-SPI bus of a private session bus.
#include "app.h"
#include "catalog_fixture.h"
#include "helper_bundle.h"
#include "https_server.h"
#include "private_bus.h"
#include "private_display.h"
#include "private_home.h"
#include "view/close_alert.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace tesmo {

namespace {

// pyatspi is a package of the system's Python, whatever else PATH finds first.
const QString systemPython = QStringLiteral("/usr/bin/python3");

// Runs the AT-SPI reader with these arguments to its end while this process answers the
// reader's questions; its standard output, or the reason it failed in error.
QByteArray readAccessibility(const QStringList& arguments, QString& error) {
    QProcess reader;
    // The spy is connected before the reader starts, so that even a reader that ends at once is
    // noticed. Blocking in waitForFinished instead would leave the reader's questions unanswered,
    // and both processes would wait for each other.
    QSignalSpy finished(&reader, &QProcess::finished);
    reader.start(systemPython, QStringList{QStringLiteral(TESMO_ATSPI_READER)} + arguments);
    // The spy's wait runs the event loop, which answers the reader.
    if (!finished.wait(90000)) {
        // After 90 seconds the reader is killed, and waited for so that no running process is left
        // when the QProcess is destroyed.
        reader.kill();
        reader.waitForFinished();
        error = QStringLiteral("the reader did not end");
        return {};
    }
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        error = QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    return reader.readAllStandardOutput();
}

// The window under test lives in this process, so its own id tells the reader which application to
// look at.
QString processId() {
    return QString::number(QCoreApplication::applicationPid());
}

// The rows of the tree with this role and name, or of any name when name is null.
QList<QJsonObject> rowsOf(const QJsonArray& tree, const QString& role, const QString& name) {
    QList<QJsonObject> found;
    for (const QJsonValue& row : tree) {
        const QJsonObject object = row.toObject();
        // Null and empty names differ here: QString() matches a row of any name, while
        // QStringLiteral("") matches only rows whose name is empty.
        if (object[QLatin1String("role")].toString() == role &&
            (name.isNull() || object[QLatin1String("name")].toString() == name)) {
            found.append(object);
        }
    }
    return found;
}

// The parameter list is the key of an array of strings in the row, such as "states" or "actions".
// A row without that key reads as an empty array and gives false.
bool has(const QJsonObject& row, const char* list, const QString& entry) {
    return row[QLatin1String(list)].toArray().contains(entry);
}

// The tree as a screen reader's outline: one object a line, indented by depth.
QString outline(const QJsonArray& tree) {
    QString text;
    for (const QJsonValue& value : tree) {
        const QJsonObject row = value.toObject();
        // Two spaces for each level: a row of depth 3 starts after six spaces.
        text += QString(row[QLatin1String("depth")].toInt() * 2, QLatin1Char(' '));
        text += QLatin1Char('[') + row[QLatin1String("role")].toString() + QStringLiteral("] \"") +
                row[QLatin1String("name")].toString() + QLatin1Char('"');
        const QString description = row[QLatin1String("description")].toString();
        if (!description.isEmpty()) {
            // A description may run over several lines; joining them with slashes keeps one object
            // on one line. replace changes the string in place, hence the copy.
            text += QStringLiteral(" \u2014 ") +
                    QString(description).replace(QLatin1Char('\n'), QStringLiteral(" / "));
        }
        if (row.contains(QLatin1String("value"))) {
            // The array holds the minimum, the current value and the maximum, in that order: [0,
            // 25, 100] prints as "value 25 of 0..100".
            const QJsonArray value3 = row[QLatin1String("value")].toArray();
            text += QStringLiteral(" value %1 of %2..%3")
                        .arg(value3[1].toDouble())
                        .arg(value3[0].toDouble())
                        .arg(value3[2].toDouble());
        }
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

// The tests drive real windows in this process: a whole App against a local HTTPS server where the
// catalog or the AT-SPI tree matters, a bare Window where only the keyboard does. The reader is a
// separate Python process that gets its answers from this process's event loop, so a test must
// keep that loop running while the reader works. The home and the accessibility bus are set up
// once; the installed apps and the cached catalog lie in a folder that is new for each test.
class AccessibilityTest : public QObject {
    Q_OBJECT

public:
    AccessibilityTest() : m_home(QDir::tempPath() + QStringLiteral("/tesmo-a11y-test-XXXXXX")) {}

private:
    // Declared before m_folder, whose folder lies inside this one: members are destroyed in
    // reverse order, so the inner folder goes first.
    QTemporaryDir m_home;
    // One signer both signs the catalogs and supplies the public key in the settings, so that the
    // signatures match the key the App is given.
    test::CatalogSigner m_signer;
    // Null until init first runs, so folder() may be called only from a test or from what a test
    // calls. Each init replaces it, which deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_folder;

    static constexpr char catalogPath[] = "/apps/updates/catalog.json";

    std::filesystem::path folder() const { return m_folder->path().toStdString(); }

    // Seconds since the Unix epoch, now plus 2,592,000. Counting from the real clock keeps the
    // signed catalog from running out as the test gets older.
    static std::int64_t inThirtyDays() {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() +
               30 * 24 * 3600;
    }

    // Dovrel Mail installed at an older build, both apps in a cached catalog of server's
    // host: Dovrel Mail updates, Lettrova installs.
    AppSettings settingsFor(const test::HttpsServer& server) const {
        AppSettings result;
        result.installRoot = folder() / "Applications";
        result.catalogFolder = folder() / "tesmo Apps";
        // Host and key are the test's own; only the certificate is the built-in one.
        result.trust =
            ReleaseTrust{server.host(), m_signer.publicKey(), ReleaseTrust::builtIn().certificate};
        result.transport = server.transport();
        // Answers at once and always with normal, so that the result does not depend on the power
        // state of the machine that runs the test.
        result.powerMode = [](QObject*, std::function<void(PowerMode)> answer) {
            answer(PowerMode::normal);
        };

        std::filesystem::create_directories(result.catalogFolder);
        // The unnamed stream is closed at the end of this statement, so the catalog is complete on
        // disk before the settings reach an App.
        std::ofstream(result.catalogFolder / "catalog.json") << catalogOf(server);
        // Version 1.0, build 3, from the source "local": the card is later expected to say
        // "Installed 1.0 · local" and to offer 1.2.0. Lettrova gets no such file and so counts as
        // not installed.
        test::writeInfoPlist(result.installRoot / "Dovrel Mail.app",
                             test::installedInfo("com.halvric.dovrelmail", "1.0", "3", "local"));
        return result;
    }

    // Used in two places: as the cached catalog in settingsFor, and as the server's reply in the
    // tests that run a check.
    std::string catalogOf(const test::HttpsServer& server) const {
        return m_signer.catalog({test::validRelease(AppID::dovrelMail, server.host()),
                                 test::validRelease(AppID::lettrova, server.host())},
                                1, inThirtyDays());
    }

    // Read from Lettrova's release but expected on both cards, so the fixture has to give both
    // apps the same notes.
    static QString notes() {
        return QString::fromStdString(test::validRelease(AppID::lettrova).notes);
    }

    // Shows the app's window, launched as the program launches it, without its automatic
    // check.
    static void showWindow(App& app) {
        app.launch();
        app.window().showCentered();
        // A failed QVERIFY leaves only this function, not the test that called it. That is why
        // callers ask currentTestFailed() right afterwards. The window must be active because key
        // presses and focus checks depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&app.window()));
    }

    // The tree comes back through a parameter because QVERIFY returns without a value and so needs
    // a void function. As with showWindow, the caller must check for failure itself.
    void readTree(QJsonArray& tree) {
        QString error;
        const QByteArray json = readAccessibility({QStringLiteral("tree"), processId()}, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        tree = QJsonDocument::fromJson(json).array();
        QVERIFY(!tree.isEmpty());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
        // QSettings finds its file through the user's home environment, so the private home has to
        // be in place first. Clearing it lets the run start without saved settings.
        QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear();
        // Asking for the accessibility bus starts it, as a screen reader does; Qt sees it
        // come and connects.
        const QDBusReply<QString> address =
            QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
        QVERIFY2(address.isValid(), qPrintable(address.error().message()));
        // Qt connects to the accessibility bus some time after the call has returned, so this
        // waits up to 20 seconds. Without the connection the reader would find no tree.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
    }

    void init() {
        m_folder = std::make_unique<QTemporaryDir>(m_home.filePath(QStringLiteral("test-XXXXXX")));
        QVERIFY(m_folder->isValid());
    }

    // One reading of the tree covers both kinds of card, an installed app with an update and an
    // app not yet installed, and then the details that the table cannot express: a dimmed button,
    // a visible bar and a hidden one.
    void everyControlIsNamedAfterWhatItActsOn() {
        // Declared before the App, so that it is destroyed after it and outlives whatever the App
        // still has to finish.
        test::HttpsServer server;
        App app(settingsFor(server));
        showWindow(app);
        if (QTest::currentTestFailed()) {
            return;
        }
        // A download under way shows its share on Lettrova's bar.
        QProgressBar* bar = app.window().cards()[1]->progress();
        // No download runs here: the bar is shown and filled by hand, and the same quarter must
        // come back through AT-SPI. Card 0 is Dovrel Mail and card 1 is Lettrova.
        bar->show();
        bar->setValue(Card::progressMaximum / 4);

        QJsonArray tree;
        readTree(tree);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Printed before the checks, so that the log of a failed run shows the whole tree and not
        // just the row that was wrong.
        std::fputs(qPrintable(QStringLiteral("The window as AT-SPI shows it:\n") + outline(tree)),
                   stdout);

        const QString host = QString::fromStdString(server.host());
        const QString status = app.window().status()->text();
        // A null description is not compared, while an empty one demands that the row has none.
        // The flag pressable works both ways: false demands that the row offers no Press action.
        struct Expected {
            const char* role;
            QString name;
            QString description;
            bool pressable;
        };
        const Expected expected[] = {
            {"frame", QStringLiteral("tesmo Apps"), QString(), false},
            {"label", host + QStringLiteral(" / apps"), QString(), false},
            {"push button", QStringLiteral("Check for updates"), QString(), true},
            {"push button", QStringLiteral("Open ") + host + QStringLiteral(" in the browser"),
             QString(), true},
            // Its tooltip, which repeats the text, is not said twice.
            {"status bar", status, QStringLiteral(""), false},
            {"label", notes(), QStringLiteral(""), false},
            // A group is a panel on AT-SPI: its name is the app's, its description what the
            // card says of it.
            {"panel", QStringLiteral("Dovrel Mail"),
             QStringLiteral("Installed 1.0 \u00b7 local\nUpdate available: 1.2.0 \u00b7 4.1 kB\n") +
                 notes(),
             false},
            {"push button", QStringLiteral("Update Dovrel Mail"),
             QStringLiteral("Download, verify and install Dovrel Mail in ~/Applications. Save "
                            "prompts are respected."),
             true},
            {"push button", QStringLiteral("Open Dovrel Mail"), QString(), true},
            {"panel", QStringLiteral("Lettrova"), QStringLiteral("Not installed\n") + notes(),
             false},
            {"push button", QStringLiteral("Install Lettrova"),
             QStringLiteral("Download, verify and install Lettrova in ~/Applications. Save "
                            "prompts are respected."),
             true},
            {"label", QStringLiteral("Not installed"), QString(), false},
        };
        for (const Expected& e : expected) {
            const QString where = QStringLiteral("%1 \"%2\"").arg(QLatin1String(e.role), e.name);
            const QList<QJsonObject> rows = rowsOf(tree, QLatin1String(e.role), e.name);
            QVERIFY2(!rows.isEmpty(), qPrintable(where + QStringLiteral(" is missing")));
            // Several rows may share a role and a name; only the first in the tree's order is
            // checked.
            const QJsonObject& row = rows.first();
            if (!e.description.isNull()) {
                QCOMPARE(row[QLatin1String("description")].toString(), e.description);
            }
            QVERIFY2(has(row, "states", QStringLiteral("showing")), qPrintable(where));
            QVERIFY2(has(row, "actions", QStringLiteral("Press")) == e.pressable,
                     qPrintable(where));
        }

        // Lettrova is not installed: its Open button is there, dimmed, and does nothing.
        const QList<QJsonObject> openLettrova =
            rowsOf(tree, QStringLiteral("push button"), QStringLiteral("Open Lettrova"));
        // Exactly one row: a disabled button has to stay in the tree, so that a screen reader can
        // still find it and tell that it is dimmed.
        QCOMPARE(openLettrova.size(), 1);
        QVERIFY(!has(openLettrova.first(), "states", QStringLiteral("enabled")));

        const QList<QJsonObject> bars =
            rowsOf(tree, QStringLiteral("progress bar"), QStringLiteral("Lettrova download"));
        QCOMPARE(bars.size(), 1);
        const QJsonArray value = bars.first()[QLatin1String("value")].toArray();
        QCOMPARE(value.size(), 3);
        QCOMPARE(value[0].toDouble(), 0.0);
        QCOMPARE(value[1].toDouble(), double(Card::progressMaximum / 4));
        QCOMPARE(value[2].toDouble(), double(Card::progressMaximum));
        // Dovrel Mail downloads nothing: its bar is hidden.
        const QList<QJsonObject> hidden =
            rowsOf(tree, QStringLiteral("progress bar"), QStringLiteral("Dovrel Mail download"));
        // A hidden widget keeps its row and only loses the "showing" state, so the bar is looked
        // up first and its state checked afterwards.
        QCOMPARE(hidden.size(), 1);
        QVERIFY(!has(hidden.first(), "states", QStringLiteral("showing")));

        // Qt's own view of the card, finer than AT-SPI's panel: a group.
        const Card* mail = app.window().cards()[0];
        // The cast only satisfies the signature, which takes a non-const object. Qt owns the
        // interface it returns, so the test does not delete it.
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(const_cast<Card*>(mail));
        QVERIFY(card != nullptr);
        QCOMPARE(card->role(), QAccessible::Grouping);
    }

    void pressingCheckForUpdatesAnnouncesTheStatus() {
        test::HttpsServer server;
        // The catalog comes slowly, so that the status line's first change can be heard.
        test::Reply slow;
        slow.body = catalogOf(server);
        // Adding one keeps the body to four pieces at most: 1003 bytes give pieces of 251, while
        // plain division would give 250 and a fifth piece of 3 bytes.
        slow.pieceSize = slow.body.size() / 4 + 1;
        slow.pieceDelay = 400ms;
        server.serve(catalogPath, slow);
        App app(settingsFor(server));
        showWindow(app);
        if (QTest::currentTestFailed()) {
            return;
        }

        QString error;
        // The reader presses the button from its own process and returns, under "heard", the
        // events it received. Its last argument is the ending that the final status should have,
        // which is checked again below.
        const QByteArray json = readAccessibility({QStringLiteral("press"), processId(),
                                                   QStringLiteral("Check for updates"),
                                                   QStringLiteral("Select Update or Install.")},
                                                  error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A single request shows that the press started the check, and that launching the App had
        // not already started one.
        QCOMPARE(server.requests(catalogPath), 1);

        const QJsonArray heard =
            QJsonDocument::fromJson(json).object()[QLatin1String("heard")].toArray();
        QStringList names;
        for (const QJsonValue& event : heard) {
            names.append(event.toObject()[QLatin1String("name")].toString());
        }
        QVERIFY2(names.contains(QStringLiteral("Checking signed releases\u2026")),
                 qPrintable(names.join(QLatin1Char('|'))));
        // How many events arrive in between is left open; only the first change of the status and
        // its final text are fixed.
        QVERIFY2(names.last().endsWith(QStringLiteral(". Select Update or Install.")),
                 qPrintable(names.join(QLatin1Char('|'))));
        // Waits for the App's background threads to end before the App and the server go out of
        // scope.
        QTRY_COMPARE(app.backgroundThreads(), 0);
    }

    void theCloseAlertIsADialogWhoseTextIsReadAndEscapeCancels() {
        test::HttpsServer server;
        App app(settingsFor(server));
        showWindow(app);
        if (QTest::currentTestFailed()) {
            return;
        }
        std::unique_ptr<QMessageBox> alert =
            makeCloseAlert(&app.window(), QStringLiteral("Dovrel Mail"));

        // The reader reads while the alert waits for its answer; then Escape answers it.
        QProcess reader;
        // The alert is the connection's context object, so the handler cannot run once the alert
        // is gone.
        connect(&reader, &QProcess::finished, alert.get(),
                [&alert] { QTest::keyClick(alert.get(), Qt::Key_Escape); });
        reader.start(systemPython,
                     {QStringLiteral(TESMO_ATSPI_READER), QStringLiteral("tree"), processId()});
        // Returns only when the alert has been answered. Its event loop meanwhile serves the
        // reader's questions and delivers the finished signal that leads to Escape. False means
        // that the user did not agree to close the app.
        QVERIFY(!runCloseAlert(*alert));
        // Shows that the answer came after the reader had ended, so the alert was open for the
        // whole reading.
        QCOMPARE(reader.state(), QProcess::NotRunning);
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        const QJsonArray tree = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();

        std::fputs(
            qPrintable(QStringLiteral("The close alert as AT-SPI shows it:\n") + outline(tree)),
            stdout);
        // A message box may appear under either role, so both are collected; together they must
        // give exactly one.
        QList<QJsonObject> dialogs = rowsOf(tree, QStringLiteral("alert"), QString());
        dialogs += rowsOf(tree, QStringLiteral("dialog"), QString());
        QVERIFY2(dialogs.size() == 1, qPrintable(outline(tree)));
        QCOMPARE(dialogs.first()[QLatin1String("name")].toString(),
                 QStringLiteral("Close Dovrel Mail and update?"));
        for (const QString& text :
             {QStringLiteral("Close Dovrel Mail and update?"),
              QStringLiteral("Save any open work in the app\u2019s own prompt. It will reopen "
                             "after installation.")}) {
            // Exactly one label for each text: none would leave it unread, and two would have it
            // read twice.
            QVERIFY2(rowsOf(tree, QStringLiteral("label"), text).size() == 1, qPrintable(text));
        }
        for (const QString& button :
             {QStringLiteral("Close and update"), QStringLiteral("Cancel")}) {
            const QList<QJsonObject> rows = rowsOf(tree, QStringLiteral("push button"), button);
            QVERIFY2(rows.size() == 1, qPrintable(button));
            QVERIFY(has(rows.first(), "actions", QStringLiteral("Press")));
        }
    }

    void tabRunsFromTheHeadingButtonsThroughEachCardsButtons() {
        // A bare Window has no App to dim its buttons. Tab passes over disabled buttons, so
        // Lettrova's Open can only take its turn here because it is enabled.
        Window window("tesmo.test");
        window.placeControls();
        window.showCentered();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), window.checkButton());

        const Card* mail = window.cards()[0];
        const Card* lettrova = window.cards()[1];
        // The focus starts on the check button, so the list begins with its successor and ends
        // with the button itself: six presses go once round the window.
        const QWidget* order[] = {window.website(), mail->open(),       mail->action(),
                                  lettrova->open(), lettrova->action(), window.checkButton()};
        for (const QWidget* next : order) {
            // The key goes to whichever widget has the focus now, so each step continues from
            // where the last one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), lettrova->action());
    }

    void spaceAndReturnPressTheFocusedButton() {
        Window window("tesmo.test");
        window.placeControls();
        window.showCentered();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Card* mail = window.cards()[0];
        for (QPushButton* button :
             {window.checkButton(), window.website(), mail->open(), mail->action()}) {
            // Return is the key of the main block and Enter that of the number pad; Qt reports
            // them as different keys.
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
                // The key appears in hexadecimal in a failure message: Space as 20, Return as
                // 1000004.
                const QString where = button->accessibleName() + QStringLiteral(" by key ") +
                                      QString::number(key, 16);
                button->setFocus(Qt::TabFocusReason);
                // A new spy for each key counts that key's clicks alone, so a key that does
                // nothing and a key that clicks twice both fail.
                QSignalSpy clicked(button, &QPushButton::clicked);
                QTest::keyClick(button, key);
                QVERIFY2(clicked.size() == 1, qPrintable(where));
            }
        }
    }

    void theFocusedButtonLooksFocused() {
        Window window("tesmo.test");
        window.placeControls();
        window.showCentered();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const Card* mail = window.cards()[0];
        QPushButton* const buttons[] = {window.checkButton(), window.website(), mail->open(),
                                        mail->action()};
        // Each one as it looks while the focus is on the last card's action.
        window.cards()[1]->action()->setFocus();
        std::vector<QImage> unfocused;
        for (QPushButton* button : buttons) {
            unfocused.push_back(button->grab().toImage());
        }
        // The focus that the keyboard moves is the one a style draws in any case.
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            // The first Tab wraps round from the last card's action to the check button, and the
            // next three follow the order of the array. Changing the tab order therefore means
            // changing the array as well.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), buttons[i]);
            QVERIFY2(buttons[i]->grab().toImage() != unfocused[i],
                     qPrintable(buttons[i]->accessibleName()));
        }
    }

    void aCheckStartedFromTheKeyboardGivesTheFocusBack() {
        test::HttpsServer server;
        server.serve(catalogPath, catalogOf(server));
        App app(settingsFor(server));
        showWindow(app);
        if (QTest::currentTestFailed()) {
            return;
        }
        QPushButton* check = app.window().checkButton();
        QCOMPARE(QApplication::focusWidget(), check);

        // keyClick delivers the key before it returns, so the button must already be disabled on
        // the next line, without any waiting.
        QTest::keyClick(check, Qt::Key_Space);
        // The button is disabled while the check runs, and Qt passes its focus on.
        QVERIFY(!check->isEnabled());
        QCOMPARE(QApplication::focusWidget(), app.window().website());
        QTRY_VERIFY_WITH_TIMEOUT(check->isEnabled(), 60000);
        QCOMPARE(QApplication::focusWidget(), check);
        // Compared before the second check below, which asks the server again.
        QCOMPARE(server.requests(catalogPath), 1);

        // Moved elsewhere meanwhile, the focus stays where the user put it.
        QTest::keyClick(check, Qt::Key_Space);
        QVERIFY(!check->isEnabled());
        // One Tab on from the website button, where Qt had put the focus. The end of the check
        // must now leave it there instead of taking it back to the check button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* chosen = QApplication::focusWidget();
        QVERIFY(chosen != app.window().website());
        QTRY_VERIFY_WITH_TIMEOUT(check->isEnabled(), 60000);
        QCOMPARE(QApplication::focusWidget(), chosen);
        QTRY_COMPARE(app.backgroundThreads(), 0);
    }
};

} // namespace tesmo

int main(int argc, char** argv) {
    // Qt connects to the display and the session bus as the application starts: both must
    // be the test's own by then.
    // The accessibility bus that the session bus starts puts its socket in the runtime
    // folder it inherits: one of this run's own.
    const QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/tesmo-a11y-runtime-XXXXXX"));
    if (!runtime.isValid()) {
        std::fputs("no runtime folder for the test's buses\n", stderr);
        return 1;
    }
    // Set before bus.start, because the daemon takes over this process's environment when it
    // starts.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Both are declared before the QApplication, so they are destroyed after it, and Qt still has
    // its display and bus while it shuts down.
    tesmo::test::PrivateDisplay display;
    tesmo::test::PrivateBus bus;
    const QString server = tesmo::test::PrivateDisplay::program();
    const QString daemon = tesmo::test::PrivateBus::program();
    // Both programs are looked up before either is started, so a missing one ends the run with
    // nothing to stop.
    if (server.isEmpty() || daemon.isEmpty()) {
        std::fputs("Xvfb and dbus-daemon are needed: scripts/install-deps installs them\n", stderr);
        return 1;
    }
    const QString displayName = display.start(server);
    const QString address = bus.start(daemon);
    if (displayName.isEmpty() || address.isEmpty()) {
        std::fputs("the test's own display or session bus did not start\n", stderr);
        return 1;
    }
    // Overrides any platform set outside, such as offscreen, so that the windows really open on
    // the private display.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", displayName.toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    // Qt otherwise waits for a screen reader to say it runs.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    tesmo::AccessibilityTest test;
    // The result becomes the exit status, and it is zero only when no test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
