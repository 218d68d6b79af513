#pragma once

#include "platform/property_list.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// Why the program of the bundle at bundle is not one the system can run, or nothing when it
// is: info's CFBundleExecutable must be a plain file name, and Contents/MacOS/<that name> a
// regular file with its owner's execute bit that is either an ELF executable built for one
// of architectures (as the catalog names them: "arm64", "x86_64") or a script whose first
// line is "#!" and an absolute interpreter path. No link is followed on the way (Contents and
// Contents/MacOS must be folders, the program itself a file), and of the program only its
// first bytes are read. The refusal names the file and says what it is. A failure of the
// system on the way (an input/output error, no permission) is no refusal: it throws its
// FileError.
std::optional<std::string> bundleProgramRefusal(const std::filesystem::path& bundle,
                                                const PropertyList& info,
                                                const std::vector<std::string>& architectures);

// Throws LauncherError "App program cannot start. Installed app was kept." with the
// refusal as its detail when the program is not one the system can run.
void checkBundleProgram(const std::filesystem::path& bundle, const PropertyList& info,
                        const std::vector<std::string>& architectures);

} // namespace tesmo
