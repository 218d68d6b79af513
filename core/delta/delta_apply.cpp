/*
 * Builds a new bundle from an installed one and a delta archive. applyDelta unpacks the archive,
 * reads its manifest, compares the build numbers and opens the folders involved; a DeltaBuilder
 * then walks the entries, making folders during the walk and leaving files to worker threads,
 * which link, copy or patch them. A file is accepted only when its SHA-256 equals the manifest's.
 * The workers share the builder, whose methods are const, and keep their changing state in a
 * Scratch each. Folder modes come last, once the files are in place.
 */
#include "delta/delta_apply.h"

#include "archive/archive.h"
#include "archive/entry_detail.h"
#include "delta/delta_format.h"
#include "delta/mapped_file.h"
#include "delta/patch.h"
#include "platform/cancelled.h"
#include "platform/digest_record.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/read_file.h"
#include "platform/remove_tree.h"
#include "platform/sha256.h"
#include "platform/system_error.h"
#include "platform/worker_pool.h"

#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(std::string detail) {
    throw LauncherError(deltaFailureSentence(), std::move(detail));
}

// Opens the regular file at relative below the folder open at root, never through a link at
// any part: the folder's contents are outside input.
FileDescriptor openBelow(int root, std::string_view relative, const fs::path& rootPath,
                         struct stat* status) {
    // Keeps the folder opened last alive while the next part is opened below it; each assignment
    // closes the one before. The caller's root is only borrowed.
    std::optional<FileDescriptor> folder;
    int current = root;
    fs::path path = rootPath;
    // For a/b/c this opens a below root and b below a, both as folders, then c as a file; only
    // that last call fills status. The manifest's path check has already refused empty parts and
    // "..".
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find('/', start);
        const std::string part(relative.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        path /= part;
        if (slash == std::string_view::npos) {
            return openAt(current, part.c_str(), FileKind::file, path, status);
        }
        folder = openAt(current, part.c_str(), FileKind::folder, path);
        current = folder->get();
        start = slash + 1;
    }
}

// Makes the files and folders of a checked manifest below the output folder. It relies on the
// manifest's order, parents before their contents, and on paths that stay below the bundle. A
// negative payload descriptor stands for a delta without a payload folder.
class DeltaBuilder {
public:
    DeltaBuilder(const DeltaManifest& manifest, int installed, const fs::path& installedPath,
                 int payload, const fs::path& payloadPath, int output, const fs::path& outputPath,
                 DigestRecord* record)
        : m_manifest(manifest), m_installed(installed), m_installedPath(installedPath),
          m_payload(payload), m_payloadPath(payloadPath), m_output(output),
          m_outputPath(outputPath), m_record(record) {}

    void run(std::stop_token stop) const {
        // The walk makes the folders in the manifest's order, each before what it holds; the
        // files, whose hashing is where the time goes, are written on several threads.
        WorkerPool<const DeltaEntry*>(processorsUpTo(4))
            .run(
                [this] {
                    return [this, scratch = std::make_unique<Scratch>()](const DeltaEntry* entry) {
                        writeFile(*entry, *scratch);
                    };
                },
                [&](const auto& push) {
                    // The queued pointers lead into the manifest's vector, which does not change
                    // during the run. A stop request is looked at before each entry; writeFile
                    // gets no token, so it does not break off a file for one.
                    for (const DeltaEntry& entry : m_manifest.entries) {
                        throwIfStopRequested(stop);
                        if (entry.folder) {
                            createFolderAt(m_output, entry.path.c_str(), m_outputPath / entry.path);
                        } else if (!push(&entry)) {
                            return;
                        }
                    }
                });
        // Folder modes last, innermost first: every parent is listed before what it holds.
        for (auto it = m_manifest.entries.rbegin(); it != m_manifest.entries.rend(); ++it) {
            // A folder of mode 0555 would take no new files from an ordinary user, so modes wait
            // until now. Going backwards reaches an inner folder before its parent can lose the
            // permission to pass through it.
            if (it->folder) {
                const fs::path path = m_outputPath / it->path;
                const FileDescriptor folder =
                    openAt(m_output, it->path.c_str(), FileKind::folder, path);
                setMode(folder.get(), it->mode, path);
            }
        }
        // The bundle's own folder has no entry; its mode is a field of the manifest.
        setMode(m_output, m_manifest.mode, m_outputPath);
    }

private:
    static constexpr std::size_t bufferSize = 1 << 20;

