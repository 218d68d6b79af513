/*
 * Assembles the settings of a normal run from the user's folders, the executable's place and the
 * system's power and network queries, leaving the other members at their defaults.
 */
#include "session/app_settings.h"

#include "session/low_power.h"
#include "session/metered.h"

#include "platform/user_folders.h"

namespace tesmo {

AppSettings AppSettings::standard(const std::filesystem::path& executableFolder) {
    AppSettings settings;
    const UserFolders folders = UserFolders::standard();
    settings.installRoot = folders.home / "Applications";
    const std::filesystem::path& data = folders.data;
    settings.catalogFolder = data / "tesmo Apps";
    settings.mailData = mailDataFolder(data);
    settings.userData = data;
    settings.partialFolder = defaultPartialFolder();
    const std::filesystem::path seed =
        executableFolder / ".." / "share" / "tesmo-apps" / "catalog.json";
    std::error_code error;
    // With the error_code overload a failed lookup does not throw; the seed then stays empty, as
    // for a missing file.
    if (std::filesystem::is_regular_file(seed, error)) {
        // Turns /usr/bin/../share into /usr/share.
        settings.seed = seed.lexically_normal();
    }
    settings.powerMode = queryPowerMode;
    settings.networkCost = queryNetworkCost;
    settings.dailyCheck = DailyCheckPlaces::standard();
    return settings;
}

} // namespace tesmo
