/*
 * Decides what an app's card shows and offers, from the installed copy, the catalog's release and
 * the job under way. releaseFor picks the release, cardAction chooses the action from the builds
 * and signature, and cardState turns that choice into texts and button states.
 * uninspectedCardState stands in while the installed copy has not been read yet. The functions
 * keep no state, so the same input gives the same card in the same language and on the same
 * system.
 */
#include "flow/card_state.h"

#include "flow/download_size.h"
#include "platform/characters.h"
#include "platform/system_info.h"
#include "view/utf8_text.h"

#include <algorithm>

namespace tesmo {

namespace {

// The installed version line shows at most this many characters of the provenance label.
constexpr std::size_t sourceShown = 12;

// Looks up a text at run time. Since it gets a variable, callers wrap their literals in
// QT_TRANSLATE_NOOP; without that the translation tools would not find them.
std::string text(const char* english) {
    return QCoreApplication::translate("CardState", english).toStdString();
}

std::string noRelease() {
    return text(
        QT_TRANSLATE_NOOP("CardState", "No verified release is cached. Check for updates."));
}

std::string actionTooltip(AppID app) {
    //: %1 is the app's name.
    return QCoreApplication::translate(
               "CardState",
               "Download, verify and install %1 in ~/Applications. Save prompts are respected.")
        .arg(utf8Text(app.title()))
        .toStdString();
}

} // namespace

std::string updateOfferText(const Release& release, std::int64_t installedBuild) {
    //: %1 is the release's version, %2 what the update downloads ("4.2 MB of 310 MB").
    return QCoreApplication::translate("CardState", "Update available: %1 \u00b7 %2")
        .arg(utf8Text(release.version),
             QString::fromStdString(downloadText(release, installedBuild)))
        .toStdString();
}

// Both must hold: the release lists the architecture this program was built for, and the system's
// major version is at least the release's minimum.
bool suitsThisSystem(const Release& release) {
    const bool architecture = std::find(release.architectures.begin(), release.architectures.end(),
                                        buildArchitecture()) != release.architectures.end();
    return architecture && systemMajorVersion() >= release.minimumOS;
}

// Returns a copy of the first release for the app, so the result does not depend on the catalog
// staying alive. No catalog and no matching release look the same to the caller.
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

// The order of the tests matters. With release build 12, an installed build 11 gives an update
// even if its signature is rejected; build 12 or 13 is damaged when rejected and up to date
// otherwise.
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
    // Set before the early return, so the app being worked on cannot be opened. An empty active
    // differs from every app.
    state.openEnabled = installed.has_value() && active != app;
    // The active app's state carries no new texts from here.
    if (active == app) {
        return state;
    }

    CardTexts texts;
    //: %1 is the installed version, %2 where the copy came from (a short label).
    texts.version = installed ? QCoreApplication::translate("CardState", "Installed %1 \u00b7 %2")
                                    .arg(utf8Text(installed->version),
                                         utf8Text(firstCharacters(installed->source, sourceShown)))
                                    .toStdString()
                              : text(QT_TRANSLATE_NOOP("CardState", "Not installed"));
    // The default detail; the update and damaged cases below replace it.
    texts.detail = release ? release->notes : noRelease();

    // A job for any app holds back the action on every card, not just on its own.
    const bool idle = job == JobPresence::none;
    switch (cardAction(installed, release, signature)) {
    case CardAction::unavailable:
        //: A button's title.
        texts.actionTitle = text(QT_TRANSLATE_NOOP("CardState", "Unavailable"));
        break;
    case CardAction::install:
        //: A button's title.
        texts.actionTitle = text(QT_TRANSLATE_NOOP("CardState", "Install"));
        texts.actionEnabled = idle;
        break;
    case CardAction::update:
        // Both optionals hold a value here, since cardAction answers update only after checking
        // them. The notes follow on a new line, which is left out when they are empty.
        texts.detail = updateOfferText(*release, installed->build) +
                       (release->notes.empty() ? "" : "\n" + release->notes);
        //: A button's title.
        texts.actionTitle = text(QT_TRANSLATE_NOOP("CardState", "Update"));
        texts.actionEnabled = idle;
        break;
    case CardAction::upToDate:
        //: A button's title.
        texts.actionTitle = text(QT_TRANSLATE_NOOP("CardState", "Up to date"));
        break;
    // Reinstalling is offered at the same or a newer local build; the warning takes the place of
    // the release notes.
    case CardAction::damaged:
        texts.detail = text(QT_TRANSLATE_NOOP(
            "CardState", "This copy is damaged: it does not verify. Reinstall replaces it with "
                         "the verified release and moves it to the Trash."));
        //: A button's title.
        texts.actionTitle = text(QT_TRANSLATE_NOOP("CardState", "Reinstall"));
        texts.actionEnabled = idle;
        break;
    }
    texts.actionTooltip = actionTooltip(app);
    state.texts = std::move(texts);
    return state;
}

// Until the installed copy is known, no build can be compared, so the action stays disabled even
// when a release exists. openEnabled is not touched, because whether there is a copy to open is
// not known either.
CardState uninspectedCardState(AppID app, const std::optional<Release>& release,
                               std::optional<AppID> active) {
    CardState state;
    if (active == app) {
        return state;
    }
    state.texts = CardTexts{
        .version = text(QT_TRANSLATE_NOOP("CardState", "Reading the installed version\u2026")),
        .detail = release ? release->notes : noRelease(),
        //: A button's title.
        .actionTitle = release ? text(QT_TRANSLATE_NOOP("CardState", "Checking\u2026"))
                               : text(QT_TRANSLATE_NOOP("CardState", "Unavailable")),
        .actionEnabled = false,
        .actionTooltip = actionTooltip(app)};
    return state;
}

} // namespace tesmo