    // What each thread that writes files has to itself.
    struct Scratch {
        // Serves one file after another with no reset here, so it relies on finish() leaving it
        // ready for the next.
        Sha256 hash;
        Sha256Hasher fileHasher;
        std::unique_ptr<unsigned char[]> buffer =
            std::make_unique_for_overwrite<unsigned char[]>(bufferSize);
    };

    static void setMode(int fd, std::uint32_t mode, const fs::path& path) {
        if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) {
            throwSystemError(FileOperation::setPermissions, path);
        }
    }

    // Opens the file that writeFile starts from: the payload for a whole entry, the installed base
    // for the other two kinds. A patch needs both, so a missing payload folder is refused here,
    // before writePatched opens the patch. File errors become refusals, so they reach the caller
    // as a failed delta.
    FileDescriptor openSource(const DeltaEntry& entry, struct stat& status) const {
        if (entry.source == DeltaSource::whole || entry.source == DeltaSource::patch) {
            if (m_payload < 0) {
                refuse("the payload " + quotedEntryName(entry.payload) + " of " +
                       quotedEntryName(entry.path) + " is not in the delta");
            }
        }
        if (entry.source == DeltaSource::whole) {
            return openPayload(entry, status);
        }
        try {
            return openBelow(m_installed, entry.base, m_installedPath, &status);
        } catch (const FileError& error) {
            refuse("the installed file " + quotedEntryName(entry.base) + " that " +
                   quotedEntryName(entry.path) + " comes from cannot be read: " + error.what());
        }
    }

    FileDescriptor openPayload(const DeltaEntry& entry, struct stat& status) const {
        try {
            return openBelow(m_payload, entry.payload, m_payloadPath, &status);
        } catch (const FileError& error) {
            refuse("the payload " + quotedEntryName(entry.payload) + " of " +
                   quotedEntryName(entry.path) + " cannot be read: " + error.what());
        }
    }

    void writeFile(const DeltaEntry& entry, Scratch& scratch) const {
        const fs::path path = m_outputPath / entry.path;
        struct stat status {};
        const FileDescriptor source = openSource(entry, status);
        // Linking is tried first. If the file does not qualify or linkFileAt returns false, the
        // same open source is copied below.
        if (entry.source == DeltaSource::installed && shareable(entry, status) &&
            linkFileAt(source.get(), m_output, entry.path.c_str(), path)) {
            checkShared(entry, source.get(), path, scratch);
            return;
        }
        // Mode 0600 lets writePatched reopen the file for reading and writing, which a final mode
        // such as 0444 would deny an ordinary user. The manifest's mode is set only after the
        // digest has matched.
        const FileDescriptor out = createFileAt(m_output, entry.path.c_str(), 0600, path);
        // For a patch this is the size of the base, which may differ from entry.size; for a copy
        // the two must be equal.
        const auto size = static_cast<std::uint64_t>(status.st_size);
        std::string digest;
        if (entry.source == DeltaSource::patch) {
            digest = writePatched(entry, source.get(), size, out.get(), path, scratch);
        } else {
            if (size != entry.size) {
                refuse(quotedEntryName(entry.path) + " comes from a file of " +
                       std::to_string(size) + " bytes, the manifest says " +
                       std::to_string(entry.size) +
                       (entry.source == DeltaSource::installed ? ": the installed copy was changed"
                                                               : ""));
            }
            digest = copyHashing(source.get(), out.get(), path, scratch);
        }
        if (digest != entry.sha256) {
            refuse(quotedEntryName(entry.path) + " was written with the SHA-256 " + digest +
                   ", the manifest says " + entry.sha256 +
                   (entry.source == DeltaSource::whole ? ""
                                                       : ": the installed copy was changed, or "
                                                         "the delta is not from this build"));
        }
        setMode(out.get(), entry.mode, path);
        if (m_record != nullptr) {
            // Noted after setMode, because fchmod moves the file's change time and the status
            // noted should be the final one.
            m_record->note(statusOf(out.get(), path), std::move(digest));
        }
    }

    // Whether the new bundle can take an installed file as it is, under a second name,
    // rather than a copy of its bytes: the same size and mode, this user's, and no name
    // outside the installed copy. The new bundle then shares the file with the installed copy
    // until that copy is removed, and nothing writes to either.
    static bool shareable(const DeltaEntry& entry, const struct stat& status) {
        // Both names of a linked file share one mode, so it must already be right: setting it
        // would change the installed file too. The mask 07777 takes in the set-user-ID bit, so a
        // file of mode 04755 does not pass for 0755. Once linked, a file has two names, and a
        // later entry with the same base gets a copy.
        return S_ISREG(status.st_mode) && status.st_nlink == 1 && status.st_uid == ::geteuid() &&
               static_cast<std::uint64_t>(status.st_size) == entry.size &&
               (status.st_mode & 07777) == entry.mode;
    }

    // Checks a linked file as a written one is checked: its SHA-256 against the manifest, read
    // while the file provably did not change.
    void checkShared(const DeltaEntry& entry, int file, const fs::path& path,
                     Scratch& scratch) const {
        // Taken anew after linking, since the link itself moves the change time; the status from
        // openSource would never match the one read after hashing.
        const struct stat linked = statusOf(file, path);
        std::string digest = scratch.fileHasher.hash(file, path).hex;
        const struct stat read = statusOf(file, path);
        if (digest != entry.sha256 || !unchanged(linked, read)) {
            refuse(quotedEntryName(entry.path) + " comes from the installed file " +
                   quotedEntryName(entry.base) +
                   ", which does not hold what the manifest says: the installed copy was "
                   "changed, or the delta is not from this build");
        }
        if (m_record != nullptr) {
            m_record->note(read, std::move(digest));
        }
    }

    // The modification time can be set back by a program, while the change time moves with writes
    // and with such resetting too, so both are compared, down to the nanosecond.
    static bool unchanged(const struct stat& before, const struct stat& after) {
        return sameFile(before, after) && before.st_size == after.st_size &&
               before.st_mtim.tv_sec == after.st_mtim.tv_sec &&
               before.st_mtim.tv_nsec == after.st_mtim.tv_nsec &&
               before.st_ctim.tv_sec == after.st_ctim.tv_sec &&
               before.st_ctim.tv_nsec == after.st_ctim.tv_nsec;
    }

    // Maps the base, the patch and the output into memory, lets applyPatch fill the output, and
    // returns the SHA-256 of the finished mapping. The output goes through a second descriptor
    // because out was opened for writing only, and duplicating it would keep that access.
    std::string writePatched(const DeltaEntry& entry, int base, std::uint64_t baseSize, int out,
                             const fs::path& path, Scratch& scratch) const {
        struct stat patchStatus {};
        const fs::path patchPath = m_payloadPath / entry.payload;
        const FileDescriptor patch = openPayload(entry, patchStatus);
        const MappedFile baseBytes(base, baseSize, MappedFile::Access::read,
                                   m_installedPath / entry.base);
        const MappedFile patchBytes(patch.get(), static_cast<std::size_t>(patchStatus.st_size),
                                    MappedFile::Access::read, patchPath);
        // The file needs its full length before it is mapped: touching a mapped page beyond the
        // end of a file raises SIGBUS.
        if (::ftruncate(out, static_cast<off_t>(entry.size)) != 0) {
            throwSystemError(FileOperation::truncate, path);
        }
        // The file was made for writing only; a shared mapping needs it open for reading too.
        // It is our own new file in the private workspace, reopened through its descriptor.
        const FileDescriptor readWrite(
            ::open(("/proc/self/fd/" + std::to_string(out)).c_str(), O_RDWR | O_CLOEXEC));
        if (!readWrite.valid()) {
            throwSystemError(FileOperation::open, path);
        }
        const MappedFile outBytes(readWrite.get(), entry.size, MappedFile::Access::write, path);
        try {
            applyPatch(baseBytes.bytes(), patchBytes.bytes(), outBytes.writable());
        } catch (const LauncherError& error) {
            // applyPatch is given bytes only, so the entry's name is added to its detail here.
            refuse(quotedEntryName(entry.path) + ": " + error.detail());
        }
        scratch.hash.update(outBytes.bytes().data(), outBytes.bytes().size());
        return scratch.hash.finish();
    }

    // Hashes the same buffer that it writes, so the source is read once. A count below the
    // buffer's size marks the end: 2,500,000 bytes come as 1,048,576, 1,048,576 and 402,848. A
    // file of exactly 1,048,576 bytes takes a second, empty round.
    static std::string copyHashing(int from, int to, const fs::path& path, Scratch& scratch) {
        for (;;) {
            const std::size_t count = readAll(from, scratch.buffer.get(), bufferSize, path);
            scratch.hash.update(scratch.buffer.get(), count);
            writeAll(to, scratch.buffer.get(), count, path);
            if (count < bufferSize) {
                return scratch.hash.finish();
            }
        }
    }

    // The builder owns none of what these members refer to; it all has to stay open and alive
    // until run returns.
    const DeltaManifest& m_manifest;
    int m_installed;
    const fs::path& m_installedPath;
    int m_payload;
    const fs::path& m_payloadPath;
    int m_output;
    const fs::path& m_outputPath;
    // Null when no digests are wanted. Workers call note with no lock taken here.
    DigestRecord* m_record;
};

} // namespace

