// The daily background check as the window turns it on and off: the link in the user's
// systemd folder, made once at the first start, and the two menu items.
#include "app.h"
#include "background/daily_check.h"
#include "private_home.h"
#include "session/update_preferences.h"

#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <filesystem>
#include <fstream>

namespace tesmo {

namespace fs = std::filesystem;

// Runs DailyCheck and its menu items against folders in a temporary home, and records the commands
// meant for systemd in m_told instead of running them. The state under test is one symbolic link
// below the config folder: firstStart() and setEnabled() make or remove it, and enabled() and the
// menu report it. Whether the first start has already been used is kept in the preferences, so
// init() clears those together with the folders and the recorded commands.
class DailyCheckTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    // One entry per call, its arguments joined by spaces, in the order of the calls.
    QStringList m_told;

    fs::path home() const { return m_home.path().toStdString(); }
    fs::path units() const { return home() / "units"; }
    // systemd treats a timer as enabled for timers.target when a link to it lies in this .wants
    // folder.
    fs::path link() const {
        return home() / "config" / "timers.target.wants" / "tesmo-apps-check.timer";
    }

    fs::path runtime() const { return home() / "runtime"; }

    DailyCheckPlaces places() {
        // The first unit folder does not exist, so finding the timer requires the search to go on
        // to the second. The callback captures this, so a DailyCheck built from these places must
        // not outlive the fixture.
        return {home() / "config",
                {home() / "missing", units()},
                [this](const QStringList& arguments) { m_told << arguments.join(' '); },
                {runtime()},
                {}};
    }

    void installTimer() const {
        // The folder has to exist first, since a file stream does not create it. The temporary
        // stream closes at the end of its statement, so the timer is fully written when the caller
        // goes on.
        fs::create_directories(units());
        std::ofstream(units() / "tesmo-apps-check.timer") << "[Timer]\nOnCalendar=daily\n";
    }

