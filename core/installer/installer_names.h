#pragma once

#include "catalog/app_id.h"

#include <optional>
#include <string>
#include <string_view>

// The names of what the installer leaves in the install root and in the temporary folder.
// One part writes each and another finds it again (a transaction cut short leaves its copies
// to recovery and removal, a run that ended early its workspace to the next start's sweep),
// so each is spelled here alone.
namespace tesmo {

// Every name of the installer's own in the install root begins with this.
inline constexpr std::string_view rootNamePrefix = ".tesmo-";
// The root's lock file in the root.
inline constexpr std::string_view rootLockName = ".tesmo-lock";

// New names for a transaction's temporary copies in the root, each with a new UUID: the
// staging copy ".tesmo-stage-<UUID>", the replaced copy of app
// ".tesmo-previous-<raw value>-<UUID>" and the retired legacy copy ".tesmo-legacy-<UUID>".
std::string stagingName();
std::string previousName(AppID app);
std::string legacyName();

// Whether name is one that stagingName or legacyName makes.
bool isStagingName(std::string_view name);
bool isLegacyName(std::string_view name);
// The app whose replaced copy name holds; nothing when previousName makes no such name.
std::optional<AppID> previousCopyOf(std::string_view name);

// A new name for a preparation's workspace in the temporary folder, "tesmo-<UUID>", and the
// suffix of the name it is made under before it is locked.
std::string workspaceName();
inline constexpr std::string_view unlockedWorkspaceSuffix = ".new";
// Whether name is one that workspaceName makes.
bool isWorkspaceName(std::string_view name);

} // namespace tesmo
