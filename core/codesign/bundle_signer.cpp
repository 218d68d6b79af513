#include "codesign/bundle_signer.h"

#include "codesign/bundle_tree.h"
#include "codesign/cms_signature.h"
#include "codesign/code_resources.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::codesign {

namespace {

// Writes bytes to a new file beside name in folder, then renames it over name, so that a
// reader sees the old file or the new one, never a part.
void replaceFile(int folder, const std::filesystem::path& folderPath, const std::string& name,
                 std::string_view bytes) {
    const std::string temporary = "." + name + "-" + newUUIDText();
    FileDescriptor file(::openat(folder, temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.valid()) {
        throwSystemError("openat", folderPath / temporary);
    }
    try {
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count =
                ::write(file.get(), bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                throwSystemError("write", folderPath / temporary);
            }
            written += static_cast<std::size_t>(count);
        }
        if (::fchmod(file.get(), signatureFileMode) != 0) {
            throwSystemError("fchmod", folderPath / temporary);
        }
        if (::fsync(file.get()) != 0) {
            throwSystemError("fsync", folderPath / temporary);
        }
        file.reset();
        if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
            throwSystemError("renameat", folderPath / name);
        }
    } catch (...) {
        ::unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
}

FileDescriptor openOrCreateFolder(int parent, const char* name, const std::filesystem::path& path) {
    if (::mkdirat(parent, name, 0755) != 0 && errno != EEXIST) {
        throwSystemError("mkdirat", path);
    }
    FileDescriptor folder = openFolderAt(parent, name);
    if (!folder.valid()) {
        throwSystemError("openat", path);
    }
    return folder;
}

} // namespace

std::string signBundle(const std::filesystem::path& bundle, std::string_view keyPem,
                       std::string_view certificatePem) {
    const FileDescriptor root(
        ::open(bundle.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.valid()) {
        throwSystemError("open", bundle);
    }

    // The verifier accepts the bundle's folder with this mode only.
    if (::fchmod(root.get(), fixedFolderMode) != 0) {
        throwSystemError("fchmod", bundle);
    }

    CodeResources manifest;
    walkBundle(root.get(), [&](const BundleEntry& entry) {
        const mode_t kind = entry.status.st_mode & S_IFMT;
        if (kind == S_IFLNK) {
            throw LauncherError("The bundle holds a symbolic link, which cannot be signed: " +
                                entry.path);
        }
        if (kind != S_IFREG && kind != S_IFDIR) {
            throw LauncherError("The bundle holds a special file, which cannot be signed: " +
                                entry.path);
        }
        if (insideSignatureFolder(entry.path)) {
            // What a verifier finds there besides the two signature files refuses the bundle.
            if (entry.path != signatureFolder && entry.path != manifestPath &&
                entry.path != signaturePath) {
                throw LauncherError("The bundle's signature folder holds something other than "
                                    "its signature, which cannot be signed: " +
                                    entry.path);
            }
            return kind == S_IFDIR;
        }
        if (manifest.files.size() + manifest.folders.size() >= CodeResources::maximumEntries) {
            throw LauncherError("The bundle holds more files than a signature can list.");
        }
        const unsigned mode = entry.status.st_mode & 07777;
        if (kind == S_IFDIR) {
            manifest.folders.push_back({entry.path, mode});
            return true;
        }
        const FileDescriptor file = openFileAt(entry.parent, entry.name);
        struct stat opened {};
        if (!file.valid() || ::fstat(file.get(), &opened) != 0) {
            throwSystemError("openat", bundle / entry.path);
        }
        const std::string digest = sha256Hex(file.get(), bundle / entry.path);
        manifest.files.push_back({entry.path, static_cast<std::uint64_t>(opened.st_size), digest,
                                  opened.st_mode & 07777});
        return false;
    });

    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    const std::optional<std::string> identifier =
        info ? info->text("CFBundleIdentifier") : std::nullopt;
    if (!identifier || identifier->empty()) {
        throw LauncherError("The bundle's Contents/Info.plist has no CFBundleIdentifier.");
    }
    manifest.identifier = *identifier;

    std::string manifestBytes;
    try {
        manifestBytes = manifest.serialize();
    } catch (const nlohmann::json::exception&) {
        throw LauncherError("The bundle holds a file name that is not UTF-8, which cannot be "
                            "signed.");
    }
    if (manifestBytes.size() > CodeResources::maximumSize) {
        throw LauncherError("The bundle holds more files than a signature can list.");
    }
    const std::string signature = signManifest(manifestBytes, keyPem, certificatePem);

    const FileDescriptor contents = openFolderAt(root.get(), "Contents");
    if (!contents.valid()) {
        throwSystemError("openat", bundle / "Contents");
    }
    const std::filesystem::path folderPath = bundle / signatureFolder;
    const FileDescriptor signatures =
        openOrCreateFolder(contents.get(), "_CodeSignature", folderPath);
    if (::fchmod(signatures.get(), fixedFolderMode) != 0) {
        throwSystemError("fchmod", folderPath);
    }
    replaceFile(signatures.get(), folderPath, "CodeResources", manifestBytes);
    replaceFile(signatures.get(), folderPath, "CodeSignature", signature);
    return *identifier;
}

} // namespace tesmo::codesign
