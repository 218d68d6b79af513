/*
 * Builds an app's new version from the installed copy and a downloaded delta, so that the full
 * archive is needed only when this does not work out. The delta is downloaded or continued,
 * checked against the release's size and digest, applied into a fresh workspace, and the resulting
 * app is verified before it is handed over with that workspace. A failure inside that sequence
 * discards the workspace and, unless it is a cancel, is logged and turned into an empty result.
 */
#include "codesign/bundle_signature_service.h"
#include "delta/delta_apply.h"
#include "download/downloader.h"
#include "installer/download_integrity.h"
#include "installer/installer.h"
#include "platform/cancelled.h"
#include "platform/digest_record.h"
#include "platform/failure_description.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/own_files.h"
#include "platform/sha256.h"

namespace tesmo {

namespace fs = std::filesystem;

namespace {

std::string deltaIntegrityFailure() {
    return localized("Delta", "The update's delta failed its integrity check.");
}

} // namespace

std::optional<Prepared> Installer::prepareFromDelta(const Release& release,
                                                    const DownloadProgress& progress,
                                                    std::stop_token stop) const {
    const std::optional<Installed> current = installed(release.app);
    const ReleaseDelta* delta = current ? release.deltaFrom(current->build) : nullptr;
    // A non-null delta implies an installed copy, so current can be dereferenced from here on, the
    // handler below included.
    if (delta == nullptr) {
        return std::nullopt;
    }
    // Declared outside the try so that the handler can see it: still empty there means no
    // workspace was made and nothing needs discarding.
    fs::path directory;
    try {
        if (auto broken = Catalog::releaseURLRefusal(delta->url, m_options.trust.host)) {
            throw LauncherError(localized("Install", "Untrusted release address."), *broken);
        }
        auto [made, hold] = workspace();
        directory = made;
        // Shared because applyDelta, the signature service and the returned Prepared all use this
        // one record, and the last outlives this call.
        const auto digests = std::make_shared<DigestRecord>();
        const DeltaTarget target{current->url, current->build, release.build,
                                 release.app.fileName()};
        fs::path app;
        // Continued like an archive when an earlier download of this delta was cut short;
        // once the whole body is here, nothing of it is continued again, whatever it holds.
        if (auto partial =
                PartialDownload::open(m_options.partialFolder, delta->sha256, delta->bytes)) {
            // With 300 of 1000 bytes present the download resumes; with 1000 the network is
            // skipped and progress is reported once as 1000 of 1000.
            if (partial->length() < delta->bytes) {
                try {
                    Downloader(m_options.transport)
                        .resume(delta->url, partial->fd(), delta->bytes, progress, stop);
                } catch (const LauncherError&) {
                    partial->remove();
                    throw;
                }
            } else if (progress) {
                progress(delta->bytes, delta->bytes);
            }
            // Outside the try below, so a stop noticed here does not remove the complete partial
            // file.
            throwIfStopRequested(stop);
            try {
                checkDownloadIntegrity(partial->path(), delta->bytes, delta->sha256,
                                       deltaIntegrityFailure(), DownloadedFile::delta);
                app = applyDelta(partial->path(), target, directory, digests.get(), stop);
            } catch (...) {
                // A bad body left at full length would skip the download next time and fail the
                // same check again.
                partial->remove();
                throw;
            }
            partial->remove();
        } else {
            const fs::path file = directory / "delta.zip";
            Downloader(m_options.transport).fetch(delta->url, file, delta->bytes, progress, stop);
            throwIfStopRequested(stop);
            checkDownloadIntegrity(file, delta->bytes, delta->sha256, deltaIntegrityFailure(),
                                   DownloadedFile::delta);
            app = applyDelta(file, target, directory, digests.get(), stop);
            removeFile(file);
        }
        // The same checks as an app from the full archive.
        const codesign::BundleSignatureService service(digests.get());
        verifyApp(app, release, m_options.trust.certificate, &service);
        return Prepared{directory, app, release, digests, std::move(hold), current->build};
    } catch (...) {
        if (!directory.empty()) {
            // Only the folder is filled in, which is enough to discard it; this comes before the
            // sorting below, so a cancel cleans up too.
            Prepared{directory, {}, {}, {}, {}, {}}.discard();
        }
        // A cancel ends the job as it would with the full archive; anything else on the
        // delta's path costs only the delta.
        try {
            // Rethrown only to sort it by type; Cancelled has to be caught ahead of the general
            // handler, which would swallow a cancel derived from std::exception.
            throw;
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception& error) {
            const FailureDescription cause = describeFailure(error);
            logLine("the delta of " + release.app.rawValue() + " from build " +
                    std::to_string(current->build) + " was not used, the full archive follows: " +
                    cause.sentence + (cause.detail.empty() ? "" : " (" + cause.detail + ")"));
            // The caller gets the same result as when no delta exists, so the log line alone tells
            // the two apart.
            return std::nullopt;
        }
    }
}

} // namespace tesmo
