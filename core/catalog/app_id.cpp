/*
 * Keeps the fixed texts of the managed apps in one table and answers questions about an app from
 * it. An AppID holds just a case; the accessors use it to pick a row and return a copy of one
 * column. Going the other way, fromRawValue searches the rows through allCases. The install path
 * and the signing requirement are built from those texts, with a separate branch for the app that
 * is installed in a subfolder.
 */
#include "catalog/app_id.h"

#include "catalog/release_trust.h"
#include "platform/localized.h"

namespace tesmo {

namespace {

struct Properties {
    std::string_view rawValue, title, bundle, fileName, summary;
};

const Properties& properties(AppID::Case value) {
    // The rows stand in the order of AppID::Case, because the case's number is the index: lettrova
    // is 1 and picks the second row. A new case needs its row at the same position, or apps would
    // take each other's texts.
    static const Properties table[] = {
        {"dovrelmail", "Dovrel Mail", "com.halvric.dovrelmail", "Dovrel Mail.app",
         "Mail and calendars. Native speed, classic controls."},
        {"lettrova-rell", "Lettrova", "dev.tesmo.lettrova", "Lettrova Rell.app",
         "Themed Lettrova fork. Separate from the official app."},
        {"launcher", "tesmo Apps", "dev.tesmo.launcher", "tesmo Apps.app",
         "Install, open and update your tesmo apps."},
    };
    return table[value];
}

} // namespace

const std::array<AppID, 3> AppID::allCases{AppID::dovrelMail, AppID::lettrova, AppID::launcher};

std::optional<AppID> AppID::fromRawValue(std::string_view rawValue) {
    for (AppID app : allCases) {
        // The comparison is exact, so "launcher" is found and "Launcher" gives nothing.
        if (properties(app.m_case).rawValue == rawValue) {
            return app;
        }
    }
    return std::nullopt;
}

std::string AppID::rawValue() const {
    return std::string(properties(m_case).rawValue);
}
std::string AppID::title() const {
    return std::string(properties(m_case).title);
}
std::string AppID::bundle() const {
    return std::string(properties(m_case).bundle);
}
std::string AppID::fileName() const {
    return std::string(properties(m_case).fileName);
}
std::filesystem::path AppID::installPath() const {
    // Here the install path departs from the table: fileName() gives "Lettrova Rell.app", while
    // the installed copy is "tesmo/Lettrova.app".
    if (m_case == lettrova) {
        return std::filesystem::path("tesmo") / "Lettrova.app";
    }
    return fileName();
}
std::string AppID::summary() const {
    return std::string(properties(m_case).summary);
}
std::string AppID::localizedSummary() const {
    // The table's texts once more, where the translation tools read them.
    switch (m_case) {
    case dovrelMail:
        return localized("Catalog", "Mail and calendars. Native speed, classic controls.");
    case lettrova:
        return localized("Catalog", "Themed Lettrova fork. Separate from the official app.");
    case launcher:
        return localized("Catalog", "Install, open and update your tesmo apps.");
    }
    return summary();
}

std::string AppID::requirement() const {
    return requirement(ReleaseTrust::builtIn().certificate);
}

std::string AppID::requirement(std::string_view certificate) const {
    // For the launcher this reads: identifier "dev.tesmo.launcher" and certificate leaf = H"...",
    // with the certificate text put in unchanged.
    return "identifier \"" + bundle() + "\" and certificate leaf = H\"" + std::string(certificate) +
           "\"";
}

std::filesystem::path mailDataFolder(const std::filesystem::path& userData) {
    return userData / "Dovrel Mail";
}

} // namespace tesmo
