#pragma once

#include "catalog/app_id.h"
#include "catalog/release_trust.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// A patch that turns an installed build of the app into the release: a delta file, pinned by
// its size and digest like the release's archive.
struct ReleaseDelta {
    std::int64_t fromBuild = 0;
    std::string url; // under the same address rule as the archive's
    std::string sha256;
    std::int64_t bytes = 0;

    friend bool operator==(const ReleaseDelta&, const ReleaseDelta&) = default;
};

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
    // Optional: the deltas from earlier builds. A release whose deltas break a rule keeps its
    // archive and loses only them.
    std::vector<ReleaseDelta> deltas;

    // The delta from build, if the release carries one.
    const ReleaseDelta* deltaFrom(std::int64_t build) const;
    // What an update from the installed build (none: nothing installed) downloads: the bytes
    // of the delta from that build, or the archive's.
    std::int64_t downloadBytes(std::optional<std::int64_t> installedBuild) const;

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
    // A release names at most this many deltas.
    static constexpr std::size_t maximumDeltas = 8;

    // Turns the bytes of a catalog document into a Catalog only if it is small enough,
    // signed under one of keys (each the standard Base64 of a 32-byte Ed25519 public key),
    // current at now and not older than minimum, and every release in it is well formed and
    // on the built-in release host (or on host). Throws LauncherError, whose detail names the
    // rule that failed, or the JSON reader's JsonReadError. A release's "deltas" member that
    // cannot be read or breaks a rule is dropped with one line in the log; the release stays.
    static Catalog verify(std::string_view data, const CatalogKeys& keys,
                          std::chrono::system_clock::time_point now, std::int64_t minimum);
    static Catalog verify(std::string_view data, const CatalogKeys& keys,
                          std::chrono::system_clock::time_point now, std::int64_t minimum,
                          std::string_view host);

    // The address rule for release archives, on the built-in release host or on host.
    static bool safeReleaseURL(std::string_view url);
    static bool safeReleaseURL(std::string_view url, std::string_view host);
    // Which part of the address rule url breaks, with the part expected and the part found
    // ("host apps.example.org, expected tesmo.dev"), or nothing when it is acceptable.
    static std::optional<std::string> releaseURLRefusal(std::string_view url);
    static std::optional<std::string> releaseURLRefusal(std::string_view url,
                                                        std::string_view host);
};

} // namespace tesmo
