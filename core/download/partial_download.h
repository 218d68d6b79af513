#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/lock_file.h"
#include "platform/system_error.h"

namespace tesmo {

// tesmo Apps/partial in the user's cache folder (UserFolders); empty without a home that can
// be used.
std::filesystem::path defaultPartialFolder();

// A partial file this much older than the launch is removed, whatever it belongs to.
inline constexpr std::chrono::hours partialLifetime{14 * 24};

// What an interrupted download of one release body left behind: a private file (0600) in a
// private folder (0700), named by the body's SHA-256 and size, so that only a download of
// exactly that body continues it. The folder and the file are outside input: neither is
// followed through a link, and the file is the program's lock file (LockFile) that also keeps
// up to the body's bytes, so that anything else at its name is replaced by an empty one. This
// process holds the file's lock until the record is destroyed.
class PartialDownload {
public:
    // "<64 lower-case hexadecimal digits>-<size>"
    static std::string fileName(std::string_view sha256, std::int64_t size);

    // The partial file for a body of this digest and size in folder, created empty when
    // there is none; folder is created (0700, with its parents) when missing. Nothing when
    // the folder cannot be used safely or another process holds the file: the caller then
    // downloads without resuming.
    static std::optional<PartialDownload> open(const std::filesystem::path& folder,
                                               std::string_view sha256, std::int64_t size);

    // Open for reading and writing.
    int fd() const { return m_file.get(); }
    // The whole body's size.
    std::int64_t size() const { return m_size; }
    // The bytes there now.
    std::int64_t length() const;
    // A path that names exactly this file, whatever is put at its name meanwhile.
    std::filesystem::path path() const;
    // Removes the file's name, so that nothing is left to continue; the descriptor stays
    // usable. A failure is ignored.
    void remove() noexcept;

private:
    PartialDownload(FileDescriptor folder, LockFile file, std::string name, std::int64_t size)
        : m_folder(std::move(folder)), m_file(std::move(file)), m_name(std::move(name)),
          m_size(size) {}

    FileDescriptor m_folder;
    LockFile m_file;
    std::string m_name;
    std::int64_t m_size;
};

// Whether a partial file goes: older than partialLifetime at now (a last change in the
// future counts as now), or named for no body in wanted (names as fileName makes them).
bool isStalePartial(std::string_view name, std::chrono::system_clock::time_point modified,
                    std::chrono::system_clock::time_point now,
                    const std::vector<std::string>& wanted);

// Removes the stale entries of folder. An entry that is not a regular file cannot be a
// partial file and goes too, unless it is a folder; a file that another process holds stays.
// Never fails, and does nothing when folder is empty or missing.
void sweepPartials(const std::filesystem::path& folder, const std::vector<std::string>& wanted,
                   std::chrono::system_clock::time_point now) noexcept;

} // namespace tesmo
