#pragma once

#include "background/update_notice.h"
#include "catalog/catalog.h"
#include "session/app_settings.h"
#include "terminal/terminal_commands.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// What the background run decided for each app with an update, when it installs updates
// by itself.
struct AutomaticInstall {
    enum class Outcome { installed, running, failed };
    AppID app = AppID::dovrelMail;
    std::string version;
    Outcome outcome = Outcome::installed;
};

// The notice of a background run: a summary and a body, or nothing to tell.
struct BackgroundNotice {
    QString summary;
    QString body;
};
std::optional<BackgroundNotice> backgroundNotice(const std::vector<Offer>& offers,
                                                 const std::vector<AutomaticInstall>& installs);

// The daily check, run by the user's systemd timer: skipped on a metered connection or in
// low-power mode as the window's automatic check is; otherwise it checks, installs updates of
// apps that are not running when the user chose so, and sends the window's desktop notice of
// what is new. Activating the notice opens the window; the run lasts until the notice is
// activated or closed, or until it has waited noticeLifetime.
class BackgroundRun : public QObject {
public:
    // How long the run waits for its notice to be activated.
    static constexpr std::chrono::minutes noticeLifetime{60};

    BackgroundRun(const AppSettings& settings, TerminalCommands& commands,
                  std::function<void()> openWindow);

    // Starts the run; ended gets the exit status, later, on this thread.
    void start(std::function<void(int)> ended);

private:
    void decide(PowerMode power, NetworkCost cost);
    std::vector<AutomaticInstall> installUpdates(const Catalog& catalog);
    void end(int status);

    AppSettings m_settings;
    TerminalCommands& m_commands;
    std::function<void(int)> m_ended;
    // 1 once an automatic install failed.
    int m_status = 0;
    DesktopNotifier m_notifier;
};

} // namespace tesmo
