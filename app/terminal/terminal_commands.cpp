#include "terminal/terminal_commands.h"

#include "flow/card_state.h"
#include "flow/download_size.h"
#include "installer/desktop_entries.h"
#include "platform/cancelled.h"
#include "platform/characters.h"
#include "platform/failure_description.h"
#include "platform/running_app.h"
#include "platform/scope_exit.h"
#include "platform/trash.h"
#include "session/update_preferences.h"
#include "view/figures.h"
#include "view/utf8_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <pthread.h>
#include <unistd.h>
#include <utility>

namespace tesmo {

namespace {

// The translation of english, a text of this file marked with QT_TRANSLATE_NOOP, with its
// placeholders %1, %2, ... filled in one pass by values (UTF-8): a value that holds "%2"
// stays as it is.
template <typename... Values>
std::string translated(const char* english, const Values&... values) {
    const QString text = QCoreApplication::translate("TerminalCommands", english);
    if constexpr (sizeof...(values) == 0) {
        return text.toStdString();
    } else {
        return text.arg(utf8Text(std::string_view(values))...).toStdString();
    }
}

constexpr const char* noReleaseText =
    QT_TRANSLATE_NOOP("TerminalCommands", "No verified release is cached. Check for updates.");
constexpr const char* cancelledText =
    QT_TRANSLATE_NOOP("TerminalCommands", "Update cancelled. Installed app was kept.");
// An installed version is read from the app's own files: the list shows at most this many
// characters of it.
constexpr std::size_t versionShown = 24;

// The columns that UTF-8 text takes: one per code point, which holds for the texts shown.
std::size_t columns(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(const std::string& text, std::size_t width) {
    return text + std::string(width - std::min(width, columns(text)), ' ');
}

std::string offerText(CardAction action, const std::optional<Release>& release,
                      std::optional<std::int64_t> installedBuild, const std::string& damage) {
    switch (action) {
    case CardAction::install:
        //: A column of --list; %1 is a version, %2 what installing it downloads ("310 MB").
        return translated(QT_TRANSLATE_NOOP("TerminalCommands", "install available: %1 \u00b7 %2"),
                          printableText(release->version), downloadText(*release, std::nullopt));
    case CardAction::update:
        //: A column of --list; %1 is a version, %2 what the update downloads ("4.2 MB of 310 MB").
        return translated(QT_TRANSLATE_NOOP("TerminalCommands", "update available: %1 \u00b7 %2"),
                          printableText(release->version), downloadText(*release, installedBuild));
    case CardAction::upToDate:
        //: A column of --list.
        return translated(QT_TRANSLATE_NOOP("TerminalCommands", "up to date"));
    case CardAction::damaged:
        //: A column of --list; %1 is the reason, as the system or the verifier says it.
        return translated(QT_TRANSLATE_NOOP("TerminalCommands", "damaged: does not verify (%1)"),
                          printableText(damage));
    case CardAction::unavailable:
        break;
    }
    //: A column of --list.
    return translated(QT_TRANSLATE_NOOP("TerminalCommands", "no verified release is cached"));
}

std::string dataSize(std::int64_t bytes) {
    return dataSizeText(bytes).toStdString();
}

// Holds back the signals that end a program from the terminal while the installation
// transaction runs: once it runs, it runs to its end, and a signal held back ends the
// program right after it.
class EndingSignalsHeld {
public:
    EndingSignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
            sigaddset(&ending, signal);
        }
        pthread_sigmask(SIG_BLOCK, &ending, &m_previous);
    }
    ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t m_previous{};
};

// Says on err, once per command, that the installation waits for another one's lock.
std::function<void()> toldOnce(std::FILE* err) {
    return [err, told = std::make_shared<bool>(false)] {
        if (!std::exchange(*told, true)) {
            std::fputs(
                translated(QT_TRANSLATE_NOOP("TerminalCommands",
                                             "Waiting for another installation to finish\u2026\n"))
                    .c_str(),
                err);
            std::fflush(err);
        }
    };
}

} // namespace

TerminalOutput TerminalOutput::standard() {
    return {stdout, stderr, ::isatty(STDOUT_FILENO) == 1};
}

TerminalCommands::TerminalCommands(const AppSettings& settings, TerminalOutput output,
                                   std::chrono::milliseconds lockWait)
    : m_output(output),
      m_service(settings.catalogFolder, settings.seed, settings.trust, settings.transport),
      m_installer(settings.installRoot, InstallerOptions{.trust = settings.trust,
                                                         .transport = settings.transport,
                                                         .mailData = settings.mailData,
                                                         .temporary = settings.temporary,
                                                         .partialFolder = settings.partialFolder,
                                                         .files = settings.files,
                                                         .lockWait = lockWait,
                                                         .lockWaiting = toldOnce(output.err)}),
      m_clock(settings.clock), m_userData(settings.userData) {}

