#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "flow/job_slot.h"
#include "installer/installer.h"
#include "platform/running_app.h"
#include "view/close_alert.h"
#include "view/window.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// The card of an install that has just started: "Cancel", a progress bar that runs without a
// size, and the first line of the detail.
void showDownloadStarting(Card& card);
// The card of a download that has received bytes of total (total < 1: not known yet).
void showDownloadProgress(Card& card, std::int64_t received, std::int64_t total);

// The install and update flow behind the cards' action buttons: downloads and prepares the
// release off the main thread, asks running copies to quit and waits for them without
// blocking the window, then runs the backup and the transaction where nothing cancels them.
// Also opens installed apps.
class InstallFlow : public QObject {
public:
    struct Needs {
        // Shows the alert that asks to close running copies before an update and answers it.
        CloseAlertAnswer closeAlert;
        // How long running copies may take to quit once asked, save prompts included.
        std::chrono::milliseconds quitDeadline;
        // Recomputes the window from the catalog, what is installed and the job.
        std::function<void()> refresh;
        // Asks whether an app is to be moved to the trash; true to go ahead.
        CloseAlertAnswer confirmRemoval;
        // The user's trash folder, $XDG_DATA_HOME/Trash; empty: apps are not removed.
        std::filesystem::path trash;
        // The time an app is moved to the trash at.
        std::function<std::chrono::system_clock::time_point()> clock;
    };

    InstallFlow(Installer installer, JobSlot& jobs, Window& window, Needs needs);
    ~InstallFlow() override;
    InstallFlow(const InstallFlow&) = delete;
    InstallFlow& operator=(const InstallFlow&) = delete;

    // The card's action: starts installing or updating release, the release the catalog
    // offers for the card's app (none: nothing starts), or cancels the card's job until the
    // installation transaction begins.
    void press(Card* card, const std::optional<Release>& release);
    // The card's "Move to Trash…": once the user confirms, asks running copies to quit as for
    // an update and moves every installed copy of the card's app to the trash. Does nothing
    // while a job runs or when the app is not installed.
    void moveToTrash(Card* card);
    // Starts the card's app from where it is installed now. When its program cannot be
    // started, the status line says so and the log says why.
    void open(Card* card);
    // Applies one progress report of the job with token to app's card; a report of another
    // job or another card changes nothing.
    void applyProgress(const std::string& token, AppID app, std::int64_t received,
                       std::int64_t total);

    // The app whose install runs, if any.
    std::optional<AppID> active() const { return m_active; }
    // Whether the installation transaction runs.
    bool committing() const { return m_jobs.committing(); }
    // The token of the latest install job, replaced at the start of each.
    const std::string& revision() const { return m_revision; }
    // Whether the flow is pausing before it looks again at the copies it asked to quit.
    bool waitingForCopies() const { return m_pause.isActive(); }
    // Clears the status line when it still says that the last install or removal of app
    // succeeded and installed, what a reading of the installed copies found, says otherwise
    // (the app was removed or installed from a terminal since).
    void forgetStaleOutcome(AppID app, bool installed);

private:
    // What a job does once running copies are closed.
    enum class Purpose { install, removal };
    // How a job ended.
    enum class Ending { succeeded, cancelled, failed };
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
        Purpose purpose = Purpose::install;
    };

    bool isCurrentInstall(const std::string& token) const;
    // What a job's thread hands back to end the install. Static, because that thread may run
    // after the flow is gone: only the delivery, run on the main thread while the mailbox is
    // open, uses flow.
    static Job::Delivery delivery(InstallFlow* flow, const std::string& token, Ending ending,
                                  QString description = {});
    void afterPrepare(std::shared_ptr<OwnedPrepared> prepared);
    void closeRunningCopies();
    void waitForCopies();
    void commit();
    void commitRemoval();
    void end(Ending ending, const QString& description = {});

    Installer m_installer;
    JobSlot& m_jobs;
    Window& m_window;
    Needs m_needs;
    std::optional<AppID> m_active;
    std::string m_revision;
    std::optional<Install> m_install;
    // The status line's sentence of the last install or removal that succeeded, whether it
    // left its app installed, and whether a reading of the installed copies has found that
    // since (the reading under way when it ended may be older than the outcome).
    struct Outcome {
        AppID app;
        bool installed;
        QString sentence;
        bool seen = false;
    };
    std::optional<Outcome> m_outcome;
    // One pause of the wait for running copies to quit; the main thread stays free.
    QTimer m_pause;
};

} // namespace tesmo
