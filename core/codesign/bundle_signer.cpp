/*
 * Turns a bundle folder into a signed one. signBundle has walkBundle hand it the entries one by
 * one, collects their paths, modes, sizes and digests in a CodeResources, serializes that and has
 * signManifest sign the resulting bytes. Only then does replaceFile put the two results into the
 * signature folder, so a bundle refused for its content keeps its older signature files. What lies
 * in the signature folder is examined but not listed, which lets a signed bundle be signed again.
 */
#include "codesign/bundle_signer.h"

#include "codesign/bundle_tree.h"
#include "codesign/cms_signature.h"
#include "codesign/code_resources.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/property_list.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <cerrno>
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
    FileDescriptor file = createFileAt(folder, temporary.c_str(), 0644, folderPath / temporary);
    // A leftover temporary would lie in the signature folder, where the next signBundle refuses
    // anything but the two signature files. A failure in any step below therefore removes it
    // before the error goes on.
    try {
        writeAll(file.get(), bytes, folderPath / temporary);
        // A creation mode is subject to the process's umask, 0644 becoming 0600 under umask 077;
        // fchmod sets the exact bits.
        if (::fchmod(file.get(), signatureFileMode) != 0) {
            throwSystemError(FileOperation::setPermissions, folderPath / temporary);
        }
        // Synced before the rename, so that after a crash the final name does not stand for
        // content that never reached the disk.
        syncOpen(file.get(), folderPath / temporary);
        file.reset();
        if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) {
            throwSystemError(FileOperation::move, folderPath / name);
        }
    } catch (...) {
        ::unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
}

FileDescriptor openOrCreateFolder(int parent, const char* name, const std::filesystem::path& path) {
    // EEXIST is the normal case when a bundle is signed again; openAt, asked for a folder, then
    // deals with whatever is there.
    if (::mkdirat(parent, name, 0755) != 0 && errno != EEXIST) {
        throwSystemError(FileOperation::createFolder, path);
    }
    return openAt(parent, name, FileKind::folder, path);
}

} // namespace

std::string signBundle(const std::filesystem::path& bundle, std::string_view keyPem,
                       std::string_view certificatePem) {
    const FileDescriptor root = openFolder(bundle);

    // The verifier accepts the bundle's folder with this mode only.
    if (::fchmod(root.get(), fixedFolderMode) != 0) {
        throwSystemError(FileOperation::setPermissions, bundle);
    }

    CodeResources manifest;
    Sha256Hasher hasher;
    walkBundle(root.get(), [&](const BundleEntry& entry) {
        const mode_t kind = entry.status.st_mode & S_IFMT;
        // status is the entry's own, so a link shows up as a link. The two kind checks come before
        // the signature folder's branch and so hold inside it too.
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
            // Walks into the signature folder so that its content is checked as well. Returning
            // here keeps all of it out of the manifest, which could not list its own digest.
            return kind == S_IFDIR;
        }
        // Checked before an entry is added, so the manifest never exceeds the count that
        // CodeResources::parse accepts: with 1,000,000 entries listed, the next one throws.
        if (manifest.files.size() + manifest.folders.size() >= CodeResources::maximumEntries) {
            throw LauncherError("The bundle holds more files than a signature can list.");
        }
        // Drops the file type and keeps the permission, set-id and sticky bits: 040755 becomes
        // 0755.
        const unsigned mode = entry.status.st_mode & 07777;
        if (kind == S_IFDIR) {
            manifest.folders.push_back({entry.path, mode});
            return true;
        }
        // Size and mode are taken from the opened file that is then hashed, not from entry.status,
        // so that all three values describe the same file.
        struct stat opened {};
        const FileDescriptor file =
            openAt(entry.parent, entry.name, FileKind::file, bundle / entry.path, &opened);
        const std::string digest = hasher.hash(file.get(), bundle / entry.path).hex;
        manifest.files.push_back({entry.path, static_cast<std::uint64_t>(opened.st_size), digest,
                                  opened.st_mode & 07777});
        return false;
    });

    const std::optional<PropertyList> info = PropertyList::read(bundle / "Contents/Info.plist");
    const std::optional<std::string> identifier =
        info ? info->text("CFBundleIdentifier") : std::nullopt;
    // A missing property list, a missing key and an empty text all end here; parse refuses an
    // empty identifier too.
    if (!identifier || identifier->empty()) {
        throw LauncherError("The bundle's Contents/Info.plist has no CFBundleIdentifier.");
    }
    manifest.identifier = *identifier;

    std::string manifestBytes;
    try {
        // File names come as the file system has them, while JSON text must be UTF-8; serialize
        // throws on other bytes, and the catch turns that into an error a user can read.
        manifestBytes = manifest.serialize();
    } catch (const nlohmann::json::exception&) {
        throw LauncherError("The bundle holds a file name that is not UTF-8, which cannot be "
                            "signed.");
    }
    // parse refuses anything longer than this limit, so a longer manifest would be signed but
    // could not be read back.
    if (manifestBytes.size() > CodeResources::maximumSize) {
        throw LauncherError("The bundle holds more files than a signature can list.");
    }
    // The signature covers these exact bytes, and the same string is written below. Any change to
    // manifestBytes after this call would break the signature.
    const std::string signature = signManifest(manifestBytes, keyPem, certificatePem);

    const FileDescriptor contents =
        openAt(root.get(), "Contents", FileKind::folder, bundle / "Contents");
    const std::filesystem::path folderPath = bundle / signatureFolder;
    const FileDescriptor signatures =
        openOrCreateFolder(contents.get(), "_CodeSignature", folderPath);
    // Needed for a new folder, whose mode the umask may have narrowed, and for an existing one,
    // which may have any mode.
    if (::fchmod(signatures.get(), fixedFolderMode) != 0) {
        throwSystemError(FileOperation::setPermissions, folderPath);
    }
    replaceFile(signatures.get(), folderPath, "CodeResources", manifestBytes);
    replaceFile(signatures.get(), folderPath, "CodeSignature", signature);
    return *identifier;
}

} // namespace tesmo::codesign
