/*
 * Runs one unattended update check and turns what it found into a desktop notice and an exit
 * status. start() asks for the power mode and then the network cost; decide() gets both answers
 * and skips or checks, installs updates if the user chose that, looks for damaged copies and has
 * backgroundNotice() compose the text. The answers may arrive later, so control moves through
 * callbacks. Each path finishes in end(), which reports the status once.
 */
#include "background/background_run.h"

#include "flow/card_state.h"
#include "session/metered.h"
#include "session/update_preferences.h"
#include "view/figures.h"
#include "view/utf8_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

namespace tesmo {

// Builds the body one sentence at a time, in the order installs, remaining offers, damaged copies,
// and picks the title last, from how many apps the first two groups hold. Gives nothing when no
// sentence was made: a run whose only result is a failed install that is no new offer sends no
// notice.
std::optional<BackgroundNotice> backgroundNotice(const std::vector<Offer>& offers,
                                                 const std::vector<AutomaticInstall>& installs,
                                                 const std::vector<AppID>& damaged) {
    QStringList sentences;
    std::vector<Offer> told;
    bool installed = false;
    for (const AutomaticInstall& install : installs) {
        const QString title = utf8Text(install.app.title());
        const QString version = utf8Text(install.version);
        switch (install.outcome) {
        case AutomaticInstall::Outcome::installed:
            //: %1 is the app's name, %2 its version.
            sentences << QCoreApplication::translate("BackgroundRun", "%1 %2 was installed.")
                             .arg(title, version);
            installed = true;
            break;
        case AutomaticInstall::Outcome::running:
            //: %1 is the app's name, %2 its version.
            sentences << QCoreApplication::translate(
                             "BackgroundRun",
                             "%1 is running: %1 %2 will be installed after it quits.")
                             .arg(title, version);
            break;
        case AutomaticInstall::Outcome::failed:
            // What failed is offered as the window offers it, when it is new.
            continue;
        }
        // Reached for installed and running apps only, as the failed case goes on to the next
        // install. An app listed here has its sentence already, so its offer is dropped below and
        // it is not counted twice.
        told.push_back({install.app, Offer::Kind::update, install.version});
    }
    std::vector<Offer> rest;
    for (const Offer& offer : offers) {
        if (std::find_if(told.begin(), told.end(), [&offer](const Offer& done) {
                return done.app == offer.app;
            }) == told.end()) {
            rest.push_back(offer);
        }
    }
    if (!rest.empty()) {
        sentences << noticeBody(rest);
    }
    for (const AppID app : damaged) {
        //: %1 is the app's name.
        sentences << QCoreApplication::translate("BackgroundRun",
                                                 "%1 is damaged: it does not verify. Open tesmo "
                                                 "Apps to reinstall it.")
                         .arg(utf8Text(app.title()));
    }
    if (sentences.empty()) {
        return std::nullopt;
    }
    // Damaged apps are left out of the count, so 0 means that they are all there is to tell. With
    // one running app and one further offer the count is 1 + 1 = 2, and the title is
    // readyTitle(2).
    const std::size_t count = told.size() + rest.size();
    QString summary;
    if (count == 0) {
        summary =
            damaged.size() == 1
                ? QCoreApplication::translate("BackgroundRun", "An app needs repair in tesmo Apps")
                //: The notice's title for two or more damaged apps; the count picks
                //: the plural form and is not shown.
                : QCoreApplication::translate("BackgroundRun", "Apps need repair in tesmo Apps",
                                              nullptr, pluralCount(damaged.size()));
    } else if (installed) {
        summary =
            count == 1
                ? QCoreApplication::translate("BackgroundRun", "An app was updated by tesmo Apps")
                //: The notice's title for two or more apps; the count picks the plural
                //: form and is not shown.
                : QCoreApplication::translate("BackgroundRun", "Apps were updated by tesmo Apps",
                                              nullptr, pluralCount(count));
    } else {
        summary = readyTitle(count);
    }
    return BackgroundNotice{summary, sentences.join(QLatin1Char(' '))};
}

// The settings are copied, but commands is held by reference and must outlive the run. The
// callback reads m_status when the notice ends, not now, so it reports a failure that decide()
// records in between.
BackgroundRun::BackgroundRun(const AppSettings& settings, TerminalCommands& commands,
                             std::function<void()> openWindow)
    : m_settings(settings), m_commands(commands), m_notifier(std::move(openWindow)) {
    m_notifier.setEnded([this] { end(m_status); });
}

void BackgroundRun::start(std::function<void(int)> ended) {
    m_ended = std::move(ended);
    // Captures only this and nothing local to start(), so it still works when the power mode is
    // answered after start() has returned. The network cost is asked for only once the power mode
    // is known.
    auto decideWith = [this](PowerMode power) {
        askNetworkCost(m_settings.networkCost, this,
                       [this, power](NetworkCost cost) { decide(power, cost); });
    };
    // Without a way to learn the power mode, it counts as normal.
    if (m_settings.powerMode) {
        m_settings.powerMode(this, decideWith);
    } else {
        decideWith(PowerMode::normal);
    }
}

void BackgroundRun::decide(PowerMode power, NetworkCost cost) {
    // The timer decides how often: the age of the last check holds nothing back here, the
    // power mode and the connection's cost do.
    if (!automaticCheckDue(std::nullopt, m_settings.clock(), power, cost)) {
        // When both reasons hold, only power saver mode is named. A skipped check is no failure,
        // so the status is 0.
        m_commands.say(
            power == PowerMode::lowPower
                ? QCoreApplication::translate(
                      "BackgroundRun", "The daily check was skipped: power saver mode is on.")
                      .toStdString()
                : QCoreApplication::translate(
                      "BackgroundRun", "The daily check was skipped: the connection is metered.")
                      .toStdString());
        end(0);
        return;
    }
    // Read ahead of the check, so that newOffers() can compare the catalog known until now with
    // the one the check returns.
    const std::optional<Catalog> before = m_commands.catalogService().cached();
    const std::optional<Catalog> after = m_commands.check();
    if (!after) {
        end(1);
        return;
    }
    const std::vector<AutomaticInstall> installs =
        installUpdatesAutomatically() ? installUpdates(*after) : std::vector<AutomaticInstall>{};
    // The installed apps are read again here, after installUpdates(), so the offers are judged by
    // what is on disk once the updates are in. The search for damaged copies below also comes
    // after the installs.
    const std::vector<Offer> offers = newOffers(before, *after, m_commands.installedApps());
    const std::optional<BackgroundNotice> notice =
        backgroundNotice(offers, installs, damagedApps(*after));
    // Settled before the notice goes out, because both the notice's end and the timer below report
    // m_status. One failed install is enough for status 1, even if others succeeded.
    for (const AutomaticInstall& install : installs) {
        if (install.outcome == AutomaticInstall::Outcome::failed) {
            m_status = 1;
        }
    }
    if (!notice) {
        end(m_status);
        return;
    }
    m_notifier.notify(notice->summary, notice->body);
    // The upper limit of the wait, for a notice that is neither activated nor closed. With this as
    // its context the timer does not fire once the run is destroyed.
    QTimer::singleShot(noticeLifetime, this, [this] { end(m_status); });
}

// Goes through the installed apps and gives one entry for each that has an update, whether it was
// installed, put off or failed. A running app is not touched: the terminal is told and a later run
// can try again.
std::vector<AutomaticInstall> BackgroundRun::installUpdates(const Catalog& catalog) {
    std::vector<AutomaticInstall> installs;
    for (const auto& [app, installed] : m_commands.installedApps()) {
        const std::optional<Release> release = releaseFor(catalog, app);
        // Never a first install: only what the user installed is kept up to date, and a
        // damaged copy is replaced only when the user asks.
        if (m_commands.action(installed, release) != CardAction::update) {
            continue;
        }
        // The release is used without a test, which rests on update being the answer only when the
        // catalog has a release for the app. The outcome starts as installed and is changed below
        // if the app runs or the install fails.
        AutomaticInstall install{app, release->version, AutomaticInstall::Outcome::installed};
        if (TerminalCommands::running(app)) {
            install.outcome = AutomaticInstall::Outcome::running;
            m_commands.say(app.title() + " is running. Quit it to update.");
        } else if (!m_commands.install(app, *release)) {
            install.outcome = AutomaticInstall::Outcome::failed;
        }
        installs.push_back(std::move(install));
    }
    return installs;
}

// Reports each damaged copy to the terminal as well as returning it for the notice, so a second
// call would report it twice. Nothing is repaired here.
std::vector<AppID> BackgroundRun::damagedApps(const Catalog& catalog) const {
    std::vector<AppID> damaged;
    for (const auto& [app, installed] : m_commands.installedApps()) {
        if (m_commands.action(installed, releaseFor(catalog, app)) == CardAction::damaged) {
            m_commands.refuse(TerminalCommands::damagedText(app));
            damaged.push_back(app);
        }
    }
    return damaged;
}

// Empties m_ended before calling it, so a second call does nothing. If the notice is closed after
// 5 minutes, that reports the status, and the timer at 60 minutes finds nothing left to call.
void BackgroundRun::end(int status) {
    if (m_ended) {
        std::exchange(m_ended, nullptr)(status);
    }
}

} // namespace tesmo
