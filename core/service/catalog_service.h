#pragma once

#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "download/downloader.h"

#include <filesystem>
#include <optional>
#include <stop_token>

namespace tesmo {

// Keeps the last verified catalog on disk ("catalog.json" and the revision floor
// "revision" in root) and fetches a new one from the release host. Holds no state in
// memory: every call reads the files afresh.
class CatalogService {
public:
    // seed: an optional catalog shipped with the program; trust: the anchors to verify
    // with; transport: how the catalog download reaches the release host.
    explicit CatalogService(std::filesystem::path root,
                            std::optional<std::filesystem::path> seed = std::nullopt,
                            ReleaseTrust trust = ReleaseTrust::builtIn(),
                            TransportConfig transport = {});

    const std::filesystem::path& root() const { return m_root; }

    // The newest catalog that still verifies from the cache file and the seed, or nothing.
    std::optional<Catalog> cached() const;

    // Fetches, verifies against the revision floor, stores and returns the catalog.
    Catalog check(std::stop_token stop) const;

private:
    std::filesystem::path m_root;
    std::optional<std::filesystem::path> m_seed;
    ReleaseTrust m_trust;
    TransportConfig m_transport;
};

} // namespace tesmo
