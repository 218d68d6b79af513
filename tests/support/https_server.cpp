/*
 * Runs a local TLS server that answers GET requests from a table of prepared replies, either whole
 * or through a provider that sends the body in pieces, stalls or cuts it off. The constructor
 * creates a certificate authority, stores its certificate in a file for clients, and returns once
 * the listener thread is serving. Tests add routes and read the counters while the library's
 * threads answer, so one mutex guards those maps. On destruction, held replies are woken first,
 * then the server is stopped and its thread joined.
 */
#include "https_server.h"

#include "catalog/release_trust.h"
#include "temporary_directory.h"
#include "test_certificate_authority.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <httplib.h>
#include <limits>
#include <map>
#include <mutex>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <stdexcept>
#include <thread>

namespace tesmo::test {

namespace {

// One deleter for three OpenSSL types: unique_ptr picks the overload by pointer type and doesn't
// call it for null.
struct Free {
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(X509* certificate) const { X509_free(certificate); }
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

// The memory BIOs read the identity's strings in place, so those must outlive them. A false result
// makes the server's is_valid() false.
bool useIdentity(SSL_CTX& context, const ServerIdentity& identity) {
    std::unique_ptr<BIO, Free> certificateText(BIO_new_mem_buf(
        identity.certificatePEM.data(), static_cast<int>(identity.certificatePEM.size())));
    std::unique_ptr<BIO, Free> keyText(BIO_new_mem_buf(
        identity.privateKeyPEM.data(), static_cast<int>(identity.privateKeyPEM.size())));
    std::unique_ptr<X509, Free> certificate(
        PEM_read_bio_X509(certificateText.get(), nullptr, nullptr, nullptr));
    std::unique_ptr<EVP_PKEY, Free> key(
        PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr));
    // The certificate is set before the key, because OpenSSL then refuses a key that doesn't
    // belong to it. The context takes its own references, so the local pointers may free theirs.
    return certificate && key && SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION) == 1 &&
           SSL_CTX_use_certificate(&context, certificate.get()) == 1 &&
           SSL_CTX_use_PrivateKey(&context, key.get()) == 1;
}

std::string lowerCase(std::string text) {
    // The unsigned char matters: tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// Lives behind a pointer, so its address stays fixed for the request handler and the listener
// thread, which both refer to it. The members from `stopping` on are guarded by `mutex`; host,
// caFile and port don't change after construction.
struct HttpsServer::State {
    // Must stay before caFile, whose initialiser uses it: members are initialised in the order of
    // declaration.
    TemporaryDirectory folder;
    std::filesystem::path caFile = folder / "ca.pem";
    std::string host = ReleaseTrust::builtIn().host;
    std::unique_ptr<httplib::SSLServer> server;
    std::thread listener;
    // Lets the constructor tell a listener that failed from one that is only slow to start.
    std::atomic<bool> listenerEnded = false;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Reply> routes;
    std::map<std::string, int> counts;
    std::map<std::string, std::vector<std::string>> headerNames;
    std::map<std::string, std::string> ranges;
    std::map<std::string, std::int64_t> sent;

    // Waits for the delay or until the server stops; false when it stops.
    bool pause(std::chrono::milliseconds delay) {
        std::unique_lock lock(mutex);
        return !wake.wait_for(lock, delay, [this] { return stopping; });
    }
    // Blocks the library thread that serves this connection, so a held reply occupies that thread
    // until the server stops.
    void holdUntilStopped() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping; });
    }

    // Takes the mutex itself, so it must not be called with it held.
    void countSent(const std::string& path, std::size_t bytes) {
        std::lock_guard lock(mutex);
        sent[path] += static_cast<std::int64_t>(bytes);
    }

    void answer(const httplib::Request& request, httplib::Response& response);
};

namespace {

// The N of "bytes=N-", the only form of range the programs under test send.
std::optional<std::size_t> rangeStart(const std::string& header) {
    const std::string prefix = "bytes=";
    // The size test refuses "bytes=-", which has no digits between the prefix and the dash.
    if (!header.starts_with(prefix) || !header.ends_with('-') ||
        header.size() == prefix.size() + 1) {
        return std::nullopt;
    }
    // "bytes=100-" has 10 characters, so 10 - 6 - 1 = 3 are taken: "100".
    const std::string digits = header.substr(prefix.size(), header.size() - prefix.size() - 1);
    // Also refuses lists such as "bytes=0-1,5-", where "0-1,5" would be left.
    if (digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::stoull(digits));
}

} // namespace

