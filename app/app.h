#pragma once

#include "automatic_check_rule.h"
#include "card.h"
#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "check_rule.h"
#include "close_alert.h"
#include "download/downloader.h"
#include "installer/installer.h"
#include "job.h"
#include "label.h"
#include "page.h"
#include "platform/running_app.h"
#include "service/catalog_service.h"
#include "update_notice.h"
#include "verified_details.h"

#include <QAction>
#include <QMainWindow>
#include <QObject>
#include <QPushButton>
#include <QTimer>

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
    // The mail app's data folder, backed up before the mail app is updated.
    std::filesystem::path mailData;
    // Where releases are downloaded and unpacked before they are installed.
    std::filesystem::path temporary = std::filesystem::temp_directory_path();
    // Where an interrupted release download is kept to be continued; empty: not kept.
    std::filesystem::path partialFolder;
    // The file operations of the installation transaction; tests hold a transaction there.
    const FileOperations* files = &FileOperations::system();
    std::optional<std::filesystem::path> seed;
    ReleaseTrust trust = ReleaseTrust::builtIn();
    TransportConfig transport;
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    // Answers later, on the thread of its first argument.
    std::function<void(QObject*, std::function<void(PowerMode)>)> powerMode;
    // Whether the connection is metered, answered the same way; none: unknown.
    std::function<void(QObject*, std::function<void(NetworkCost)>)> networkCost;
    // Shows the alert that asks to close running copies before an update and answers it.
    CloseAlertAnswer closeAlert = runCloseAlert;
    // How long running copies may take to quit once asked, save prompts included.
    std::chrono::milliseconds quitDeadline = std::chrono::seconds(45);

    // $HOME/Applications, $XDG_DATA_HOME/tesmo Apps and Dovrel Mail, the seed next to the
    // program, the built-in trust and transport, the system clock and power-profiles-daemon.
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
    // The card's action: starts installing or updating its app, or cancels that job until
    // the installation transaction begins.
    void installApp(Card* card);
    // Starts the card's app from where it is installed now; reports nothing.
    void openApp(Card* card);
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
    friend class InstallFlowTest;

    // How an install job ended.
    enum class Ending { installed, cancelled, failed };
    struct OwnedPrepared;
    // What one install job holds from its start to its end.
    struct Install {
        Card* card = nullptr;
        Release release;
        std::string token;
        std::optional<std::filesystem::path> reopen;
        std::shared_ptr<OwnedPrepared> prepared;
        std::vector<RunningApp> copies;
        std::chrono::steady_clock::time_point deadline;
    };

    Card* cardFor(AppID app) const;
    bool isCurrentInstall(const std::string& token) const;
    void applyProgress(const std::string& token, AppID app, std::int64_t received,
                       std::int64_t total);
    Job::Delivery installDelivery(const std::string& token, Ending ending,
                                  QString description = {});
    void afterPrepare(std::shared_ptr<OwnedPrepared> prepared);
    void waitForCopies();
    void commitInstall();
    void endInstall(Ending ending, const QString& description = {});

    void setStatus(const QString& text);
    void finishCheck(Catalog catalog);
    void failCheck(const QString& description);
    void endCheck();

    AppSettings m_settings;
    Installer m_installer;
    CatalogService m_service;
    Mailbox m_mailbox{this};
    // The tooltip of each card's version line: what was verified.
    VerifiedDetails m_verified{m_mailbox, m_settings.trust.host, m_settings.trust.certificate};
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
    std::optional<Install> m_install;
    // One pause of the wait for running copies to quit; the main thread stays free.
    QTimer m_pause;
};

} // namespace tesmo
