#include "flow/install_flow.h"

#include "flow/card_state.h"
#include "flow/failure_log.h"
#include "platform/app_launcher.h"
#include "platform/cancelled.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/uuid.h"
#include "view/utf8_text.h"

#include "view/figures.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace tesmo {

namespace {

// Why bundle's program could not be started, for the log.
std::string openFailure(const OpenResult& result, const std::filesystem::path& bundle) {
    switch (result.outcome) {
    case OpenOutcome::notAnApp:
        return bundle.string() + ": Contents/Info.plist names no identifier or no executable";
    case OpenOutcome::unsafeExecutable:
        return bundle.string() +
               ": CFBundleExecutable is not a file name in Contents/MacOS, or it leads out of "
               "the bundle";
    case OpenOutcome::launchFailed: {
        // The program, as far as the bundle says which it is.
        const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
        const std::optional<std::string> name =
            info ? info->text("CFBundleExecutable") : std::nullopt;
        const std::filesystem::path program = name ? bundle / "Contents/MacOS" / *name : bundle;
        return program.string() + ": " + result.error.message();
    }
    case OpenOutcome::started:
    case OpenOutcome::alreadyRunning:
        break;
    }
    return {};
}

} // namespace

// The prepared release of a job. Its workspace goes with the last holder, so a result that
// arrives after the window is gone leaves nothing behind in the temporary folder.
struct InstallFlow::OwnedPrepared {
    explicit OwnedPrepared(Prepared value) : prepared(std::move(value)) {}
    ~OwnedPrepared() { discard(); }
    OwnedPrepared(const OwnedPrepared&) = delete;
    OwnedPrepared& operator=(const OwnedPrepared&) = delete;

    void discard() noexcept {
        if (!discarded.exchange(true)) {
            prepared.discard();
        }
    }

    Prepared prepared;
    std::atomic<bool> discarded{false};
};

void showDownloadStarting(Card& card) {
    //: A button's title: stops the download.
    card.setActionTitle(QCoreApplication::translate("InstallFlow", "Cancel"));
    card.action()->setEnabled(true);
    card.progress()->setRange(0, 0);
    card.progress()->show();
    card.detail()->setText(
        QCoreApplication::translate("InstallFlow", "Downloading verified release\u2026"));
}

void showDownloadProgress(Card& card, std::int64_t received, std::int64_t total) {
    QProgressBar* bar = card.progress();
    if (total < 1) {
        bar->setRange(0, 0);
    } else {
        bar->setRange(0, Card::progressMaximum);
        const std::int64_t done = std::clamp<std::int64_t>(received, 0, total);
        bar->setValue(static_cast<int>(done * Card::progressMaximum / total));
    }
    card.detail()->setText(
        total > 0
            //: %1 is the size received so far, %2 the size of the whole download.
            ? QCoreApplication::translate("InstallFlow", "Downloading \u00b7 %1 of %2")
                  .arg(dataSizeText(received), dataSizeText(total))
            //: %1 is the size received so far.
            : QCoreApplication::translate("InstallFlow", "Downloading \u00b7 %1")
                  .arg(dataSizeText(received)));
}

InstallFlow::InstallFlow(Installer installer, JobSlot& jobs, Window& window, Needs needs)
    : m_installer(std::move(installer)), m_jobs(jobs), m_window(window), m_needs(std::move(needs)),
      m_revision(newUUIDText()) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(std::chrono::milliseconds(100));
    connect(&m_pause, &QTimer::timeout, this, [this] { waitForCopies(); });
}

InstallFlow::~InstallFlow() = default;

bool InstallFlow::isCurrentInstall(const std::string& token) const {
    return m_install && m_install->token == token;
}

void InstallFlow::press(Card* card, const std::optional<Release>& release) {
    if (!m_window.holds(card)) {
        return;
    }
    if (m_active == card->app()) {
        // Nothing stops the installation transaction once it runs.
        if (m_jobs.committing()) {
            return;
        }
        m_jobs.cancel();
        card->action()->setEnabled(false);
        card->detail()->setText(QCoreApplication::translate("InstallFlow", "Cancelling\u2026"));
        // A pause of the wait for running copies ends early when the job is cancelled.
        if (m_pause.isActive()) {
            m_pause.stop();
            waitForCopies();
        }
        return;
    }
    if (m_jobs.busy()) {
        return;
    }
    if (!release) {
        return;
    }
    if (!suitsThisSystem(*release)) {
        card->detail()->setText(QCoreApplication::translate("CardState", unsupportedReleaseText));
        return;
    }

    m_revision = newUUIDText();
    const std::string token = m_revision;
    m_active = card->app();
    showDownloadStarting(*card);
    m_install = Install{card, *release, token, std::nullopt, nullptr, {}, {}};

    // The reporter reaches the flow only through the mailbox, which delivers nothing once the
    // flow is gone; the token drops reports of an earlier job.
    DownloadProgress progress = [shared = m_jobs.mailbox().shared(), this, token,
                                 app = card->app()](std::int64_t received, std::int64_t total) {
        shared->post(
            [this, token, app, received, total] { applyProgress(token, app, received, total); });
    };
    m_jobs.start([this, installer = m_installer, release = *release, token,
                  progress](std::stop_token stop) -> Job::Delivery {
        try {
            auto prepared =
                std::make_shared<OwnedPrepared>(installer.prepare(release, progress, stop));
            return [this, token, prepared] {
                if (isCurrentInstall(token)) {
                    afterPrepare(std::move(prepared));
                }
            };
        } catch (const Cancelled&) {
            return delivery(this, token, Ending::cancelled);
        } catch (const std::exception& error) {
            return delivery(this, token, Ending::failed, describeAndLogFailure(error));
        }
    });
    m_needs.refresh();
}

