#pragma once

#include <chrono>
#include <optional>

namespace tesmo {

// What the program keeps in its settings about checks and updates.

// "lastCheck": when a check last verified a catalog. The window, the commands and the
// background run share it.
std::optional<std::chrono::system_clock::time_point> readLastCheck();
void recordLastCheck(std::chrono::system_clock::time_point when);

// "installUpdatesAutomatically": whether the background run installs updates of apps that
// are not running. Off until the user turns it on.
bool installUpdatesAutomatically();
void setInstallUpdatesAutomatically(bool on);

// "dailyCheckOffered": whether the window has once enabled the daily check for this user,
// so that it never turns it on again after the user turned it off.
bool dailyCheckOffered();
void setDailyCheckOffered();

} // namespace tesmo