    static QAction* item(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

private slots:
    void init() {
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
        // remove_all accepts a path that does not exist, so this also works before the first test
        // has made anything.
        fs::remove_all(home() / "config");
        fs::remove_all(units());
        QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear();
        m_told.clear();
    }

    void theFirstStartEnablesTheInstalledTimerOnce() {
        const DailyCheck daily(places());
        // Nothing to enable before the timer is installed, and nothing is remembered.
        daily.firstStart();
        QVERIFY(!daily.enabled());
        // With no timer installed the offer must stay unrecorded, or the start after the
        // installation below would not enable it.
        QVERIFY(!dailyCheckOffered());

        installTimer();
        daily.firstStart();
        QVERIFY(daily.enabled());
        QCOMPARE(fs::read_symlink(link()), units() / "tesmo-apps-check.timer");
        // Comparing the complete list also proves that the earlier start, without a timer, sent no
        // command.
        QCOMPARE(m_told, QStringList{QStringLiteral("--no-block start tesmo-apps-check.timer")});

        // Turned off by the user, it stays off at the next start.
        daily.setEnabled(false);
        // symlink_status looks at the link itself. A plain exists() follows it and would also be
        // false for a link whose target is gone, hiding a leftover.
        QVERIFY(!fs::exists(fs::symlink_status(link())));
        daily.firstStart();
        QVERIFY(!daily.enabled());
        // The stop is still the last entry, so the start after it sent nothing.
        QCOMPARE(m_told.last(), QStringLiteral("--no-block stop tesmo-apps-check.timer"));
    }

    void aTimerTheUserMaskedOrMadeTheirOwnIsNeverLinkedOrUnlinked() {
        installTimer();
        struct Case {
            const char* name;
            std::function<void()> make;
            DailyCheck::Override expected;
        };
        const fs::path config = home() / "config";
        // Each make() runs after the config folder has been created afresh, and puts its override
        // there or, for the session mask, in the runtime folder.
        const Case cases[] = {
            {"masked by systemctl --user mask",
             [&] { fs::create_symlink("/dev/null", config / "tesmo-apps-check.timer"); },
             DailyCheck::Override::masked},
            {"masked by an empty file",
             [&] { std::ofstream(config / "tesmo-apps-check.timer").close(); },
             DailyCheck::Override::masked},
            {"masked for this session",
             [&] {
                 fs::create_directories(runtime());
                 fs::create_symlink("/dev/null", runtime() / "tesmo-apps-check.timer");
             },
             DailyCheck::Override::masked},
            {"a unit of the user's own",
             [&] {
                 std::ofstream(config / "tesmo-apps-check.timer") << "[Timer]\nOnCalendar=hourly\n";
             },
             DailyCheck::Override::own},
        };
        for (const Case& c : cases) {
            fs::remove_all(config);
            // Without this the session mask would survive into the next case, where a unit of the
            // user's own is expected.
            fs::remove_all(runtime());
            fs::create_directories(config);
            // Makes each case a true first start; init() runs only once for the whole loop.
            QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear();
            m_told.clear();
            c.make();
            const DailyCheck daily(places());
            QVERIFY2(daily.userOverride() == c.expected, c.name);

            // The first start leaves it as the user made it, and so does every later one.
            daily.firstStart();
            QVERIFY2(!fs::exists(fs::symlink_status(link())), c.name);
            // Unlike a missing timer, an override uses up the first start even though nothing was
            // linked.
            QVERIFY2(dailyCheckOffered(), c.name);
            daily.setEnabled(true);
            QVERIFY2(!fs::exists(fs::symlink_status(link())), c.name);
            QVERIFY2(!daily.enabled(), c.name);

            // A link made before stays, and a masked timer does not count as on.
            fs::create_directories(link().parent_path());
            // The link is made by hand because setEnabled(true) has just been shown to refuse it.
            // It stands for one that existed before the override.
            fs::create_symlink(units() / "tesmo-apps-check.timer", link());
            daily.setEnabled(false);
            QVERIFY2(fs::is_symlink(link()), c.name);
            // With the link in place, the user's own unit counts as on and a masked one as off.
            QVERIFY2(daily.enabled() == (c.expected == DailyCheck::Override::own), c.name);
            QVERIFY2(m_told.isEmpty(), c.name);

            // The menu shows what systemd would do and why it cannot be changed here.
            QMenu menu;
            addUpdateMenuItems(menu, nullptr, daily);
            QAction* shown = item(&menu, QStringLiteral("Check for Updates Daily"));
            // The item can be ticked and still be disabled, as it is for the user's own unit with
            // its link.
            QVERIFY2(shown != nullptr && !shown->isEnabled(), c.name);
            QVERIFY2(shown->isChecked() == daily.enabled(), c.name);
            QVERIFY2(shown->toolTip().contains(c.expected == DailyCheck::Override::masked
                                                   ? QStringLiteral("masked")
                                                   : QStringLiteral("your own")),
                     c.name);
        }
    }

    // Default places name no folders, so both calls must do nothing, even though a timer is
    // installed in the temporary home.
    void settingsMadeByHandNeverEnableIt() {
        installTimer();
        const DailyCheck daily(DailyCheckPlaces{});
        daily.firstStart();
        daily.setEnabled(true);
        QVERIFY(!daily.enabled());
        QVERIFY(!fs::exists(home() / "config"));
    }

    void theMenuShowsAndTurnsBothChoices() {
        installTimer();
        AppSettings settings;
        settings.installRoot = home() / "Applications";
        settings.catalogFolder = home() / "catalog";
        settings.dailyCheck = places();
        App app(settings);
        app.launch();
        QMenu* menu = app.window().menu();
        QAction* daily = item(menu, QStringLiteral("Check for Updates Daily"));
        QAction* automatic = item(menu, QStringLiteral("Install Updates Automatically"));
        QVERIFY(daily != nullptr && automatic != nullptr);
        QVERIFY(daily->isCheckable() && automatic->isCheckable());
        // Both items start off although the timer is installed and the App launched, so the first
        // trigger of each below is a switch to on.
        QVERIFY(!daily->isChecked());
        QVERIFY(!automatic->isChecked());

        // trigger() acts like a click: it flips the tick of a checkable action and then emits its
        // signal.
        daily->trigger();
        QVERIFY(daily->isChecked());
        QVERIFY(fs::is_symlink(link()));
        automatic->trigger();
        QVERIFY(installUpdatesAutomatically());
        automatic->trigger();
        QVERIFY(!installUpdatesAutomatically());
        daily->trigger();
        QVERIFY(!fs::exists(fs::symlink_status(link())));
    }

    void aLinkWhoseTimerIsGoneIsRemovedAtTheNextStart() {
        installTimer();
        const DailyCheck daily(places());
        daily.firstStart();
        QVERIFY(daily.enabled());
        // The timer went (the package was removed); the link in the user's folder stayed.
        fs::remove(units() / "tesmo-apps-check.timer");
        // The offer was recorded by the earlier start, so this one shows that the cleanup of a
        // dangling link happens on later starts too.
        daily.firstStart();
        QVERIFY(!fs::exists(fs::symlink_status(link())));
        QVERIFY(!daily.enabled());

        // A link to a timer that is there stays.
        installTimer();
        // Enabled explicitly, so the start that follows is tested only for leaving a good link
        // alone.
        daily.setEnabled(true);
        daily.firstStart();
        QVERIFY(daily.enabled());
    }

    void withoutTheUsersSystemdTheDailyItemIsUnavailableAndSaysWhy() {
        installTimer();
        DailyCheckPlaces without = places();
        without.userManagerRuns = [] {
            return false;
        };
        // Turning the check on still writes the link when the user's systemd does not run; only
        // the menu item below becomes unavailable.
        DailyCheck(without).setEnabled(true);
        QVERIFY(fs::is_symlink(link()));

        QMenu menu;
        QAction* quit = menu.addAction(QStringLiteral("Quit"));
        addUpdateMenuItems(menu, quit, DailyCheck(without));
        QAction* daily = item(&menu, QStringLiteral("Check for Updates Daily"));
        QVERIFY(daily != nullptr);
        QVERIFY(!daily->isEnabled());
        QVERIFY(!daily->isChecked());
        QCOMPARE(daily->toolTip(), QStringLiteral("The daily check needs the user's systemd, "
                                                  "which does not run in this session."));
        // A QMenu does not show the tooltips of its actions by default, so without this the reason
        // would stay invisible.
        QVERIFY(menu.toolTipsVisible());

        // Where it runs, the same link shows as on.
        QMenu running;
        QAction* end = running.addAction(QStringLiteral("Quit"));
        DailyCheckPlaces with = places();
        with.userManagerRuns = [] {
            return true;
        };
        // Only the answer about the user's systemd differs from the first menu; the link on disk
        // is the same.
        addUpdateMenuItems(running, end, DailyCheck(with));
        QAction* on = item(&running, QStringLiteral("Check for Updates Daily"));
        QVERIFY(on->isEnabled());
        QVERIFY(on->isChecked());
    }
};

} // namespace tesmo

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file rather than a header.
QTEST_MAIN(tesmo::DailyCheckTest)
#include "daily_check_test.moc"
