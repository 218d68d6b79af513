#include "codesign/bundle_signature_service.h"

#include "codesign/bundle_tree.h"
#include "codesign/cms_signature.h"
#include "codesign/code_resources.h"
#include "codesign/requirement.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/read_file.h"
#include "platform/scope_exit.h"
#include "platform/sha256.h"
#include "platform/work_queue.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace tesmo::codesign {

namespace {

// A verdict reached during the walk; it ends the walk.
struct Rejected {
    SignatureStatus status;
};

SignatureStatus openSignatureFolder(int bundle, FileDescriptor& folder) {
    const FileDescriptor contents = openFolderAt(bundle, "Contents");
    if (contents.valid()) {
        folder = openFolderAt(contents.get(), "_CodeSignature");
    }
    if (folder.valid()) {
        return SignatureStatus::success;
    }
    return errno == ENOENT ? SignatureStatus::notSigned : SignatureStatus::invalidSignatureFile;
}

// The whole of one signature file, which must be a regular file of at most limit bytes.
SignatureStatus readSignatureFile(int folder, const char* name, std::size_t limit,
                                  std::string& bytes) {
    const FileDescriptor file(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid()) {
        return errno == ENOENT ? SignatureStatus::notSigned : SignatureStatus::invalidSignatureFile;
    }
    std::optional<std::string> read;
    try {
        read = readRegularFile(file.get(), limit, name);
    } catch (const std::system_error&) {
        return SignatureStatus::readFailed;
    }
    if (!read) {
        return SignatureStatus::invalidSignatureFile;
    }
    bytes = std::move(*read);
    return SignatureStatus::success;
}

// One file to hash and the digest it must have.
struct HashJob {
    FileDescriptor file;
    std::uint64_t size = 0;
    const std::string* sha256 = nullptr;
};

// The shared work list of the hashing threads. Bounded, so that the walk holds only a few
// files open at a time; the first failure stops everyone and is the verdict.
class HashWorkList {
public:
    void push(HashJob job) {
        if (!m_queue.push(std::move(job))) {
            throw Rejected{failure()};
        }
    }

    std::optional<HashJob> pop() { return m_queue.pop(); }
    void close() { m_queue.close(); }

    void fail(SignatureStatus status) {
        const std::lock_guard lock(m_mutex);
        if (m_queue.fail()) {
            m_failure = status;
        }
    }

