/*
 * Converts catalog documents between JSON text and the structs, in both directions. Reading has
 * two layers: readEnvelope yields the outer payload and signature, and readCatalog takes the inner
 * document and hands each element of its releases to readRelease. No signature, expiry or host is
 * checked here. A failure travels up as JsonReadError and ends the read, except within deltas,
 * where readDeltas catches it and gives the release an empty list. Writing goes through the toJson
 * overloads, which signedEnvelope uses for its outer layer.
 */
#include "catalog/catalog_format.h"

#include "platform/base64.h"
#include "platform/json_reader.h"
#include "platform/localized.h"
#include "platform/uri_reference.h"

namespace tesmo {

namespace {

// One release with an unknown app fails the whole catalog, since nothing up to readCatalog catches
// this error.
AppID readApp(const JsonObjectReader& object) {
    const std::string text = object.string("app");
    const auto app = AppID::fromRawValue(text);
    if (!app) {
        throw JsonReadError(memberPath(object.path(), "app"),
                            localized("Catalog", "the text is not a managed app"));
    }
    return *app;
}

// The parse result is only a test; the text is returned as written, so a relative reference can
// pass here.
std::string readURL(const JsonObjectReader& object) {
    std::string text = object.string("url");
    if (!URIReference::parse(text)) {
        throw JsonReadError(memberPath(object.path(), "url"),
                            localized("Catalog", "the text is not a URL"));
    }
    return text;
}

// A throw here ends the whole array: with three deltas and a broken second, the release keeps
// none.
ReleaseDelta readDelta(const nlohmann::json& value, const std::string& path) {
    const JsonObjectReader object(value, path);
    ReleaseDelta delta;
    delta.fromBuild = object.integer("fromBuild");
    delta.url = readURL(object);
    delta.sha256 = object.string("sha256");
    delta.bytes = object.integer("bytes");
    return delta;
}

// The release's deltas, or none with the reason in dropped: launchers that know nothing of
// deltas ignore the member, and so a broken one costs the release nothing here either.
std::vector<ReleaseDelta> readDeltas(const nlohmann::json& value, const JsonObjectReader& object,
                                     AppID app, std::vector<DroppedDeltas>* dropped) {
    // Absence is normal and leaves dropped untouched; a member that is present but null goes on to
    // the reading below.
    if (!value.contains("deltas")) {
        return {};
    }
    try {
        // On a const value, operator[] requires the key to exist, which the test above ensures.
        const nlohmann::json& member = value["deltas"];
        // Counted before any element is read: 8 deltas pass, 9 throw into the catch below. A
        // member that is not an array is left to object.array.
        if (member.is_array() && member.size() > Catalog::maximumDeltas) {
            // The catalog's size bounds the count far below the largest count.
            const auto count = static_cast<int>(member.size());
            throw JsonReadError(
                memberPath(object.path(), "deltas"),
                filled(localized("Catalog", "%n deltas, at most %1", nullptr, count),
                       {std::to_string(Catalog::maximumDeltas)}));
        }
        return object.array("deltas", readDelta);
    } catch (const JsonReadError& error) {
        // Without a list the reason is lost, but the result is the same. Failures other than
        // JsonReadError pass through.
        if (dropped != nullptr) {
            dropped->push_back({app, error.what()});
        }
        return {};
    }
}

} // namespace

// Both strings stay Base64 text; decoding is left to the caller.
Envelope readEnvelope(std::string_view document) {
    const nlohmann::json value = parseJson(document);
    const JsonObjectReader object(value, "");
    Envelope envelope;
    envelope.payload = object.string("payload");
    envelope.signature = object.string("signature");
    return envelope;
}

Release readRelease(const nlohmann::json& value, const std::string& path,
                    std::vector<DroppedDeltas>* dropped) {
    const JsonObjectReader object(value, path);
    Release release;
    release.app = readApp(object);
    release.version = object.string("version");
    release.build = object.integer("build");
    release.source = object.string("source");
    release.url = readURL(object);
    release.sha256 = object.string("sha256");
    release.bytes = object.integer("bytes");
    release.minimumOS = object.integer("minimumOS");
    release.architectures = object.array("architectures", readString);
    release.notes = object.string("notes");
    // Needs release.app, read above, to label a dropped entry.
    release.deltas = readDeltas(value, object, release.app, dropped);
    return release;
}

// Entries are only appended to dropped, so those from earlier releases remain even when a later
// release throws.
Catalog readCatalog(std::string_view document, std::vector<DroppedDeltas>* dropped) {
    const nlohmann::json value = parseJson(document);
    const JsonObjectReader object(value, "");
    Catalog catalog;
    catalog.schema = object.integer("schema");
    catalog.revision = object.integer("revision");
    catalog.expires = object.integer("expires");
    catalog.releases =
        object.array("releases", [dropped](const nlohmann::json& release, const std::string& path) {
            return readRelease(release, path, dropped);
        });
    return catalog;
}

nlohmann::ordered_json toJson(const Release& release) {
    // ordered_json keeps insertion order, so moving an assignment changes the written text and any
    // signature made over it.
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["app"] = release.app.rawValue();
    value["version"] = release.version;
    value["build"] = release.build;
    value["source"] = release.source;
    value["url"] = release.url;
    value["sha256"] = release.sha256;
    value["bytes"] = release.bytes;
    value["minimumOS"] = release.minimumOS;
    value["architectures"] = release.architectures;
    value["notes"] = release.notes;
    // An omitted member reads back as an empty vector, so the round trip holds.
    if (!release.deltas.empty()) {
        value["deltas"] = nlohmann::ordered_json::array();
        for (const ReleaseDelta& delta : release.deltas) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            item["fromBuild"] = delta.fromBuild;
            item["url"] = delta.url;
            item["sha256"] = delta.sha256;
            item["bytes"] = delta.bytes;
            value["deltas"].push_back(std::move(item));
        }
    }
    return value;
}

nlohmann::ordered_json toJson(const Catalog& catalog) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["schema"] = catalog.schema;
    value["revision"] = catalog.revision;
    value["expires"] = catalog.expires;
    // Set explicitly so that an empty catalog still writes the key, which readCatalog requires.
    value["releases"] = nlohmann::ordered_json::array();
    for (const Release& release : catalog.releases) {
        value["releases"].push_back(toJson(release));
    }
    return value;
}

nlohmann::ordered_json toJson(const Envelope& envelope) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["payload"] = envelope.payload;
    value["signature"] = envelope.signature;
    return value;
}

// The signature covers the raw payload, not its Base64 text: for the payload {} the envelope
// carries e30= but the two original bytes are signed.
std::string signedEnvelope(std::string_view payload, const Ed25519PrivateKey& key) {
    const Envelope envelope{encodeBase64(payload), encodeBase64(key.sign(payload))};
    return toJson(envelope).dump() + "\n";
}

} // namespace tesmo
