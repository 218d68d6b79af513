#include "service/catalog_service.h"

#include "platform/atomic_file.h"
#include "platform/cancelled.h"
#include "platform/decimal.h"
#include "platform/file_system.h"
#include "platform/own_files.h"
#include "platform/private_folders.h"
#include "platform/read_file.h"
#include "platform/remove_tree.h"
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

// The longest "revision" read: the program writes at most 20 characters; a longer file is
// not ours, and reading it could take all the memory there is.
constexpr std::size_t revisionLimit = 64;

// The stored floor: 0 when "revision" is missing, not a regular file of this user within
// revisionLimit bytes, or not a number (one optional "+" or "-", then ASCII digits, within
// the signed 64-bit range). The cached catalog's revision is the other floor.
std::int64_t readFloor(const fs::path& path) {
    const std::optional<std::string> text = readOwnFile(path, revisionLimit, "revision file");
    return text ? parseDecimal(*text, PlusSign::allowed).value_or(0) : 0;
}

// The catalog in the file at path, when it can be read and verifies.
std::optional<Catalog> verifiedCatalog(const std::optional<std::string>& bytes,
                                       const ReleaseTrust& trust,
                                       std::chrono::system_clock::time_point now) {
    if (!bytes) {
        return std::nullopt;
    }
    try {
        return Catalog::verify(*bytes, trust.publicKeys, now, 0, trust.host);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The shipped seed: the program's, not the user's, so it may be a link and belong to anyone,
// but it must still be a regular file within the size limit.
std::optional<std::string> readSeed(const fs::path& path) {
    try {
        return readFileWithin(openFile(path, LastLink::follow).get(), Catalog::maximumSize, path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Makes room for a file of ours at path: a folder there is not one of ours and would make
// every write fail, so it goes (rename replaces anything else there, a link itself and never
// what it points to).
void clearFolderAt(const fs::path& path, std::string_view what) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        logOwnFileRefusal(path, what, "it is a folder", "replaced");
        removeTree(path);
    }
}

} // namespace

CatalogService::CatalogService(fs::path root, std::optional<fs::path> seed, ReleaseTrust trust,
                               TransportConfig transport)
    : m_root(std::move(root)), m_seed(std::move(seed)), m_trust(std::move(trust)),
      m_transport(std::move(transport)) {}

std::optional<Catalog> CatalogService::cached() const {
    const auto now = std::chrono::system_clock::now();
    // A candidate that cannot be read or verified is skipped; the cache beats the seed in a
    // tie.
    std::optional<Catalog> newest = verifiedCatalog(
        readOwnFile(m_root / cacheName, Catalog::maximumSize, "cached catalog"), m_trust, now);
    if (m_seed) {
        std::optional<Catalog> seed = verifiedCatalog(readSeed(*m_seed), m_trust, now);
        if (seed && (!newest || seed->revision > newest->revision)) {
            newest = std::move(seed);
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

    clearFolderAt(m_root / cacheName, "cached catalog");
    writeFileAtomically(m_root / cacheName, bytes);
    clearFolderAt(m_root / revisionName, "revision file");
    writeFileAtomically(m_root / revisionName, std::to_string(catalog.revision));
    return catalog;
}

} // namespace tesmo
