#include "commands.h"

#include "codesign/signing_identity.h"

#include <iostream>
#include <unistd.h>

namespace tesmo::tool {

int codesignKeygenCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key-out");
    const std::string certificatePath = arguments.requiredOption("--cert-out");
    const std::string subject = arguments.option("--subject").value_or("tesmo Apps Code Signing");
    arguments.finish();
    if (keyPath == certificatePath) {
        throw UsageError("--key-out and --cert-out must name two files");
    }

    const codesign::SigningIdentity identity = codesign::makeSigningIdentity(subject);
    // The private key is readable by its owner alone from the moment it exists.
    writeNewFile(keyPath, identity.keyPem, 0600);
    try {
        writeNewFile(certificatePath, identity.certificatePem, 0644);
    } catch (...) {
        // The key was made by this call and is useless without its certificate.
        ::unlink(keyPath.c_str());
        throw;
    }
    std::cout << identity.certificateHash << '\n';
    return 0;
}

} // namespace tesmo::tool
