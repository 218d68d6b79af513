#pragma once

#include "app_settings.h"
#include "catalog/catalog.h"
#include "check_flow.h"
#include "install_flow.h"
#include "installer/installer.h"
#include "job_slot.h"
#include "window.h"

#include <QAction>
#include <QObject>

#include <memory>
#include <optional>

namespace tesmo {

// The program's shell: builds the window, the check flow and the install flow, holds what
// they share (the installer, the last verified catalog and the slot of the one job) and wires
// the window's buttons and menu to them. It decides the close, quit and menu rules.
class App : public QObject {
public:
    explicit App(AppSettings settings);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Places the controls and cards, loads the cached catalog, shows it and builds the menu.
    // Shows no window.
    void launch();
    // Shows the window and runs the automatic check rule.
    void show();
    // Sets the preview texts, renders the page and writes it as PNG to path. Makes no
    // network request. Whether a file was written; a failure to write is not reported.
    bool writeSnapshot(const QString& path);

    // Recomputes every card from the catalog, what is installed now and the job.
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

private:
    AppSettings m_settings;
    Installer m_installer;
    std::optional<Catalog> m_catalog;
    // Declared before the flows: their deliveries arrive through it.
    JobSlot m_jobs;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<CheckFlow> m_checks;
    std::unique_ptr<InstallFlow> m_installs;
};

} // namespace tesmo
