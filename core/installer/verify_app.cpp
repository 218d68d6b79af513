#include "codesign/bundle_signature_service.h"
#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"

namespace tesmo {

namespace {

constexpr const char* identityFailure = "App identity/version differs from its signed release.";
constexpr const char* signatureFailure = "App signature rejected. Installed app was kept.";

// Only a success from each of the three operations lets the bundle pass; no service, no pass.
bool signatureAccepted(const std::filesystem::path& bundle, AppID app, std::string_view certificate,
                       const codesign::CodeSignatureService* service) {
    using codesign::SignatureStatus;
    if (service == nullptr) {
        return false;
    }
    std::optional<codesign::StaticCode> code;
    if (service->createStaticCode(bundle, code) != SignatureStatus::success || !code) {
        return false;
    }
    std::optional<codesign::Requirement> requirement;
    if (service->createRequirement(app.requirement(certificate), requirement) !=
            SignatureStatus::success ||
        !requirement) {
        return false;
    }
    return service->checkValidity(*code, codesign::checkAllArchitectures | codesign::strictValidate,
                                  *requirement) == SignatureStatus::success;
}

} // namespace

void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate,
                    const codesign::CodeSignatureService* service) {
    if (!signatureAccepted(bundle, app, certificate, service)) {
        throw LauncherError(signatureFailure);
    }
}

void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate) {
    const codesign::BundleSignatureService service;
    checkSignature(bundle, app, certificate, &service);
}

void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate, const codesign::CodeSignatureService* service) {
    const std::optional<PropertyList> info = PropertyList::read(app / "Contents/Info.plist");
    if (!info) {
        throw LauncherError(identityFailure);
    }
    // Texts are compared, not numbers: "042" and "+42" are not the build 42.
    const std::pair<const char*, std::string> expected[] = {
        {"CFBundleIdentifier", release.app.bundle()},
        {"TesmoBuild", std::to_string(release.build)},
        {"CFBundleShortVersionString", release.version},
        {"TesmoSource", release.source},
    };
    for (const auto& [key, value] : expected) {
        if (info->text(key) != value) {
            throw LauncherError(identityFailure);
        }
    }
    checkSignature(app, release.app, certificate, service);
}

void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate) {
    const codesign::BundleSignatureService service;
    verifyApp(app, release, certificate, &service);
}

} // namespace tesmo
