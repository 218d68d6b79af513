/*
 * Turns a systemd user timer on and off by making and removing its link under timers.target.wants,
 * and puts that choice in a menu. Whether the timer is enabled, masked or overridden is read from
 * the file system at each call and not remembered, so changes made outside the program show up
 * too. DailyCheckPlaces supplies the folders and the calls to the service manager; an empty
 * configFolder means that nothing can be enabled. firstStart() turns the timer on once, and
 * afterwards the menu item changes it.
 */
#include "background/daily_check.h"

#include "platform/launcher_error.h"
#include "platform/user_folders.h"
#include "session/update_preferences.h"

#include <QCoreApplication>
#include <QProcess>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Gives nothing for a variable that is unset, empty or relative, as the first character must be a
// slash.
std::optional<fs::path> absoluteFolder(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return fs::path(value);
}

// Whether a service listens at the Unix socket path: a refused or missing socket is no
// service manager.
bool answersAt(const fs::path& socketPath) {
    sockaddr_un address{};
    // Strictly shorter than sun_path, so that the zeroed structure keeps a terminating null after
    // the copy. On Linux, where the array has 108 bytes, a path of 107 fits and one of 108 is
    // refused.
    if (socketPath.native().size() >= sizeof(address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.native().size());
    // Non-blocking, so that a busy listener cannot hold up the caller, which may be the menu about
    // to open.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return false;
    }
    // EAGAIN on a Unix socket means that the listener's queue is full: something does listen
    // there, so it counts as an answer. errno is read only after connect has failed, and before
    // close can change it.
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
        errno == EAGAIN;
    ::close(socket);
    return answered;
}

} // namespace

// Collects the folders in order of precedence, as the searches below take the first match: the
// user's own data folder comes before the system's. Relative entries of XDG_DATA_DIRS are dropped,
// and an unset or empty variable gets the usual two folders.
DailyCheckPlaces DailyCheckPlaces::standard() {
    DailyCheckPlaces places;
    std::optional<UserFolders> folders;
    try {
        folders = UserFolders::standard();
    } catch (const LauncherError&) {
        // Without a home the check is never enabled.
        return places;
    }
    places.configFolder = folders->config / "systemd" / "user";
    places.unitFolders.push_back(folders->data / "systemd" / "user");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const QString dirs = dataDirs != nullptr && dataDirs[0] != '\0'
                             ? QString::fromLocal8Bit(dataDirs)
                             : QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (dir.startsWith(QLatin1Char('/'))) {
            places.unitFolders.push_back(fs::path(dir.toStdString()) / "systemd" / "user");
        }
    }
    places.unitFolders.emplace_back("/usr/local/lib/systemd/user");
    places.unitFolders.emplace_back("/usr/lib/systemd/user");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        places.overrideFolders.push_back(fs::path(runtime) / "systemd" / "user");
    }
    places.overrideFolders.emplace_back("/etc/systemd/user");
    // Started detached: the caller neither waits for systemctl nor learns whether it succeeded.
    places.userManager = [](const QStringList& arguments) {
        QProcess::startDetached(QStringLiteral("systemctl"),
                                QStringList{QStringLiteral("--user")} + arguments);
    };
    places.userManagerRuns = [] {
        const std::optional<fs::path> folder = absoluteFolder("XDG_RUNTIME_DIR");
        return folder && answersAt(*folder / "systemd" / "private");
    };
    return places;
}

DailyCheck::DailyCheck(DailyCheckPlaces places) : m_places(std::move(places)) {}

// The first folder that holds the timer wins. A folder that is missing or cannot be read counts as
// not having it.
std::optional<fs::path> DailyCheck::unitFile() const {
    for (const fs::path& folder : m_places.unitFolders) {
        std::error_code error;
        const fs::path unit = folder / dailyCheckTimer;
        if (fs::is_regular_file(unit, error)) {
            return unit;
        }
    }
    return std::nullopt;
}

// The link whose presence means enabled: systemd starts what timers.target.wants holds together
// with timers.target.
fs::path DailyCheck::link() const {
    return m_places.configFolder / "timers.target.wants" / dailyCheckTimer;
}

// Looks for a unit of the same name in the user's configuration folder, then in the override
// folders, and judges the first one found. A link to /dev/null or an empty file is how systemd
// marks a masked unit; anything else there is the user's own unit.
DailyCheck::Override DailyCheck::userOverride() const {
    if (m_places.configFolder.empty()) {
        return Override::none;
    }
    std::vector<fs::path> folders = {m_places.configFolder};
    folders.insert(folders.end(), m_places.overrideFolders.begin(), m_places.overrideFolders.end());
    for (const fs::path& folder : folders) {
        const fs::path unit = folder / dailyCheckTimer;
        std::error_code error;
        // Does not follow links, so a link whose target is gone still counts as an override.
        const fs::file_status status = fs::symlink_status(unit, error);
        if (error || !fs::exists(status)) {
            continue;
        }
        if (fs::is_symlink(status)) {
            return fs::read_symlink(unit, error) == "/dev/null" ? Override::masked : Override::own;
        }
        if (fs::is_regular_file(status) && fs::file_size(unit, error) == 0 && !error) {
            return Override::masked;
        }
        return Override::own;
    }
    return Override::none;
}

