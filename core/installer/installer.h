#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "download/downloader.h"
#include "download/partial_download.h"
#include "installer/file_operations.h"
#include "installer/prepared.h"
#include "platform/trash.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesmo {

namespace codesign {
class CodeSignatureService;
}

// One installed copy of a managed app, as its Contents/Info.plist describes it.
struct Installed {
    std::filesystem::path url;
    std::string version; // "Unknown" when absent
    std::int64_t build = 0;
    std::string source; // "Local build" when absent

    friend bool operator==(const Installed&, const Installed&) = default;
};

// Dovrel Mail in the user's data folder (UserFolders); empty without a home that can be used.
std::filesystem::path defaultMailDataFolder();

// How an Installer reaches the network, where it works and what it trusts.
struct InstallerOptions {
    // The release host that archives may come from, and the code-signing leaf hash that
    // installed apps must be signed with.
    ReleaseTrust trust = ReleaseTrust::builtIn();
    // How release downloads reach the release host.
    TransportConfig transport;
    // The mail app's data folder, whose database is backed up before the mail app is
    // updated.
    std::filesystem::path mailData = defaultMailDataFolder();
    // Where preparation makes its workspaces.
    std::filesystem::path temporary = std::filesystem::temp_directory_path();
    // Where an interrupted release download is kept so that the next preparation of the same
    // release continues it; empty: every download starts from zero.
    std::filesystem::path partialFolder;
    // The file operations of the transaction.
    const FileOperations* files = &FileOperations::system();
    // How long a transaction or a recovery waits for another one on the same root to end.
    std::chrono::milliseconds lockWait = std::chrono::seconds(30);
    // Called once each time a transaction, recovery or removal has waited a second for
    // another one on the same root.
    std::function<void()> lockWaiting;
};

// Receives one line for each action that a recovery takes.
using RecoveryReport = std::function<void(const std::string& action)>;

// Installs the managed apps into root and reads back what is installed there.
// Holds no cache: every operation reads the file system afresh.
class Installer {
public:
    explicit Installer(std::filesystem::path root, InstallerOptions options = {});
    Installer(std::filesystem::path root, std::string certificate);

    const std::filesystem::path& root() const { return m_root; }
    const std::string& certificate() const { return m_options.trust.certificate; }
    const InstallerOptions& options() const { return m_options; }

    // The first candidate location that holds a bundle of this app, or nothing.
    std::optional<Installed> installed(AppID app) const;
    // Every candidate location that holds a copy of app, in the order they are tried: for the
    // word processor its install location and its legacy location.
    std::vector<std::filesystem::path> installedCopies(AppID app) const;
    // Where a release of app is installed: root / the app's install path.
    std::filesystem::path installLocation(AppID app) const;

    // Downloads release into a new workspace, checks its size and digest, validates and
    // extracts the archive and verifies the app. The workspace is gone after any failure.
    Prepared prepare(const Release& release, const DownloadProgress& progress,
                     std::stop_token stop) const;
    // Removes the partial downloads that no release of catalog continues, and those older
    // than partialLifetime at now. Never fails.
    void removeStalePartials(const std::optional<Catalog>& catalog,
                             std::chrono::system_clock::time_point now) const noexcept;
    // Removes the workspaces ("tesmo-<UUID>" in the temporary folder) that runs which ended
    // early left: only folders of this user with exactly that name whose lock no live
    // preparation holds, never through a link. Logs each one removed. Never fails.
    void removeStaleWorkspaces() const noexcept;
    // The same for an archive already on disk: no address rule and no download.
    Prepared prepareLocal(const std::filesystem::path& archive, const Release& release) const;

    // Puts a prepared app in place of the installed copy as one transaction: every refusal
    // comes before anything is moved, the installed copy is moved aside until the new one is
    // in place and verified, and any later failure moves it back.
    void install(const Prepared& prepared) const;

    // Finishes or undoes what an installation cut short (a crash, a power cut) left in root,
    // touching only the transient folders that installations make there, never through a
    // link: removes staging copies; removes a replaced copy once its install location holds a
    // copy of that app whose signature verifies; removes retired legacy copies. A replaced
    // copy is never moved into an install location: the transaction never leaves one empty,
    // so an empty one was emptied on purpose after the cut, and stays so (the copy waits,
    // logged, until the app is installed there again). Reports each action taken. Waits for
    // a transaction that runs meanwhile up to lockWait (the options' when absent). Goes on
    // past a failure and then throws the first one; a replaced copy beside a copy that does
    // not verify is such a failure.
    void recover(const RecoveryReport& report = {},
                 std::optional<std::chrono::milliseconds> lockWait = std::nullopt) const;

