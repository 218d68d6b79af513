#pragma once

#include "catalog/app_id.h"
#include "catalog/release_trust.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// The current release of one app, as the signed catalog describes it.
struct Release {
    AppID app = AppID::dovrelMail;
    std::string version;
    std::int64_t build = 0;
    std::string source;
    std::string url; // an RFC 3986 URI reference as written; judged by Catalog::safeReleaseURL
    std::string sha256;
    std::int64_t bytes = 0;
    std::int64_t minimumOS = 0;
    std::vector<std::string> architectures;
    std::string notes;

    friend bool operator==(const Release&, const Release&) = default;
};

// The signed list of current releases. The program only obtains one through verify().
struct Catalog {
    std::int64_t schema = 0;
    std::int64_t revision = 0;
    std::int64_t expires = 0;
    std::vector<Release> releases;

    friend bool operator==(const Catalog&, const Catalog&) = default;

    // The whole document is at most this long; nothing longer is parsed.
    static constexpr std::size_t maximumSize = 262'144;

    // Turns the bytes of a catalog document into a Catalog only if it is small enough,
    // signed under one of keys (each the standard Base64 of a 32-byte Ed25519 public key),
    // current at now and not older than minimum, and every release in it is well formed and
    // on the built-in release host (or on host). Throws LauncherError, or the JSON reader's
    // JsonReadError.
    static Catalog verify(std::string_view data, const CatalogKeys& keys,
                          std::chrono::system_clock::time_point now, std::int64_t minimum);
    static Catalog verify(std::string_view data, const CatalogKeys& keys,
                          std::chrono::system_clock::time_point now, std::int64_t minimum,
                          std::string_view host);

    // The address rule for release archives, on the built-in release host or on host.
    static bool safeReleaseURL(std::string_view url);
    static bool safeReleaseURL(std::string_view url, std::string_view host);
};

} // namespace tesmo
