/*
 * Signs a bundle with a key and certificate read from PEM files and prints the identifier and
 * certificate hash. A certificate this build does not trust only draws a warning on standard
 * error: the bundle is signed by then, and the command still returns 0.
 */
#include "commands.h"

#include "catalog/release_trust.h"
#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "platform/read_file.h"

#include <iostream>

namespace tesmo::tool {

namespace {

// A PEM key or certificate is a few kilobytes; a longer file is not one.
constexpr std::size_t maximumPemSize = 1024 * 1024;

} // namespace

void warnIfUntrustedCertificate(const std::string& certificate) {
    const std::string& trusted = ReleaseTrust::builtIn().certificate;
    if (certificate != trusted) {
        std::cerr << "warning: signed with certificate " << certificate
                  << ", but this build trusts certificate " << trusted
                  << ": this build's launcher will refuse the result.\n";
    }
}

int codesignCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key");
    const std::string certificatePath = arguments.requiredOption("--cert");
    const std::string bundle = arguments.positional("BUNDLE");
    arguments.finish();

    // Both files are read before signBundle is called, so a read that throws leaves the bundle
    // untouched.
    const std::string keyPem = readAtMost(keyPath, maximumPemSize);
    const std::string certificatePem = readAtMost(certificatePath, maximumPemSize);
    const std::string identifier = codesign::signBundle(bundle, keyPem, certificatePem);
    // Hashed from the same PEM text that was passed to signBundle, so the warning speaks of the
    // certificate just used.
    const std::string certificate = codesign::certificateHash(certificatePem);
    std::cout << "signed " << identifier << " with certificate " << certificate << '\n';
    warnIfUntrustedCertificate(certificate);
    return 0;
}

} // namespace tesmo::tool