    // Moves every installed copy of app into trash as it is: nothing is deleted, and the
    // app's data stays. Holds the root's lock while the copies move, after a recovery of
    // what an installation left, so that no replaced copy comes back in their place.
    // Returns the locations that were emptied. Throws LauncherError "<title> is not
    // installed." when there is no copy, "<title> could not be moved to the Trash." with the
    // file system's words as its detail when no copy could be moved, and "<title> was moved
    // to the Trash only in part: <the copies that went> went; <the one that did not> could
    // not be moved and stays." when a later copy could not follow the earlier ones.
    std::vector<std::filesystem::path> moveToTrash(AppID app, const Trash& trash,
                                                   std::chrono::system_clock::time_point now) const;

    // Why copy, an installed copy of release's app, is damaged: it claims a build at least
    // release's, read from its own Info.plist, and its signature does not verify, so the
    // claim decides nothing. Nothing for a copy that claims a lower build or verifies.
    std::optional<std::string> damage(const Installed& copy, const Release& release) const;
    // Moves the installed copy of release's app into trash when it is damaged, under the
    // root's lock: a damaged copy is replaced by a verified release, never deleted. Whether
    // one was moved. Throws LauncherError "<title> could not be moved to the Trash." with the
    // file system's words as its detail, and without trash (nullptr) when one is damaged.
    bool moveDamagedToTrash(const Release& release, const Trash* trash,
                            std::chrono::system_clock::time_point now) const;

    // Copies the mail app's database files into a new private folder under its "Backups".
    void backupMail() const;

    // The SHA-256 of a file as 64 lower-case hexadecimal digits, read in 64 KiB chunks.
    static std::string digest(const std::filesystem::path& file);

private:
    // A new private workspace in the temporary folder, and its lock, held.
    std::pair<std::filesystem::path, std::shared_ptr<const FileDescriptor>> workspace() const;
    // The release built from the installed copy and the delta from its build, through the
    // same checks as an app from the full archive; nothing when the release has no delta from
    // that build, or when anything on the delta's path fails (logged with its cause), so that
    // the caller goes on with the full archive. Cancelled passes.
    std::optional<Prepared> prepareFromDelta(const Release& release,
                                             const DownloadProgress& progress,
                                             std::stop_token stop) const;
    Prepared prepareResuming(PartialDownload& partial, const Release& release,
                             const std::filesystem::path& directory,
                             const DownloadProgress& progress, std::stop_token stop) const;
    Prepared unpack(const std::filesystem::path& archive, const std::filesystem::path& directory,
                    const Release& release) const;
    // recover() for a caller that holds the root's lock.
    void recoverLocked(const RecoveryReport& report) const;

    std::filesystem::path m_root;
    InstallerOptions m_options;
};

// A "TesmoBuild" text read as a build number: an optional single "+" or "-", then one or more
// ASCII digits and nothing else, within the signed 64-bit range. Anything else gives 0.
std::int64_t buildNumber(std::string_view text);

// Which machines a bundle's program must be built for: this computer, which runs it once
// installed, or any that the release lists, which a maker publishes it for.
enum class ProgramArchitecture { thisComputer, listedByRelease };

// Throws LauncherError unless the bundle at app is exactly the build that release describes,
// holds a program that the system can run and carries a valid code signature meeting the
// app's requirement with this certificate.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate = ReleaseTrust::builtIn().certificate,
               ProgramArchitecture architecture = ProgramArchitecture::thisComputer);
// The same, judging the signature with service; without a service every bundle is refused.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate, const codesign::CodeSignatureService* service,
               ProgramArchitecture architecture = ProgramArchitecture::thisComputer);

// Nothing when the bundle's code signature meets app's requirement with this certificate, else
// which step of the check refused it and why. Only a success of every step passes; without a
// service nothing passes.
std::optional<std::string>
signatureRefusal(const std::filesystem::path& bundle, AppID app,
                 std::string_view certificate = ReleaseTrust::builtIn().certificate);
std::optional<std::string> signatureRefusal(const std::filesystem::path& bundle, AppID app,
                                            std::string_view certificate,
                                            const codesign::CodeSignatureService* service);

// The signature half of verifyApp on its own: throws LauncherError "App signature rejected.
// Installed app was kept." unless the bundle's code signature meets app's requirement with
// this certificate.
void checkSignature(const std::filesystem::path& bundle, AppID app,
                    std::string_view certificate = ReleaseTrust::builtIn().certificate);
void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate,
                    const codesign::CodeSignatureService* service);

} // namespace tesmo
