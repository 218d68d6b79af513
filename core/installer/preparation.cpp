#include "archive/archive.h"
#include "catalog/launcher_error.h"
#include "download/downloader.h"
#include "installer/installer.h"
#include "platform/cancelled.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
        Prepared{directory, {}, {}}.discard();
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
    FileDescriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input.valid()) {
        throwSystemError("open", file);
    }
    ::posix_fadvise(input.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    std::vector<unsigned char> chunk(1 << 20);
    for (;;) {
        const ssize_t count = ::read(input.get(), chunk.data(), chunk.size());
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("read", file);
        }
        EVP_DigestUpdate(context.get(), chunk.data(), static_cast<std::size_t>(count));
    }
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), hash, &length);
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += digits[hash[i] >> 4];
        text += digits[hash[i] & 0xF];
    }
    return text;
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
    Archive::extract(archive, entries, directory);
    const fs::path app = directory / root;
    verifyApp(app, release, m_options.trust.certificate);
    return Prepared{directory, app, release};
}

} // namespace tesmo