// The new bundle's folder is made only after the archive, the manifest and both build numbers have
// been accepted, so a refusal before that leaves at most the unpacked delta in the workspace.
fs::path applyDelta(const fs::path& delta, const DeltaTarget& target, const fs::path& workspace,
                    DigestRecord* record, std::stop_token stop) {
    const std::vector<ArchiveEntry> entries = Archive::validate(delta, deltaRoot);
    throwIfStopRequested(stop);
    Archive::extract(delta, entries, workspace);
    const fs::path unpacked = workspace / deltaRoot;
    const FileDescriptor folder = openFolder(unpacked);
    const fs::path manifestPath = unpacked / deltaManifestName;
    std::optional<std::string> text;
    try {
        const FileDescriptor file = openAt(folder.get(), std::string(deltaManifestName).c_str(),
                                           FileKind::file, manifestPath);
        text = readFileWithin(file.get(), maximumManifestSize, manifestPath);
    } catch (const FileError& error) {
        refuse(std::string("the delta holds no manifest: ") + error.what());
    }
    if (!text) {
        refuse("the manifest is longer than " + std::to_string(maximumManifestSize) + " bytes");
    }
    const DeltaManifest manifest = readDeltaManifest(*text);
    // The manifest holds its own strings, so the text, up to 16 MiB, can go before the build
    // starts.
    text.reset();
    // Both ends must match: where 41 into 42 is expected, a delta from 41 into 43 is refused.
    if (manifest.fromBuild != target.fromBuild || manifest.toBuild != target.toBuild) {
        refuse("the delta turns build " + std::to_string(manifest.fromBuild) + " into build " +
               std::to_string(manifest.toBuild) + ", expected build " +
               std::to_string(target.fromBuild) + " into build " + std::to_string(target.toBuild));
    }
    const fs::path payloadPath = unpacked / deltaPayloadFolder;
    FileDescriptor payload;
    struct stat status {};
    // A delta whose files all come from the installed copy needs no payload folder. Without one,
    // payload stays unopened and openSource refuses just the entries that call for it.
    if (::fstatat(folder.get(), std::string(deltaPayloadFolder).c_str(), &status,
                  AT_SYMLINK_NOFOLLOW) == 0) {
        payload = openAt(folder.get(), std::string(deltaPayloadFolder).c_str(), FileKind::folder,
                         payloadPath);
    }
    // Later lookups start from these open folders, so they stay with the same ones even if a path
    // is renamed meanwhile.
    const FileDescriptor installed = openFolder(target.installed);
    const FileDescriptor root = openFolder(workspace);
    const fs::path output = workspace / target.bundleName;
    const FileDescriptor out =
        createFolderAt(root.get(), std::string(target.bundleName).c_str(), output);
    DeltaBuilder(manifest, installed.get(), target.installed, payload.get(), payloadPath, out.get(),
                 output, record)
        .run(stop);
    // The payload has served: the workspace keeps only the new bundle.
    removeTree(unpacked);
    return output;
}

} // namespace tesmo
