#pragma once

#include <string>
#include <string_view>

namespace tesmo::codesign {

// A code-signing key and its self-signed certificate, both in PEM form.
struct SigningIdentity {
    std::string keyPem; // PKCS #8, unencrypted: keep it private
    std::string certificatePem;
    std::string certificateHash; // SHA-1 of the certificate, 40 upper-case hexadecimal digits
};

// A new EC P-256 key and a self-signed certificate for code signing (extended key usage
// codeSigning) with subject as its common name, valid for ten years from now.
SigningIdentity makeSigningIdentity(std::string_view subject);

} // namespace tesmo::codesign
