#include "catalog/catalog_format.h"

#include "platform/base64.h"
#include "platform/json_reader.h"
#include "platform/uri_reference.h"

namespace tesmo {

namespace {

AppID readApp(const JsonObjectReader& object) {
    const std::string text = object.string("app");
    const auto app = AppID::fromRawValue(text);
    if (!app) {
        throw JsonReadError(memberPath(object.path(), "app"), "the text is not a managed app");
    }
    return *app;
}

std::string readURL(const JsonObjectReader& object) {
    std::string text = object.string("url");
    if (!URIReference::parse(text)) {
        throw JsonReadError(memberPath(object.path(), "url"), "the text is not a URL");
    }
    return text;
}

} // namespace

Envelope readEnvelope(std::string_view document) {
    const nlohmann::json value = parseJson(document);
    const JsonObjectReader object(value, "");
    Envelope envelope;
    envelope.payload = object.string("payload");
    envelope.signature = object.string("signature");
    return envelope;
}

Release readRelease(const nlohmann::json& value, const std::string& path) {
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
    return release;
}

Catalog readCatalog(std::string_view document) {
    const nlohmann::json value = parseJson(document);
    const JsonObjectReader object(value, "");
    Catalog catalog;
    catalog.schema = object.integer("schema");
    catalog.revision = object.integer("revision");
    catalog.expires = object.integer("expires");
    catalog.releases = object.array("releases", readRelease);
    return catalog;
}

nlohmann::ordered_json toJson(const Release& release) {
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
    return value;
}

nlohmann::ordered_json toJson(const Catalog& catalog) {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
    value["schema"] = catalog.schema;
    value["revision"] = catalog.revision;
    value["expires"] = catalog.expires;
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

std::string signedEnvelope(std::string_view payload, const Ed25519PrivateKey& key) {
    const Envelope envelope{encodeBase64(payload), encodeBase64(key.sign(payload))};
    return toJson(envelope).dump() + "\n";
}

} // namespace tesmo
