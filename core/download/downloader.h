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

private:
    TransportConfig m_transport;
    bool m_used = false;
};

} // namespace tesmo
