#include "commands.h"

#include "catalog/catalog_format.h"
#include "platform/ed25519.h"
#include "platform/file_io.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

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
        writeAll(file.get(), bytes, path);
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
    const Ed25519PrivateKey key = Ed25519PrivateKey::fromPEM(readAtMost(keyPath, 1 << 20));
    const std::string payload = readAtMost(payloadPath, std::numeric_limits<std::size_t>::max());
    writeNewFile(out, signedEnvelope(payload, key), 0644);
    return 0;
}

} // namespace tesmo::tool
