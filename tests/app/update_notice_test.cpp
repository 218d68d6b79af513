// The desktop notice of an automatic check, sent to a notification service that the test
// registers on its own session bus (a real dbus-daemon).
#include "app.h"
#include "background/update_notice.h"
#include "catalog_fixture.h"
#include "https_server.h"
#include "private_bus.h"
#include "private_home.h"

#include <QApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace tesmo {

using namespace std::chrono_literals;

// The notification service of a desktop, as far as the program uses it.
class Notifications : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // As an adaptor, this becomes a child of its parent and lends that object its D-Bus interface,
    // so registering the plain parent object on the bus is enough to make Notify callable.
    explicit Notifications(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    struct Sent {
        QString summary;
        QString body;
        QStringList actions;
    };
    std::vector<Sent> sent;

public slots:
    // The parameter types decide the D-Bus signature that callers must match, so the unnamed ones
    // have to stay even though only the summary, body and actions are recorded.
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        sent.push_back({summary, body, actions});
        // Ids follow the number of notices received: the first call returns 1 + 40 = 41, the id
        // that the activation step further down relies on.
        return static_cast<uint>(sent.size()) + 40;
    }
};

// Qt Test runs the private slots in the order they are declared. The case without a notification
// service therefore comes before the one that registers it on the shared bus.
class UpdateNoticeTest : public QObject {
    Q_OBJECT

public:
    UpdateNoticeTest() : m_home(QDir::tempPath() + QStringLiteral("/tesmo-notice-test-XXXXXX")) {}

private:
    QTemporaryDir m_home;
    test::PrivateBus m_bus;
    QString m_address;
    test::CatalogSigner m_signer;
    // Parent and owner of the adaptor that m_service points to, so m_service must not be deleted
    // separately.
    QObject m_serviceObject;
    Notifications* m_service = nullptr;

    static constexpr char catalogPath[] = "/apps/updates/catalog.json";

    // Both folders lie inside the temporary home. Trust is tied to this server's host and the test
    // signer's public key, which is what lets catalogs signed by serveCatalog pass; only the
    // certificate comes from the built-in trust.
    AppSettings settingsFor(const test::HttpsServer& server) const {
        const std::filesystem::path home = m_home.path().toStdString();
        AppSettings result;
        result.installRoot = home / "Applications";
        result.catalogFolder = home / "tesmo Apps";
        result.trust =
            ReleaseTrust{server.host(), m_signer.publicKey(), ReleaseTrust::builtIn().certificate};
        result.transport = server.transport();
        // Answers before the call returns, so the power state of the machine running the test has
        // no influence.
        result.powerMode = [](QObject*, std::function<void(PowerMode)> answer) {
            answer(PowerMode::normal);
        };
        return result;
    }

    // Can be called again on a running server to publish another revision. The release stays the
    // same; only the revision and the time, set 30 days (2,592,000 seconds) ahead of now, differ.
    void serveCatalog(test::HttpsServer& server, std::int64_t revision) const {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        server.serve(catalogPath,
                     m_signer.catalog({test::validRelease(AppID::lettrova, server.host())},
                                      revision, now + 30 * 24 * 3600));
    }