Job::Delivery InstallFlow::delivery(InstallFlow* flow, const std::string& token, Ending ending,
                                    QString description) {
    return [flow, token, ending, description = std::move(description)] {
        if (flow->isCurrentInstall(token)) {
            flow->end(ending, description);
        }
    };
}

void InstallFlow::applyProgress(const std::string& token, AppID app, std::int64_t received,
                                std::int64_t total) {
    Card* card = m_window.cardFor(app);
    if (card == nullptr || m_revision != token || m_active != app) {
        return;
    }
    showDownloadProgress(*card, received, total);
}

void InstallFlow::afterPrepare(std::shared_ptr<OwnedPrepared> prepared) {
    m_install->prepared = std::move(prepared);
    closeRunningCopies();
}

void InstallFlow::closeRunningCopies() {
    if (m_jobs.cancelled()) {
        end(Ending::cancelled);
        return;
    }
    const AppID app = m_install->card->app();
    std::vector<RunningApp> copies = runningApps(app.bundle());
    if (copies.empty()) {
        commit();
        return;
    }

    const std::string token = m_install->token;
    const bool removal = m_install->purpose == Purpose::removal;
    const std::unique_ptr<QMessageBox> alert = makeCloseAlert(
        &m_window, utf8Text(app.title()), removal ? CloseReason::removal : CloseReason::update);
    const bool agreed = m_needs.closeAlert(*alert);
    // The alert ran an event loop of its own; the job is still this one, since only the
    // flow's own steps end it and none of them could run meanwhile.
    if (!isCurrentInstall(token)) {
        return;
    }
    if (!agreed) {
        end(Ending::cancelled);
        return;
    }
    // A removed app does not come back.
    try {
        if (const std::optional<Installed> installed = m_installer.installed(app);
            !removal && installed) {
            m_install->reopen = installed->url;
        }
    } catch (const std::exception& error) {
        end(Ending::failed, describeAndLogFailure(error));
        return;
    }
    for (const RunningApp& copy : copies) {
        if (!copy.terminate()) {
            end(Ending::failed,
                QCoreApplication::translate(
                    "InstallFlow", "The app could not close. Save and quit it, then try again."));
            return;
        }
    }
    // A monotonic clock: setting the system clock back must not stretch the wait.
    m_install->deadline = std::chrono::steady_clock::now() + m_needs.quitDeadline;
    m_install->copies = std::move(copies);
    waitForCopies();
}

void InstallFlow::waitForCopies() {
    if (!m_install) {
        return;
    }
    for (const RunningApp& copy : m_install->copies) {
        if (copy.isTerminated()) {
            continue;
        }
        if (m_jobs.cancelled()) {
            end(Ending::cancelled);
            return;
        }
        if (std::chrono::steady_clock::now() < m_install->deadline) {
            m_pause.start();
            return;
        }
        end(Ending::failed,
            QCoreApplication::translate(
                "InstallFlow", "The app is still open. Save and quit it, then try again."));
        return;
    }
    commit();
}

void InstallFlow::commit() {
    if (m_jobs.cancelled()) {
        end(Ending::cancelled);
        return;
    }
    if (m_install->purpose == Purpose::removal) {
        commitRemoval();
        return;
    }
    m_jobs.setCommitting(true);
    Card* card = m_install->card;
    card->action()->setEnabled(false);
    //: A button's title while the installation runs.
    card->setActionTitle(QCoreApplication::translate("InstallFlow", "Installing\u2026"));
    card->detail()->setText(
        QCoreApplication::translate("InstallFlow", "Verifying and installing\u2026"));

    // A task of its own, whose stop source nobody holds: cancelling the job does not stop
    // the transaction, and closing and quitting are refused until it ends.
    const bool mail = card->app() == AppID::dovrelMail;
    Job::start(m_jobs.mailbox(),
               [this, installer = m_installer, prepared = m_install->prepared, mail,
                trash = m_needs.trash, now = m_needs.clock(),
                token = m_install->token](std::stop_token) -> Job::Delivery {
                   try {
                       if (mail) {
                           installer.backupMail();
                       }
                       // A damaged copy is replaced, never deleted.
                       const std::optional<Trash> userTrash =
                           trash.empty() ? std::nullopt : std::optional<Trash>(Trash(trash));
                       installer.moveDamagedToTrash(prepared->prepared.release,
                                                    userTrash ? &*userTrash : nullptr, now);
                       installer.install(prepared->prepared);
                       return delivery(this, token, Ending::succeeded);
                   } catch (const Cancelled&) {
                       return delivery(this, token, Ending::cancelled);
                   } catch (const std::exception& error) {
                       return delivery(this, token, Ending::failed, describeAndLogFailure(error));
                   }
               });
}

