#pragma once

#include "catalog/catalog.h"
#include "flow/card_state.h"
#include "installer/installer.h"
#include "service/catalog_service.h"
#include "session/app_settings.h"
#include "terminal/terminal_request.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// Where the commands write: result lines to out, failures to err (the sentence, then its
// detail indented). A progress line is drawn on out only when it is a terminal.
struct TerminalOutput {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    bool progress = false;

    // Standard output and error; progress when standard output is a terminal.
    static TerminalOutput standard();
};

// The commands of the terminal: the window's core, rules and sentences without a window.
// Every call runs to its end on the calling thread; none waits for a running window, and a
// running copy of an app is never asked to quit.
class TerminalCommands {
public:
    TerminalCommands(const AppSettings& settings, TerminalOutput output,
                     std::chrono::milliseconds lockWait = InstallerOptions{}.lockWait);

    // changed is called each time an install or a removal has changed what is installed.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // Runs request and answers the exit status: 0 when everything asked was done, 1 when
    // something was refused or failed.
    int run(const TerminalRequest& request);

    // Checks the release host as the window's button does and remembers the check. Prints
    // when it was checked, or the failure. The verified catalog, or nothing after a failure.
    std::optional<Catalog> check();
    // One line per app with a card: title, id, installed version, what the card offers.
    void list(const std::optional<Catalog>& catalog) const;
    // Prepares and installs release of app as the window does, backing up the mail app's
    // data first; a running copy is never closed: the app is skipped. Whether it was
    // installed; the refusal or failure is printed.
    bool install(AppID app, const Release& release);
    // Moves every installed copy of app to the user's trash as the window does; a running
    // copy is never closed. Whether it was moved; the refusal or failure is printed.
    bool remove(AppID app);
    // Whether a copy of app runs now.
    static bool running(AppID app);
    // What the card of the installed copy offers for release, with the build the copy claims
    // checked as the window checks it: its signature is read when that claim decides, and
    // why it does not verify goes to damage.
    CardAction action(const std::optional<Installed>& installed,
                      const std::optional<Release>& release, std::string* damage = nullptr) const;
    // The refusal to call app's damaged copy up to date, and how to replace it.
    static std::string damagedText(AppID app);

    const Installer& installer() const { return m_installer; }
    const CatalogService& catalogService() const { return m_service; }
    // The apps with a card, each with what is installed of it now.
    std::vector<std::pair<AppID, std::optional<Installed>>> installedApps() const;

    // Prints a result line, or a failure with its detail.
    void say(const std::string& line) const;
    void refuse(const std::string& sentence, const std::string& detail = {}) const;

private:
    int installOrUpdate(const TerminalRequest& request, const std::optional<Catalog>& catalog);
    int updateAll(const std::optional<Catalog>& catalog);
    void showProgress(const std::string& text);
    // Writes text to stream and flushes it, unless a write to it has failed before.
    void write(std::FILE* stream, std::string_view text) const;
    void clearProgress();
    // Keeps the desktop's entry of app as the window does: written for bundle, a copy that
    // was just verified, removed without one. A failure is told and changes nothing else.
    void keepDesktopEntry(AppID app, const std::optional<std::filesystem::path>& bundle) const;
    void changed() const;

    TerminalOutput m_output;
    CatalogService m_service;
    Installer m_installer;
    std::function<std::chrono::system_clock::time_point()> m_clock;
    std::function<void()> m_changed;
    // The user's data folder: desktop entries and the trash; empty: neither.
    std::filesystem::path m_userData;
    // Whether a write to standard output or error has failed: what follows is dropped.
    mutable bool m_outputFailed = false;
    mutable bool m_errorFailed = false;
    // How many columns the progress line covers now.
    std::size_t m_progressWidth = 0;
};

} // namespace tesmo