int TerminalCommands::run(const TerminalRequest& request) {
    bool refused = false;
    std::optional<Catalog> catalog = m_service.cached();
    // What installs needs a verified release: without a cached catalog, it checks first.
    const bool installs = request.action == TerminalRequest::Action::install ||
                          request.action == TerminalRequest::Action::update ||
                          request.action == TerminalRequest::Action::updateAll;
    if (request.check || (installs && !catalog)) {
        if (std::optional<Catalog> checked = check()) {
            catalog = std::move(checked);
        } else {
            refused = true;
        }
    }
    switch (request.action) {
    case TerminalRequest::Action::list:
        list(catalog);
        break;
    case TerminalRequest::Action::install:
    case TerminalRequest::Action::update:
        refused = installOrUpdate(request, catalog) != 0 || refused;
        break;
    case TerminalRequest::Action::updateAll:
        refused = updateAll(catalog) != 0 || refused;
        break;
    case TerminalRequest::Action::remove:
        refused = !remove(*request.app) || refused;
        break;
    case TerminalRequest::Action::background:
        // The background run has its own entry; a request for it never gets here.
        refused = true;
        break;
    }
    return refused ? 1 : 0;
}

std::optional<Catalog> TerminalCommands::check() {
    showProgress(
        translated(QT_TRANSLATE_NOOP("TerminalCommands", "Checking signed releases\u2026")));
    try {
        Catalog catalog = m_service.check({});
        const std::chrono::system_clock::time_point when = m_clock();
        recordLastCheck(when);
        clearProgress();
        //: %1 is the date and time of the check.
        say(translated(QT_TRANSLATE_NOOP("TerminalCommands", "Checked %1."),
                       dateTimeText(when).toStdString()));
        return catalog;
    } catch (const std::exception& error) {
        clearProgress();
        const FailureDescription description = describeFailure(error);
        //: %1 is the sentence that says why the check failed.
        refuse(translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 Cached apps remain available."),
                          description.sentence),
               description.detail);
    }
    return std::nullopt;
}

std::vector<std::pair<AppID, std::optional<Installed>>> TerminalCommands::installedApps() const {
    std::vector<std::pair<AppID, std::optional<Installed>>> apps;
    for (const AppID app : AppID::allCases) {
        // The launcher has no card: it never replaces itself.
        if (app != AppID::launcher) {
            apps.emplace_back(app, m_installer.installed(app));
        }
    }
    return apps;
}

void TerminalCommands::list(const std::optional<Catalog>& catalog) const {
    struct Line {
        std::string title;
        std::string id;
        std::string version;
        std::string offer;
    };
    std::vector<Line> lines;
    std::size_t titleWidth = 0;
    std::size_t idWidth = 0;
    std::size_t versionWidth = 0;
    for (const auto& [app, installed] : installedApps()) {
        const std::optional<Release> release = releaseFor(catalog, app);
        std::string damage;
        const CardAction offered = action(installed, release, &damage);
        Line line{app.title(), app.rawValue(),
                  installed ? printableText(firstCharacters(installed->version, versionShown))
                            : translated(QT_TRANSLATE_NOOP("TerminalCommands", "not installed")),
                  offerText(offered, release,
                            installed ? std::optional(installed->build) : std::nullopt, damage)};
        titleWidth = std::max(titleWidth, columns(line.title));
        idWidth = std::max(idWidth, columns(line.id));
        versionWidth = std::max(versionWidth, columns(line.version));
        lines.push_back(std::move(line));
    }
    for (const Line& line : lines) {
        say(padded(line.title, titleWidth) + "  " + padded(line.id, idWidth) + "  " +
            padded(line.version, versionWidth) + "  " + line.offer);
    }
}

int TerminalCommands::installOrUpdate(const TerminalRequest& request,
                                      const std::optional<Catalog>& catalog) {
    const AppID app = *request.app;
    const std::optional<Installed> installed = m_installer.installed(app);
    const std::optional<Release> release = releaseFor(catalog, app);
    const bool update = request.action == TerminalRequest::Action::update;
    switch (action(installed, release)) {
    case CardAction::unavailable:
        refuse(translated(noReleaseText));
        return 1;
    case CardAction::install:
        if (update) {
            refuse(translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 is not installed."),
                              app.title()));
            return 1;
        }
        break;
    case CardAction::update:
        if (!update) {
            say(translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 is already installed."),
                           app.title()));
            return 0;
        }
        break;
    case CardAction::upToDate:
        say(update ? translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 is up to date."),
                                app.title())
                   : translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 is already installed."),
                                app.title()));
        return 0;
    case CardAction::damaged:
        // Asked for by name: the verified release takes its place.
        break;
    }
    return install(app, *release) ? 0 : 1;
}

