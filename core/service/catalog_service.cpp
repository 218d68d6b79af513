#include "service/catalog_service.h"

#include "platform/atomic_file.h"
#include "platform/cancelled.h"
#include "platform/read_file.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <exception>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace {

namespace fs = std::filesystem;

const char* const cacheName = "catalog.json";
const char* const revisionName = "revision";

// The whole text as a base-10 signed 64-bit integer: one optional "+" or "-", then at
// least one ASCII digit, nothing else. Anything else, or a value out of range, is 0.
std::int64_t parseFloor(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return 0;
    }
    // from_chars takes the sign itself, so the most negative value stays in range.
    const std::string digits = (negative ? "-" : "") + std::string(text);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return 0;
    }
    return value;
}

// The stored floor: 0 when "revision" is missing, unreadable or not a number.
std::int64_t readFloor(const fs::path& path) {
    try {
        // Leading zeros are allowed, so no length is too long to be read.
        return parseFloor(readAtMost(path, std::numeric_limits<std::size_t>::max()));
    } catch (const std::exception&) {
        return 0;
    }
}

// Creates folder and its missing parents with mode 0700; folders that exist are used
// as they are.
void createPrivateFolders(const fs::path& folder) {
    fs::path prefix;
    for (const fs::path& part : folder) {
        prefix /= part;
        if (part == prefix.root_path() || part.empty()) {
            continue;
        }
        if (::mkdir(prefix.c_str(), 0700) == 0) {
            // The umask may have taken bits from the new folder.
            if (::chmod(prefix.c_str(), 0700) != 0) {
                throwSystemError("chmod", prefix);
            }
        } else if (errno != EEXIST) {
            throwSystemError("mkdir", prefix);
        }
    }
}

// Removes the temporary download on every path; a failed removal is ignored.
class RemoveOnExit {
public:
    explicit RemoveOnExit(fs::path path) : m_path(std::move(path)) {}
    RemoveOnExit(const RemoveOnExit&) = delete;
    RemoveOnExit& operator=(const RemoveOnExit&) = delete;
    ~RemoveOnExit() { ::unlink(m_path.c_str()); }

private:
    fs::path m_path;
};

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
    const RemoveOnExit removeDownload(download);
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
