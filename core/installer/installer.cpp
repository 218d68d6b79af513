#include "installer/installer.h"

#include "platform/decimal.h"
#include "platform/localized.h"
#include "platform/property_list.h"

#include <vector>

namespace tesmo {

namespace {

// The bundle locations of an app relative to the install root, in the order they are tried:
// the word processor's install location comes before its legacy location.
std::vector<std::filesystem::path> candidates(AppID app) {
    if (app == AppID::lettrova) {
        return {app.installPath(), app.fileName()};
    }
    return {app.installPath()};
}

// The Info.plist of the bundle at bundle when it is a copy of app.
std::optional<PropertyList> copyOf(const std::filesystem::path& bundle, AppID app) {
    std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    if (!info || info->text("CFBundleIdentifier") != app.bundle()) {
        return std::nullopt;
    }
    return info;
}

} // namespace

Installer::Installer(std::filesystem::path root, InstallerOptions options)
    : m_root(std::move(root)), m_options(std::move(options)) {}

Installer::Installer(std::filesystem::path root, std::string certificate)
    : m_root(std::move(root)) {
    m_options.trust.certificate = std::move(certificate);
}

std::optional<Installed> Installer::installed(AppID app) const {
    for (const std::filesystem::path& candidate : candidates(app)) {
        const std::filesystem::path bundle = m_root / candidate;
        const std::optional<PropertyList> info = copyOf(bundle, app);
        if (!info) {
            continue;
        }
        const std::optional<std::string> build = info->text("TesmoBuild");
        return Installed{
            bundle,
            info->text("CFBundleShortVersionString")
                .value_or(localized("Install", "Unknown", "the version of a copy")),
            build ? buildNumber(*build) : 0,
            info->text("TesmoSource")
                .value_or(localized("Install", "Local build", "the source of a copy"))};
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> Installer::installedCopies(AppID app) const {
    std::vector<std::filesystem::path> copies;
    for (const std::filesystem::path& candidate : candidates(app)) {
        if (copyOf(m_root / candidate, app)) {
            copies.push_back(m_root / candidate);
        }
    }
    return copies;
}

std::int64_t buildNumber(std::string_view text) {
    return parseDecimal(text, PlusSign::allowed).value_or(0);
}

} // namespace tesmo
