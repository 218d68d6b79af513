#pragma once

#include "codesign/code_signature_service.h"

namespace tesmo {
class DigestRecord;
}

namespace tesmo::codesign {

// The code-signature service of this platform. A signed bundle carries
// Contents/_CodeSignature/CodeResources, a manifest of every other file and folder, and
// Contents/_CodeSignature/CodeSignature, a detached CMS signature over the manifest's bytes
// that holds the signer's certificate.
class BundleSignatureService final : public CodeSignatureService {
public:
    static constexpr std::size_t maximumSignatureSize = 1024 * 1024;

    // With a record, a file whose digest it holds for the file's present state (device,
    // inode, size, modification and change time) is compared by that digest instead of
    // being read; every other file is hashed.
    explicit BundleSignatureService(const DigestRecord* record = nullptr) : m_record(record) {}

    // Opens the bundle folder (not through a link) and requires both signature files.
    SignatureStatus createStaticCode(const std::filesystem::path& bundle,
                                     std::optional<StaticCode>& code) const override;
    SignatureStatus createRequirement(std::string_view text,
                                      std::optional<Requirement>& requirement) const override;
    // The signature verifies over the manifest; its signer's certificate and the manifest's
    // identifier are those of the requirement; every file and folder outside the signature
    // folder is listed and matches its listing (size, SHA-256, permission bits); nothing
    // listed is missing; the signature folder holds exactly the two signature files; the
    // bundle's folder, the signature folder and its files have their fixed modes; no symbolic
    // link or special file is anywhere in the bundle. Files are hashed on two threads.
    SignatureStatus checkValidity(const StaticCode& code, unsigned flags,
                                  const Requirement& requirement) const override;

private:
    const DigestRecord* m_record;
};

// Whom a bundle's signature names: the SHA-1 of the signer's certificate (40 upper-case
// hexadecimal digits) and the manifest's identifier. Present only when the signature
// verifies over the manifest; it tells a maker why a requirement was not met, and is never
// a verdict on the bundle.
struct SignedIdentity {
    std::string certificate;
    std::string identifier;
};
std::optional<SignedIdentity> signedIdentity(const StaticCode& code);

} // namespace tesmo::codesign
