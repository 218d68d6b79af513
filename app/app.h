#pragma once

#include "card.h"
#include "catalog/catalog.h"
#include "catalog/catalog_service.h"
#include "catalog/release_trust.h"
#include "check_rule.h"
#include "download/downloader.h"
#include "installer/installer.h"
#include "job.h"
#include "label.h"
#include "page.h"

#include <QAction>
#include <QMainWindow>
#include <QObject>
#include <QPushButton>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// Where the window finds its apps and catalog, whom it trusts and how it reaches the
// release host. The program uses standard(); tests point it at their own folders and server.
struct AppSettings {
    std::filesystem::path installRoot;
    std::filesystem::path catalogFolder;
    std::optional<std::filesystem::path> seed;
    ReleaseTrust trust = ReleaseTrust::builtIn();
    TransportConfig transport;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    // Answers later, on the thread of its first argument.
    std::function<void(QObject*, std::function<void(PowerMode)>)> powerMode;

    // $HOME/Applications, $XDG_DATA_HOME/tesmo Apps, the seed next to the program, the
    // built-in trust and transport, the system clock and power-profiles-daemon.
    static AppSettings standard(const std::filesystem::path& executableFolder);
};

// The one controller of the program: owns the window and its cards, the installer, the
// catalog service, the last verified catalog and the bookkeeping of the one job that may run.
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
    // Fetches, verifies and stores the latest catalog in the background.
    void checkUpdates();
    // Checks at launch when the last successful check is old enough and power allows it.
    void runAutomaticCheck();
    void openWebsite();

    // The close and quit rules: refused while the installation transaction runs; otherwise
    // the job is cancelled and nothing waits for it.
    bool windowShouldClose();
    bool applicationShouldTerminate();
    // Asks to quit by the quit rule.
    void quit();
    bool validateMenuItem(const QAction* item) const;

    QMainWindow* window() const { return m_window.get(); }
    Page* page() const { return m_page; }
    Label* heading() const { return m_heading; }
    Label* subtitle() const { return m_subtitle; }
    Label* status() const { return m_status; }
    QPushButton* checkButton() const { return m_check; }
    QPushButton* website() const { return m_website; }
    const std::vector<Card*>& cards() const { return m_cards; }
    QAction* checkAction() const { return m_checkAction; }
    QAction* quitAction() const { return m_quitAction; }

    const std::optional<Catalog>& catalog() const { return m_catalog; }
    bool jobRunning() const { return m_job != nullptr; }
    std::optional<AppID> active() const { return m_active; }
    bool committing() const { return m_committing; }
    const std::string& revision() const { return m_revision; }
    // Background threads that have not ended, cancelled or not.
    int backgroundThreads() const { return m_mailbox.running(); }

    // The "lastCheck" of the program's settings: the last successful check, if any.
    std::optional<std::chrono::system_clock::time_point> lastCheck() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AppTest;

    void setStatus(const QString& text);
    void finishCheck(Catalog catalog);
    void failCheck(const QString& description);
    void endCheck();

    AppSettings m_settings;
    Installer m_installer;
    CatalogService m_service;
    Mailbox m_mailbox{this};

    std::unique_ptr<QMainWindow> m_window;
    Page* m_page;
    Label* m_heading;
    Label* m_subtitle;
    Label* m_status;
    QPushButton* m_check;
    QPushButton* m_website;
    std::vector<Card*> m_cards;
    QAction* m_checkAction = nullptr;
    QAction* m_quitAction = nullptr;

    std::optional<Catalog> m_catalog;
    std::unique_ptr<Job> m_job;
    std::optional<AppID> m_active;
    bool m_committing = false;
    std::string m_revision;
};

} // namespace tesmo
