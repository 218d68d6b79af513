#include "app.h"

#include "card_state.h"
#include "low_power.h"
#include "metered.h"
#include "platform/uuid.h"
#include "png.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QUrl>

#include <cstdlib>

namespace tesmo {

namespace {

constexpr int pageWidth = 760;
constexpr int pageHeight = 600;
constexpr char lastCheckKey[] = "lastCheck";
const QString committingText = QStringLiteral("Finishing installation. Please wait.");
const QString checkTitle = QStringLiteral("Check for updates");

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QSettings userSettings() {
    return QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"));
}

// An environment variable that is set to an absolute path; XDG says to ignore relative ones.
std::optional<std::filesystem::path> absoluteFolder(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

} // namespace

AppSettings AppSettings::standard(const std::filesystem::path& executableFolder) {
    AppSettings settings;
    const std::filesystem::path home =
        absoluteFolder("HOME").value_or(std::filesystem::path(QDir::homePath().toStdString()));
    settings.installRoot = home / "Applications";
    const std::filesystem::path data =
        absoluteFolder("XDG_DATA_HOME").value_or(home / ".local" / "share");
    settings.catalogFolder = data / "tesmo Apps";
    settings.mailData = data / "Dovrel Mail";
    settings.partialFolder = defaultPartialFolder();
    const std::filesystem::path seed =
        executableFolder / ".." / "share" / "tesmo-apps" / "catalog.json";
    std::error_code error;
    if (std::filesystem::is_regular_file(seed, error)) {
        settings.seed = seed.lexically_normal();
    }
    settings.powerMode = queryPowerMode;
    settings.networkCost = queryNetworkCost;
    return settings;
}

App::App(AppSettings settings)
    : m_settings(std::move(settings)),
      m_installer(m_settings.installRoot,
                  InstallerOptions{.trust = m_settings.trust,
                                   .transport = m_settings.transport,
                                   .mailData = m_settings.mailData,
                                   .temporary = m_settings.temporary,
                                   .partialFolder = m_settings.partialFolder,
                                   .files = m_settings.files}),
      m_service(m_settings.catalogFolder, m_settings.seed, m_settings.trust, m_settings.transport),
      m_window(std::make_unique<QMainWindow>()), m_revision(newUUIDText()) {
    const QString host = text(m_settings.trust.host);
    m_page = new Page;
    m_heading = label(host + QStringLiteral(" / apps"), 20, Palette::ink);
    m_subtitle = label(QStringLiteral("computer friend"), 12, Palette::muted);
    m_status = label(QStringLiteral("Installed apps work offline."), 12, Palette::muted);
    m_check = new QPushButton(checkTitle);
    m_website = new QPushButton(host + QStringLiteral(" \u2197"));
    for (AppID app : AppID::allCases) {
        // The launcher never replaces itself from its own window.
        if (app != AppID::launcher) {
            m_cards.push_back(new Card(app));
        }
    }
    // Until the window takes them, the page owns every control.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_heading, m_subtitle, m_check, m_website, m_status}) {
        control->setParent(m_page);
    }
    for (Card* card : m_cards) {
        card->setParent(m_page);
    }
    m_window->setCentralWidget(m_page);
    m_pause.setSingleShot(true);
    m_pause.setInterval(std::chrono::milliseconds(100));
    connect(&m_pause, &QTimer::timeout, this, [this] { waitForCopies(); });
}

App::~App() {
    // From here on no background thread may reach this object.
    m_mailbox.close();
    if (m_job) {
        m_job->cancel();
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
}

void App::launch() {
    m_window->setWindowTitle(QStringLiteral("tesmo Apps"));
    m_window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    m_window->installEventFilter(this);
    m_page->setFixedSize(pageWidth, pageHeight);

    m_heading->setGeometry(28, 26, 480, 30);
    m_subtitle->setGeometry(28, 61, 380, 20);
    m_check->setGeometry(568, 27, 164, 32);
    m_check->setFont(monospacedFont(12));
    connect(m_check, &QPushButton::clicked, this, [this] { checkUpdates(); });
    m_website->setGeometry(570, 64, 160, 22);
    m_website->setFlat(true);
    connect(m_website, &QPushButton::clicked, this, [this] { openWebsite(); });
    m_status->setGeometry(28, 552, 704, 38);
    m_status->setMaximumLines(2);

    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i];
        card->setGeometry(28, 110 + 214 * static_cast<int>(i), 704, 198);
        card->layout();
        connect(card->action(), &QPushButton::clicked, this, [this, card] { installApp(card); });
        connect(card->open(), &QPushButton::clicked, this, [this, card] { openApp(card); });
    }

    m_catalog = m_service.cached();
    refresh();

    QMenu* menu = m_window->menuBar()->addMenu(QStringLiteral("tesmo Apps"));
    m_checkAction = menu->addAction(QStringLiteral("Check for Updates\u2026"));
    m_checkAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_checkAction, &QAction::triggered, this, [this] { checkUpdates(); });
    menu->addSeparator();
    m_quitAction = menu->addAction(QStringLiteral("Quit tesmo Apps"));
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setMenuRole(QAction::QuitRole);
    connect(m_quitAction, &QAction::triggered, this, [this] { quit(); });
    connect(menu, &QMenu::aboutToShow, this,
            [this] { m_checkAction->setEnabled(validateMenuItem(m_checkAction)); });
    m_checkAction->setEnabled(validateMenuItem(m_checkAction));

    // The window has one size: the page's, with the menu bar above it.
    m_window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_window->layout()->activate();

    // Installed versions may have changed while the program was in the background.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    refresh();
                }
            });
}

