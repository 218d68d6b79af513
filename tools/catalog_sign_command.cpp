#include "commands.h"

#include "catalog/catalog_format.h"
#include "catalog/release_trust.h"
#include "platform/base64.h"
#include "platform/ed25519.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

void writeNewFile(const std::string& path, std::string_view bytes, unsigned mode) {
    // Made by the path the maker names: O_EXCL refuses whatever is there, a link included, and
    // the refusal tells EEXIST apart. Not one of the file module's opens, which make files
    // below a folder already open.
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid()) {
        if (errno == EEXIST) {
            throw std::runtime_error(path + " already exists; nothing was overwritten.");
        }
        throwSystemError(FileOperation::open, path);
    }
    try {
        // The process's umask must not widen or narrow what the file needs.
        if (::fchmod(file.get(), mode) != 0) {
            throwSystemError(FileOperation::setPermissions, path);
        }
        writeAll(file.get(), bytes, path);
        if (::fsync(file.get()) != 0) {
            throwSystemError(FileOperation::sync, path);
        }
        if (::close(file.release()) != 0) {
            throwSystemError(FileOperation::write, path);
        }
    } catch (...) {
        // This call created the file, so removing the unfinished one takes nothing away.
        ::unlink(path.c_str());
        throw;
    }
}

void warnIfUntrustedCatalogKey(const std::string& publicKey) {
    const CatalogKeys& trusted = ReleaseTrust::builtIn().publicKeys;
    if (std::find(trusted.begin(), trusted.end(), publicKey) != trusted.end()) {
        return;
    }
    std::cerr << "warning: signed with catalog key " << publicKey << ", but this build trusts only";
    for (const std::string& key : trusted) {
        std::cerr << ' ' << key;
    }
    std::cerr << ": this build's launcher will refuse the result.\n";
}

int catalogSignCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key");
    const std::string out = arguments.requiredOption("--out");
    const std::string payloadPath = arguments.positional("PAYLOAD.json");
    arguments.finish();
    const Ed25519PrivateKey key = Ed25519PrivateKey::fromPEM(readAtMost(keyPath, 1 << 20));
    const std::string payload = readAtMost(payloadPath, std::numeric_limits<std::size_t>::max());
    writeNewFile(out, signedEnvelope(payload, key), 0644);
    // The exact bytes are signed whatever they hold; the summary is there to be read, so a
    // payload that is no catalog is only named.
    try {
        printCatalog(std::cout, readCatalog(payload));
    } catch (const std::exception& error) {
        std::cerr << "warning: the payload is not a catalog the launcher can read: " << error.what()
                  << '\n';
    }
    const std::string publicKey = encodeBase64(key.publicKey());
    std::cout << "key: " << publicKey << '\n';
    warnIfUntrustedCatalogKey(publicKey);
    return 0;
}

} // namespace tesmo::tool
