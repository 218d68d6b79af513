#include "codesign/bundle_signature_service.h"

#include "codesign/bundle_tree.h"
#include "codesign/cms_signature.h"
#include "codesign/code_resources.h"
#include "codesign/requirement.h"
#include "platform/digest_record.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/localized.h"
#include "platform/read_file.h"
#include "platform/sha256.h"
#include "platform/worker_pool.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unordered_map>

namespace tesmo::codesign {

namespace {

// A verdict reached during the comparison; it ends the comparison.
struct Rejected {
    SignatureStatus status;
};

// What a failed open of a signature file or folder means: missing is not signed; a link or
// something of another kind (a file where a folder belongs) is a broken signature. A failure
// of the system says nothing about the bundle and goes on as itself.
SignatureStatus openFailure(const FileError& error) {
    if (!isAbsentOrOtherKind(error.code())) {
        throw error;
    }
    return error.code() == std::errc::no_such_file_or_directory
               ? SignatureStatus::notSigned
               : SignatureStatus::invalidSignatureFile;
}

SignatureStatus openSignatureFolder(int bundle, FileDescriptor& folder) {
    try {
        const FileDescriptor contents = openAt(bundle, "Contents", FileKind::folder, "Contents");
        folder = openAt(contents.get(), "_CodeSignature", FileKind::folder, signatureFolder);
        return SignatureStatus::success;
    } catch (const FileError& error) {
        return openFailure(error);
    }
}

// The whole of one signature file, which must be a regular file of at most limit bytes.
SignatureStatus readSignatureFile(int folder, const char* name, std::size_t limit,
                                  std::string& bytes) {
    FileDescriptor file;
    try {
        file = openAt(folder, name, FileKind::file, name);
    } catch (const FileError& error) {
        return openFailure(error);
    }
    std::optional<std::string> read = readFileWithin(file.get(), limit, name);
    if (!read) {
        return SignatureStatus::invalidSignatureFile;
    }
    bytes = std::move(*read);
    return SignatureStatus::success;
}

// One file to hash and the digest it must have.
struct HashJob {
    FileDescriptor file;
    std::string path; // in the bundle, for a failure to read it
    std::uint64_t size = 0;
    const std::string* sha256 = nullptr;
};

// A hashing thread's handler of the jobs: one hasher of its own, and a verdict for a file
// that does not match. A file that cannot be read fails with the system's error.
auto hashingWorker() {
    return [hasher = Sha256Hasher()](HashJob job) mutable {
        ::posix_fadvise(job.file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
        const Sha256Hasher::Digest digest = hasher.hash(job.file.get(), job.path);
        if (digest.size != job.size || digest.hex != *job.sha256) {
            throw Rejected{SignatureStatus::resourceModified};
        }
    };
}

// What the manifest says about one path.
struct Listing {
    const CodeResources::File* file = nullptr;
    const CodeResources::Folder* folder = nullptr;
};

// Compares a bundle with its manifest: every entry must be listed with its mode and size
// (or be one of the signature files), every listed entry must be there, and every file's
// digest must match, hashed on two threads while the walk goes on. A file whose digest the
// record holds for exactly its present state is not read again.
class BundleComparison {
public:
    BundleComparison(const CodeResources& manifest, const DigestRecord* record)
        : m_manifest(manifest), m_record(record) {
        m_listed.reserve(manifest.files.size() + manifest.folders.size());
        for (const CodeResources::File& file : manifest.files) {
            m_listed[file.path].file = &file;
        }
        for (const CodeResources::Folder& folder : manifest.folders) {
            m_listed[folder.path].folder = &folder;
        }
    }

    // Compares the bundle open at bundle, found at path.
    SignatureStatus run(int bundle, const std::filesystem::path& path) {
        const struct stat folder = statusOf(bundle, path);
        if ((folder.st_mode & 07777) != fixedFolderMode) {
            return SignatureStatus::resourceModified;
        }
        try {
            WorkerPool<HashJob>(2).run(hashingWorker, [&](const auto& push) {
                walkBundle(bundle, [&](const BundleEntry& entry) { return visit(entry, push); });
            });
        } catch (...) {
            return verdictOf(std::current_exception());
        }
        if (m_matched != m_manifest.files.size() + m_manifest.folders.size()) {
            return SignatureStatus::resourceMissing;
        }
        return SignatureStatus::success;
    }

private:
    // The end of the walk because a worker failed first; its failure wins.
    struct Stopped {};

    // The verdict that ended the comparison; any other failure (the system's, memory) goes
    // on as itself.
    static SignatureStatus verdictOf(const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const Rejected& rejected) {
            return rejected.status;
        } catch (const NestedTooDeeply&) {
            return SignatureStatus::forbiddenEntry;
        }
    }

    // Judges one entry of the walk and answers whether to walk into it; a file to hash goes
    // to push.
    template <typename Push>
    bool visit(const BundleEntry& entry, const Push& push) {
        const mode_t kind = entry.status.st_mode & S_IFMT;
        if (kind != S_IFREG && kind != S_IFDIR) {
            throw Rejected{SignatureStatus::forbiddenEntry};
        }
        if (insideSignatureFolder(entry.path)) {
            return visitSignatureEntry(entry, kind);
        }
        const Listing& listing = listingOf(entry, kind);
        ++m_matched;
        if (kind == S_IFDIR) {
            return true;
        }
        if (std::optional<HashJob> job = hashJobFor(entry, *listing.file)) {
            if (!push(std::move(*job))) {
                throw Stopped{};
            }
        }
        return false;
    }

    // The signature folder holds the two signature files and nothing else.
    static bool visitSignatureEntry(const BundleEntry& entry, mode_t kind) {
        const unsigned mode = entry.status.st_mode & 07777;
        if (entry.path == signatureFolder) {
            if (mode != fixedFolderMode) {
                throw Rejected{SignatureStatus::resourceModified};
            }
            return true;
        }
        if (entry.path != manifestPath && entry.path != signaturePath) {
            throw Rejected{SignatureStatus::resourceAdded};
        }
        if (kind != S_IFREG || mode != signatureFileMode) {
            throw Rejected{SignatureStatus::resourceModified};
        }
        return false;
    }

    // The manifest's listing of an entry, which must have the entry's kind, mode and size.
    const Listing& listingOf(const BundleEntry& entry, mode_t kind) const {
        const auto found = m_listed.find(entry.path);
        if (found == m_listed.end()) {
            throw Rejected{SignatureStatus::resourceAdded};
        }
        const unsigned mode = entry.status.st_mode & 07777;
        const Listing& listing = found->second;
        if (kind == S_IFDIR) {
            if (listing.folder == nullptr || listing.folder->mode != mode) {
                throw Rejected{SignatureStatus::resourceModified};
            }
        } else if (listing.file == nullptr || listing.file->mode != mode ||
                   listing.file->size != static_cast<std::uint64_t>(entry.status.st_size)) {
            throw Rejected{SignatureStatus::resourceModified};
        }
        return listing;
    }

    // The file of entry opened for hashing, or nothing when the record already knows it in
    // exactly the state just seen.
    std::optional<HashJob> hashJobFor(const BundleEntry& entry,
                                      const CodeResources::File& file) const {
        if (m_record != nullptr) {
            if (const std::optional<std::string> known = m_record->find(entry.status)) {
                if (*known != file.sha256) {
                    throw Rejected{SignatureStatus::resourceModified};
                }
                return std::nullopt;
            }
        }
        HashJob job;
        struct stat opened {};
        try {
            job.file = openAt(entry.parent, entry.name, FileKind::file, entry.path, &opened);
        } catch (const FileError& error) {
            if (!isAbsentOrOtherKind(error.code())) {
                throw;
            }
            // Gone since the walk saw it, or now a link or something else than a file.
            throw Rejected{error.code() == std::errc::no_such_file_or_directory ||
                                   error.code() == std::errc::not_a_directory
                               ? SignatureStatus::resourceModified
                               : SignatureStatus::forbiddenEntry};
        }
        if (!sameFile(opened, entry.status)) {
            throw Rejected{SignatureStatus::resourceModified};
        }
        job.path = entry.path;
        job.size = file.size;
        job.sha256 = &file.sha256;
        return job;
    }

    const CodeResources& m_manifest;
    const DigestRecord* m_record;
    std::unordered_map<std::string_view, Listing> m_listed;
    std::size_t m_matched = 0;
};

} // namespace

SignatureStatus BundleSignatureService::createStaticCode(const std::filesystem::path& bundle,
                                                         std::optional<StaticCode>& code) const {
    code.reset();
    FileDescriptor folder;
    try {
        folder = openFolder(bundle);
    } catch (const FileError& error) {
        if (!isAbsentOrOtherKind(error.code())) {
            throw;
        }
        return SignatureStatus::bundleUnreadable;
    }
    FileDescriptor signatures;
    if (const SignatureStatus status = openSignatureFolder(folder.get(), signatures);
        status != SignatureStatus::success) {
        return status;
    }
    for (const char* name : {"CodeResources", "CodeSignature"}) {
        struct stat status {};
        if (::fstatat(signatures.get(), name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            const std::error_code failure(errno, std::generic_category());
            if (!isAbsentOrOtherKind(failure)) {
                throw FileError(FileOperation::readStatus, bundle / signatureFolder / name,
                                failure);
            }
            return failure == std::errc::no_such_file_or_directory
                       ? SignatureStatus::notSigned
                       : SignatureStatus::invalidSignatureFile;
        }
        if (!S_ISREG(status.st_mode)) {
            return SignatureStatus::invalidSignatureFile;
        }
    }
    code.emplace(StaticCode{bundle, std::move(folder)});
    return SignatureStatus::success;
}

SignatureStatus
BundleSignatureService::createRequirement(std::string_view text,
                                          std::optional<Requirement>& requirement) const {
    requirement = compileRequirement(text);
    return requirement ? SignatureStatus::success : SignatureStatus::invalidRequirement;
}

SignatureStatus BundleSignatureService::checkValidity(const StaticCode& code, unsigned flags,
                                                      const Requirement& requirement) const {
    if ((flags & ~(checkAllArchitectures | strictValidate)) != 0) {
        return SignatureStatus::invalidFlags;
    }
    FileDescriptor signatures;
    if (const SignatureStatus status = openSignatureFolder(code.folder.get(), signatures);
        status != SignatureStatus::success) {
        return status;
    }
    std::string manifestBytes;
    std::string signature;
    if (const SignatureStatus status = readSignatureFile(signatures.get(), "CodeResources",
                                                         CodeResources::maximumSize, manifestBytes);
        status != SignatureStatus::success) {
        return status;
    }
    if (const SignatureStatus status =
            readSignatureFile(signatures.get(), "CodeSignature", maximumSignatureSize, signature);
        status != SignatureStatus::success) {
        return status;
    }
    // The manifest is read only once its signature has been verified.
    const std::optional<CertificateHash> signer = verifyManifestSignature(signature, manifestBytes);
    if (!signer) {
        return SignatureStatus::invalidSignature;
    }
    if (*signer != requirement.certificateHash) {
        return SignatureStatus::requirementNotMet;
    }
    const std::optional<CodeResources> manifest = CodeResources::parse(manifestBytes);
    if (!manifest) {
        return SignatureStatus::invalidManifest;
    }
    if (manifest->identifier != requirement.identifier) {
        return SignatureStatus::requirementNotMet;
    }
    return BundleComparison(*manifest, m_record).run(code.folder.get(), code.path);
}

std::optional<SignedIdentity> signedIdentity(const StaticCode& code) {
    FileDescriptor signatures;
    std::string manifestBytes;
    std::string signature;
    if (openSignatureFolder(code.folder.get(), signatures) != SignatureStatus::success ||
        readSignatureFile(signatures.get(), "CodeResources", CodeResources::maximumSize,
                          manifestBytes) != SignatureStatus::success ||
        readSignatureFile(signatures.get(), "CodeSignature",
                          BundleSignatureService::maximumSignatureSize,
                          signature) != SignatureStatus::success) {
        return std::nullopt;
    }
    const std::optional<CertificateHash> signer = verifyManifestSignature(signature, manifestBytes);
    if (!signer) {
        return std::nullopt;
    }
    const std::optional<CodeResources> manifest = CodeResources::parse(manifestBytes);
    return SignedIdentity{upperHex(*signer), manifest ? manifest->identifier : std::string()};
}

std::string toString(SignatureStatus status) {
    switch (status) {
    case SignatureStatus::success:
        return localized("Signature", "success");
    case SignatureStatus::serviceUnavailable:
        return localized("Signature", "service unavailable");
    case SignatureStatus::bundleUnreadable:
        return localized("Signature", "bundle unreadable");
    case SignatureStatus::notSigned:
        return localized("Signature", "not signed");
    case SignatureStatus::invalidSignatureFile:
        return localized("Signature", "invalid signature file");
    case SignatureStatus::invalidRequirement:
        return localized("Signature", "invalid requirement");
    case SignatureStatus::invalidFlags:
        return localized("Signature", "invalid flags");
    case SignatureStatus::invalidSignature:
        return localized("Signature", "invalid signature");
    case SignatureStatus::requirementNotMet:
        return localized("Signature", "requirement not met");
    case SignatureStatus::invalidManifest:
        return localized("Signature", "invalid manifest");
    case SignatureStatus::resourceAdded:
        return localized("Signature", "resource added");
    case SignatureStatus::resourceMissing:
        return localized("Signature", "resource missing");
    case SignatureStatus::resourceModified:
        return localized("Signature", "resource modified");
    case SignatureStatus::forbiddenEntry:
        return localized("Signature", "forbidden entry");
    }
    return localized("Signature", "unknown");
}

} // namespace tesmo::codesign
