#include "platform/file_copy.h"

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
            throwSystemError("copy", path);
        }
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t count = ::read(from, buffer.data(), buffer.size());
        if (count == 0) {
            return;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("read", path);
        }
        for (ssize_t done = 0; done < count;) {
            const ssize_t written =
                ::write(to, buffer.data() + done, static_cast<std::size_t>(count - done));
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                throwSystemError("write", path);
            }
            done += written;
        }
    }
}

} // namespace tesmo
