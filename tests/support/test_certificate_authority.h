#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tesmo::test {

// A server certificate and its private key, both PEM.
struct ServerIdentity {
    std::string certificatePEM;
    std::string privateKeyPEM;
};

// A certificate authority made at run time (P-256 keys), for HTTPS servers of the tests.
// Nothing outside the test that made it trusts it.
class TestCertificateAuthority {
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    const std::string& certificatePEM() const { return m_certificatePEM; }

    // A leaf for TLS servers, valid for these DNS names and IP addresses.
    ServerIdentity issueServer(const std::vector<std::string>& dnsNames,
                               const std::vector<std::string>& ipAddresses) const;

private:
    struct Keys;
    std::unique_ptr<Keys> m_keys;
    std::string m_certificatePEM;
};

} // namespace tesmo::test
