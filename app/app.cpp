#include "app.h"

#include "flow/card_state.h"
#include "flow/failure_log.h"
#include "view/utf8_text.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <utility>

namespace tesmo {

namespace {

QString committingText() {
    return QCoreApplication::translate("App", "Finishing installation. Please wait.");
}

// How long the start waits for the installed copies to be read, so that the first view
// shows them; a reading that takes longer shows when it ends. The preview, which shows
// nothing later, waits longer.
constexpr std::chrono::milliseconds startWait{3000};
constexpr std::chrono::milliseconds previewWait{10000};

CatalogService catalogService(const AppSettings& settings) {
    return CatalogService(settings.catalogFolder, settings.seed, settings.trust,
                          settings.transport);
}

} // namespace

App::App(AppSettings settings)
    : m_settings(std::move(settings)),
      m_installer(m_settings.installRoot,
                  InstallerOptions{.trust = m_settings.trust,
                                   .transport = m_settings.transport,
                                   .mailData = m_settings.mailData,
                                   .temporary = m_settings.temporary,
                                   .partialFolder = m_settings.partialFolder,
                                   .files = m_settings.files,
                                   .lockWait = m_settings.lockWait,
                                   .lockWaiting = {}}),
      m_cached(std::async(std::launch::async,
                          [service = catalogService(m_settings)] { return service.cached(); })),
      m_window(std::make_unique<Window>(m_settings.trust.host)) {
    m_checks = std::make_unique<CheckFlow>(
        catalogService(m_settings), m_jobs, *m_window,
        CheckFlow::Needs{
            .clock = m_settings.clock,
            .powerMode = m_settings.powerMode,
            .networkCost = m_settings.networkCost,
            .verified = [this](Catalog catalog) { m_catalog = std::move(catalog); },
            .refresh = [this] { refresh(); },
            .automaticStarting = [this] { m_notice.automaticCheckStarting(m_catalog); },
            .ended =
                [this] {
                    checkEnded();
                }});
    m_installs = std::make_unique<InstallFlow>(
        m_installer, m_jobs, *m_window,
        InstallFlow::Needs{.closeAlert = m_settings.closeAlert,
                           .quitDeadline = m_settings.quitDeadline,
                           .refresh = [this] { refresh(); },
                           .confirmRemoval = m_settings.confirmRemoval,
                           .trash = m_settings.userData.empty() ? std::filesystem::path()
                                                                : m_settings.userData / "Trash",
                           .clock = m_settings.clock});
    m_verified.setKnown([this](AppID app, const std::optional<Installed>& installed,
                               InstalledSignature signature) {
        keepDesktopEntry(app, installed, signature);
        // A copy that does not verify is damaged: its card offers the release again.
        if (Card* card = m_window->cardFor(app);
            card != nullptr && m_inspection.known() && m_inspection.installed(app) == installed) {
            showCard(card, installed, signature);
        }
    });
}

App::~App() {
    // From here on no background thread may reach the flows.
    m_jobs.close();
    m_jobs.cancel();
    m_window->setCloseRule({});
}

void App::launch() {
    placeCards();
    // The installed copies are read while the menu is built and the fonts are laid out, and
    // the reading is waited for at the end.
    refresh();

    Window& window = *m_window;
    window.buildMenu();
    QAction* check = window.checkAction();
    connect(check, &QAction::triggered, this, [this] { m_checks->start(); });
    connect(window.quitAction(), &QAction::triggered, this, [this] { quit(); });
    connect(window.menu(), &QMenu::aboutToShow, this,
            [this, check] { check->setEnabled(validateMenuItem(check)); });
    check->setEnabled(validateMenuItem(check));
    addUpdateMenuItems(*window.menu(), window.quitAction(), DailyCheck(m_settings.dailyCheck));
    window.fixSize();
    m_inspection.wait(startWait);

    // Installed versions may have changed while the program was in the background.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    refresh();
                }
            });
}

void App::launchPreview() {
    placeCards();
    m_inspection.readNow();
}

void App::placeCards() {
    Window& window = *m_window;
    window.setCloseRule([this] { return windowShouldClose(); });
    window.placeControls();
    connect(window.checkButton(), &QPushButton::clicked, this, [this] { m_checks->start(); });
    connect(window.website(), &QPushButton::clicked, this, [this] { openWebsite(); });
    for (Card* card : window.cards()) {
        connect(card->action(), &QPushButton::clicked, this,
                [this, card] { m_installs->press(card, releaseFor(m_catalog, card->app())); });
        connect(card->open(), &QPushButton::clicked, this,
                [this, card] { m_installs->open(card); });
        connect(card->moveToTrashAction(), &QAction::triggered, this,
                [this, card] { m_installs->moveToTrash(card); });
        // The copy may have come or gone since the last refresh.
        connect(card->contextMenu(), &QMenu::aboutToShow, this, [this, card] {
            bool installed = false;
            try {
                installed = m_installer.installed(card->app()).has_value();
            } catch (const std::exception& error) {
                describeAndLogFailure(error);
            }
            card->moveToTrashAction()->setEnabled(canMoveToTrash(card->app(), installed));
        });
    }
    m_catalog = m_cached.get();
}

