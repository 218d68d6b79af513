/*
 * Gives the fuzzers a fixed signing key, a scratch folder on disk, and helpers to write files and
 * delete trees. The key and the folder are function-local statics, made at first use and shared by
 * later calls in the process.
 */
#include "fuzz_support.h"

#include "platform/base64.h"
#include "platform/file_descriptor.h"
#include "platform/system_error.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tesmo::fuzz {

namespace {

// Owns the folder from creation to deletion. It cannot be copied, since two owners would both
// delete it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tesmo-fuzz-XXXXXX");
        // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throwSystemError(FileOperation::createFolder, pattern);
        }
        m_path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace

const Ed25519PrivateKey& catalogKey() {
    // An Ed25519 seed is 32 bytes, exactly the length of this text.
    static const Ed25519PrivateKey key =
        Ed25519PrivateKey::fromSeed("tesmo fuzz corpus: throwaway key");
    return key;
}

std::string catalogPublicKey() {
    return encodeBase64(catalogKey().publicKey());
}

const std::filesystem::path& scratchDirectory() {
    static const ScratchDirectory directory;
    return directory.path();
}

void writeNewFile(const std::filesystem::path& path, std::string_view bytes) {
    // O_EXCL makes an existing file an error, so an input left behind is noticed.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!file.valid()) {
        throwSystemError(FileOperation::create, path);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            throwSystemError(FileOperation::write, path);
        }
        // write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void removeTree(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    // symlink_status does not follow links: a link to a folder is removed itself, and its target
    // stays.
    if (fs::symlink_status(path).type() == fs::file_type::directory) {
        // A folder extracted with mode 0 can be neither listed nor emptied until it is opened up.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
        for (const fs::directory_entry& child : fs::directory_iterator(path)) {
            removeTree(child.path());
        }
    }
    fs::remove(path);
}

} // namespace tesmo::fuzz
