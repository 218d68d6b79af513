// The automatic check at launch on metered, unmetered and unknown connections, answered by
// the test in place of the system's network information.
#include "app.h"
#include "catalog_fixture.h"
#include "flow/automatic_check_rule.h"
#include "private_home.h"
#include "session/metered.h"
#include "session/update_preferences.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace tesmo {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

// Tests the due rule directly with fixed times, then through the check flow of a complete App.
// settings() supplies callbacks that answer for power and network, and a transport that cannot
// connect, so a started check shows up as a busy job and soon ends. The recorded time of the last
// check is shared state in the preferences: init() clears it before each test function, and a test
// that needs a certain age records it before calling runAutomatic(). After a started check,
// waitUntilIdle() lets the work finish before the App is used again or destroyed.
class AutomaticCheckTest : public QObject {
    Q_OBJECT

public:
    AutomaticCheckTest() : m_home(QDir::tempPath() + QStringLiteral("/tesmo-check-test-XXXXXX")) {}

private:
    QTemporaryDir m_home;
    test::CatalogSigner m_signer;

    AppSettings settings(NetworkCost cost) const {
        const std::filesystem::path home = m_home.path().toStdString();
        const std::string host = ReleaseTrust::builtIn().host;
        AppSettings result;
        result.installRoot = home / "Applications";
        result.catalogFolder = home / "tesmo Apps";
        // Host and certificate are the built-in ones; only the key is replaced, by the public half
        // of this fixture's signer.
        result.trust =
            ReleaseTrust{host, m_signer.publicKey(), ReleaseTrust::builtIn().certificate};
        // Nothing listens there: a check fails at once without leaving the machine.
        result.transport.connectTo = {host + ":443:127.0.0.1:1"};
        result.powerMode = [](QObject*, std::function<void(PowerMode)> answer) {
            answer(PowerMode::normal);
        };
        // The cost is captured by value because the callback outlives this call. It answers before
        // returning, which lets a test read jobs().busy() straight after runAutomatic().
        result.networkCost = [cost](QObject*, std::function<void(NetworkCost)> answer) {
            answer(cost);
        };
        return result;
    }

    static void waitUntilIdle(App& app) {
        // The QTRY macros keep the event loop running while they wait, so results posted back to
        // this thread are still delivered.
        QTRY_VERIFY(!app.jobs().busy());
        QTRY_COMPARE(app.backgroundThreads(), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
    }

    void init() { QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear(); }

    void theRuleHoldsTheCheckBackOnlyOnAConnectionKnownToBeMetered() {
        const Clock::time_point now(1'750'000'000s);
        struct Case {
            const char* name;
            std::optional<Clock::time_point> lastCheck;
            PowerMode power;
            NetworkCost cost;
            bool due;
        };
        // The "unmetered" row is the one to compare with: 48 hours old, normal power, due.
        // Changing only the cost to metered, only the age to 1 hour or only the power to lowPower
        // turns it down, while an unknown cost does not.
        const Case cases[] = {
            {"metered, never checked", std::nullopt, PowerMode::normal, NetworkCost::metered,
             false},
            {"metered, checked long ago", now - 48h, PowerMode::normal, NetworkCost::metered,
             false},
            {"unmetered", now - 48h, PowerMode::normal, NetworkCost::unmetered, true},
            {"unknown counts as not metered", now - 48h, PowerMode::normal, NetworkCost::unknown,
             true},
            {"unmetered but checked an hour ago", now - 1h, PowerMode::normal,
             NetworkCost::unmetered, false},
            {"unmetered in low-power mode", now - 48h, PowerMode::lowPower, NetworkCost::unmetered,
             false},
        };
        for (const Case& c : cases) {
            QVERIFY2(automaticCheckDue(c.lastCheck, now, c.power, c.cost) == c.due, c.name);
        }
    }

    void theSystemsAnswerComesLaterOnTheContextsThread() {
        QObject context;
        std::optional<NetworkCost> answer;
        queryNetworkCost(&context, [&answer](NetworkCost cost) { answer = cost; });
        // Whatever this machine's network says, the answer never arrives inside the call.
        QVERIFY(!answer);
        QTRY_VERIFY(answer.has_value());
    }

    void aCheckMadeWithinTheDayLeavesPowerAndNetworkUnasked() {
        // Both callbacks share this counter, so 0 proves that neither was called.
        int asked = 0;
        AppSettings counted = settings(NetworkCost::unmetered);
        counted.powerMode = [&asked](QObject*, std::function<void(PowerMode)> answer) {
            ++asked;
            answer(PowerMode::normal);
        };
        counted.networkCost = [&asked](QObject*, std::function<void(NetworkCost)> answer) {
            ++asked;
            answer(NetworkCost::unmetered);
        };
        App app(counted);
        app.launch();
        // No answer of either could make this check due.
        recordLastCheck(Clock::now() - 1h);
        app.checkFlow().runAutomatic();
        QCOMPARE(asked, 0);
        QVERIFY(!app.jobs().busy());
        // A day later both are asked, and the check runs on their answers.
        recordLastCheck(Clock::now() - 25h);
        app.checkFlow().runAutomatic();
        QCOMPARE(asked, 2);
        QVERIFY(app.jobs().busy());
        waitUntilIdle(app);
    }

    void aMeteredConnectionSkipsTheAutomaticCheckButNeverTheUsersOwn() {
        const std::pair<NetworkCost, bool> cases[] = {
            {NetworkCost::metered, false},
            {NetworkCost::unmetered, true},
            {NetworkCost::unknown, true},
        };
        // init() does not run between these rounds. The later cases therefore also rely on a
        // failed check leaving no fresh time behind, since one from within the day would hold
        // runAutomatic() back.
        for (const auto& [cost, checks] : cases) {
            App app(settings(cost));
            app.launch();
            app.checkFlow().runAutomatic();
            QCOMPARE(app.jobs().busy(), checks);
            waitUntilIdle(app);
            // A press of the button checks on any connection.
            app.checkFlow().start();
            QVERIFY(app.jobs().busy());
            waitUntilIdle(app);
        }
    }
};

} // namespace tesmo

QTEST_MAIN(tesmo::AutomaticCheckTest)
#include "automatic_check_test.moc"
