#include "commands.h"

#include "catalog/launcher_error.h"
#include "codesign/signing_identity.h"
#include "platform/system_error.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace tesmo::tool {

namespace {

// Creates a new file holding bytes; an existing file is never replaced.
void createFile(const std::string& path, std::string_view bytes, mode_t mode) {
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.valid() && errno == EEXIST) {
        throw LauncherError(path + " already exists; it is not overwritten.");
    }
    if (!file.valid()) {
        throwSystemError("open", path);
    }
    try {
        if (::fchmod(file.get(), mode) != 0) {
            throwSystemError("fchmod", path);
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const ssize_t count =
                ::write(file.get(), bytes.data() + written, bytes.size() - written);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                throwSystemError("write", path);
            }
            written += static_cast<std::size_t>(count);
        }
        if (::fsync(file.get()) != 0) {
            throwSystemError("fsync", path);
        }
    } catch (...) {
        ::unlink(path.c_str());
        throw;
    }
}

} // namespace

int codesignKeygenCommand(Arguments& arguments) {
    const std::string keyPath = arguments.requiredOption("--key-out");
    const std::string certificatePath = arguments.requiredOption("--cert-out");
    const std::string subject = arguments.option("--subject").value_or("tesmo Apps Code Signing");
    arguments.finish();
    if (keyPath == certificatePath) {
        throw UsageError("--key-out and --cert-out must name two files");
    }

    const codesign::SigningIdentity identity = codesign::makeSigningIdentity(subject);
    // The private key is readable by its owner alone from the moment it exists.
    createFile(keyPath, identity.keyPem, 0600);
    try {
        createFile(certificatePath, identity.certificatePem, 0644);
    } catch (...) {
        ::unlink(keyPath.c_str());
        throw;
    }
    std::cout << identity.certificateHash << '\n';
    return 0;
}

} // namespace tesmo::tool
