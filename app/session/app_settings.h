#pragma once

#include "background/daily_check.h"
#include "catalog/release_trust.h"
#include "download/downloader.h"
#include "flow/automatic_check_rule.h"
#include "flow/check_rule.h"
#include "installer/installer.h"
#include "view/close_alert.h"

#include <QObject>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace tesmo {

// Where the window finds its apps and catalog, whom it trusts and how it reaches the
// release host. The program uses standard(); tests point it at their own folders and server.
struct AppSettings {
    std::filesystem::path installRoot;
    std::filesystem::path catalogFolder;
    // The mail app's data folder, backed up before the mail app is updated.
    std::filesystem::path mailData;
    // The user's data folder, $XDG_DATA_HOME: the desktop entries of the installed apps go
    // to its "applications" and "icons", removed apps to its "Trash". Empty: neither.
    std::filesystem::path userData;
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
    // Shows the question before an app is moved to the trash and answers it.
    CloseAlertAnswer confirmRemoval = runCloseAlert;
    // How long an installation or removal waits for another one on the same root to end.
    std::chrono::milliseconds lockWait = InstallerOptions{}.lockWait;
    // How long running copies may take to quit once asked, save prompts included.
    std::chrono::milliseconds quitDeadline = std::chrono::seconds(45);
    // Where the daily background check is installed and enabled; empty places (settings made
    // by hand) never enable it.
    DailyCheckPlaces dailyCheck;

    // $HOME/Applications, $XDG_DATA_HOME and in it tesmo Apps and Dovrel Mail, the seed next to the
    // program, the partial downloads' cache folder, the built-in trust and transport, the
    // system clock, power-profiles-daemon and NetworkManager's metered flag.
    static AppSettings standard(const std::filesystem::path& executableFolder);
};

} // namespace tesmo
