#include "platform/file_copy.h"

#include "platform/file_io.h"
#include "platform/system_error.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace tesmo {

void copyFileContents(int from, int to, const std::filesystem::path& path) {
    // copy_file_range lets the kernel move the bytes (or share extents); a file system that
    // cannot do it gets a plain read and write loop.
    for (;;) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied > 0) {
            continue;
        }
        if (copied == 0) {
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EXDEV && errno != ENOSYS && errno != EOPNOTSUPP && errno != EINVAL) {
            throwSystemError(FileOperation::copy, path);
        }
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const std::size_t count = readAll(from, buffer.data(), buffer.size(), path);
        writeAll(to, buffer.data(), count, path);
        if (count < buffer.size()) {
            return;
        }
    }
}

} // namespace tesmo
