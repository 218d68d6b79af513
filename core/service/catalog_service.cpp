#include "service/catalog_service.h"

#include "platform/atomic_file.h"
#include "platform/cancelled.h"
#include "platform/decimal.h"
#include "platform/private_folders.h"
#include "platform/read_file.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

const char* const cacheName = "catalog.json";
const char* const revisionName = "revision";

// The stored floor: 0 when "revision" is missing, unreadable or not a number (one optional
// "+" or "-", then ASCII digits, within the signed 64-bit range).
std::int64_t readFloor(const fs::path& path) {
    try {
        // Leading zeros are allowed, so no length is too long to be read.
        return parseDecimal(readAtMost(path, std::numeric_limits<std::size_t>::max()),
                            PlusSign::allowed)
            .value_or(0);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

CatalogService::CatalogService(fs::path root, std::optional<fs::path> seed, ReleaseTrust trust,
                               TransportConfig transport)
    : m_root(std::move(root)), m_seed(std::move(seed)), m_trust(std::move(trust)),
      m_transport(std::move(transport)) {}

std::optional<Catalog> CatalogService::cached() const {
    std::vector<fs::path> candidates{m_root / cacheName};
    if (m_seed) {
        candidates.push_back(*m_seed);
    }
    const auto now = std::chrono::system_clock::now();
    std::optional<Catalog> newest;
    for (const fs::path& candidate : candidates) {
        try {
            std::error_code error;
            const std::uintmax_t size = fs::file_size(candidate, error);
            if (error || size > Catalog::maximumSize) {
                continue;
            }
            const std::string bytes = readAtMost(candidate, Catalog::maximumSize + 1);
            if (bytes.size() > Catalog::maximumSize) {
                continue;
            }
            Catalog catalog = Catalog::verify(bytes, m_trust.publicKeys, now, 0, m_trust.host);
            // An earlier candidate wins a tie: the cache beats the seed.
            if (!newest || catalog.revision > newest->revision) {
                newest = std::move(catalog);
            }
        } catch (const std::exception&) {
            // A candidate that cannot be read or verified is skipped.
        }
    }
    return newest;
}

Catalog CatalogService::check(std::stop_token stop) const {
    createPrivateFolders(m_root);
    const fs::path download = m_root / newUUIDText();
    // The temporary download goes on every path; a failed removal is ignored.
    const ScopeExit removeDownload([&] { ::unlink(download.c_str()); });
    Downloader(m_transport)
        .fetch(m_trust.catalogURL(), download, static_cast<std::int64_t>(Catalog::maximumSize), {},
               stop);
    throwIfStopRequested(stop);
    const std::string bytes = readAtMost(download, Catalog::maximumSize + 1);

    const std::int64_t floor = readFloor(m_root / revisionName);
    const std::optional<Catalog> trusted = cached();
    const std::int64_t minimum = std::max(floor, trusted ? trusted->revision : 0);
    Catalog catalog = Catalog::verify(bytes, m_trust.publicKeys, std::chrono::system_clock::now(),
                                      minimum, m_trust.host);

    writeFileAtomically(m_root / cacheName, bytes);
    writeFileAtomically(m_root / revisionName, std::to_string(catalog.revision));
    return catalog;
}

} // namespace tesmo
