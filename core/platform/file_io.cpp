#include "platform/file_io.h"

#include "platform/system_error.h"

#include <cerrno>
#include <unistd.h>

namespace tesmo {

std::size_t readAll(int fd, void* buffer, std::size_t count, const std::filesystem::path& path,
                    std::optional<std::uint64_t> offset) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            offset ? ::pread(fd, bytes + done, count - done, static_cast<off_t>(*offset + done))
                   : ::read(fd, bytes + done, count - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("read", path);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void writeAll(int fd, const void* bytes, std::size_t count, const std::filesystem::path& path,
              std::optional<std::uint64_t> offset) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t written =
            offset ? ::pwrite(fd, data + done, count - done, static_cast<off_t>(*offset + done))
                   : ::write(fd, data + done, count - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("write", path);
        }
        done += static_cast<std::size_t>(written);
    }
}

} // namespace tesmo
