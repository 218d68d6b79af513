#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tesmo::codesign {

// Signs the bundle folder with the key and certificate (PEM): writes a fresh manifest of
// every file and folder outside Contents/_CodeSignature under the bundle's own
// CFBundleIdentifier, and a detached CMS signature over it, replacing an older signature.
// Each signature file is written under a temporary name and renamed into place. Returns the
// identifier signed. Throws LauncherError when the bundle holds a symbolic link or special
// file, has no identifier, or the key cannot sign; file system errors pass through.
std::string signBundle(const std::filesystem::path& bundle, std::string_view keyPem,
                       std::string_view certificatePem);

} // namespace tesmo::codesign
