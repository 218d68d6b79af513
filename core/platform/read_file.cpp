#include "platform/read_file.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/system_error.h"

#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace tesmo {

std::string readAtMost(const std::filesystem::path& path, std::size_t limit) {
    FileDescriptor file;
    try {
        // The path is the caller's own, a link at its end included.
        file = openFile(path, LastLink::follow);
    } catch (const FileError& error) {
        // Said as what it was for: "Cannot read notes.txt: no such file."
        throw FileError(FileOperation::read, path, error.code());
    }
    return readAtMost(file.get(), limit, path);
}

std::string readAtMost(int fd, std::size_t limit, const std::filesystem::path& path) {
    constexpr std::size_t chunk = 65536;
    std::string bytes;
    while (bytes.size() < limit) {
        const std::size_t filled = bytes.size();
        const std::size_t wanted = std::min(chunk, limit - filled);
        bytes.resize(filled + wanted);
        const std::size_t got = readAll(fd, bytes.data() + filled, wanted, path);
        bytes.resize(filled + got);
        if (got < wanted) {
            break;
        }
    }
    return bytes;
}

std::optional<std::string> readFileWithin(int fd, std::size_t limit,
                                          const std::filesystem::path& path) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > limit) {
        return std::nullopt;
    }
    // One byte more than the limit shows a file that grew past it since fstat.
    std::string bytes =
        readAtMost(fd, limit < std::numeric_limits<std::size_t>::max() ? limit + 1 : limit, path);
    if (bytes.size() > limit) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tesmo