    SignatureStatus failure() {
        const std::lock_guard lock(m_mutex);
        return m_failure;
    }

private:
    WorkQueue<HashJob> m_queue{64};
    std::mutex m_mutex;
    SignatureStatus m_failure = SignatureStatus::success;
};

// Hashes the jobs of the list until it is closed or failed.
void hashJobs(HashWorkList& list) {
    try {
        Sha256Hasher hasher;
        while (std::optional<HashJob> job = list.pop()) {
            ::posix_fadvise(job->file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
            const Sha256Hasher::Digest digest = hasher.hash(job->file.get(), {});
            if (digest.size != job->size || digest.hex != *job->sha256) {
                list.fail(SignatureStatus::resourceModified);
                return;
            }
        }
    } catch (...) {
        list.fail(SignatureStatus::readFailed);
    }
}

// What the manifest says about one path.
struct Listing {
    const CodeResources::File* file = nullptr;
    const CodeResources::Folder* folder = nullptr;
};

// Compares the bundle below folder with the manifest, hashing files on two threads. A file
// whose digest the record holds for exactly its present state is not read again.
SignatureStatus compareBundle(int bundle, const CodeResources& manifest,
                              const DigestRecord* record) {
    std::unordered_map<std::string_view, Listing> listed;
    listed.reserve(manifest.files.size() + manifest.folders.size());
    for (const CodeResources::File& file : manifest.files) {
        listed[file.path].file = &file;
    }
    for (const CodeResources::Folder& folder : manifest.folders) {
        listed[folder.path].folder = &folder;
    }
    std::size_t matched = 0;

    const auto visit = [&](const BundleEntry& entry) -> bool {
        const mode_t kind = entry.status.st_mode & S_IFMT;
        if (kind != S_IFREG && kind != S_IFDIR) {
            throw Rejected{SignatureStatus::forbiddenEntry};
        }
        if (insideSignatureFolder(entry.path)) {
            // The signature folder holds the two signature files and nothing else.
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
        const auto found = listed.find(entry.path);
        if (found == listed.end()) {
            throw Rejected{SignatureStatus::resourceAdded};
        }
        const unsigned mode = entry.status.st_mode & 07777;
        if (kind == S_IFDIR) {
            if (found->second.folder == nullptr || found->second.folder->mode != mode) {
                throw Rejected{SignatureStatus::resourceModified};
            }
            ++matched;
            return true;
        }
        const CodeResources::File* file = found->second.file;
        if (file == nullptr || file->mode != mode ||
            file->size != static_cast<std::uint64_t>(entry.status.st_size)) {
            throw Rejected{SignatureStatus::resourceModified};
        }
        return false;
    };

    struct stat folder {};
    if (::fstat(bundle, &folder) != 0) {
        return SignatureStatus::readFailed;
    }
    if ((folder.st_mode & 07777) != fixedFolderMode) {
        return SignatureStatus::resourceModified;
    }

    HashWorkList list;
    SignatureStatus walkStatus = SignatureStatus::success;
    {
        std::vector<std::jthread> workers;
        const ScopeExit closeList([&] { list.close(); });
        try {
            workers.emplace_back(hashJobs, std::ref(list));
            workers.emplace_back(hashJobs, std::ref(list));
            walkBundle(bundle, [&](const BundleEntry& entry) {
                const bool descend = visit(entry);
                if (!S_ISREG(entry.status.st_mode) || insideSignatureFolder(entry.path)) {
                    return descend;
                }
                const CodeResources::File* file = listed.find(entry.path)->second.file;
                ++matched;
                // A file that the record knows in exactly the state just seen is judged by
                // its recorded digest (its size matched above); any other is read.
                if (record != nullptr) {
                    if (const std::optional<std::string> known = record->find(entry.status)) {
                        if (*known != file->sha256) {
                            throw Rejected{SignatureStatus::resourceModified};
                        }
                        return false;
                    }
                }
                HashJob job;
                job.file = openFileAt(entry.parent, entry.name);
                if (!job.file.valid()) {
                    throw Rejected{errno == ELOOP || errno == EINVAL
                                       ? SignatureStatus::forbiddenEntry
                                       : SignatureStatus::readFailed};
                }
                struct stat opened {};
                if (::fstat(job.file.get(), &opened) != 0) {
                    throw Rejected{SignatureStatus::readFailed};
                }
                if (opened.st_dev != entry.status.st_dev || opened.st_ino != entry.status.st_ino) {
                    throw Rejected{SignatureStatus::resourceModified};
                }
                job.size = file->size;
                job.sha256 = &file->sha256;
                list.push(std::move(job));
                return false;
            });
        } catch (const Rejected& rejected) {
            walkStatus = rejected.status;
        } catch (const LauncherError&) {
            walkStatus = SignatureStatus::forbiddenEntry; // nested too deeply
        } catch (...) {
            walkStatus = SignatureStatus::readFailed;
        }
        if (walkStatus != SignatureStatus::success) {
            list.fail(walkStatus);
        }
    }
    if (const SignatureStatus failure = list.failure(); failure != SignatureStatus::success) {
        return failure;
    }
    if (matched != manifest.files.size() + manifest.folders.size()) {
        return SignatureStatus::resourceMissing;
    }
    return SignatureStatus::success;
}

} // namespace

SignatureStatus BundleSignatureService::createStaticCode(const std::filesystem::path& bundle,
                                                         std::optional<StaticCode>& code) const {
    code.reset();
    FileDescriptor folder(::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid()) {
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
            return errno == ENOENT ? SignatureStatus::notSigned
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
    try {
        FileDescriptor signatures;
        if (const SignatureStatus status = openSignatureFolder(code.folder.get(), signatures);
            status != SignatureStatus::success) {
            return status;
        }
        std::string manifestBytes;
        std::string signature;
        if (const SignatureStatus status = readSignatureFile(
                signatures.get(), "CodeResources", CodeResources::maximumSize, manifestBytes);
            status != SignatureStatus::success) {
            return status;
        }
        if (const SignatureStatus status = readSignatureFile(signatures.get(), "CodeSignature",
                                                             maximumSignatureSize, signature);
            status != SignatureStatus::success) {
            return status;
        }
        // The manifest is read only once its signature has been verified.
        const std::optional<CertificateHash> signer =
            verifyManifestSignature(signature, manifestBytes);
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
        return compareBundle(code.folder.get(), *manifest, m_record);
    } catch (...) {
        return SignatureStatus::readFailed;
    }
}

std::optional<SignedIdentity> signedIdentity(const StaticCode& code) {
    try {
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
        const std::optional<CertificateHash> signer =
            verifyManifestSignature(signature, manifestBytes);
        if (!signer) {
            return std::nullopt;
        }
        const std::optional<CodeResources> manifest = CodeResources::parse(manifestBytes);
        return SignedIdentity{upperHex(*signer), manifest ? manifest->identifier : std::string()};
    } catch (...) {
        return std::nullopt;
    }
}

std::string_view toString(SignatureStatus status) {
    switch (status) {
    case SignatureStatus::success:
        return "success";
    case SignatureStatus::serviceUnavailable:
        return "service unavailable";
    case SignatureStatus::bundleUnreadable:
        return "bundle unreadable";
    case SignatureStatus::notSigned:
        return "not signed";
    case SignatureStatus::invalidSignatureFile:
        return "invalid signature file";
    case SignatureStatus::invalidRequirement:
        return "invalid requirement";
    case SignatureStatus::invalidFlags:
        return "invalid flags";
    case SignatureStatus::invalidSignature:
        return "invalid signature";
    case SignatureStatus::requirementNotMet:
        return "requirement not met";
    case SignatureStatus::invalidManifest:
        return "invalid manifest";
    case SignatureStatus::resourceAdded:
        return "resource added";
    case SignatureStatus::resourceMissing:
        return "resource missing";
    case SignatureStatus::resourceModified:
        return "resource modified";
    case SignatureStatus::forbiddenEntry:
        return "forbidden entry";
    case SignatureStatus::readFailed:
        return "read failed";
    }
    return "unknown";
}

} // namespace tesmo::codesign
