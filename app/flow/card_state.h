#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "installer/installer.h"

#include <QCoreApplication>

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

// Whether the installed copy's code signature verifies now against the maker's certificate.
enum class InstalledSignature { checking, verified, rejected };

// What a card's action offers, from the installed build and the release that counts. The
// build an installed copy claims is read from its own files: a claim at least the release's
// is trusted only while the copy's signature is not known to be rejected, and a copy whose
// signature is rejected is damaged, offered the verified release again.
enum class CardAction { unavailable, install, update, upToDate, damaged };
CardAction cardAction(const std::optional<Installed>& installed,
                      const std::optional<Release>& release, InstalledSignature signature);

// The refusal of a release that suitsThisSystem turns down, in the window and the commands.
// Its translation is QCoreApplication::translate("CardState", unsupportedReleaseText).
inline constexpr const char* unsupportedReleaseText =
    QT_TRANSLATE_NOOP("CardState", "This release does not support this computer.");

// Whether this program can run the release: built for its architecture, on a system at least
// as new as it needs.
bool suitsThisSystem(const Release& release);

// What an update to release downloads over the installed build, first on the card of an
// update: "Update available: 1.1 · 4.2 MB of 310 MB".
std::string updateOfferText(const Release& release, std::int64_t installedBuild);

// The release that counts for app: the first one the catalog lists for it.
std::optional<Release> releaseFor(const std::optional<Catalog>& catalog, AppID app);

// What the card of app shows, from what is installed, what the catalog offers and the job.
CardState cardState(AppID app, const std::optional<Installed>& installed,
                    const std::optional<Release>& release, InstalledSignature signature,
                    JobPresence job, std::optional<AppID> active);

// What the card of app shows before the installed copies have been read for the first time:
// the release's notes, and no action yet, since installing and updating depend on what is
// installed.
CardState uninspectedCardState(AppID app, const std::optional<Release>& release,
                               std::optional<AppID> active);

} // namespace tesmo
