/*
 * Turns a Release into a small signed app bundle on disk. makeSignedApp chains the steps: infoFor
 * derives the Info.plist keys, makeBundle writes the files, and signBundle seals them with the
 * test identity. Signing has to come last, because a code signature covers the files as they stand
 * and a later write would invalidate it.
 */
#include "bundle_fixture.h"

#include "codesign/bundle_signer.h"
#include "helper_bundle.h"
#include "temporary_directory.h"

namespace tesmo::test {

const codesign::SigningIdentity& testIdentity() {
    // Built on the first call and kept until the program exits, so callers may hold the reference.
    static const codesign::SigningIdentity identity =
        codesign::makeSigningIdentity("tesmo Apps Test Signing");
    return identity;
}

Release testRelease(AppID app, std::int64_t build) {
    Release release;
    release.app = app;
    release.version = "1.2.3";
    release.build = build;
    release.source = "tesmo CI";
    return release;
}

PropertyDictionary infoFor(const Release& release) {
    PropertyDictionary info = installedInfo(release.app.bundle(), release.version,
                                            std::to_string(release.build), release.source);
    // emplace leaves an existing value alone, so a key already set by installedInfo would win.
    info.emplace("CFBundleExecutable", std::string("app"));
    return info;
}

void makeBundle(const std::filesystem::path& bundle, const PropertyDictionary& info,
                std::string_view script) {
    namespace fs = std::filesystem;
    std::string executable = "app";
    if (const auto found = info.find("CFBundleExecutable"); found != info.end()) {
        // A value that is not a string gives null here and keeps the name "app".
        if (const auto* text = std::get_if<std::string>(&found->second)) {
            executable = *text;
        }
    }
    fs::create_directories(bundle / "Contents/MacOS");
    fs::create_directories(bundle / "Contents/Resources");
    writeInfoPlist(bundle, info);
    writeFile(bundle / "Contents/MacOS" / executable, script);
    // Replaces the mode outright, so the umask has no say; the file must already exist.
    fs::permissions(bundle / "Contents/MacOS" / executable, fs::perms(0755));
    writeFile(bundle / "Contents/Resources/readme.txt", "A small app made by a test.\n");
}

void signBundle(const std::filesystem::path& bundle, const codesign::SigningIdentity& identity) {
    codesign::signBundle(bundle, identity.keyPem, identity.certificatePem);
}

void makeSignedApp(const std::filesystem::path& bundle, const Release& release) {
    makeBundle(bundle, infoFor(release));
    signBundle(bundle);
}

} // namespace tesmo::test
