#include "commands.h"

#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "platform/read_file.h"

#include <iostream>

namespace tesmo::tool {

namespace {

// A PEM key or certificate is a few kilobytes; a longer file is not one.
constexpr std::size_t maximumPemSize = 1024 * 1024;

} // namespace

int codesignCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key");
    const std::string certificatePath = arguments.requiredOption("--cert");
    const std::string bundle = arguments.positional("BUNDLE");
    arguments.finish();

    const std::string keyPem = readAtMost(keyPath, maximumPemSize);
    const std::string certificatePem = readAtMost(certificatePath, maximumPemSize);
    const std::string identifier = codesign::signBundle(bundle, keyPem, certificatePem);
    std::cout << "signed " << identifier << " with certificate "
              << codesign::certificateHash(certificatePem) << '\n';
    return 0;
}

} // namespace tesmo::tool