void InstallFlow::moveToTrash(Card* card) {
    if (!m_window.holds(card) || m_jobs.busy() || m_needs.trash.empty()) {
        return;
    }
    const AppID app = card->app();
    try {
        if (!m_installer.installed(app)) {
            return;
        }
    } catch (const std::exception& error) {
        m_window.setStatus(describeAndLogFailure(error));
        return;
    }
    const std::unique_ptr<QMessageBox> question =
        makeRemovalConfirmation(&m_window, utf8Text(app.title()));
    // The question ran an event loop of its own, in which a check may have started.
    if (!m_needs.confirmRemoval(*question) || m_jobs.busy()) {
        return;
    }

    m_revision = newUUIDText();
    const std::string token = m_revision;
    m_active = app;
    card->action()->setEnabled(false);
    card->detail()->setText(
        QCoreApplication::translate("InstallFlow", "Moving to the Trash\u2026"));
    Install removal;
    removal.card = card;
    removal.token = token;
    removal.purpose = Purpose::removal;
    m_install = std::move(removal);
    // The job holds the slot, so that nothing else starts until the removal ends; its steps
    // run here on the main thread, as those of an update after its preparation.
    m_jobs.start([this, token](std::stop_token) -> Job::Delivery {
        return [this, token] {
            if (isCurrentInstall(token)) {
                closeRunningCopies();
            }
        };
    });
    m_needs.refresh();
}

void InstallFlow::commitRemoval() {
    // The copies move under the root's lock; nothing interrupts that, as with an installation.
    m_jobs.setCommitting(true);
    Job::start(m_jobs.mailbox(),
               [this, installer = m_installer, app = m_install->card->app(),
                trash = Trash(m_needs.trash), now = m_needs.clock(),
                token = m_install->token](std::stop_token) -> Job::Delivery {
                   try {
                       installer.moveToTrash(app, trash, now);
                       return delivery(this, token, Ending::succeeded);
                   } catch (const std::exception& error) {
                       return delivery(this, token, Ending::failed, describeAndLogFailure(error));
                   }
               });
}

void InstallFlow::forgetStaleOutcome(AppID app, bool installed) {
    if (!m_outcome || m_outcome->app != app) {
        return;
    }
    if (m_outcome->installed == installed) {
        m_outcome->seen = true;
    } else if (m_outcome->seen) {
        if (m_window.status()->text() == m_outcome->sentence) {
            m_window.setStatus(QString());
        }
        m_outcome.reset();
    }
}

void InstallFlow::end(Ending ending, const QString& description) {
    m_pause.stop();
    Install install = std::move(*m_install);
    m_install.reset();
    if (install.prepared) {
        install.prepared->discard();
    }
    const QString title = utf8Text(install.card->app().title());
    const bool removal = install.purpose == Purpose::removal;
    switch (ending) {
    case Ending::succeeded:
        m_outcome =
            Outcome{install.card->app(), !removal,
                    //: %1 is the app's name.
                    (removal ? QCoreApplication::translate("InstallFlow", "%1 moved to the Trash.")
                             //: %1 is the app's name.
                             : QCoreApplication::translate("InstallFlow", "%1 installed."))
                        .arg(title),
                    false};
        m_window.setStatus(m_outcome->sentence);
        break;
    case Ending::cancelled:
        // A removal that the user called off leaves the window as it was.
        if (!removal) {
            m_window.setStatus(QCoreApplication::translate(
                "InstallFlow", "Update cancelled. Installed app was kept."));
        }
        break;
    case Ending::failed:
        m_window.setStatus(description);
        break;
    }
    m_active.reset();
    m_jobs.clear();
    m_needs.refresh();
    // The copies that were closed come back, whatever the outcome; nothing waits for them
    // and a failure to start is not reported.
    if (install.reopen) {
        try {
            openAppBundle(*install.reopen);
        } catch (const std::exception& error) {
            describeAndLogFailure(error);
        }
    }
}

void InstallFlow::open(Card* card) {
    if (!m_window.holds(card)) {
        return;
    }
    std::optional<Installed> installed;
    OpenResult result;
    try {
        installed = m_installer.installed(card->app());
        if (!installed) {
            return;
        }
        result = openAppBundle(installed->url);
    } catch (const std::exception& error) {
        // The copy could not be read: the system's failure, said as itself.
        m_window.setStatus(describeAndLogFailure(error));
        return;
    }
    if (result.started() || result.outcome == OpenOutcome::alreadyRunning) {
        return;
    }
    //: %1 is the app's name.
    m_window.setStatus(describeAndLogFailure(
        LauncherError(QCoreApplication::translate("InstallFlow", "%1 could not be opened.")
                          .arg(utf8Text(card->app().title()))
                          .toStdString(),
                      openFailure(result, installed->url))));
}

} // namespace tesmo
