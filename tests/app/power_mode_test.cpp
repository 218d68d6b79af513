// The low-power and metered questions over a real D-Bus daemon that stands in for the system
// bus, with the power-profiles and NetworkManager services registered by the test.
#include "private_bus.h"
#include "session/low_power.h"
#include "session/metered.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTest>

#include <utility>

namespace tesmo {

// One property of a system service, as the service publishes it: the object answers
// org.freedesktop.DBus.Properties.Get for that interface and property alone, with value.
class PublishedProperty : public QDBusVirtualObject {
public:
    PublishedProperty(QString interface, QString property)
        : m_interface(std::move(interface)), m_property(std::move(property)) {}

    QVariant value;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != QLatin1String("org.freedesktop.DBus.Properties") ||
            message.member() != QLatin1String("Get")) {
            return false;
        }
        if (message.arguments() != QVariantList{m_interface, m_property}) {
            connection.send(message.createErrorReply(QDBusError::UnknownProperty, m_property));
        } else {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(value))));
        }
        return true;
    }

private:
    QString m_interface;
    QString m_property;
};

// A service on the bus at address for as long as it lives, its object at path.
class Service {
public:
    Service(const QString& address, const QString& name, const QString& path,
            QDBusVirtualObject* object)
        : m_connection(QDBusConnection::connectToBus(address, name)), m_name(name) {
        registered = m_connection.isConnected() &&
                     m_connection.registerVirtualObject(path, object) &&
                     m_connection.registerService(name);
    }
    ~Service() {
        m_connection.unregisterService(m_name);
        QDBusConnection::disconnectFromBus(m_name);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    bool registered = false;

private:
    QDBusConnection m_connection;
    QString m_name;
};

class PowerModeTest : public QObject {
    Q_OBJECT

private:
    test::PrivateBus m_bus;
    QString m_address;

    // Asks as the program does and waits for the answer.
    template <typename Answer>
    static std::optional<Answer> ask(void (*query)(QObject*, std::function<void(Answer)>)) {
        std::optional<Answer> answer;
        QObject context;
        query(&context, [&answer](Answer value) { answer = value; });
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

    void withoutTheServiceThePowerModeIsNormal() {
        QCOMPARE(ask(queryPowerMode), PowerMode::normal);
    }

    void thePowerSaverProfileIsLowPowerMode() {
        PublishedProperty profile(QStringLiteral("net.hadess.PowerProfiles"),
                                  QStringLiteral("ActiveProfile"));
        const Service service(m_address, QStringLiteral("net.hadess.PowerProfiles"),
                              QStringLiteral("/net/hadess/PowerProfiles"), &profile);
        QVERIFY(service.registered);
        const std::pair<const char*, PowerMode> cases[] = {
            {"power-saver", PowerMode::lowPower},
            {"balanced", PowerMode::normal},
            {"performance", PowerMode::normal},
        };
        for (const auto& [name, mode] : cases) {
            profile.value = QString::fromLatin1(name);
            QVERIFY2(ask(queryPowerMode) == mode, name);
        }
    }

    void networkManagersMeteredFlagIsTheConnectionsCost() {
        QCOMPARE(ask(queryNetworkCost), NetworkCost::unknown);

        PublishedProperty metered(QStringLiteral("org.freedesktop.NetworkManager"),
                                  QStringLiteral("Metered"));
        const Service service(m_address, QStringLiteral("org.freedesktop.NetworkManager"),
                              QStringLiteral("/org/freedesktop/NetworkManager"), &metered);
        QVERIFY(service.registered);
        // Yes and guessed yes, no and guessed no, unknown, and a value of a later version.
        const std::pair<uint, NetworkCost> cases[] = {
            {1, NetworkCost::metered},   {3, NetworkCost::metered}, {2, NetworkCost::unmetered},
            {4, NetworkCost::unmetered}, {0, NetworkCost::unknown}, {7, NetworkCost::unknown},
        };
        for (const auto& [value, cost] : cases) {
            metered.value = value;
            QVERIFY2(ask(queryNetworkCost) == cost, QByteArray::number(value).constData());
        }
    }
};

} // namespace tesmo

QTEST_GUILESS_MAIN(tesmo::PowerModeTest)
#include "power_mode_test.moc"
