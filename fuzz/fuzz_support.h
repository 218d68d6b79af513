#pragma once

#include "platform/ed25519.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesmo::fuzz {

// The throwaway key that signed the seed catalogs. It guards nothing: the seeds must verify
// so that the fuzzer starts from documents that reach the catalog rules.
const Ed25519PrivateKey& catalogKey();
std::string catalogPublicKey(); // standard Base64, as Catalog::verify takes it

// The release host and the moment at which every seed catalog is current.
inline constexpr std::string_view releaseHost = "releases.fuzz.example";
inline constexpr std::int64_t catalogNowSeconds = 1'767'225'600; // 2026-01-01T00:00:00Z
inline std::chrono::system_clock::time_point catalogNow() {
    return std::chrono::system_clock::time_point{std::chrono::seconds{catalogNowSeconds}};
}

// A private folder for this fuzzer process, removed when the process ends normally.
const std::filesystem::path& scratchDirectory();

// Writes bytes to a new file at path, replacing nothing.
void writeNewFile(const std::filesystem::path& path, std::string_view bytes);

// Removes a tree whatever permission bits its folders were given.
void removeTree(const std::filesystem::path& path);

} // namespace tesmo::fuzz
