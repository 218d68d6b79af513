#pragma once

#include "platform/property_list.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tesmo {

// Why the program of the bundle at bundle cannot start, or nothing when it can: info's
// CFBundleExecutable must be a plain file name, and Contents/MacOS/<that name> a regular
// file with its owner's execute bit. No link is followed on the way (Contents and
// Contents/MacOS must be folders, the program itself a file), and the program is only
// looked at, never opened. A failure of the system on the way (an input/output error, no
// permission) is no refusal: it throws its FileError.
std::optional<std::string> bundleProgramRefusal(const std::filesystem::path& bundle,
                                                const PropertyList& info);

// Throws LauncherError "App program cannot start. Installed app was kept." with the
// refusal as its detail when the program cannot start.
void checkBundleProgram(const std::filesystem::path& bundle, const PropertyList& info);

} // namespace tesmo