void App::show(std::function<void()> painted) {
    m_painted = std::move(painted);
    m_window->page()->installEventFilter(this);
    m_window->showCentered();
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == m_window->page()) {
        watched->removeEventFilter(this);
        // After this paint reaches the screen.
        QTimer::singleShot(0, this, [this] { afterFirstPaint(); });
    }
    return QObject::eventFilter(watched, event);
}

void App::afterFirstPaint() {
    if (const std::function<void()> painted = std::exchange(m_painted, {})) {
        painted();
    }
    integrateWithDesktop();
    m_verified.beginChecks();
    // The preview never gets here: it changes nothing on disk.
    m_installer.removeStalePartials(m_catalog, m_settings.clock());
    // The workspaces of runs that ended early can be app-sized: they go off the main thread.
    Job::start(m_jobs.mailbox(), [installer = m_installer](std::stop_token) -> Job::Delivery {
        installer.removeStaleWorkspaces();
        return {};
    });
    DailyCheck(m_settings.dailyCheck).firstStart();
    m_checks->runAutomatic();
}

void App::integrateWithDesktop() {
    if (m_desktop || m_settings.userData.empty()) {
        return;
    }
    m_desktop.emplace(m_settings.userData);
    // An entry follows the answer of its copy's signature check, so the checks begin now if
    // they have not; an app that is not installed loses a leftover entry of ours now.
    m_verified.beginChecks();
    refresh();
}

void App::keepDesktopEntry(AppID app, const std::optional<Installed>& installed,
                           InstalledSignature signature) {
    if (!m_desktop) {
        return;
    }
    try {
        if (installed && signature == InstalledSignature::verified) {
            m_desktop->write(app, installed->url);
        } else if (!installed || signature == InstalledSignature::rejected) {
            m_desktop->remove(app);
        }
    } catch (const std::exception& error) {
        // The menu entry is a convenience: its failure is logged and the window goes on.
        describeAndLogFailure(error);
    }
}

bool App::canMoveToTrash(AppID app, bool installed) const {
    return installed && !m_jobs.busy() && !m_settings.userData.empty() &&
           m_installs->active() != app;
}

bool App::writeSnapshot(const QString& path) {
    // What is installed decides the cards' open buttons in the preview too.
    m_inspection.wait(previewWait);
    return m_window->writeSnapshot(path);
}

void App::refresh() {
    m_inspection.start();
    showCards();
}

void App::showCards() {
    for (Card* card : m_window->cards()) {
        const std::optional<Release> release = releaseFor(m_catalog, card->app());
        if (!m_inspection.known()) {
            m_window->showCard(card,
                               uninspectedCardState(card->app(), release, m_installs->active()));
            continue;
        }
        const std::optional<Installed> installed = m_inspection.installed(card->app());
        if (!m_jobs.busy()) {
            m_installs->forgetStaleOutcome(card->app(), installed.has_value());
        }
        m_verified.show(card, m_catalog, installed);
        showCard(card, installed, m_verified.signature(card->app(), installed));
        card->moveToTrashAction()->setEnabled(canMoveToTrash(card->app(), installed.has_value()));
    }
    m_window->checkButton()->setEnabled(!m_jobs.busy());
    if (QAction* check = m_window->checkAction()) {
        check->setEnabled(validateMenuItem(check));
    }
    m_window->status()->setToolTip(m_window->status()->text());
}

void App::showCard(Card* card, const std::optional<Installed>& installed,
                   InstalledSignature signature) {
    const JobPresence job = m_jobs.busy() ? JobPresence::running : JobPresence::none;
    m_window->showCard(card, cardState(card->app(), installed, releaseFor(m_catalog, card->app()),
                                       signature, job, m_installs->active()));
}

void App::checkEnded() {
    // What the last reading found: before the first one, no app counts as installed or not,
    // and nothing is offered.
    m_notice.checkEnded(m_catalog, m_inspection.found(), m_window->isActiveWindow());
}

void App::openWebsite() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("https://") + utf8Text(m_settings.trust.host) +
                                   QStringLiteral("/apps/")));
}

bool App::windowShouldClose() {
    if (m_jobs.committing()) {
        m_window->setStatus(committingText());
        return false;
    }
    m_jobs.cancel();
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
    if (item == m_window->checkAction()) {
        return !m_jobs.busy();
    }
    return true;
}

} // namespace tesmo
