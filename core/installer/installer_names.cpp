/*
 * Makes the names of the installer's temporary folders and recognizes them again later. Each maker
 * appends a new UUID to a prefix, and its recognizer tests for that same prefix, so the two sides
 * cannot drift apart.
 */
#include "installer/installer_names.h"

#include "platform/uuid.h"

namespace tesmo {

namespace {

constexpr std::string_view stagePrefix = ".tesmo-stage-";
constexpr std::string_view previousPrefix = ".tesmo-previous-";
constexpr std::string_view legacyPrefix = ".tesmo-legacy-";
constexpr std::string_view workspacePrefix = "tesmo-";

std::string previousPrefixOf(AppID app) {
    return std::string(previousPrefix) + app.rawValue() + "-";
}

// Whether name is prefix followed by a UUID text and nothing else.
bool hasPrefixAndUUID(std::string_view name, std::string_view prefix) {
    // The prefix test must come first: substr throws std::out_of_range when the prefix is longer
    // than name.
    return name.starts_with(prefix) && isUUIDText(name.substr(prefix.size()));
}

} // namespace

std::string stagingName() {
    return std::string(stagePrefix) + newUUIDText();
}

std::string previousName(AppID app) {
    return previousPrefixOf(app) + newUUIDText();
}

std::string legacyName() {
    return std::string(legacyPrefix) + newUUIDText();
}

bool isStagingName(std::string_view name) {
    return hasPrefixAndUUID(name, stagePrefix);
}

bool isLegacyName(std::string_view name) {
    return hasPrefixAndUUID(name, legacyPrefix);
}

// Tries each app's full prefix instead of cutting the raw value out of name, so an unlisted raw
// value gives nothing.
std::optional<AppID> previousCopyOf(std::string_view name) {
    for (const AppID app : AppID::allCases) {
        if (hasPrefixAndUUID(name, previousPrefixOf(app))) {
            return app;
        }
    }
    return std::nullopt;
}

std::string workspaceName() {
    return std::string(workspacePrefix) + newUUIDText();
}

bool isWorkspaceName(std::string_view name) {
    return hasPrefixAndUUID(name, workspacePrefix);
}

} // namespace tesmo
