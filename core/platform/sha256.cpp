/*
 * Computes SHA-256 through OpenSSL's EVP calls in two ways: Sha256Hasher pulls a descriptor's
 * bytes to the end through a context and buffer it keeps between files, while Sha256 takes bytes
 * the caller pushes. sha256File opens a path and goes through sha256Hex to a hasher that lives for
 * that one call. A refusal by OpenSSL ends in the same runtime_error on both ways, and hexText
 * turns the raw digest into text last.
 */
#include "platform/sha256.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/hex.h"
#include "platform/openssl_pointers.h"
#include "platform/system_error.h"

#include <fcntl.h>
#include <stdexcept>
#include <vector>

namespace tesmo {

namespace {

[[noreturn]] void unavailable() {
    throw std::runtime_error("SHA-256 is not available.");
}

} // namespace

struct Sha256Hasher::State {
    // Fetched once and reused, so that starting each file needs no new algorithm lookup. Either
    // pointer may come back null, which the constructor checks.
    DigestPointer sha256{EVP_MD_fetch(nullptr, "SHA256", nullptr)};
    DigestContextPointer context{EVP_MD_CTX_new()};
    // Small enough that what a read copies in is still in the processor's cache when it is
    // hashed: larger reads are a third slower here.
    std::vector<unsigned char> chunk = std::vector<unsigned char>(64 << 10);
};

Sha256Hasher::Sha256Hasher() : m_state(std::make_unique<State>()) {
    if (!m_state->sha256 || !m_state->context) {
        unavailable();
    }
}

Sha256Hasher::~Sha256Hasher() = default;

Sha256Hasher::Digest Sha256Hasher::hash(int file, const std::filesystem::path& path) {
    EVP_MD_CTX* const context = m_state->context.get();
    std::vector<unsigned char>& chunk = m_state->chunk;
    // Starting again also discards whatever an earlier hash left half fed when a read error threw
    // out of it.
    if (EVP_DigestInit_ex(context, m_state->sha256.get(), nullptr) != 1) {
        unavailable();
    }
    Digest digest;
    for (;;) {
        const std::size_t count = readAll(file, chunk.data(), chunk.size(), path);
        if (count > 0 && EVP_DigestUpdate(context, chunk.data(), count) != 1) {
            unavailable();
        }
        digest.size += count;
        // A short count marks the end of the file. 100000 bytes come as 65536 and 34464; exactly
        // 65536 bytes need a second read, which gives 0 and feeds nothing.
        if (count < chunk.size()) {
            break;
        }
    }
    unsigned char bytes[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context, bytes, &length) != 1) {
        unavailable();
    }
    digest.hex = hexText({bytes, length});
    return digest;
}

std::string sha256Hex(int file, const std::filesystem::path& path) {
    return Sha256Hasher().hash(file, path).hex;
}

std::string sha256File(const std::filesystem::path& path) {
    // The path is the caller's own, a link at its end included.
    const FileDescriptor file = openFile(path, LastLink::follow);
    ::posix_fadvise(file.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return sha256Hex(file.get(), path);
}

struct Sha256::Context {
    DigestContextPointer context{EVP_MD_CTX_new()};
};

Sha256::Sha256() : m_context(std::make_unique<Context>()) {
    if (!m_context->context ||
        EVP_DigestInit_ex(m_context->context.get(), EVP_sha256(), nullptr) != 1) {
        unavailable();
    }
}

Sha256::~Sha256() = default;

void Sha256::update(const void* bytes, std::size_t count) {
    if (EVP_DigestUpdate(m_context->context.get(), bytes, count) != 1) {
        unavailable();
    }
}

std::string Sha256::finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // A finalised context takes no more data until it is initialised again, so that happens here
    // and update may follow directly. The finished digest is already in the local array.
    if (EVP_DigestFinal_ex(m_context->context.get(), digest, &length) != 1 ||
        EVP_DigestInit_ex(m_context->context.get(), EVP_sha256(), nullptr) != 1) {
        unavailable();
    }
    return hexText({digest, length});
}

} // namespace tesmo