int TerminalCommands::updateAll(const std::optional<Catalog>& catalog) {
    if (!catalog) {
        refuse(translated(noReleaseText));
        return 1;
    }
    bool refused = false;
    bool any = false;
    for (const auto& [app, installed] : installedApps()) {
        const std::optional<Release> release = releaseFor(catalog, app);
        switch (action(installed, release)) {
        case CardAction::update:
            any = true;
            refused = !install(app, *release) || refused;
            break;
        case CardAction::damaged:
            // Replacing a copy is asked for by name; this one is never called up to date.
            any = true;
            refused = true;
            refuse(damagedText(app));
            break;
        case CardAction::unavailable:
        case CardAction::install:
        case CardAction::upToDate:
            break;
        }
    }
    if (!any) {
        say(translated(QT_TRANSLATE_NOOP("TerminalCommands", "Everything is up to date.")));
    }
    return refused ? 1 : 0;
}

CardAction TerminalCommands::action(const std::optional<Installed>& installed,
                                    const std::optional<Release>& release,
                                    std::string* damage) const {
    InstalledSignature signature = InstalledSignature::verified;
    if (installed && release) {
        if (std::optional<std::string> why = m_installer.damage(*installed, *release)) {
            signature = InstalledSignature::rejected;
            if (damage != nullptr) {
                *damage = std::move(*why);
            }
        }
    }
    return cardAction(installed, release, signature);
}

std::string TerminalCommands::damagedText(AppID app) {
    //: %1 is the app's name, %2 its id, which stays as typed after --install.
    return translated(
        QT_TRANSLATE_NOOP(
            "TerminalCommands",
            "%1 is damaged: it does not verify. --install %2 replaces it with the verified "
            "release."),
        app.title(), app.rawValue());
}

bool TerminalCommands::running(AppID app) {
    return !runningApps(app.bundle()).empty();
}

bool TerminalCommands::install(AppID app, const Release& release) {
    const std::string title = app.title();
    if (!suitsThisSystem(release)) {
        refuse(QCoreApplication::translate("CardState", unsupportedReleaseText).toStdString());
        return false;
    }
    const std::string runningText = translated(
        QT_TRANSLATE_NOOP("TerminalCommands", "%1 is running. Quit it to update."), title);
    const std::optional<Installed> before = m_installer.installed(app);
    if (running(app)) {
        refuse(runningText);
        return false;
    }
    std::optional<Prepared> prepared;
    try {
        showProgress(
            translated(QT_TRANSLATE_NOOP("TerminalCommands", "Downloading %1\u2026"), title));
        prepared = m_installer.prepare(
            release,
            [this, &title](std::int64_t received, std::int64_t total) {
                if (total <= 0) {
                    //: %1 is the app's name, %2 the size received so far.
                    showProgress(translated(
                        QT_TRANSLATE_NOOP("TerminalCommands", "Downloading %1 \u00b7 %2"), title,
                        dataSize(received)));
                    return;
                }
                const std::int64_t done = std::clamp<std::int64_t>(received, 0, total);
                //: %1 is the app's name, %2 the size received, %3 the whole size, %4 the
                //: share received in percent.
                showProgress(translated(
                    QT_TRANSLATE_NOOP("TerminalCommands", "Downloading %1 \u00b7 %2 of %3 (%4%)"),
                    title, dataSize(received), dataSize(total),
                    numberText(done * 100 / total).toStdString()));
            },
            {});
    } catch (const Cancelled&) {
        clearProgress();
        refuse(translated(cancelledText));
        return false;
    } catch (const std::exception& error) {
        clearProgress();
        const FailureDescription description = describeFailure(error);
        refuse(description.sentence, description.detail);
        return false;
    }
    const ScopeExit discard([&prepared] { prepared->discard(); });
    // It may have been started while the release was downloaded.
    if (running(app)) {
        clearProgress();
        refuse(runningText);
        return false;
    }
    showProgress(
        translated(QT_TRANSLATE_NOOP("TerminalCommands", "Verifying and installing\u2026")));
    // A damaged copy that goes to the Trash is no version this one updates from.
    bool damagedReplaced = false;
    try {
        const EndingSignalsHeld held;
        if (app == AppID::dovrelMail) {
            m_installer.backupMail();
        }
        // A damaged copy is replaced, never deleted.
        const std::optional<Trash> trash =
            m_userData.empty() ? std::nullopt : std::optional<Trash>(Trash(m_userData / "Trash"));
        damagedReplaced =
            m_installer.moveDamagedToTrash(release, trash ? &*trash : nullptr, m_clock());
        m_installer.install(*prepared);
    } catch (const std::exception& error) {
        clearProgress();
        const FailureDescription description = describeFailure(error);
        refuse(description.sentence, description.detail);
        return false;
    }
    clearProgress();
    keepDesktopEntry(app, m_installer.installLocation(app));
    const std::string version = printableText(release.version);
    //: %1 is the app's name, %2 the version it had, %3 the version it has now.
    say(before && !damagedReplaced
            ? translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 updated from %2 to %3."), title,
                         printableText(firstCharacters(before->version, versionShown)), version)
            //: %1 is the app's name, %2 its version.
            : translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 %2 installed."), title,
                         version));
    //: %1 is what the install or update downloaded ("4.2 MB of 310 MB").
    say(translated(QT_TRANSLATE_NOOP("TerminalCommands", "Downloaded %1."),
                   downloadText(release, prepared->deltaFrom)));
    changed();
    return true;
}

