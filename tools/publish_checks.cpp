/*
 * Checks what a maker hands over for publishing: the catalog key, the code-signing pair and each
 * bundle. Errors of the lower layers are caught and thrown again as a LauncherError with two
 * parts, a general sentence saying that nothing was published and a detail naming the option or
 * bundle at fault. The functions only read and test, so they belong before the first step that
 * changes a site. What they return, a parsed key, a certificate hash or a build number, is what
 * later steps can go on with.
 */
#include "publish_checks.h"

#include "codesign/cms_signature.h"
#include "installer/bundle_program.h"
#include "installer/installer.h"
#include "platform/decimal.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/read_file.h"

#include <stdexcept>

namespace tesmo::tool {

namespace {

// A PEM key or certificate is a few kilobytes; a longer file is not one.
constexpr std::size_t maximumPemSize = 1024 * 1024;

// The name a refusal gives the maker's bundle: its folder, as the command line named it.
std::string bundleName(const std::filesystem::path& bundle) {
    return bundle.filename().string() + ": ";
}

// A build number as the launcher compares it: the text of a whole number of at least 1,
// without a sign or leading zeros.
bool wholeBuild(const std::string& text) {
    const std::optional<std::int64_t> build = parseDecimal(text, PlusSign::refused);
    // Turning the number back into text catches spellings that parse but are not canonical: "007"
    // gives 7, whose text "7" differs. "0" fails the lower bound, and "42" passes.
    return build && *build >= 1 && std::to_string(*build) == text;
}

PropertyList readInfo(const std::filesystem::path& bundle) {
    std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    if (!info) {
        throw LauncherError(
            "The bundle's Info.plist is missing or not a property list; nothing was published.",
            bundleName(bundle) + "Contents/Info.plist");
    }
    // The move hands over the list held by the local optional; returning *info alone would copy
    // it.
    return std::move(*info);
}

// Returns the value, but also serves as a mere presence test when the caller ignores the result.
std::string requiredKey(const std::filesystem::path& bundle, const PropertyList& info,
                        const char* key) {
    std::optional<std::string> value = info.text(key);
    if (!value) {
        throw LauncherError(
            "The bundle's Info.plist lacks a key that every release needs; nothing was "
            "published.",
            bundleName(bundle) + "Contents/Info.plist lacks " + key);
    }
    return *value;
}

} // namespace

// Reading and parsing share one try, so a runtime_error from either ends in the same sentence, and
// its own text in the detail tells them apart.
Ed25519PrivateKey readCatalogKey(const std::string& path) {
    try {
        return Ed25519PrivateKey::fromPEM(readAtMost(path, maximumPemSize));
    } catch (const std::runtime_error& error) {
        throw LauncherError("--catalog-key does not name a catalog key as catalog-keygen makes "
                            "it; nothing was published.",
                            "--catalog-key " + path + ": " + error.what());
    }
}

// Tries the certificate alone first and the pair second. A bad certificate is thus blamed on
// --codesign-cert, and a failure in the second step can be put down to the key.
std::string checkCodesignPair(const std::string& keyPath, std::string_view keyPem,
                              const std::string& certificatePath, std::string_view certificatePem) {
    std::string hash;
    try {
        hash = codesign::certificateHash(certificatePem);
    } catch (const LauncherError& error) {
        throw LauncherError("--codesign-cert does not name a code-signing certificate as "
                            "codesign-keygen makes it; nothing was published.",
                            "--codesign-cert " + certificatePath + ": " + error.message());
    }
    try {
        // Signing a few bytes tries the pair before a bundle is copied or signed.
        codesign::signManifest("pair", keyPem, certificatePem);
    } catch (const LauncherError& error) {
        throw LauncherError("--codesign-key does not name the key of the certificate that "
                            "--codesign-cert names; nothing was published.",
                            "--codesign-key " + keyPath + ", --codesign-cert " + certificatePath +
                                ": " + error.message());
    }
    // The hash identifies the certificate, so a caller can compare it with the one a build trusts
    // without parsing the PEM again.
    return hash;
}

// Goes from the Info.plist keys to the program and last to the signature, and stops at the first
// refusal, so a maker with several faults in a bundle sees them one at a time.
std::int64_t checkBundleForPublishing(const std::filesystem::path& bundle, AppID app,
                                      const std::vector<std::string>& architectures,
                                      Signing signing, std::string_view certificate) {
    const PropertyList info = readInfo(bundle);
    const std::string identifier = requiredKey(bundle, info, "CFBundleIdentifier");
    // The app was chosen by the caller, so this catches a bundle that has the folder name of one
    // app and the identity of another.
    if (identifier != app.bundle()) {
        throw LauncherError("The bundle's CFBundleIdentifier in Info.plist is not its app's; "
                            "nothing was published.",
                            bundleName(bundle) + "CFBundleIdentifier \"" + identifier +
                                "\", a bundle named " + app.fileName() + " is " + app.bundle());
    }
    // The values of these two keys are not used here; the calls are made for the exception thrown
    // when a key is absent.
    requiredKey(bundle, info, "CFBundleShortVersionString");
    requiredKey(bundle, info, "TesmoSource");
    const std::string build = requiredKey(bundle, info, "TesmoBuild");
    if (!wholeBuild(build)) {
        throw LauncherError("The bundle's TesmoBuild in Info.plist is not a build number (digits "
                            "without a leading zero, at least 1); nothing was published.",
                            bundleName(bundle) + "TesmoBuild \"" + build + "\"");
    }
    // An empty optional means that nothing was found against the program; otherwise it holds the
    // reason, which goes into the detail.
    if (const std::optional<std::string> refused =
            bundleProgramRefusal(bundle, info, architectures)) {
        throw LauncherError("The bundle's program is not one the system can run; nothing was "
                            "published.",
                            bundleName(bundle) + *refused);
    }
    // The existing signature matters only when the bundle goes out as the maker signed it. With
    // any other Signing value it is not looked at, so an unsigned bundle gets past this function.
    if (signing == Signing::byMaker) {
        try {
            checkSignature(bundle, app, certificate);
        } catch (const LauncherError& error) {
            throw LauncherError(
                "The bundle's code signature is not one this publish can use; give "
                "--codesign-key and --codesign-cert, or sign the bundle first with tesmo-release "
                "codesign. Nothing was published.",
                bundleName(bundle) + error.detail());
        }
    }
    // The optional cannot be empty here, since wholeBuild has already parsed the same text with
    // the same sign rule.
    return *parseDecimal(build, PlusSign::refused);
}

} // namespace tesmo::tool
