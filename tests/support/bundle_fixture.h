#pragma once

#include "catalog/catalog.h"
#include "codesign/signing_identity.h"
#include "platform/property_list.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tesmo::test {

// The code-signing identity of the tests, made once per test program.
const codesign::SigningIdentity& testIdentity();

// A release of app as the tests publish it: version "1.2.3", source "tesmo CI".
Release testRelease(AppID app, std::int64_t build = 42);

// The Info.plist keys of a bundle that is exactly the build release describes.
PropertyDictionary infoFor(const Release& release);

// Writes a small unsigned app bundle at bundle: Contents/Info.plist with info,
// Contents/MacOS/<CFBundleExecutable> (the key's text, else "app"; mode 0755) holding script,
// and Contents/Resources/readme.txt.
void makeBundle(const std::filesystem::path& bundle, const PropertyDictionary& info,
                std::string_view script = "#!/bin/sh\nexit 0\n");

// Signs the bundle with identity, as the maker's tool does.
void signBundle(const std::filesystem::path& bundle,
                const codesign::SigningIdentity& identity = testIdentity());

// A bundle that release describes, signed with the test identity.
void makeSignedApp(const std::filesystem::path& bundle, const Release& release);

} // namespace tesmo::test
