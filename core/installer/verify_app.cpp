/*
 * Decides whether an app bundle on disk is the one a release describes and is signed as required,
 * and refuses it by throwing a LauncherError. verifyApp compares the property list with the
 * release, then has the program checked, then the signature; the first failure ends the run. The
 * signature decision is made in signatureRefusal, which returns a reason or nothing, and
 * checkSignature turns that reason into an exception. The overloads without a service parameter
 * create a BundleSignatureService for the one call and forward to the others.
 */
#include "codesign/bundle_signature_service.h"
#include "installer/bundle_program.h"
#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/property_list.h"
#include "platform/system_info.h"

#include <algorithm>
#include <cctype>

namespace tesmo {

namespace {

std::string identityFailure() {
    return localized("Install", "App identity/version differs from its signed release.");
}

std::string signatureFailure() {
    return localized("Install", "App signature rejected. Installed app was kept.");
}

std::string statusText(codesign::SignatureStatus status) {
    return filled(localized("Signature", "code signature: %1"), {codesign::toString(status)});
}

// Why a bundle's signature does not meet the requirement, with the signer and identifier it
// names against those expected.
std::string requirementDetail(const codesign::StaticCode& code, AppID app,
                              std::string_view certificate) {
    // May come back empty; both comparisons below are then skipped and the general status text is
    // the answer.
    const std::optional<codesign::SignedIdentity> signer = codesign::signedIdentity(code);
    std::string trusted(certificate);
    // The comparison below is exact, so a certificate given as "ab12" is compared as "AB12". The
    // lambda takes unsigned char because toupper is undefined for negative values.
    std::transform(trusted.begin(), trusted.end(), trusted.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (signer && signer->certificate != trusted) {
        return filled(localized("Signature", "signed by certificate %1, this build trusts %2"),
                      {signer->certificate, trusted});
    }
    if (signer && signer->identifier != app.bundle()) {
        return filled(localized("Signature", "signed as %1, expected %2"),
                      {signer->identifier, app.bundle()});
    }
    // Reached when no signer could be read, or when certificate and identifier both match and the
    // requirement failed for some other reason.
    return statusText(codesign::SignatureStatus::requirementNotMet);
}

} // namespace

// An empty result means accepted; any text, whatever it says, means refused. Callers must
// therefore test whether there is a value and not look at its content.
std::optional<std::string> signatureRefusal(const std::filesystem::path& bundle, AppID app,
                                            std::string_view certificate,
                                            const codesign::CodeSignatureService* service) {
    using codesign::SignatureStatus;
    // Without a service nothing can be checked, and that counts as a refusal, never as a pass.
    if (service == nullptr) {
        return statusText(SignatureStatus::serviceUnavailable);
    }
    std::optional<codesign::StaticCode> code;
    // The optional is tested as well as the status, because code is dereferenced further down.
    if (const SignatureStatus status = service->createStaticCode(bundle, code);
        status != SignatureStatus::success || !code) {
        return statusText(status);
    }
    std::optional<codesign::Requirement> requirement;
    if (const SignatureStatus status =
            service->createRequirement(app.requirement(certificate), requirement);
        status != SignatureStatus::success || !requirement) {
        // The requirement's own text is appended, since this step depends on that text and not on
        // the bundle.
        return statusText(status) + ": " + app.requirement(certificate);
    }
    const SignatureStatus status = service->checkValidity(
        *code, codesign::checkAllArchitectures | codesign::strictValidate, *requirement);
    if (status == SignatureStatus::success) {
        return std::nullopt;
    }
    // Only this status is worth a closer look at the signer: the code was read and the requirement
    // built, but the two do not fit.
    if (status == SignatureStatus::requirementNotMet) {
        return requirementDetail(*code, app, certificate);
    }
    return statusText(status);
}

std::optional<std::string> signatureRefusal(const std::filesystem::path& bundle, AppID app,
                                            std::string_view certificate) {
    const codesign::BundleSignatureService service;
    return signatureRefusal(bundle, app, certificate, &service);
}

void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate,
                    const codesign::CodeSignatureService* service) {
    // The error carries two texts: the general sentence first, then the specific reason from
    // signatureRefusal.
    if (auto refused = signatureRefusal(bundle, app, certificate, service)) {
        throw LauncherError(signatureFailure(), *refused);
    }
}

void checkSignature(const std::filesystem::path& bundle, AppID app, std::string_view certificate) {
    const codesign::BundleSignatureService service;
    checkSignature(bundle, app, certificate, &service);
}

// Returns normally only when every check has passed. The service may be null, which ends in a
// refusal at the signature step, after the other checks have run.
void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate, const codesign::CodeSignatureService* service,
               ProgramArchitecture architecture) {
    const std::optional<PropertyList> info = PropertyList::read(app / "Contents/Info.plist");
    if (!info) {
        throw LauncherError(identityFailure(),
                            localized("Install", "Contents/Info.plist is missing "
                                                 "or not a property list"));
    }
    // Texts are compared, not numbers: "042" and "+42" are not the build 42.
    const std::pair<const char*, std::string> expected[] = {
        {"CFBundleIdentifier", release.app.bundle()},
        {"TesmoBuild", std::to_string(release.build)},
        {"CFBundleShortVersionString", release.version},
        {"TesmoSource", release.source},
    };
    // The table's order decides which difference is reported when there are several. With release
    // build 42 and "41" in the bundle, the detail reads: TesmoBuild "41", the release says "42".
    for (const auto& [key, value] : expected) {
        const std::optional<std::string> found = info->text(key);
        if (!found) {
            throw LauncherError(identityFailure(),
                                filled(localized("Install", "Info.plist lacks %1"), {key}));
        }
        if (*found != value) {
            throw LauncherError(identityFailure(),
                                filled(localized("Install", "%1 \"%2\", the release says \"%3\""),
                                       {key, *found, value}));
        }
    }
    // A release whose program cannot start would replace a working app with one that does
    // not open.
    checkBundleProgram(app, *info,
                       architecture == ProgramArchitecture::thisComputer
                           ? std::vector<std::string>{std::string(buildArchitecture())}
                           : release.architectures);
    // A match in the property list proves nothing about who made the bundle, so the signature
    // still has to hold, and for the release's app, not for one the bundle names.
    checkSignature(app, release.app, certificate, service);
}

void verifyApp(const std::filesystem::path& app, const Release& release,
               std::string_view certificate, ProgramArchitecture architecture) {
    const codesign::BundleSignatureService service;
    verifyApp(app, release, certificate, &service, architecture);
}

} // namespace tesmo