    // Runs the automatic check at launch of a new window and waits for its end.
    void automaticCheck(App& app) {
        // Drops what earlier checks stored under these names. A notice that fails to appear
        // afterwards therefore can't be explained by settings left from a previous run.
        QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps")).clear();
        app.checkFlow().runAutomatic();
        // Proves that the check started a job at once; without this, the wait below would succeed
        // immediately even if nothing had run.
        QVERIFY(app.jobs().busy());
        QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
        QTRY_COMPARE(app.backgroundThreads(), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
        const QString daemon = test::PrivateBus::program();
        if (daemon.isEmpty()) {
            // A skip in initTestCase skips the test functions of the whole class, including the
            // one that needs no bus.
            QSKIP("dbus-daemon is not installed");
        }
        m_address = m_bus.start(daemon);
        QVERIFY(!m_address.isEmpty());
        // The program's session bus is the test's daemon.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    void cleanupTestCase() { m_bus.stop(); }

    // Three builds surround the release: old has build - 1, current has the same build and newer
    // has build + 1. In the fifth case the copy matches the earlier catalog, which thus offered
    // nothing, so 1.3.0 counts as a new update.
    void onlyOffersTheCatalogDidNotMakeBeforeAreNew() {
        const Release release = test::validRelease(AppID::lettrova);
        const Catalog before{1, 4, 0, {release}};
        Release newer = release;
        newer.build = release.build + 1;
        newer.version = "1.3.0";
        const Catalog after{1, 5, 0, {newer}};
        const Installed old{"/x", "1.0", release.build - 1, "s"};
        const Installed current{"/x", "1.2.0", release.build, "s"};
        struct Case {
            const char* name;
            std::optional<Catalog> before;
            Catalog after;
            std::optional<Installed> installed;
            std::vector<Offer> expected;
        };
        const Case cases[] = {
            {"first catalog, not installed",
             std::nullopt,
             before,
             std::nullopt,
             {{AppID::lettrova, Offer::Kind::install, "1.2.0"}}},
            {"the same install offered again", before, before, std::nullopt, {}},
            {"an update offered again", before, before, old, {}},
            {"a newer build for an old copy",
             before,
             after,
             old,
             {{AppID::lettrova, Offer::Kind::update, "1.3.0"}}},
            {"a newer build once up to date",
             before,
             after,
             current,
             {{AppID::lettrova, Offer::Kind::update, "1.3.0"}}},
            {"up to date", std::nullopt, before, current, {}},
        };
        for (const Case& c : cases) {
            QCOMPARE(newOffers(c.before, c.after, {{AppID::lettrova, c.installed}}), c.expected);
        }
        // The body holds one sentence per offer, in the order given and joined by a space; the
        // kind of offer selects the closing verb.
        QCOMPARE(noticeBody({{AppID::lettrova, Offer::Kind::update, "1.3.0"},
                             {AppID::dovrelMail, Offer::Kind::install, "2.0"}}),
                 QStringLiteral("Lettrova 1.3.0 is ready to update. "
                                "Dovrel Mail 2.0 is ready to install."));
    }

    void nothingHappensWhenNoServiceAnswers() {
        test::HttpsServer server;
        serveCatalog(server, 3);
        App app(settingsFor(server));
        app.launch();
        automaticCheck(app);
        QVERIFY(app.catalog().has_value());
        // The absence of a reaction can't be polled for, so a fixed pause gives a late one time to
        // show itself.
        QTest::qWait(200);
        QVERIFY(!app.window().isVisible());
    }

    void anAutomaticCheckThatFindsSomethingSendsOneNoticePerRevision() {
        // A separate named connection to the same daemon makes the service a bus client of its
        // own, apart from the program's session connection.
        QDBusConnection bus =
            QDBusConnection::connectToBus(m_address, QStringLiteral("notification service"));
        QVERIFY(bus.isConnected());
        m_service = new Notifications(&m_serviceObject);
        QVERIFY(
            bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_serviceObject));
        // The name is claimed after the object is registered, so a caller that sees the service
        // also finds its object.
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        test::HttpsServer server;
        serveCatalog(server, 7);
        App app(settingsFor(server));
        app.launch();
        // A press of the button never sends a notice.
        app.checkFlow().start();
        QTRY_VERIFY_WITH_TIMEOUT(!app.jobs().busy(), 60000);
        QTest::qWait(200);
        QCOMPARE(m_service->sent.size(), std::size_t{0});

        // The window's catalog now has revision 7: an automatic check of it finds nothing new.
        automaticCheck(app);
        QTest::qWait(200);
        QCOMPARE(m_service->sent.size(), std::size_t{0});

        serveCatalog(server, 8);
        // Revision 8 carries the same release as revision 7. Only without the saved catalog does
        // the new App have nothing to compare with, which makes the install offer new again.
        std::filesystem::remove_all(m_home.path().toStdString() + "/tesmo Apps");
        App fresh(settingsFor(server));
        fresh.launch();
        QVERIFY(!fresh.catalog());
        automaticCheck(fresh);
        // Notify is delivered through this thread's event loop, which the retrying macro keeps
        // running while it waits.
        QTRY_COMPARE(m_service->sent.size(), std::size_t{1});
        QCOMPARE(m_service->sent[0].summary, QStringLiteral("An app is ready in tesmo Apps"));
        QCOMPARE(m_service->sent[0].body, QStringLiteral("Lettrova 1.2.0 is ready to install."));
        // In the notification protocol, "default" is the key of the action triggered by activating
        // the notice itself; invoke sends the same key back.
        QVERIFY(m_service->sent[0].actions.contains(QStringLiteral("default")));

        // The same revision once more: no second notice.
        automaticCheck(fresh);
        QTest::qWait(200);
        QCOMPARE(m_service->sent.size(), std::size_t{1});

        // Activating another program's notice does nothing; activating ours brings the
        // window forward.
        auto invoke = [&bus](uint id) {
            QDBusMessage signal = QDBusMessage::createSignal(
                QStringLiteral("/org/freedesktop/Notifications"),
                QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
            signal << id << QStringLiteral("default");
            QVERIFY(bus.send(signal));
        };
        // Only one notice was sent and it received id 41, so 99 belongs to none of the program's
        // notices.
        invoke(99);
        QTest::qWait(300);
        QVERIFY(!fresh.window().isVisible());
        invoke(41);
        QTRY_VERIFY(fresh.window().isVisible());

        // The name and the connection are given up while the daemon still runs; cleanupTestCase
        // stops it afterwards.
        bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notification service"));
    }
};

} // namespace tesmo

// Creates the QApplication that the windows and the event loop need. The moc file is included
// below because the Q_OBJECT classes are defined in this source file, not in a header.
QTEST_MAIN(tesmo::UpdateNoticeTest)
#include "update_notice_test.moc"
