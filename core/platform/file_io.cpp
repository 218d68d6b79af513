#include "platform/file_io.h"

#include "platform/system_error.h"

#include <cerrno>
#include <unistd.h>

namespace tesmo {

namespace {

// Calls move(done) until count bytes have moved or it moves none, going on after an
// interruption; returns how many moved.
template <typename Move>
std::size_t transfer(std::size_t count, FileOperation operation, const std::filesystem::path& path,
                     const Move& move) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = move(done);
        if (moved < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError(operation, path);
        }
        if (moved == 0) {
            break;
        }
        done += static_cast<std::size_t>(moved);
    }
    return done;
}

} // namespace

std::size_t readAll(int fd, void* buffer, std::size_t count, const std::filesystem::path& path,
                    std::optional<std::uint64_t> offset) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    return transfer(count, FileOperation::read, path, [&](std::size_t done) {
        return offset ? ::pread(fd, bytes + done, count - done, static_cast<off_t>(*offset + done))
                      : ::read(fd, bytes + done, count - done);
    });
}

void writeAll(int fd, const void* bytes, std::size_t count, const std::filesystem::path& path,
              std::optional<std::uint64_t> offset) {
    const auto* data = static_cast<const unsigned char*>(bytes);
    const std::size_t written = transfer(count, FileOperation::write, path, [&](std::size_t done) {
        return offset ? ::pwrite(fd, data + done, count - done, static_cast<off_t>(*offset + done))
                      : ::write(fd, data + done, count - done);
    });
    // A write that takes nothing would never finish.
    if (written != count) {
        throw FileError(FileOperation::write, path, std::make_error_code(std::errc::io_error));
    }
}

} // namespace tesmo
