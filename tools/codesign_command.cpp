#include "commands.h"

#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fstream>
#include <iostream>
#include <iterator>

namespace tesmo::tool {

namespace {

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throwSystemError("open", path);
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        throwSystemError("read", path);
    }
    return bytes;
}

} // namespace

int codesignCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key");
    const std::string certificatePath = arguments.requiredOption("--cert");
    const std::string bundle = arguments.positional("BUNDLE");
    arguments.finish();

    const std::string keyPem = readWholeFile(keyPath);
    const std::string certificatePem = readWholeFile(certificatePath);
    const std::string identifier = codesign::signBundle(bundle, keyPem, certificatePem);
    std::cout << "signed " << identifier << " with certificate "
              << codesign::certificateHash(certificatePem) << '\n';
    return 0;
}

} // namespace tesmo::tool
