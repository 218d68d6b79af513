#pragma once

#include "catalog/app_id.h"
#include "catalog/catalog.h"
#include "catalog/release_trust.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tesmo {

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

// Throws LauncherError unless the bundle at app is exactly the build that release describes
// and carries a valid code signature meeting the app's requirement with this certificate.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate = ReleaseTrust::builtIn().certificate);

} // namespace tesmo
