#pragma once

#include "download/downloader.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tesmo::test {

// How a route of the test server answers a GET.
struct Reply {
    enum class Framing {
        length,  // Content-Length: the body's size, or announcedLength
        chunked, // Transfer-Encoding: chunked, no length
        close,   // no length: the body ends when the connection closes
    };

    int status = 200;
    std::string body;
    Framing framing = Framing::length;
    // A Content-Length other than the body's size (length framing only). When it is larger,
    // the server sends the body and then holds the connection until it stops.
    std::optional<std::int64_t> announcedLength;
    // 0 sends the body at once; otherwise it goes out in pieces of this size, with
    // pieceDelay before every piece but the first.
    std::size_t pieceSize = 0;
    std::chrono::milliseconds pieceDelay{0};
    // After the body, send nothing more and keep the connection open until the server stops.
    bool holdAfterBody = false;
    // After the body, close the connection although the announced length is not reached.
    bool cutAfterBody = false;
    std::vector<std::pair<std::string, std::string>> headers;
    // Closes the connection once this many bytes of the body are out, as a dropped
    // connection does; the announced length stays that of the whole body.
    std::optional<std::size_t> cutAfter;
    // How a "Range: bytes=N-" request is answered: ignored (the whole body with the reply's
    // status), or honoured with a 206, the bytes from N on and their Content-Range (a 416
    // when N is not inside the body).
    enum class Ranges { ignore, honour };
    Ranges ranges = Ranges::ignore;
    // A Content-Range sent instead of the right one when a range is honoured.
    std::optional<std::string> contentRange;
};

// A real HTTPS server on 127.0.0.1 for tests, with a certificate for the release host
// and 127.0.0.1 from a CA made at run time. transport() maps the release host's port 443
// to the server and trusts the CA, so code under test can use its real addresses.
// Every request counts, answered or not; paths without a route get 404.
class HttpsServer {
public:
    HttpsServer();
    // Stops the server; connections that are held or dripping end at once.
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    void serve(const std::string& path, Reply reply);
    void serve(const std::string& path, std::string body);

    // Requests for this path so far.
    int requests(const std::string& path) const;
    // The header names (lower case) of the last request for this path.
    std::vector<std::string> lastRequestHeaderNames(const std::string& path) const;
    // The Range header of the last request for this path; empty when it had none.
    std::string lastRange(const std::string& path) const;
    // The body bytes handed to the connections for this path so far.
    std::int64_t bytesSent(const std::string& path) const;

    int port() const;
    const std::string& host() const; // the release host
    std::string url(const std::string& path) const;
    const std::filesystem::path& caFile() const;
    // Reaches this server for https://host()/... and trusts its CA.
    TransportConfig transport() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tesmo::test
