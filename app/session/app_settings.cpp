#include "session/app_settings.h"

#include "session/low_power.h"
#include "session/metered.h"

#include <QDir>

#include <cstdlib>

namespace tesmo {

namespace {

// An environment variable that is set to an absolute path; XDG says to ignore relative ones.
std::optional<std::filesystem::path> absoluteFolder(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return std::nullopt;
    }
    return std::filesystem::path(value);
}

} // namespace

AppSettings AppSettings::standard(const std::filesystem::path& executableFolder) {
    AppSettings settings;
    const std::filesystem::path home =
        absoluteFolder("HOME").value_or(std::filesystem::path(QDir::homePath().toStdString()));
    settings.installRoot = home / "Applications";
    const std::filesystem::path data =
        absoluteFolder("XDG_DATA_HOME").value_or(home / ".local" / "share");
    settings.catalogFolder = data / "tesmo Apps";
    settings.mailData = mailDataFolder(data);
    settings.userData = data;
    settings.partialFolder = defaultPartialFolder();
    const std::filesystem::path seed =
        executableFolder / ".." / "share" / "tesmo-apps" / "catalog.json";
    std::error_code error;
    if (std::filesystem::is_regular_file(seed, error)) {
        settings.seed = seed.lexically_normal();
    }
    settings.powerMode = queryPowerMode;
    settings.networkCost = queryNetworkCost;
    settings.dailyCheck = DailyCheckPlaces::standard();
    return settings;
}

} // namespace tesmo