bool TerminalCommands::remove(AppID app) {
    const std::string title = app.title();
    if (!m_installer.installed(app)) {
        refuse(translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 is not installed."), title));
        return false;
    }
    if (m_userData.empty()) {
        refuse(
            translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 could not be moved to the Trash."),
                       title),
            translated(QT_TRANSLATE_NOOP("TerminalCommands", "no data folder: HOME is not set")));
        return false;
    }
    if (running(app)) {
        refuse(translated(QT_TRANSLATE_NOOP("TerminalCommands",
                                            "%1 is running. Quit it to move it to the Trash."),
                          title));
        return false;
    }
    try {
        const EndingSignalsHeld held;
        m_installer.moveToTrash(app, Trash(m_userData / "Trash"), m_clock());
    } catch (const std::exception& error) {
        const FailureDescription description = describeFailure(error);
        refuse(description.sentence, description.detail);
        // The menu entry follows the copy that stays, if some went: it never points into
        // the Trash.
        const std::optional<Installed> left = m_installer.installed(app);
        keepDesktopEntry(app, left && !signatureRefusal(left->url, app, m_installer.certificate())
                                  ? std::optional<std::filesystem::path>(left->url)
                                  : std::nullopt);
        changed();
        return false;
    }
    keepDesktopEntry(app, std::nullopt);
    say(translated(QT_TRANSLATE_NOOP("TerminalCommands", "%1 moved to the Trash."), title));
    changed();
    return true;
}

void TerminalCommands::keepDesktopEntry(AppID app,
                                        const std::optional<std::filesystem::path>& bundle) const {
    if (m_userData.empty()) {
        return;
    }
    try {
        const DesktopEntries entries(m_userData);
        if (bundle) {
            entries.write(app, *bundle);
        } else {
            entries.remove(app);
        }
    } catch (const std::exception& error) {
        const FailureDescription description = describeFailure(error);
        refuse(description.sentence, description.detail);
    }
}

void TerminalCommands::changed() const {
    if (m_changed) {
        m_changed();
    }
}

void TerminalCommands::say(const std::string& line) const {
    write(m_output.out, line + "\n");
}

void TerminalCommands::refuse(const std::string& sentence, const std::string& detail) const {
    // Standard output may be the same terminal: what it holds comes first.
    write(m_output.out, {});
    write(m_output.err, failureReport({sentence, detail}));
}

void TerminalCommands::showProgress(const std::string& text) {
    if (!m_output.progress) {
        return;
    }
    const std::size_t width = columns(text);
    const std::string line =
        "\r" + text + std::string(m_progressWidth - std::min(m_progressWidth, width), ' ');
    m_progressWidth = width;
    write(m_output.out, line);
}

void TerminalCommands::clearProgress() {
    if (!m_output.progress || m_progressWidth == 0) {
        return;
    }
    const std::string blank = "\r" + std::string(m_progressWidth, ' ') + "\r";
    m_progressWidth = 0;
    write(m_output.out, blank);
}

void TerminalCommands::write(std::FILE* stream, std::string_view text) const {
    bool& failed = stream == m_output.err ? m_errorFailed : m_outputFailed;
    if (failed) {
        return;
    }
    // A reader that has gone (a closed pipe) or a full disk never ends the work: the writes
    // are dropped from the first failure on.
    errno = 0;
    if ((text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size()) &&
        std::fflush(stream) == 0) {
        return;
    }
    const int error = errno;
    failed = true;
    std::clearerr(stream);
    if (stream != m_output.err) {
        //: %1 is the system's own reason, such as "No space left on device".
        write(m_output.err,
              "tesmo-apps: " +
                  translated(
                      QT_TRANSLATE_NOOP(
                          "TerminalCommands",
                          "the output cannot be written (%1); the commands go on without it.\n"),
                      std::strerror(error != 0 ? error : EIO)));
    }
}

} // namespace tesmo
