// Signs or verifies one bundle, for bench/codesign.
//   codesign_verify sign BUNDLE                  prints the certificate hash of a new identity
//   codesign_verify verify BUNDLE IDENTIFIER HASH exits 0 when the signature is valid
#include "codesign/bundle_signature_service.h"
#include "codesign/bundle_signer.h"
#include "codesign/signing_identity.h"

#include <exception>
#include <iostream>
#include <string>

// Takes its mode from the first argument and answers through the exit status: 0 for success, 1 for
// a rejected signature or a caught exception, 2 for wrong usage. The hash that signing prints is
// what a later verification takes as HASH, which ties the bundle to that one certificate.
int main(int argc, char** argv) {
    using namespace tesmo::codesign;
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        // argc counts the program name, so sign with its bundle makes 3; any other count falls
        // through to the usage text.
        if (mode == "sign" && argc == 3) {
            const SigningIdentity identity = makeSigningIdentity("Bench Signing");
            signBundle(argv[2], identity.keyPem, identity.certificatePem);
            std::cout << identity.certificateHash << '\n';
            return 0;
        }
        if (mode == "verify" && argc == 5) {
            const BundleSignatureService service;
            std::optional<StaticCode> code;
            std::optional<Requirement> requirement;
            SignatureStatus status = service.createStaticCode(argv[2], code);
            if (status == SignatureStatus::success) {
                // IDENTIFIER a.b with HASH 12ab gives: identifier "a.b" and certificate leaf =
                // H"12ab".
                status =
                    service.createRequirement(std::string("identifier \"") + argv[3] +
                                                  "\" and certificate leaf = H\"" + argv[4] + "\"",
                                              requirement);
            }
            // Each step needs the success of the one before, so status keeps the first failure and
            // the optionals are dereferenced only after both calls succeeded.
            if (status == SignatureStatus::success) {
                status = service.checkValidity(*code, checkAllArchitectures | strictValidate,
                                               *requirement);
            }
            if (status != SignatureStatus::success) {
                std::cerr << "rejected: " << toString(status) << '\n';
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: codesign_verify sign BUNDLE | verify BUNDLE IDENTIFIER HASH\n";
    return 2;
}
