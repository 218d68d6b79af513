/*
 * Stores the time of the last check in the user's settings as a UTC date, and reads it back.
 */
#include "last_check.h"

#include <QDateTime>
#include <QSettings>

namespace tesmo {

namespace {

constexpr char lastCheckKey[] = "lastCheck";

QSettings userSettings() {
    return QSettings(QStringLiteral("tesmo"), QStringLiteral("tesmo Apps"));
}

} // namespace

std::optional<std::chrono::system_clock::time_point> readLastCheck() {
    const QVariant value = userSettings().value(QLatin1String(lastCheckKey));
    // Anything but a date counts as no check ever made.
    if (value.metaType().id() != QMetaType::QDateTime) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    // A value can have the date type and still be invalid; its milliseconds would mean nothing.
    if (!date.isValid()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

void recordLastCheck(std::chrono::system_clock::time_point when) {
    // The cast drops what is below a millisecond: 1500.7 ms is stored as 1500. The temporary
    // settings object writes its changes when destroyed.
    userSettings().setValue(
        QLatin1String(lastCheckKey),
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count(),
            Qt::UTC));
}

} // namespace tesmo
