// The low-power and metered questions over a real D-Bus daemon that stands in for the system
// bus, with the power-profiles and NetworkManager services registered by the test.
#include "low_power.h"
#include "metered.h"
#include "private_bus.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QTest>

namespace tesmo {

// The property that power-profiles-daemon publishes.
class PowerProfiles : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.hadess.PowerProfiles")
    Q_PROPERTY(QString ActiveProfile READ activeProfile)

public:
    explicit PowerProfiles(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    QString activeProfile() const { return profile; }
    QString profile;
};

// The property that NetworkManager publishes: its NMMetered value.
class NetworkManager : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint Metered READ metered)

public:
    explicit NetworkManager(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    uint metered() const { return value; }
    uint value = 0;
};

class PowerModeTest : public QObject {
    Q_OBJECT

private:
    test::PrivateBus m_bus;
    QString m_address;

    // Asks as the program does and waits for the answer.
    std::optional<PowerMode> ask() {
        std::optional<PowerMode> answer;
        QObject context;
        queryPowerMode(&context, [&answer](PowerMode mode) { answer = mode; });
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000)) {
            return std::nullopt;
        }
        return answer;
    }

    std::optional<NetworkCost> askCost() {
        std::optional<NetworkCost> answer;
        QObject context;
        queryNetworkCost(&context, [&answer](NetworkCost cost) { answer = cost; });
        if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000)) {
            return std::nullopt;
        }
        return answer;
    }

private slots:
    void initTestCase() {
        const QString daemon = test::PrivateBus::program();
        if (daemon.isEmpty()) {
            QSKIP("dbus-daemon is not installed");
        }
        m_address = m_bus.start(daemon);
        QVERIFY(!m_address.isEmpty());
        // The program asks the system bus; here that is the test's own daemon.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
    }

    void cleanupTestCase() { m_bus.stop(); }

    void withoutTheServiceThePowerModeIsNormal() { QCOMPARE(ask(), PowerMode::normal); }

    void thePowerSaverProfileIsLowPowerMode() {
        QDBusConnection service =
            QDBusConnection::connectToBus(m_address, QStringLiteral("power-profiles"));
        QVERIFY(service.isConnected());
        QObject object;
        auto* profiles = new PowerProfiles(&object);
        QVERIFY(service.registerObject(QStringLiteral("/net/hadess/PowerProfiles"), &object));
        QVERIFY(service.registerService(QStringLiteral("net.hadess.PowerProfiles")));

        struct Case {
            const char* profile;
            PowerMode mode;
        };
        const Case cases[] = {
            {"power-saver", PowerMode::lowPower},
            {"balanced", PowerMode::normal},
            {"performance", PowerMode::normal},
        };
        for (const Case& c : cases) {
            profiles->profile = QString::fromLatin1(c.profile);
            QVERIFY2(ask() == c.mode, c.profile);
        }
        service.unregisterService(QStringLiteral("net.hadess.PowerProfiles"));
        QDBusConnection::disconnectFromBus(QStringLiteral("power-profiles"));
    }

    void networkManagersMeteredFlagIsTheConnectionsCost() {
        QCOMPARE(askCost(), NetworkCost::unknown);

        QDBusConnection service =
            QDBusConnection::connectToBus(m_address, QStringLiteral("network-manager"));
        QVERIFY(service.isConnected());
        QObject object;
        auto* manager = new NetworkManager(&object);
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/NetworkManager"), &object));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.NetworkManager")));

        // Yes and guessed yes, no and guessed no, unknown, and a value of a later version.
        const std::pair<uint, NetworkCost> cases[] = {
            {1, NetworkCost::metered},   {3, NetworkCost::metered}, {2, NetworkCost::unmetered},
            {4, NetworkCost::unmetered}, {0, NetworkCost::unknown}, {7, NetworkCost::unknown},
        };
        for (const auto& [metered, cost] : cases) {
            manager->value = metered;
            QVERIFY2(askCost() == cost, QByteArray::number(metered).constData());
        }
        service.unregisterService(QStringLiteral("org.freedesktop.NetworkManager"));
        QDBusConnection::disconnectFromBus(QStringLiteral("network-manager"));
    }
};

} // namespace tesmo

QTEST_GUILESS_MAIN(tesmo::PowerModeTest)
#include "power_mode_test.moc"
