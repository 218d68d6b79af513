#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "installer/installer.h"

#include <optional>
#include <string>

namespace tesmo {

enum class JobPresence { none, running };

// What a card shows when its own install is not running.
struct CardTexts {
    std::string version;
    std::string detail;
    std::string actionTitle;
    bool actionEnabled = false;
    std::string actionTooltip;

    friend bool operator==(const CardTexts&, const CardTexts&) = default;
};

struct CardState {
    bool openEnabled = false;
    // Absent while the card's own install runs: its texts and buttons belong to that job.
    std::optional<CardTexts> texts;

    friend bool operator==(const CardState&, const CardState&) = default;
};

// What a card's action offers, from the installed build and the release that counts.
enum class CardAction { unavailable, install, update, upToDate };
CardAction cardAction(const std::optional<Installed>& installed,
                      const std::optional<Release>& release);

// Whether this program can run the release: built for its architecture, on a system at least
// as new as it needs.
bool suitsThisSystem(const Release& release);

// The release that counts for app: the first one the catalog lists for it.
std::optional<Release> releaseFor(const std::optional<Catalog>& catalog, AppID app);

// What the card of app shows, from what is installed, what the catalog offers and the job.
CardState cardState(AppID app, const std::optional<Installed>& installed,
                    const std::optional<Release>& release, JobPresence job,
                    std::optional<AppID> active);

// What the card of app shows before the installed copies have been read for the first time:
// the release's notes, and no action yet, since installing and updating depend on what is
// installed.
CardState uninspectedCardState(AppID app, const std::optional<Release>& release,
                               std::optional<AppID> active);

} // namespace tesmo
