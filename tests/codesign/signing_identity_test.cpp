/*
 * Checks that makeSigningIdentity gives a key, a certificate and a hash that belong together.
 * OpenSSL reads the certificate back independently, and signManifest and verifyManifestSignature
 * then use the same identity from signing to the signer's hash.
 */
#include "codesign/cms_signature.h"
#include "codesign/signing_identity.h"
#include "platform/launcher_error.h"

#include <gtest/gtest.h>
#include <memory>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tesmo::codesign {

namespace {

struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// Gives null when the text holds no readable certificate, so callers must test the result before
// they use it. The BIO reads straight from pem's memory without a copy, which is enough because it
// is freed before the function returns.
std::unique_ptr<X509, CertificateFree> readPem(const std::string& pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> input(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    return std::unique_ptr<X509, CertificateFree>(
        PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr));
}

} // namespace

TEST(SigningIdentity, MakesASelfSignedCodeSigningCertificateWithItsHash) {
    const SigningIdentity identity = makeSigningIdentity("Maker Code Signing");
    const auto certificate = readPem(identity.certificatePem);
    ASSERT_TRUE(certificate);

    unsigned char sha1[20];
    unsigned int length = 0;
    ASSERT_EQ(X509_digest(certificate.get(), EVP_sha1(), sha1, &length), 1);
    CertificateHash expected{};
    std::copy(sha1, sha1 + 20, expected.begin());
    // The hash is compared as upper-case hex text, so the 20 digest bytes go through upperHex
    // first.
    EXPECT_EQ(identity.certificateHash, upperHex(expected));
    EXPECT_EQ(certificateHash(identity.certificatePem), identity.certificateHash);

    EXPECT_EQ(X509_NAME_cmp(X509_get_issuer_name(certificate.get()),
                            X509_get_subject_name(certificate.get())),
              0);
    // Equal issuer and subject names do not prove a self-signature; this checks the signature with
    // the certificate's own public key.
    EXPECT_EQ(X509_verify(certificate.get(), X509_get0_pubkey(certificate.get())), 1);
    // Without the extension, X509_get_extended_key_usage returns all bits set, and the
    // code-signing test below would pass for a certificate that restricts nothing. The flag must
    // therefore be checked first.
    ASSERT_NE(X509_get_extension_flags(certificate.get()) & EXFLAG_XKUSAGE, 0u);
    EXPECT_NE(X509_get_extended_key_usage(certificate.get()) & XKU_CODE_SIGN, 0u);
    EXPECT_EQ(X509_check_ca(certificate.get()), 0);

    char name[128] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(certificate.get()), NID_commonName, name,
                              sizeof name);
    EXPECT_STREQ(name, "Maker Code Signing");
    // The same subject must still give a new certificate each time, so the hash identifies one
    // identity and not its name.
    EXPECT_NE(makeSigningIdentity("Maker Code Signing").certificateHash, identity.certificateHash);
}

TEST(SigningIdentity, RefusesAnEmptyOrOverlongSubject) {
    EXPECT_THROW(makeSigningIdentity(""), LauncherError);
    // 65 characters is one more than the 64 that X.509 allows for a common name.
    EXPECT_THROW(makeSigningIdentity(std::string(65, 'a')), LauncherError);
}

TEST(SigningIdentity, AManifestSignedWithTheKeyVerifiesToTheCertificateHash) {
    const SigningIdentity identity = makeSigningIdentity("Maker Code Signing");
    const std::string signature =
        signManifest("manifest", identity.keyPem, identity.certificatePem);
    const auto signer = verifyManifestSignature(signature, "manifest");
    ASSERT_TRUE(signer.has_value());
    EXPECT_EQ(upperHex(*signer), identity.certificateHash);
    EXPECT_FALSE(verifyManifestSignature(signature, "manifest ").has_value());
    // One byte after a complete signature must be refused too, so trailing data cannot pass
    // unnoticed.
    EXPECT_FALSE(verifyManifestSignature(signature + '\0', "manifest").has_value());
    EXPECT_FALSE(verifyManifestSignature("", "manifest").has_value());

    const SigningIdentity other = makeSigningIdentity("Someone Else");
    // Both halves are valid here but come from different identities, so signing has to check that
    // the key matches the certificate.
    EXPECT_THROW(signManifest("manifest", other.keyPem, identity.certificatePem), LauncherError);
    EXPECT_THROW(signManifest("manifest", "not a key", identity.certificatePem), LauncherError);
    EXPECT_THROW(signManifest("manifest", identity.keyPem, "not a certificate"), LauncherError);
}

} // namespace tesmo::codesign