void App::show() {
    m_window->adjustSize();
    if (const QScreen* screen = m_window->screen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // The preview never gets here: it changes nothing on disk.
    m_installer.removeStalePartials(m_catalog, m_settings.clock());
    runAutomaticCheck();
}

bool App::writeSnapshot(const QString& path) {
    const QString releases =
        QStringLiteral("Verified releases from ") + text(m_settings.trust.host);
    setStatus(QStringLiteral("Preview. No network requests or installs."));
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        Card* card = m_cards[i];
        const bool first = i == 0;
        card->version()->setText(first ? QStringLiteral("Installed 0.1.0 \u00b7 update available")
                                       : QStringLiteral("Not installed"));
        card->detail()->setText(releases);
        card->action()->setText(first ? QStringLiteral("Update") : QStringLiteral("Install"));
        card->action()->setEnabled(true);
    }

    m_page->ensurePolished();
    QImage image = m_page->grab().toImage();
    if (image.isNull()) {
        return false;
    }
    // One image pixel per point, whatever scale the screen reports.
    if (image.size() != m_page->size()) {
        image = image.scaled(m_page->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size()) {
        return false;
    }
    return file.commit();
}

void App::refresh() {
    const JobPresence job = m_job ? JobPresence::running : JobPresence::none;
    for (Card* card : m_cards) {
        const std::optional<Installed> installed = m_installer.installed(card->app());
        const CardState state =
            cardState(card->app(), installed, releaseFor(m_catalog, card->app()), job, m_active);
        m_verified.show(card, m_catalog, installed);
        card->open()->setEnabled(state.openEnabled);
        if (!state.texts) {
            continue;
        }
        const CardTexts& texts = *state.texts;
        card->progress()->hide();
        card->progress()->setRange(0, Card::progressMaximum);
        card->version()->setText(text(texts.version));
        card->detail()->setText(text(texts.detail));
        // Notes cut off after two lines can still be read in full.
        card->detail()->setToolTip(text(texts.detail));
        card->action()->setText(text(texts.actionTitle));
        card->action()->setEnabled(texts.actionEnabled);
        card->action()->setToolTip(text(texts.actionTooltip));
    }
    m_check->setEnabled(!m_job);
    if (m_checkAction != nullptr) {
        m_checkAction->setEnabled(validateMenuItem(m_checkAction));
    }
    m_status->setToolTip(m_status->text());
}

void App::checkUpdates() {
    if (m_job) {
        return;
    }
    m_check->setText(QStringLiteral("Checking\u2026"));
    setStatus(QStringLiteral("Checking signed releases\u2026"));
    m_job =
        Job::start(m_mailbox, [this, service = m_service](std::stop_token stop) -> Job::Delivery {
            // The delivery runs on the main thread, and only while this App exists.
            try {
                Catalog catalog = service.check(stop);
                return [this, catalog = std::move(catalog)]() mutable {
                    finishCheck(std::move(catalog));
                };
            } catch (const std::exception& error) {
                return [this, description = QString::fromUtf8(error.what())] {
                    failCheck(description);
                };
            } catch (...) {
                return [this] {
                    failCheck(QStringLiteral("The update check failed."));
                };
            }
        });
    refresh();
}

void App::finishCheck(Catalog catalog) {
    m_catalog = std::move(catalog);
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(m_settings.clock().time_since_epoch())
            .count(),
        Qt::UTC);
    userSettings().setValue(QLatin1String(lastCheckKey), now);
    setStatus(QStringLiteral("Checked ") +
              QLocale().toString(now.toLocalTime(), QLocale::ShortFormat) +
              QStringLiteral(". Select Update or Install."));
    endCheck();
}

void App::failCheck(const QString& description) {
    setStatus(description + QStringLiteral(" Cached apps remain available."));
    endCheck();
}

void App::endCheck() {
    m_job.reset();
    m_check->setText(checkTitle);
    refresh();
    std::vector<std::pair<AppID, std::optional<Installed>>> installed;
    for (Card* card : m_cards) {
        installed.emplace_back(card->app(), m_installer.installed(card->app()));
    }
    m_notice.checkEnded(m_catalog, installed, m_window->isActiveWindow());
}

std::optional<std::chrono::system_clock::time_point> App::lastCheck() const {
    const QVariant value = userSettings().value(QLatin1String(lastCheckKey));
    // Anything but a date counts as no check ever made.
    if (value.metaType().id() != QMetaType::QDateTime) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    if (!date.isValid()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

void App::runAutomaticCheck() {
    auto decide = [this](PowerMode power) {
        // A metered connection holds back this check only, never one the user starts.
        askNetworkCost(m_settings.networkCost, this, [this, power](NetworkCost cost) {
            if (automaticCheckDue(lastCheck(), m_settings.clock(), power, cost) && !m_job) {
                m_notice.automaticCheckStarting(m_catalog);
                checkUpdates();
            }
        });
    };
    // Without a way to learn the power mode, it counts as normal.
    if (m_settings.powerMode) {
        m_settings.powerMode(this, decide);
    } else {
        decide(PowerMode::normal);
    }
}

void App::openWebsite() {
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("https://") + text(m_settings.trust.host) + QStringLiteral("/apps/")));
}

bool App::windowShouldClose() {
    if (m_committing) {
        setStatus(committingText);
        return false;
    }
    if (m_job) {
        m_job->cancel();
    }
    return true;
}

bool App::applicationShouldTerminate() {
    return windowShouldClose();
}

void App::quit() {
    if (applicationShouldTerminate()) {
        QCoreApplication::quit();
    }
}

bool App::validateMenuItem(const QAction* item) const {
    if (item == m_checkAction) {
        return !m_job;
    }
    return true;
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.get() && event->type() == QEvent::Close && !windowShouldClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void App::setStatus(const QString& status) {
    m_status->setText(status);
}

} // namespace tesmo