// Records the request, then works on its own copy of the route's reply. The lock is thus free
// while a body goes out, and a test can replace the route meanwhile.
void HttpsServer::State::answer(const httplib::Request& request, httplib::Response& response) {
    std::optional<Reply> found;
    {
        std::lock_guard lock(mutex);
        ++counts[request.path];
        std::vector<std::string>& names = headerNames[request.path];
        // Only the latest request's names are kept; a header sent twice is listed twice.
        names.clear();
        for (const auto& [name, value] : request.headers) {
            names.push_back(lowerCase(name));
        }
        ranges[request.path] = request.get_header_value("Range");
        if (const auto it = routes.find(request.path); it != routes.end()) {
            found = it->second;
        }
    }
    if (!found) {
        response.status = 404;
        return;
    }
    // The library would answer ranges by itself; this server decides per reply instead.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (found->ranges == Reply::Ranges::honour && request.has_header("Range")) {
        const auto start = rangeStart(request.get_header_value("Range"));
        if (!start || *start >= found->body.size()) {
            response.status = 416;
            response.set_header("Content-Range", "bytes */" + std::to_string(found->body.size()));
            return;
        }
        // The full size is needed after the body is shortened: 10 bytes with N=4 give "bytes
        // 4-9/10" and a body of 6 bytes. From here on pieceSize, cutAfter and announcedLength
        // apply to that remainder.
        const std::size_t size = found->body.size();
        found->status = 206;
        found->headers.emplace_back("Content-Range",
                                    found->contentRange.value_or("bytes " + std::to_string(*start) +
                                                                 "-" + std::to_string(size - 1) +
                                                                 "/" + std::to_string(size)));
        found->body.erase(0, *start);
    }
    // The library calls the providers after this function has returned, so they must own the
    // reply. Sharing it spares copying the body with each lambda.
    auto reply = std::make_shared<const Reply>(std::move(*found));
    response.status = reply->status;
    for (const auto& [name, value] : reply->headers) {
        response.set_header(name, value);
    }
    const char* const type = "application/octet-stream";
    // Anything that needs control over single writes, the length or the end of the connection goes
    // through a provider.
    const bool streamed = reply->pieceSize > 0 || reply->holdAfterBody || reply->cutAfterBody ||
                          reply->announcedLength || reply->cutAfter ||
                          reply->framing != Reply::Framing::length;
    if (!streamed) {
        if (!reply->body.empty()) {
            response.set_content(reply->body, type);
            // Counted when handed to the library, before it is written out.
            countSent(request.path, reply->body.size());
        }
        return;
    }

    // Sends the next piece from offset; at the end of the body either finishes or holds.
    auto send = [this, reply, path = request.path](std::size_t offset, httplib::DataSink& sink,
                                                   bool lengthKnown) {
        // Tested before the end of the body, so a cutAfter of 0 closes without sending a byte.
        if (reply->cutAfter && offset >= *reply->cutAfter) {
            // Ends the connection mid-body.
            return false;
        }
        if (offset >= reply->body.size()) {
            // Refusing to write more makes the server close the connection.
            if (reply->cutAfterBody) {
                return false;
            }
            // With a known length, the library stops asking once that length is out. Being called
            // here means more was announced than the body holds, so there is nothing left to send.
            if (reply->holdAfterBody || lengthKnown) {
                holdUntilStopped();
                return false;
            }
            sink.done();
            return true;
        }
        // False means that the server is stopping, so a dripping reply doesn't delay the shutdown.
        if (offset > 0 && reply->pieceDelay.count() > 0 && !pause(reply->pieceDelay)) {
            return false;
        }
        const std::size_t piece = reply->pieceSize > 0 ? reply->pieceSize : reply->body.size();
        const std::size_t end = std::min(
            reply->body.size(), reply->cutAfter.value_or(std::numeric_limits<std::size_t>::max()));
        // The checks above returned for any offset at or past `end`, so the subtraction can't
        // wrap. With 100 bytes, pieceSize 20 and cutAfter 30, the pieces are 20 and 10 bytes, and
        // the next call at offset 30 cuts.
        const std::size_t size = std::min(piece, end - offset);
        if (!sink.write(reply->body.data() + offset, size)) {
            return false;
        }
        countSent(path, size);
        return true;
    };
    switch (reply->framing) {
    case Reply::Framing::length: {
        const auto length = static_cast<std::size_t>(
            reply->announcedLength.value_or(static_cast<std::int64_t>(reply->body.size())));
        // `send` is captured by value, as the local one is gone when the library calls the
        // provider.
        response.set_content_provider(
            length, type, [send](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                return send(offset, sink, true);
            });
        break;
    }
    case Reply::Framing::chunked:
        response.set_chunked_content_provider(type,
                                              [send](std::size_t offset, httplib::DataSink& sink) {
                                                  return send(offset, sink, false);
                                              });
        break;
    case Reply::Framing::close:
        response.set_content_provider(type, [send](std::size_t offset, httplib::DataSink& sink) {
            return send(offset, sink, false);
        });
        break;
    }
}

