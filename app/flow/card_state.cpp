#include "flow/card_state.h"

#include "flow/download_size.h"

#include "platform/characters.h"
#include "platform/system_info.h"

#include <algorithm>

namespace tesmo {

namespace {

// The installed version line shows at most this many characters of the provenance label.
constexpr std::size_t sourceShown = 12;

constexpr const char* noRelease = "No verified release is cached. Check for updates.";
constexpr const char* damagedText =
    "This copy is damaged: it does not verify. Reinstall replaces it with the verified release "
    "and moves it to the Trash.";

std::string actionTooltip(AppID app) {
    return "Download, verify and install " + app.title() +
           " in ~/Applications. Save prompts are respected.";
}

} // namespace

std::string updateOfferText(const Release& release, std::int64_t installedBuild) {
    return "Update available: " + release.version + " \u00b7 " +
           downloadText(release, installedBuild);
}

bool suitsThisSystem(const Release& release) {
    const bool architecture = std::find(release.architectures.begin(), release.architectures.end(),
                                        buildArchitecture()) != release.architectures.end();
    return architecture && systemMajorVersion() >= release.minimumOS;
}

std::optional<Release> releaseFor(const std::optional<Catalog>& catalog, AppID app) {
    if (!catalog) {
        return std::nullopt;
    }
    for (const Release& release : catalog->releases) {
        if (release.app == app) {
            return release;
        }
    }
    return std::nullopt;
}

CardAction cardAction(const std::optional<Installed>& installed,
                      const std::optional<Release>& release, InstalledSignature signature) {
    if (!release) {
        return CardAction::unavailable;
    }
    if (!installed) {
        return CardAction::install;
    }
    // Builds decide, never version texts: a local build newer than the catalog's is not
    // offered a downgrade, unless it does not verify.
    if (installed->build < release->build) {
        return CardAction::update;
    }
    return signature == InstalledSignature::rejected ? CardAction::damaged : CardAction::upToDate;
}

CardState cardState(AppID app, const std::optional<Installed>& installed,
                    const std::optional<Release>& release, InstalledSignature signature,
                    JobPresence job, std::optional<AppID> active) {
    CardState state;
    state.openEnabled = installed.has_value() && active != app;
    if (active == app) {
        return state;
    }

    CardTexts texts;
    texts.version = installed ? "Installed " + installed->version + " \u00b7 " +
                                    firstCharacters(installed->source, sourceShown)
                              : "Not installed";
    texts.detail = release ? release->notes : noRelease;

    const bool idle = job == JobPresence::none;
    switch (cardAction(installed, release, signature)) {
    case CardAction::unavailable:
        texts.actionTitle = "Unavailable";
        break;
    case CardAction::install:
        texts.actionTitle = "Install";
        texts.actionEnabled = idle;
        break;
    case CardAction::update:
        texts.detail = updateOfferText(*release, installed->build) +
                       (release->notes.empty() ? "" : "\n" + release->notes);
        texts.actionTitle = "Update";
        texts.actionEnabled = idle;
        break;
    case CardAction::upToDate:
        texts.actionTitle = "Up to date";
        break;
    case CardAction::damaged:
        texts.detail = damagedText;
        texts.actionTitle = "Reinstall";
        texts.actionEnabled = idle;
        break;
    }
    texts.actionTooltip = actionTooltip(app);
    state.texts = std::move(texts);
    return state;
}

CardState uninspectedCardState(AppID app, const std::optional<Release>& release,
                               std::optional<AppID> active) {
    CardState state;
    if (active == app) {
        return state;
    }
    state.texts = CardTexts{.version = "Reading the installed version\u2026",
                            .detail = release ? release->notes : noRelease,
                            .actionTitle = release ? "Checking\u2026" : "Unavailable",
                            .actionEnabled = false,
                            .actionTooltip = actionTooltip(app)};
    return state;
}

} // namespace tesmo
