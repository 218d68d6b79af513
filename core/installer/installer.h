#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "catalog/release_trust.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tesmo {

namespace codesign {
class CodeSignatureService;
}

// One installed copy of a managed app, as its Contents/Info.plist describes it.
struct Installed {
    std::filesystem::path url;
    std::string version; // "Unknown" when absent
    std::int64_t build = 0;
    std::string source; // "Local build" when absent

    friend bool operator==(const Installed&, const Installed&) = default;
};

// Installs the managed apps into root and reads back what is installed there.
// Holds no cache: every operation reads the file system afresh.
class Installer {
public:
    // certificate: the code-signing leaf hash that installed apps must be signed with.
    explicit Installer(std::filesystem::path root,
                       std::string certificate = ReleaseTrust::builtIn().certificate);

    const std::filesystem::path& root() const { return m_root; }
    const std::string& certificate() const { return m_certificate; }

    // The first candidate location that holds a bundle of this app, or nothing.
    std::optional<Installed> installed(AppID app) const;

private:
    std::filesystem::path m_root;
    std::string m_certificate;
};

// A "TesmoBuild" text read as a build number: an optional single "+" or "-", then one or more
// ASCII digits and nothing else, within the signed 64-bit range. Anything else gives 0.
std::int64_t buildNumber(std::string_view text);

// Throws LauncherError unless the bundle at app is exactly the build that release describes
// and carries a valid code signature meeting the app's requirement with this certificate.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate = ReleaseTrust::builtIn().certificate);
// The same, judging the signature with service; without a service every bundle is refused.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate, const codesign::CodeSignatureService* service);

// The signature half of verifyApp on its own: throws LauncherError "App signature rejected.
// Installed app was kept." unless the bundle's code signature meets app's requirement with
// this certificate.
void checkSignature(const std::filesystem::path& bundle, AppID app,
                    std::string_view certificate = ReleaseTrust::builtIn().certificate);
void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate,
                    const codesign::CodeSignatureService* service);

} // namespace tesmo
