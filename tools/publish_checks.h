#pragma once

#include "catalog/app_id.h"
#include "platform/ed25519.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::tool {

// What publish checks before it signs or packages anything, refused in the maker's words:
// each refusal names the file, the Info.plist key or the option to change.

// The catalog key that --catalog-key names.
Ed25519PrivateKey readCatalogKey(const std::string& path);

// Throws unless the code-signing key that --codesign-key names signs for the certificate that
// --codesign-cert names; returns the certificate's hash.
std::string checkCodesignPair(const std::string& keyPath, std::string_view keyPem,
                              const std::string& certificatePath, std::string_view certificatePem);

// Whether publish signs the bundle or it must come signed.
enum class Signing { byPublish, byMaker };

// The build that the maker's bundle of app claims, once its Info.plist holds what a release
// needs, its program is one the system can run on one of architectures, and, when it must
// come signed, its code signature meets the app's requirement with certificate.
std::int64_t checkBundleForPublishing(const std::filesystem::path& bundle, AppID app,
                                      const std::vector<std::string>& architectures,
                                      Signing signing, std::string_view certificate);

} // namespace tesmo::tool
