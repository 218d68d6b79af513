#include "archive/archive.h"
#include "codesign/bundle_signature_service.h"
#include "download/downloader.h"
#include "installer/download_integrity.h"
#include "installer/installer.h"
#include "installer/installer_names.h"
#include "platform/cancelled.h"
#include "platform/digest_record.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/lock_file.h"
#include "platform/own_files.h"
#include "platform/remove_tree.h"
#include "platform/sha256.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

std::string integrityFailure() {
    return localized("Install", "Download integrity check failed. Installed app was kept.");
}

// Runs body, whose record then holds the workspace's lock; on any failure removes the
// workspace before the failure goes on unchanged.
template <typename Body>
Prepared removingWorkspaceOnFailure(const fs::path& directory,
                                    const std::shared_ptr<const FileDescriptor>& hold,
                                    Body&& body) {
    try {
        Prepared prepared = body();
        prepared.hold = hold;
        return prepared;
    } catch (...) {
        Prepared{directory, {}, {}, {}, {}, {}}.discard();
        throw;
    }
}

} // namespace

void Prepared::discard() const noexcept {
    // Clean-up is best effort; a workspace that cannot be removed stays behind. Read-only
    // folders that the archive made are opened up on the way.
    removeTree(directory);
}

std::string Installer::digest(const fs::path& file) {
    return sha256File(file);
}

std::pair<fs::path, std::shared_ptr<const FileDescriptor>> Installer::workspace() const {
    // The folder is made and locked under a name that no sweep takes, then given its own
    // name: a sweep of another process never finds it unlocked.
    const std::string name = workspaceName();
    const fs::path directory = m_options.temporary / name;
    const fs::path making = m_options.temporary / (name + std::string(unlockedWorkspaceSuffix));
    if (::mkdir(making.c_str(), 0700) != 0) {
        throwSystemError(FileOperation::createFolder, making);
    }
    auto hold = std::make_shared<FileDescriptor>();
    try {
        *hold = openFolder(making);
        // Nobody else knows the folder yet, so nobody else can hold it.
        if (!LockFile::tryLock(hold->get(), making)) {
            throw FileError(FileOperation::lock, making,
                            std::make_error_code(std::errc::operation_would_block));
        }
        if (::renameat2(AT_FDCWD, making.c_str(), AT_FDCWD, directory.c_str(), RENAME_NOREPLACE) !=
            0) {
            throwSystemError(FileOperation::move, making, directory);
        }
    } catch (...) {
        ::rmdir(making.c_str());
        throw;
    }
    return {directory, std::move(hold)};
}

void Installer::removeStaleWorkspaces() const noexcept {
    try {
        const fs::path& temporary = m_options.temporary;
        // The temporary folder is the caller's own: a link at its end is followed.
        const FileDescriptor folder = openFolder(temporary, LastLink::follow);
        for (const std::string& name : namesIn(folder.get(), temporary)) {
            if (!isWorkspaceName(name)) {
                continue;
            }
            const fs::path path = temporary / name;
            try {
                // A link is refused here; a file is no workspace.
                struct stat status {};
                const FileDescriptor workspace =
                    openAt(folder.get(), name.c_str(), FileKind::folder, path, &status);
                // Held by a live preparation, or another user's: it stays.
                if (status.st_uid != ::geteuid() || !LockFile::tryLock(workspace.get(), path)) {
                    continue;
                }
                // Removed while this process holds its lock, so no other sweep meets it
                // half gone.
                if (removeTree(path)) {
                    logLine("removed " + path.string() +
                            ", the workspace of a run that ended early.");
                }
            } catch (const FileError&) {
                // What is gone or cannot be opened now is looked at again at the next start.
            }
        }
    } catch (...) {
        // Clean-up is best effort: what is left goes at a later start.
    }
}

Prepared Installer::prepare(const Release& release, const DownloadProgress& progress,
                            std::stop_token stop) const {
    if (auto broken = Catalog::releaseURLRefusal(release.url, m_options.trust.host)) {
        throw LauncherError(localized("Install", "Untrusted release address."), *broken);
    }
    if (std::optional<Prepared> prepared = prepareFromDelta(release, progress, stop)) {
        return std::move(*prepared);
    }
    const auto [directory, hold] = workspace();
    // A structured binding is named again to be captured: not every compiler captures it.
    return removingWorkspaceOnFailure(directory, hold, [&, &directory = directory] {
        if (auto partial =
                PartialDownload::open(m_options.partialFolder, release.sha256, release.bytes)) {
            return prepareResuming(*partial, release, directory, progress, stop);
        }
        const fs::path archive = directory / "app.zip";
        Downloader(m_options.transport).fetch(release.url, archive, release.bytes, progress, stop);
        throwIfStopRequested(stop);
        // Once the archive is here, unpacking runs to its end: the caller discards the
        // result if it no longer wants it.
        return unpack(archive, directory, release);
    });
}

// The download goes to the partial file, which keeps what arrived when the transfer drops,
// stalls or is cancelled, and the archive is unpacked from there.
Prepared Installer::prepareResuming(PartialDownload& partial, const Release& release,
                                    const fs::path& directory, const DownloadProgress& progress,
                                    std::stop_token stop) const {
    if (partial.length() < release.bytes) {
        try {
            Downloader(m_options.transport)
                .resume(release.url, partial.fd(), release.bytes, progress, stop);
        } catch (const LauncherError&) {
            // The server refused the request or its answer; what is there is not worth
            // continuing, so the next try starts from zero.
            partial.remove();
            throw;
        }
    } else if (progress) {
        progress(release.bytes, release.bytes);
    }
    throwIfStopRequested(stop);
    // The whole body is here: whatever unpacking finds, nothing of it is continued again. A
    // wrong digest thus costs one more download from zero, not a stuck partial file.
    try {
        Prepared prepared = unpack(partial.path(), directory, release);
        partial.remove();
        return prepared;
    } catch (...) {
        partial.remove();
        throw;
    }
}

void Installer::removeStalePartials(const std::optional<Catalog>& catalog,
                                    std::chrono::system_clock::time_point now) const noexcept {
    try {
        std::vector<std::string> wanted;
        if (catalog) {
            for (const Release& release : catalog->releases) {
                wanted.push_back(PartialDownload::fileName(release.sha256, release.bytes));
                for (const ReleaseDelta& delta : release.deltas) {
                    wanted.push_back(PartialDownload::fileName(delta.sha256, delta.bytes));
                }
            }
        }
        sweepPartials(m_options.partialFolder, wanted, now);
    } catch (...) {
        // Clean-up is best effort: a partial file left behind goes at a later launch.
    }
}

Prepared Installer::prepareLocal(const fs::path& archive, const Release& release) const {
    const auto [directory, hold] = workspace();
    return removingWorkspaceOnFailure(directory, hold, [&, &directory = directory] {
        return unpack(archive, directory, release);
    });
}

Prepared Installer::unpack(const fs::path& archive, const fs::path& directory,
                           const Release& release) const {
    checkDownloadIntegrity(archive, release.bytes, release.sha256, integrityFailure(),
                           DownloadedFile::archive);
    const std::string root = release.app.fileName();
    const auto entries = Archive::validate(archive, root);
    auto digests = std::make_shared<DigestRecord>();
    Archive::extract(archive, entries, directory, digests.get());
    const fs::path app = directory / root;
    const codesign::BundleSignatureService service(digests.get());
    verifyApp(app, release, m_options.trust.certificate, &service);
    return Prepared{directory, app, release, std::move(digests), {}, std::nullopt};
}

} // namespace tesmo
