#pragma once

#include "platform/error_detail.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace tesmo {

// How transfers reach the network. The program uses the defaults: the system's CA store,
// ordinary name resolution and the standard timeouts. Tests and the maker's tool pass a
// configuration in code; nothing reads it from the environment (proxy variables included).
struct TransportConfig {
    std::filesystem::path extraCAFile;      // trusted in addition to the system store
    std::vector<std::string> connectTo;     // "HOST:PORT:ADDRESS:PORT", as curl's --connect-to
    std::chrono::seconds stallTimeout{30};  // no data for this long ends the transfer
    std::chrono::seconds totalTimeout{600}; // the whole transfer
};

// A failure of the transport (name resolution, connection, TLS, timeout). what() is a
// sentence for the user that says what happened; the detail is libcurl's own message and
// code.
class TransportError : public std::runtime_error, public ErrorDetail {
public:
    TransportError(const std::string& sentence, std::string detail)
        : std::runtime_error(sentence), ErrorDetail(std::move(detail)) {}
};

// Cumulative (bytes written, bytes expected); expected is -1 when no length was announced.
using DownloadProgress = std::function<void(std::int64_t written, std::int64_t expected)>;

// Fetches one file over HTTPS. One instance serves exactly one transfer.
class Downloader {
public:
    explicit Downloader(TransportConfig transport = {});

    // Downloads source into destination (which must not exist) within limit bytes and
    // returns destination. Progress is reported on the calling thread: the first data
    // always, then at most one report per 0.15 s. A stop ends the transfer within about
    // 100 ms; a stop requested before the call sends no request.
    // Throws LauncherError, TransportError, a file-system error or Cancelled; a second
    // call on the same instance throws std::logic_error.
    std::filesystem::path fetch(const std::string& source, const std::filesystem::path& destination,
                                std::int64_t limit, const DownloadProgress& progress,
                                std::stop_token stop);

    // Completes a body of known size whose first bytes an earlier transfer left in file (an
    // open descriptor, read and write, that the caller keeps). With N bytes there it asks for
    // the rest ("Range: bytes=N-") and appends exactly a 206 whose Content-Range is
    // "bytes N-(size-1)/size", or starts over from byte 0 on a 200; anything else fails as
    // fetch fails. The size is the limit, and progress counts the bytes already there. The
    // caller checks the digest of the result: the server may have changed the file since.
    // Throws as fetch does.
    void resume(const std::string& source, int file, std::int64_t size,
                const DownloadProgress& progress, std::stop_token stop);

private:
    // The transfer itself, into file: a plain request when continueAt is 0, otherwise a
    // request for the bytes from continueAt on of a body of exactly limit bytes. Refusals
    // and transport failures throw; a body received whole under an accepted status returns.
    void transfer(const std::string& source, int file, const std::filesystem::path& filePath,
                  std::int64_t limit, std::int64_t continueAt, const DownloadProgress& progress,
                  std::stop_token stop);

    TransportConfig m_transport;
    bool m_used = false;
};

} // namespace tesmo
