/*
 * Keeps the time of the last check and two on/off choices in the user's settings, and reads
 * missing or unusable values as never checked or off. Each call opens the settings anew, so this
 * code holds no state between calls.
 */
#include "update_preferences.h"

#include <QDateTime>
#include <QSettings>

namespace tesmo {

namespace {

constexpr char lastCheckKey[] = "lastCheck";
constexpr char automaticKey[] = "installUpdatesAutomatically";
constexpr char offeredKey[] = "dailyCheckOffered";

QSettings userSettings() {
    return QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"));
}

// Anything but the stored truth counts as off: the file is the user's to edit.
bool flag(const char* key) {
    const QVariant value = userSettings().value(QLatin1String(key));
    // Compared as text because an INI file gives back a stored true as the string "true"; a
    // hand-written 1 counts as off.
    return value.toString() == QLatin1String("true");
}

} // namespace

std::optional<std::chrono::system_clock::time_point> readLastCheck() {
    const QVariant value = userSettings().value(QLatin1String(lastCheckKey));
    // Anything but a date counts as no check ever made.
    if (value.metaType().id() != QMetaType::QDateTime) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    if (!date.isValid()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

void recordLastCheck(std::chrono::system_clock::time_point when) {
    // Stored in UTC and cut to whole milliseconds, so a time read back can be slightly earlier
    // than the one recorded.
    userSettings().setValue(
        QLatin1String(lastCheckKey),
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count(),
            Qt::UTC));
}

bool installUpdatesAutomatically() {
    return flag(automaticKey);
}

void setInstallUpdatesAutomatically(bool on) {
    userSettings().setValue(QLatin1String(automaticKey), on);
}

bool dailyCheckOffered() {
    return flag(offeredKey);
}

void setDailyCheckOffered() {
    userSettings().setValue(QLatin1String(offeredKey), true);
}

} // namespace tesmo
