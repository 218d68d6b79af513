#include "session/update_preferences.h"

#include "session/path_occupant.h"

#include <QDateTime>
#include <QSettings>
#include <QStandardPaths>

#include <cstdint>
#include <memory>

namespace tesmo {

namespace {

constexpr char lastCheckKey[] = "lastCheck";
constexpr char automaticKey[] = "installUpdatesAutomatically";
constexpr char offeredKey[] = "dailyCheckOffered";

// The settings hold a date and two flags; anything larger was not written by this program.
constexpr std::int64_t maxSettingsSize = 64 * 1024;

// The user's settings file, when it may be read and written: absent, or a regular file of
// this user (no link) within the bound, with its lock likewise. QSettings would open a FIFO
// there and wait on it forever, so anything else counts as no settings at all; it is logged
// and left alone.
std::unique_ptr<QSettings> userSettings() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/tesmo/tesmo Apps.conf");
    for (const QString& file : {path, path + QStringLiteral(".lock")}) {
        if (inspectOwnFile(file, OwnFileKind::regular, maxSettingsSize) == OwnFile::foreign) {
            logOwnFile(QStringLiteral("%1 is not a settings file of this user; it is not read.")
                           .arg(file));
            return nullptr;
        }
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant valueOf(const char* key) {
    const std::unique_ptr<QSettings> settings = userSettings();
    return settings != nullptr ? settings->value(QLatin1String(key)) : QVariant();
}

void store(const char* key, const QVariant& value) {
    if (const std::unique_ptr<QSettings> settings = userSettings()) {
        settings->setValue(QLatin1String(key), value);
    }
}

// Anything but the stored truth counts as off: the file is the user's to edit.
bool flag(const char* key) {
    return valueOf(key).toString() == QLatin1String("true");
}

} // namespace

std::optional<std::chrono::system_clock::time_point> readLastCheck() {
    const QVariant value = valueOf(lastCheckKey);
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
    store(
        lastCheckKey,
        QDateTime::fromMSecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count(),
            Qt::UTC));
}

bool installUpdatesAutomatically() {
    return flag(automaticKey);
}

void setInstallUpdatesAutomatically(bool on) {
    store(automaticKey, on);
}

bool dailyCheckOffered() {
    return flag(offeredKey);
}

void setDailyCheckOffered() {
    store(offeredKey, true);
}

} // namespace tesmo
