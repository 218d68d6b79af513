/*
 * Moves one item into a trash folder as a pair of entries with matching names: a ".trashinfo"
 * record under "info" and the item itself under "files". Trash::moveIn opens the folders once,
 * then tries candidate names in turn; for each it creates and syncs the record, then renames the
 * item. Either step can find the name taken, which leads to the next candidate, and a record whose
 * item did not follow is unlinked again.
 */
#include "platform/trash.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/private_folders.h"
#include "platform/system_error.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Beyond this many items of one name the trash is not searched any further.
constexpr int maximumTries = 10000;

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes: "é" (C3 A9) turns
// into "%C3%A9". Slashes stay, which keeps the folders of the path apart.
std::string percentEncoded(const std::string& path) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(path.size());
    for (const char c : path) {
        // A plain char may be signed; without the cast a byte such as 0xC3 could be negative, and
        // the shift below would index outside digits.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte) || c == '/') {
            result += c;
        } else {
            result += '%';
            result += digits[byte >> 4];
            result += digits[byte & 0xF];
        }
    }
    return result;
}

std::string localTime(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm parts{};
    ::localtime_r(&seconds, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return std::string(text, length);
}

// The item's own name first, then the same with " 2", " 3", ... before its extension, so that
// "Dovrel Mail 2.app" still shows what it is.
std::string candidateName(const fs::path& name, int attempt) {
    if (attempt == 1) {
        return name.string();
    }
    // Only the last extension counts: "notes.tar.gz" becomes "notes.tar 2.gz", and ".profile",
    // which has no extension, becomes ".profile 2".
    return name.stem().string() + " " + std::to_string(attempt) + name.extension().string();
}

FileDescriptor createFolder(int at, const char* name, const fs::path& shown) {
    // An entry that already exists is accepted here; opening it as a folder below decides whether
    // it can be used.
    if (::mkdirat(at, name, 0700) != 0 && errno != EEXIST) {
        throwSystemError(FileOperation::createFolder, shown);
    }
    return openAt(at, name, FileKind::folder, shown);
}

void syncFolder(const FileDescriptor& folder, const fs::path& shown) {
    if (::fsync(folder.get()) != 0) {
        throwSystemError(FileOperation::sync, shown);
    }
}

} // namespace

std::string trashInfo(const fs::path& original, std::chrono::system_clock::time_point now) {
    return "[Trash Info]\nPath=" + percentEncoded(original.string()) +
           "\nDeletionDate=" + localTime(now) + "\n";
}

std::string Trash::moveIn(const fs::path& item, std::chrono::system_clock::time_point now) const {
    // A trailing slash leaves no filename, so "/a/b/" is refused just as the relative "a/b" is.
    if (!item.is_absolute() || !item.has_filename()) {
        throw FileError(FileOperation::move, item,
                        std::make_error_code(std::errc::invalid_argument));
    }
    createPrivateFolders(m_folder.parent_path());
    const FileDescriptor trash = createFolder(AT_FDCWD, m_folder.c_str(), m_folder);
    const FileDescriptor files = createFolder(trash.get(), "files", m_folder / "files");
    const FileDescriptor info = createFolder(trash.get(), "info", m_folder / "info");
    const FileDescriptor source = openFolder(item.parent_path());
    const std::string itemName = item.filename().string();
    const std::string contents = trashInfo(item, now);

    for (int attempt = 1; attempt <= maximumTries; ++attempt) {
        const std::string name = candidateName(item.filename(), attempt);
        const std::string infoName = name + ".trashinfo";
        const fs::path infoPath = m_folder / "info" / infoName;
        // The info file is made first and exclusively: it claims the name against another
        // program trashing something of the same name at the same time.
        FileDescriptor written;
        try {
            written = createFileAt(info.get(), infoName.c_str(), 0600, infoPath);
        } catch (const FileError& error) {
            if (error.code() == std::errc::file_exists) {
                continue;
            }
            throw;
        }
        try {
            writeAll(written.get(), contents, infoPath);
            if (::fsync(written.get()) != 0) {
                throwSystemError(FileOperation::sync, infoPath);
            }
        } catch (...) {
            ::unlinkat(info.get(), infoName.c_str(), 0);
            throw;
        }
        written.reset();

        if (::renameat2(source.get(), itemName.c_str(), files.get(), name.c_str(),
                        RENAME_NOREPLACE) == 0) {
            // The rename changed two folders, one gaining the entry and the other losing it, so
            // both are synced.
            syncFolder(files, m_folder / "files");
            syncFolder(source, item.parent_path());
            return name;
        }
        // Saved at once, because the unlinkat below may overwrite errno.
        const int moveError = errno;
        ::unlinkat(info.get(), infoName.c_str(), 0);
        // An item whose info file is gone still holds the name in "files".
        if (moveError == EEXIST) {
            continue;
        }
        // Other errors, such as EXDEV for a trash on another file system, do not depend on the
        // name, so trying the next one would not help.
        throw FileError(FileOperation::move, item, m_folder / "files" / name,
                        std::error_code(moveError, std::generic_category()));
    }
    // Reached only when each of the maximumTries names was taken in "info" or in "files".
    throw FileError(FileOperation::move, item, m_folder / "files",
                    std::make_error_code(std::errc::file_exists));
}

} // namespace tesmo