// A masked timer counts as off even if its link is still there. The link itself is tested and not
// its target, so a dangling link counts as on until firstStart() removes it.
bool DailyCheck::enabled() const {
    if (m_places.configFolder.empty() || userOverride() == Override::masked) {
        return false;
    }
    std::error_code error;
    return fs::is_symlink(link(), error);
}

// Does nothing when the state is already right or when the user has masked or replaced the timer.
// The link decides about later sessions; the service manager is then asked to start or stop the
// timer in this one, and only if the link was changed without error.
void DailyCheck::setEnabled(bool on) const {
    if (m_places.configFolder.empty() || userOverride() != Override::none || on == enabled()) {
        return;
    }
    std::error_code error;
    if (on) {
        const std::optional<fs::path> unit = unitFile();
        if (!unit) {
            return;
        }
        // A failure here needs no test of its own: without the folder the link cannot be made
        // either, and that call sets error again.
        fs::create_directories(link().parent_path(), error);
        fs::create_symlink(*unit, link(), error);
    } else {
        // Only the link that enabling makes is removed, never a file of another name.
        fs::remove(link(), error);
    }
    if (!error && m_places.userManager) {
        m_places.userManager({QStringLiteral("--no-block"),
                              on ? QStringLiteral("start") : QStringLiteral("stop"),
                              QLatin1String(dailyCheckTimer)});
    }
}

// Places that give no way to ask count as able to run the timer.
bool DailyCheck::canRun() const {
    return !m_places.userManagerRuns || m_places.userManagerRuns();
}

// Called after the window's first paint. The offer is recorded only once the timer's unit is
// found, so a start without the unit leaves the offer open for a later one. Once it is recorded, a
// user who turns the check off does not find it on again.
void DailyCheck::firstStart() const {
    if (!m_places.configFolder.empty()) {
        std::error_code error;
        // The link is there but its target is not, as when the timer's unit has been uninstalled.
        // It is removed even if the offer was made before, since enabled() would otherwise go on
        // answering yes.
        if (fs::is_symlink(link(), error) && !fs::exists(link(), error) && !error) {
            fs::remove(link(), error);
        }
    }
    if (dailyCheckOffered() || m_places.configFolder.empty() || !unitFile()) {
        return;
    }
    // A timer the user masked or made their own is their choice, now and later.
    if (userOverride() == Override::none) {
        setEnabled(true);
    }
    setDailyCheckOffered();
}

void addUpdateMenuItems(QMenu& menu, QAction* before, const DailyCheck& daily) {
    //: A menu item that can be ticked.
    auto* checkDaily =
        new QAction(QCoreApplication::translate("DailyCheck", "Check for Updates Daily"), &menu);
    checkDaily->setCheckable(true);
    //: A menu item that can be ticked.
    auto* automatic = new QAction(
        QCoreApplication::translate("DailyCheck", "Install Updates Automatically"), &menu);
    automatic->setCheckable(true);
    // The item says why it cannot be changed here.
    menu.setToolTipsVisible(true);
    // Captures the two actions and a copy of daily, not the function's parameters, so it can run
    // long after this function has returned. It reads everything afresh, which keeps the items
    // right when preferences or units change while the program runs.
    const auto show = [checkDaily, automatic, daily] {
        // Without a service manager of the user's an enabled timer never fires: the item says
        // so rather than showing a check that never runs.
        const bool runs = daily.canRun();
        const DailyCheck::Override choice = daily.userOverride();
        checkDaily->setChecked(runs && daily.enabled());
        // Without the installed timer there is nothing to turn on.
        checkDaily->setEnabled(runs && choice == DailyCheck::Override::none &&
                               (daily.enabled() || daily.unitFile().has_value()));
        automatic->setChecked(installUpdatesAutomatically());
        if (!runs) {
            checkDaily->setToolTip(QCoreApplication::translate(
                "DailyCheck",
                "The daily check needs the user's systemd, which does not run in this session."));
            return;
        }
        switch (choice) {
        case DailyCheck::Override::none:
            checkDaily->setToolTip(checkDaily->text());
            break;
        case DailyCheck::Override::masked:
            checkDaily->setToolTip(
                //: The quoted command stays as it is typed.
                QCoreApplication::translate(
                    "DailyCheck", "The daily check is masked in systemd. \"systemctl --user unmask "
                                  "tesmo-apps-check.timer\" lets tesmo Apps turn it on."));
            break;
        case DailyCheck::Override::own:
            checkDaily->setToolTip(QCoreApplication::translate(
                "DailyCheck", "The daily check's timer is overridden by a unit of "
                              "your own in systemd, which decides when it runs."));
            break;
        }
    };
    show();
    QObject::connect(&menu, &QMenu::aboutToShow, checkDaily, show);
    // setEnabled() may refuse or fail without saying so, while Qt has already flipped the tick.
    // Showing the items again puts the tick back to what is on disk. triggered is not emitted by
    // setChecked(), so this does not call itself.
    QObject::connect(checkDaily, &QAction::triggered, checkDaily, [daily, show](bool on) {
        daily.setEnabled(on);
        show();
    });
    QObject::connect(automatic, &QAction::triggered, automatic,
                     [](bool on) { setInstallUpdatesAutomatically(on); });
    menu.setToolTipsVisible(true);
    // Both inserts go in front of the same action, so the order is the two items, the separator
    // and then before.
    menu.insertActions(before, {checkDaily, automatic});
    menu.insertSeparator(before);
}

} // namespace tesmo
