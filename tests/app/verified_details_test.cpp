// The "what was verified" tooltip of each card's version line, with real signed and
// unsigned installed copies.
#include "app.h"
#include "bundle_fixture.h"
#include "catalog_fixture.h"
#include "flow/verified_details.h"
#include "private_home.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace tesmo {

using namespace std::chrono_literals;

// Checks the text that tells what was verified, at two levels. The first test passes made-up
// values straight to verifiedDetails and compares the lines it returns. The second puts two
// bundles on disk, launches an App over them and waits until the card tooltips turn from checking
// to a result. Both run after initTestCase, which QtTest calls before the test functions and which
// makes m_home the private home. The settings keep the app's folders inside that home and give it
// the test's own key and certificate.
class VerifiedDetailsTest : public QObject {
    Q_OBJECT

public:
    VerifiedDetailsTest()
        : m_home(QDir::tempPath() + QStringLiteral("/tesmo-verified-test-XXXXXX")) {}

private:
    QTemporaryDir m_home;
    test::CatalogSigner m_signer;

    std::filesystem::path home() const { return m_home.path().toStdString(); }

    AppSettings settings() const {
        const std::string host = ReleaseTrust::builtIn().host;
        AppSettings result;
        result.installRoot = home() / "Applications";
        result.catalogFolder = home() / "tesmo Apps";
        result.trust =
            ReleaseTrust{host, m_signer.publicKey(), test::testIdentity().certificateHash};
        // Redirects connections for port 443 of the host to port 1 on the local machine, so no
        // request of a test goes out to the real host.
        result.transport.connectTo = {host + ":443:127.0.0.1:1"};
        return result;
    }

    static Catalog catalog() {
        Catalog result{1, 12, 1'760'000'000, {test::validRelease(AppID::lettrova)}};
        // Upper case here and lower case in the expected line show that the details convert the
        // digest.
        result.releases.front().sha256 = std::string(64, 'C');
        result.releases.front().bytes = 123'456;
        return result;
    }

private slots:
    void initTestCase() {
        // A failed check returns at once, and QtTest then skips the test functions, so none of
        // them runs without a usable folder.
        QVERIFY(m_home.isValid());
        test::usePrivateHome(m_home);
        // The expected text has 123,456, and another default locale could group the digits
        // differently.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void theDetailsNameTheCatalogTheReleaseAndTheInstalledCopy() {
        const Catalog signedCatalog = catalog();
        const Release release = signedCatalog.releases.front();
        const Installed installed{home() / "x.app", "1.0", 3, "abc"};
        const QString all = verifiedDetails(signedCatalog, release, installed,
                                            InstalledSignature::verified, "tesmo.dev");
        const QStringList lines = all.split(QLatin1Char('\n'));
        // Returns from the test on a mismatch, so the indexing below cannot run past a shorter
        // list.
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Signed catalog revision 12, valid until ")),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("Release 1.2.0, build 7, 123,456 bytes."));
        QCOMPARE(lines[2], QStringLiteral("SHA-256 ") + QString(64, QLatin1Char('c')));
        QCOMPARE(lines[3], QStringLiteral("From tesmo.dev"));
        QCOMPARE(lines[4], QStringLiteral("Installed copy: its code signature verifies now "
                                          "against the maker's certificate."));

        QVERIFY(verifiedDetails(signedCatalog, release, installed, InstalledSignature::rejected,
                                "tesmo.dev")
                    .endsWith(QStringLiteral("does not verify against the maker's certificate.")));
        // Without a catalog, a release and an installed copy, the checking state adds nothing: two
        // lines remain.
        QCOMPARE(verifiedDetails(std::nullopt, std::nullopt, std::nullopt,
                                 InstalledSignature::checking, "tesmo.dev"),
                 QStringLiteral("No verified catalog is cached.\nNot installed."));
    }

    void theInstalledCopysSignatureIsCheckedInTheBackgroundAndShown() {
        // A signed copy of the mail app and an unsigned copy of the word processor.
        const Release mail = test::testRelease(AppID::dovrelMail, 5);
        test::makeSignedApp(home() / "Applications" / "Dovrel Mail.app", mail);
        // This bundle gets no signature and lies one folder deeper, so the app has to find copies
        // directly in Applications and in its tesmo subfolder.
        test::makeBundle(home() / "Applications" / "tesmo" / "Lettrova.app",
                         test::infoFor(test::testRelease(AppID::lettrova, 5)));

        // A check was made just now: no automatic check joins the signature checks.
        QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"))
            .setValue(QStringLiteral("lastCheck"), QDateTime::currentDateTimeUtc());
        App app(settings());
        app.launch();
        Card* mailCard = app.window().cards().at(0);
        Card* wordCard = app.window().cards().at(1);
        QCOMPARE(mailCard->app(), AppID::dovrelMail);
        const QString mailText = mailCard->version()->text();
        const QRect mailFrame = mailCard->version()->geometry();
        // The window's first paint needs no signature: nothing is checked before it, and a
        // preview, which is never shown, checks nothing.
        QCOMPARE(app.backgroundThreads(), 0);
        QVERIFY(mailCard->version()->toolTip().endsWith(
            QStringLiteral("checking its code signature\u2026")));
        app.show();
        // Refreshing while a check runs starts no second one for the same card.
        for (int i = 0; i < 5; ++i) {
            app.refresh();
            // Two installed copies allow one check each, so five refreshes in a row must not raise
            // the count past 2.
            QVERIFY(app.backgroundThreads() <= 2);
        }
        QTRY_VERIFY(mailCard->version()->toolTip().endsWith(
            QStringLiteral("verifies now against the maker's certificate.")));
        QTRY_VERIFY(wordCard->version()->toolTip().endsWith(
            QStringLiteral("does not verify against the maker's certificate.")));
        QVERIFY(mailCard->version()->toolTip().startsWith(
            QStringLiteral("No verified catalog is cached.\n")));
        // What the card shows stays as it was.
        QCOMPARE(mailCard->version()->text(), mailText);
        QCOMPARE(mailCard->version()->geometry(), mailFrame);
        QVERIFY(mailText.startsWith(QStringLiteral("Installed 1.2.3")));
        // Waits for the workers to end before app is destroyed at the end of the test.
        QTRY_COMPARE(app.backgroundThreads(), 0);
    }
};

} // namespace tesmo

QTEST_MAIN(tesmo::VerifiedDetailsTest)
#include "verified_details_test.moc"
