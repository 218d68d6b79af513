#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tesmo::codesign {

using CertificateHash = std::array<unsigned char, 20>;

// A detached CMS signature (DER) over the exact bytes of manifest, made with the key and
// carrying the certificate. Throws LauncherError when the key or the certificate cannot be
// read or do not belong together.
std::string signManifest(std::string_view manifest, std::string_view keyPem,
                         std::string_view certificatePem);

// The SHA-1 of the signer's certificate (DER) when signature is a detached CMS SignedData
// with exactly one signer, nothing after it, and verifies over manifest with the certificate
// it carries. The certificate itself is not judged here: the caller pins it by its hash.
std::optional<CertificateHash> verifyManifestSignature(std::string_view signature,
                                                       std::string_view manifest);

// The SHA-1 of the certificate (DER) in certificatePem, as 40 upper-case hexadecimal digits.
// Throws LauncherError when it cannot be read.
std::string certificateHash(std::string_view certificatePem);

std::string upperHex(const CertificateHash& hash);

} // namespace tesmo::codesign
