#include "archive/archive.h"
#include "codesign/bundle_signature_service.h"
#include "download/downloader.h"
#include "installer/installer.h"
#include "platform/cancelled.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

const char* const integrityFailure = "Download integrity check failed. Installed app was kept.";

// Runs body; on any failure removes the workspace before the failure goes on unchanged.
template <typename Body>
auto removingWorkspaceOnFailure(const fs::path& directory, Body&& body) {
    try {
        return body();
    } catch (...) {
        Prepared{directory, {}, {}, {}}.discard();
        throw;
    }
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void Prepared::discard() const noexcept {
    try {
        FileOperations::system().removeTree(directory);
    } catch (...) {
        // Clean-up is best effort; a workspace that cannot be removed stays behind.
    }
}

std::string Installer::digest(const fs::path& file) {
    return sha256File(file);
}

fs::path Installer::workspace() const {
    const fs::path directory = m_options.temporary / ("tesmo-" + newUUIDText());
    if (::mkdir(directory.c_str(), 0700) != 0) {
        throwSystemError("create folder", directory);
    }
    return directory;
}

Prepared Installer::prepare(const Release& release, const DownloadProgress& progress,
                            std::stop_token stop) const {
    if (!Catalog::safeReleaseURL(release.url, m_options.trust.host)) {
        throw LauncherError("Untrusted release address.");
    }
    const fs::path directory = workspace();
    return removingWorkspaceOnFailure(directory, [&] {
        const fs::path archive = directory / "app.zip";
        Downloader(m_options.transport).fetch(release.url, archive, release.bytes, progress, stop);
        throwIfStopRequested(stop);
        // Once the archive is here, unpacking runs to its end: the caller discards the
        // result if it no longer wants it.
        return unpack(archive, directory, release);
    });
}

Prepared Installer::prepareLocal(const fs::path& archive, const Release& release) const {
    const fs::path directory = workspace();
    return removingWorkspaceOnFailure(directory,
                                      [&] { return unpack(archive, directory, release); });
}

Prepared Installer::unpack(const fs::path& archive, const fs::path& directory,
                           const Release& release) const {
    const auto size = fs::file_size(archive);
    if (size != static_cast<std::uintmax_t>(release.bytes) || release.bytes < 0) {
        throw LauncherError(integrityFailure);
    }
    if (digest(archive) != lowercase(release.sha256)) {
        throw LauncherError(integrityFailure);
    }
    const std::string root = release.app.fileName();
    const auto entries = Archive::validate(archive, root);
    auto digests = std::make_shared<DigestRecord>();
    Archive::extract(archive, entries, directory, digests.get());
    const fs::path app = directory / root;
    const codesign::BundleSignatureService service(digests.get());
    verifyApp(app, release, m_options.trust.certificate, &service);
    return Prepared{directory, app, release, std::move(digests)};
}

} // namespace tesmo
