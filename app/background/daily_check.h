#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tesmo {

// The unit of the user's systemd that runs "tesmo-apps --background" once a day.
inline constexpr char dailyCheckTimer[] = "tesmo-apps-check.timer";

// Where the daily check's timer is installed and where it is enabled for this user.
struct DailyCheckPlaces {
    // The user's systemd configuration folder; empty: the check is never enabled.
    std::filesystem::path configFolder;
    // The folders where the timer may be installed, searched in this order.
    std::vector<std::filesystem::path> unitFolders;
    // Passes arguments to the user's service manager; it need not answer.
    std::function<void(const QStringList&)> userManager;
    // Besides configFolder, the folders where a unit of the timer's name overrides the
    // installed one: the runtime folder of the user's systemd and the administrator's.
    std::vector<std::filesystem::path> overrideFolders;
    // Whether the user's service manager runs, so that an enabled timer ever fires; absent:
    // it is taken to run.
    std::function<bool()> userManagerRuns;

    // $XDG_CONFIG_HOME/systemd/user; the user unit folders of $XDG_DATA_HOME, $XDG_DATA_DIRS,
    // /usr/local/lib and /usr/lib; systemctl --user; $XDG_RUNTIME_DIR/systemd/user and
    // /etc/systemd/user; whether the user's systemd answers at its socket in $XDG_RUNTIME_DIR.
    static DailyCheckPlaces standard();
};

// The daily background check as the window turns it on and off: a link to the installed
// timer in the user's timers.target.wants folder, as `systemctl --user enable` makes it,
// and a start or stop of the timer by the user's service manager when one runs.
class DailyCheck {
public:
    // What the user or the administrator decided about the timer in systemd's folders: a
    // unit of its name that is masked (a link to /dev/null or an empty file) or is their own.
    // Either stands: it is never linked or unlinked here.
    enum class Override { none, masked, own };

    explicit DailyCheck(DailyCheckPlaces places);

    Override userOverride() const;
    // The installed timer, if any.
    std::optional<std::filesystem::path> unitFile() const;
    // Whether systemd would run the check: linked, and not masked.
    bool enabled() const;
    // Turns the check on (when the timer is installed) or off, unless it is overridden.
    // Failures leave it as it was.
    void setEnabled(bool on) const;
    // The window's first start for this user turns the check on, once: a user who turns it
    // off, or has masked or overridden the timer, keeps it so. A link whose timer is gone
    // (tesmo Apps was removed and installed again elsewhere, or its timer moved) is removed
    // first: it would never fire.
    void firstStart() const;
    // Whether the user's service manager runs.
    bool canRun() const;

private:
    std::filesystem::path link() const;

    DailyCheckPlaces m_places;
};

// Adds "Check for Updates Daily" and "Install Updates Automatically" to menu, before before.
void addUpdateMenuItems(QMenu& menu, QAction* before, const DailyCheck& daily);

} // namespace tesmo
