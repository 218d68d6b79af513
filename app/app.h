#pragma once

#include "background/update_notice.h"
#include "catalog/catalog.h"
#include "flow/check_flow.h"
#include "flow/inspection.h"
#include "flow/install_flow.h"
#include "flow/job_slot.h"
#include "flow/verified_details.h"
#include "installer/desktop_entries.h"
#include "installer/installer.h"
#include "session/app_settings.h"
#include "view/window.h"

#include <QAction>
#include <QObject>

#include <functional>
#include <future>
#include <memory>
#include <optional>

namespace tesmo {

// The program's shell: builds the window, the check flow and the install flow, holds what
// they share (the installer, the last verified catalog and the slot of the one job) and wires
// the window's buttons and menu to them. It keeps the cards' "what was verified" tooltips and
// the desktop notice of automatic checks. It decides the close, quit and menu rules.
class App : public QObject {
public:
    explicit App(AppSettings settings);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Places the controls and cards, loads the cached catalog, shows it and builds the menu.
    // Shows no window.
    void launch();
    // What the preview draws and nothing more: places the controls and cards and shows the
    // cached catalog with what is installed, read on this thread. Builds no menu.
    void launchPreview();
    // Shows the window; once it has been painted, runs what the first paint does not need:
    // painted (the caller's part), the desktop entries of the installed apps, their signature
    // checks, the clean-up of stale downloads and the automatic check rule (with its power and
    // network queries).
    void show(std::function<void()> painted = {});
    // From now on keeps one desktop entry per installed app whose signature verifies, and
    // none for the others. The preview never calls it: it changes nothing on disk.
    void integrateWithDesktop();
    // Sets the preview texts, renders the page and writes it as PNG to path. Makes no
    // network request. Whether a file was written; a failure to write is not reported.
    bool writeSnapshot(const QString& path);

    // Recomputes every card from the catalog, what is installed and the job: shows what the
    // last reading of the installed copies found at once, and again when a new reading,
    // started here on a background thread, has ended.
    void refresh();
    void openWebsite();

    // The close and quit rules: refused while the installation transaction runs; otherwise
    // the job is cancelled and nothing waits for it.
    bool windowShouldClose();
    bool applicationShouldTerminate();
    // Asks to quit by the quit rule.
    void quit();
    bool validateMenuItem(const QAction* item) const;

    Window& window() const { return *m_window; }
    CheckFlow& checkFlow() { return *m_checks; }
    InstallFlow& installFlow() { return *m_installs; }
    JobSlot& jobs() { return m_jobs; }
    const std::optional<Catalog>& catalog() const { return m_catalog; }
    // Background threads that have not ended, cancelled or not.
    int backgroundThreads() const { return m_jobs.threads(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the controls and cards, wires their buttons and loads the cached catalog.
    void placeCards();
    void afterFirstPaint();
    // Shows every card from the catalog, the last reading of what is installed and the job.
    void showCards();
    // A check has ended: tells the notice what the window offers now.
    void checkEnded();
    // Writes or removes app's desktop entry by what is known of its installed copy.
    void keepDesktopEntry(AppID app, const std::optional<Installed>& installed,
                          InstalledSignature signature);
    // Whether a card's "Move to Trash…" can run now.
    bool canMoveToTrash(AppID app, bool installed) const;

    AppSettings m_settings;
    Installer m_installer;
    std::optional<Catalog> m_catalog;
    // The cached catalog, read and verified on its own thread while the window is built: the
    // check opens libcrypto, which the first paint would otherwise wait for. Taken once, when
    // the cards are placed.
    std::future<std::optional<Catalog>> m_cached;
    // Declared before the flows: their deliveries arrive through it.
    JobSlot m_jobs;
    std::unique_ptr<Window> m_window;
    // What is installed, read on a background thread; its findings arrive through the job
    // slot's mailbox.
    Inspection m_inspection{m_jobs.mailbox(), m_installer, [this] {
                                showCards();
                            }};
    // The tooltip of each card's version line: what was verified. Its signature checks
    // deliver through the job slot's mailbox.
    VerifiedDetails m_verified{m_jobs.mailbox(), m_settings.trust.host,
                               m_settings.trust.certificate};
    // A desktop notice when an automatic check finds something while the window is inactive;
    // activating it brings the window forward.
    DesktopNotifier m_notifier{[this] {
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    }};
    UpdateNotice m_notice{[this](const QString& summary, const QString& body) {
        m_notifier.notify(summary, body);
    }};
    std::unique_ptr<CheckFlow> m_checks;
    std::unique_ptr<InstallFlow> m_installs;
    // The caller's part of what follows the first paint.
    std::function<void()> m_painted;
    // Present once the window integrates with the desktop.
    std::optional<DesktopEntries> m_desktop;
};

} // namespace tesmo