HttpsServer::HttpsServer() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    const TestCertificateAuthority authority;
    writeFile(state.caFile, authority.certificatePEM());
    // Names both the release host and the local address, so the certificate fits whichever of them
    // a client connects to.
    const ServerIdentity identity = authority.issueServer({state.host, "localhost"}, {"127.0.0.1"});

    state.server = std::make_unique<httplib::SSLServer>(
        [identity](SSL_CTX& context) { return useIdentity(context, identity); });
    if (!state.server->is_valid()) {
        throw std::runtime_error("test server: TLS set-up failed");
    }
    // One request per connection, so that no connection waits for another request.
    state.server->set_keep_alive_max_count(1);
    // One pattern takes every path, so lookup, counting and 404s stay in answer() and routes can
    // be added while the server runs.
    state.server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.answer(request, response);
    });
    // The system picks a free port, so servers of parallel tests don't collide. Binding before the
    // thread starts makes the port known here.
    state.port = state.server->bind_to_any_port("127.0.0.1");
    if (state.port <= 0) {
        throw std::runtime_error("test server: cannot bind to 127.0.0.1");
    }
    state.listener = std::thread([&state] {
        state.server->listen_after_bind();
        state.listenerEnded = true;
    });
    // stop() only reaches a server that runs, so wait until it does.
    while (!state.server->is_running()) {
        if (state.listenerEnded) {
            // Joined before the throw, because destroying a joinable thread ends the program.
            state.listener.join();
            throw std::runtime_error("test server: cannot listen on 127.0.0.1");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

HttpsServer::~HttpsServer() {
    {
        // Set under the lock, so a waiter can't check the flag and then miss the wake-up.
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    // Must come before the join: a held reply would keep its library thread busy, and the listener
    // waits for those threads.
    m_state->wake.notify_all();
    m_state->server->stop();
    m_state->listener.join();
}

// Replaces an earlier reply for the path but keeps its counters; answers under way keep their own
// copy.
void HttpsServer::serve(const std::string& path, Reply reply) {
    std::lock_guard lock(m_state->mutex);
    m_state->routes.insert_or_assign(path, std::move(reply));
}

void HttpsServer::serve(const std::string& path, std::string body) {
    Reply reply;
    reply.body = std::move(body);
    serve(path, std::move(reply));
}

int HttpsServer::requests(const std::string& path) const {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->counts.find(path);
    return it == m_state->counts.end() ? 0 : it->second;
}

std::vector<std::string> HttpsServer::lastRequestHeaderNames(const std::string& path) const {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->headerNames.find(path);
    return it == m_state->headerNames.end() ? std::vector<std::string>{} : it->second;
}

// Also empty for a path that was never requested.
std::string HttpsServer::lastRange(const std::string& path) const {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->ranges.find(path);
    return it == m_state->ranges.end() ? std::string() : it->second;
}

std::int64_t HttpsServer::bytesSent(const std::string& path) const {
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->sent.find(path);
    return it == m_state->sent.end() ? 0 : it->second;
}

int HttpsServer::port() const {
    return m_state->port;
}

const std::string& HttpsServer::host() const {
    return m_state->host;
}

// `path` must begin with "/". No port is given, because transport() redirects the default 443.
std::string HttpsServer::url(const std::string& path) const {
    return "https://" + m_state->host + path;
}

const std::filesystem::path& HttpsServer::caFile() const {
    return m_state->caFile;
}

TransportConfig HttpsServer::transport() const {
    TransportConfig config;
    config.extraCAFile = caFile();
    config.connectTo = {m_state->host + ":443:127.0.0.1:" + std::to_string(m_state->port)};
    return config;
}

} // namespace tesmo::test
