#include "commands.h"

#include "catalog/catalog_format.h"
#include "catalog/ed25519.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

std::string readFile(const std::string& path, std::size_t limit) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        throwSystemError("open", path);
    }
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t count =
            ::read(file.get(), buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            throwSystemError("read", path);
        }
        if (count == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
}

void writeNewFile(const std::string& path, std::string_view bytes, unsigned mode) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) {
        if (errno == EEXIST) {
            throw std::runtime_error(path + " already exists; nothing was overwritten.");
        }
        throwSystemError("open", path);
    }
    try {
        // The process's umask must not widen or narrow what the file needs.
        if (::fchmod(file.get(), mode) != 0) {
            throwSystemError("fchmod", path);
        }
        while (!bytes.empty()) {
            const ssize_t count = ::write(file.get(), bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                throwSystemError("write", path);
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        if (::fsync(file.get()) != 0) {
            throwSystemError("fsync", path);
        }
        if (::close(file.release()) != 0) {
            throwSystemError("close", path);
        }
    } catch (...) {
        // This call created the file, so removing the unfinished one takes nothing away.
        ::unlink(path.c_str());
        throw;
    }
}

int catalogSignCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key");
    const std::string out = arguments.requiredOption("--out");
    const std::string payloadPath = arguments.positional("PAYLOAD.json");
    arguments.finish();
    const Ed25519PrivateKey key = Ed25519PrivateKey::fromPEM(readFile(keyPath, 1 << 20));
    const std::string payload = readFile(payloadPath, std::numeric_limits<std::size_t>::max());
    writeNewFile(out, signedEnvelope(payload, key), 0644);
    return 0;
}

} // namespace tesmo::tool
