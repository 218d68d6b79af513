#pragma once

#include "catalog/catalog.h"
#include "platform/ed25519.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tesmo {

// The outer layer of a catalog document: the payload bytes and their Ed25519 signature,
// each as standard Base64 text.
struct Envelope {
    std::string payload;
    std::string signature;

    friend bool operator==(const Envelope&, const Envelope&) = default;
};

// A release's "deltas" member that could not be read, and why.
struct DroppedDeltas {
    AppID app;
    std::string reason;
};

// Reading: keys match exactly, other members are ignored, every key is required and read in
// declaration order. Anything else throws JsonReadError naming the first failing key path.
// The one optional member is a release's "deltas": when it cannot be read the release is read
// without it, and the reason goes to dropped when given.
Envelope readEnvelope(std::string_view document);
Catalog readCatalog(std::string_view document, std::vector<DroppedDeltas>* dropped = nullptr);
Release readRelease(const nlohmann::json& value, const std::string& path,
                    std::vector<DroppedDeltas>* dropped = nullptr);

// Writing: every key present, in declaration order; "deltas" only when there are some, so that
// a release without deltas is written as before.
nlohmann::ordered_json toJson(const Release& release);
nlohmann::ordered_json toJson(const Catalog& catalog);
nlohmann::ordered_json toJson(const Envelope& envelope);

// The envelope document for these exact payload bytes, signed with key.
std::string signedEnvelope(std::string_view payload, const Ed25519PrivateKey& key);

} // namespace tesmo
