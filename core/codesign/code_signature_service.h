#pragma once

#include "platform/file_descriptor.h"
#include "platform/system_error.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tesmo::codesign {

// The answer of every operation of the service; only success lets a bundle pass. Each says
// what is wrong with the bundle; a bundle that cannot be read (an input/output error, no
// permission, no memory) gets no answer: the operation throws the system's error.
enum class SignatureStatus : int {
    success = 0,
    serviceUnavailable,   // no signature service is present
    bundleUnreadable,     // the path is not a folder that can be opened
    notSigned,            // a signature file is missing
    invalidSignatureFile, // a signature file is not a regular file, too long or unreadable
    invalidRequirement,   // the requirement text does not compile
    invalidFlags,         // flags the service does not know
    invalidSignature,     // the CMS signature does not verify over the manifest
    requirementNotMet,    // another signing certificate or another identifier
    invalidManifest,      // the signed manifest is malformed
    resourceAdded,        // an entry of the bundle is not listed
    resourceMissing,      // a listed entry is not in the bundle
    resourceModified,     // an entry differs from its listing: size, digest, mode or kind
    forbiddenEntry,       // a symbolic link or special file
};

// The status in plain words, in the user's language ("requirement not met").
std::string toString(SignatureStatus status);

// Validation flags, as the callers name them; validation is always complete, whatever
// the flags say.
inline constexpr unsigned checkAllArchitectures = 1;
inline constexpr unsigned strictValidate = 16;

// A bundle opened for validation. The folder stays open, so that what is validated is the
// folder that was named, even when something is moved to its path meanwhile.
struct StaticCode {
    std::filesystem::path path;
    FileDescriptor folder;
};

// A compiled requirement: the signing identifier and the SHA-1 of the leaf certificate.
struct Requirement {
    std::string identifier;
    std::array<unsigned char, 20> certificateHash{};

    friend bool operator==(const Requirement&, const Requirement&) = default;
};

// The three operations with which a bundle's code signature is judged.
class CodeSignatureService {
public:
    virtual ~CodeSignatureService() = default;

    virtual SignatureStatus createStaticCode(const std::filesystem::path& bundle,
                                             std::optional<StaticCode>& code) const = 0;
    virtual SignatureStatus createRequirement(std::string_view text,
                                              std::optional<Requirement>& requirement) const = 0;
    virtual SignatureStatus checkValidity(const StaticCode& code, unsigned flags,
                                          const Requirement& requirement) const = 0;
};

} // namespace tesmo::codesign
