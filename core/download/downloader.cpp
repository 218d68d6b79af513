#include "download/downloader.h"

#include "download/curl_library.h"

#include "platform/cancelled.h"
#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/openssl_pointers.h"
#include "platform/read_file.h"
#include "platform/scope_exit.h"
#include "platform/system_error.h"
#include "platform/uri_reference.h"
#include "platform/uuid.h"

#include <cerrno>
#include <cstdio>
#include <curl/curl.h>
#include <exception>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tesmo {

namespace {

std::string failedMessage() {
    return localized("Download",
                     "Download failed or exceeded its limit. Try checking for updates again.");
}

// At most one progress report in this interval; the first data is always reported.
constexpr std::chrono::milliseconds reportInterval{150};
// The longest wait for network activity before the loop looks at the stop token again;
// a stop also wakes the wait at once.
constexpr int pollMilliseconds = 100;
// The body arrives in pieces of at most this size; memory does not grow with the body.
constexpr long receiveBufferSize = 256 * 1024;

std::string curlDetail(CURLcode code, const char* message) {
    std::string detail = "libcurl error " + std::to_string(static_cast<int>(code)) + " (" +
                         libcurl().curl_easy_strerror(code);
    detail += ")";
    if (message != nullptr && message[0] != '\0') {
        detail += ": ";
        detail += message;
    }
    return detail;
}

// libcurl could not even set up the transfer: nothing was sent.
TransportError setupFailure(const std::string& detail) {
    return TransportError(localized("Download", "The download could not be started."), detail);
}

// A failed transfer as a sentence of what happened and, where it helps, what to do;
// libcurl's own words and code stay in the detail.
TransportError transportFailure(CURLcode code, const char* message, const std::string& source) {
    const auto address = URIReference::parse(source);
    const std::string host = address && address->host ? *address->host : std::string();
    // Each sentence in two forms, with the host's name and without, so that a language
    // puts the name where it belongs.
    const auto said = [&](std::string withHost, std::string withoutHost) {
        return host.empty() ? std::move(withoutHost) : filled(withHost, {host});
    };
    std::string sentence;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        sentence = said(localized("Download", "The release host %1 could not be found. Check the "
                                              "internet connection."),
                        localized("Download", "The release host could not be found. Check the "
                                              "internet connection."));
        break;
    case CURLE_COULDNT_CONNECT:
        sentence = said(localized("Download", "The connection to the release host %1 was refused "
                                              "or could not be made."),
                        localized("Download", "The connection to the release host was refused or "
                                              "could not be made."));
        break;
    case CURLE_OPERATION_TIMEDOUT:
        sentence = said(localized("Download", "The connection to the release host %1 timed out or "
                                              "stalled. Try again later."),
                        localized("Download", "The connection to the release host timed out or "
                                              "stalled. Try again later."));
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CERTPROBLEM:
        sentence = said(
            localized("Download", "The certificate of the release host %1 could not be verified."),
            localized("Download", "The certificate of the release host could not be verified."));
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
        sentence = said(
            localized("Download", "A secure connection to the release host %1 could not be made."),
            localized("Download", "A secure connection to the release host could not be made."));
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
        sentence = said(localized("Download", "The connection to the release host %1 was "
                                              "interrupted. Try again."),
                        localized("Download", "The connection to the release host was "
                                              "interrupted. Try again."));
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
        sentence = localized("Download", "Only HTTPS addresses are downloaded.");
        break;
    case CURLE_URL_MALFORMAT:
        sentence = localized("Download", "The download address is not a valid address.");
        break;
    case CURLE_OUT_OF_MEMORY:
        sentence = localized("Download", "There is not enough memory for the download.");
        break;
    default:
        sentence = said(localized("Download", "The download from the release host %1 failed."),
                        localized("Download", "The download from the release host failed."));
        break;
    }
    return TransportError(sentence, curlDetail(code, message) + "\n" +
                                        filled(localized("Download", "fetching %1"), {source}));
}

// The generic refusal, with what the server answered or how it went past the limit. size is
// that of the finished body, or absent when the body was stopped on its way in.
LauncherError downloadFailed(CURL* easy, std::optional<std::int64_t> size, std::int64_t limit) {
    long status = 0;
    curl_off_t announced = -1;
    libcurl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    libcurl().curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    std::string detail;
    if (status != 200) {
        detail = status == 0 ? localized("Download", "no HTTP response")
                             : filled(localized("Download", "HTTP status %1, expected 200"),
                                      {std::to_string(status)});
    } else if (announced > limit) {
        detail = filled(localized("Download", "announced %1 bytes, at most %2"),
                        {std::to_string(announced), std::to_string(limit)});
    } else if (!size || *size > limit) {
        detail = filled(localized("Download", "more than %1 bytes arrived, at most %1"),
                        {std::to_string(limit)});
    } else if (*size < 1) {
        detail = localized("Download", "the body is empty");
    }
    return LauncherError(failedMessage(), detail);
}

struct EasyCleanup {
    void operator()(CURL* handle) const { libcurl().curl_easy_cleanup(handle); }
};
struct MultiCleanup {
    void operator()(CURLM* handle) const { libcurl().curl_multi_cleanup(handle); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { libcurl().curl_slist_free_all(list); }
};

// Why the write callback stopped the transfer, when it did.
enum class Refusal { none, failed, error, cancelled };

// What the callbacks of one transfer share with fetch().
struct TransferState {
    CURL* easy = nullptr;
    int fd = -1;
    const std::filesystem::path* path = nullptr;
    std::int64_t limit = 0;
    const DownloadProgress* progress = nullptr;
    const std::stop_token* stop = nullptr;
    // The bytes already in the file when the request continues an earlier body of exactly
    // limit bytes; 0 for a plain request.
    std::int64_t continueAt = 0;
    // Whether the response's status has been accepted and the file made ready for it.
    bool started = false;
    // Where this response's body begins in the file: the bytes already there for a 206.
    std::int64_t start = 0;
    std::int64_t written = 0;
    std::optional<std::chrono::steady_clock::time_point> lastReport;
    Refusal refusal = Refusal::none;
    // A failed write or progress report: an exception must not unwind through libcurl, so it
    // is rethrown after the transfer.
    std::exception_ptr error;
};

// Whether the one Content-Range of the response names exactly the missing bytes of the
// continued body: "bytes N-(size-1)/size".
bool namesTheRest(CURL* easy, std::int64_t offset, std::int64_t size) {
    curl_header* header = nullptr;
    if (libcurl().curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) !=
            CURLHE_OK ||
        header->amount != 1) {
        return false;
    }
    const std::string expected = "bytes " + std::to_string(offset) + "-" +
                                 std::to_string(size - 1) + "/" + std::to_string(size);
    return header->value == expected;
}

// Accepts the response's status before its body is written: a plain request takes only a
// 200; a continuation takes a 206 for exactly the missing bytes, which are appended, or a
// 200, which starts the file over. Sets the refusal and answers false otherwise.
bool beginBody(TransferState& state) {
    long status = 0;
    libcurl().curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status == 206 && state.continueAt > 0 &&
        namesTheRest(state.easy, state.continueAt, state.limit)) {
        state.start = state.continueAt;
    } else if (status == 200) {
        state.start = 0;
    } else {
        state.refusal = Refusal::failed;
        return false;
    }
    // The file keeps exactly the bytes before start; whatever followed them goes. A file that
    // already ends there is left alone: ext4 writes a file truncated to zero back when it is
    // closed, which would slow every plain download by a third.
    struct stat info {};
    const bool ends = ::fstat(state.fd, &info) == 0 && info.st_size == state.start;
    if ((!ends && ::ftruncate(state.fd, state.start) != 0) ||
        ::lseek(state.fd, state.start, SEEK_SET) < 0) {
        state.error = std::make_exception_ptr(FileError(
            FileOperation::truncate, *state.path, std::error_code(errno, std::generic_category())));
        state.refusal = Refusal::error;
        return false;
    }
    state.written = state.start;
    state.started = true;
    return true;
}

// Receives the body. Only an accepted body within the limit is ever written; an announced
// length above the limit ends the transfer at its first data.
std::size_t receiveBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& state = *static_cast<TransferState*>(context);
    const std::size_t length = size * count;
    if (state.stop->stop_requested()) {
        state.refusal = Refusal::cancelled;
        return CURL_WRITEFUNC_ERROR;
    }
    if (!state.started && !beginBody(state)) {
        return CURL_WRITEFUNC_ERROR;
    }
    curl_off_t announced = -1;
    libcurl().curl_easy_getinfo(state.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // A 206 announces the length of the missing bytes only.
    const std::int64_t expected = announced < 0 ? -1 : state.start + announced;
    if (expected > state.limit ||
        length > static_cast<std::uint64_t>(state.limit - state.written)) {
        state.refusal = Refusal::failed;
        return CURL_WRITEFUNC_ERROR;
    }
    try {
        writeAll(state.fd, data, length, *state.path);
    } catch (...) {
        state.error = std::current_exception();
        state.refusal = Refusal::error;
        return CURL_WRITEFUNC_ERROR;
    }
    state.written += static_cast<std::int64_t>(length);

    const auto now = std::chrono::steady_clock::now();
    if (state.lastReport && now - *state.lastReport < reportInterval) {
        return length;
    }
    state.lastReport = now;
    if (*state.progress) {
        try {
            (*state.progress)(state.written, expected);
        } catch (...) {
            state.error = std::current_exception();
            state.refusal = Refusal::error;
            return CURL_WRITEFUNC_ERROR;
        }
    }
    return length;
}

// The certificates of the extra CA file, read before the transfer starts so that an
// unreadable file fails with the file system's own error.
class ExtraAuthorities {
public:
    explicit ExtraAuthorities(const std::filesystem::path& file) {
        const std::string text = readAtMost(file, std::numeric_limits<std::size_t>::max());
        const BIOPointer bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
        const CertificateInfoStackPointer entries(
            bio ? PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr) : nullptr);
        ERR_clear_error();
        for (int i = 0; entries && i < sk_X509_INFO_num(entries.get()); ++i) {
            X509_INFO* entry = sk_X509_INFO_value(entries.get(), i);
            if (entry->x509 != nullptr) {
                m_certificates.emplace_back(std::exchange(entry->x509, nullptr));
            }
        }
        if (m_certificates.empty()) {
            throw TransportError(
                localized("Download", "The extra CA file holds no certificate."),
                filled(localized("Download", "no PEM certificate in %1"), {file.string()}));
        }
    }

    // Adds the certificates to the store that libcurl has already filled from the
    // system's CA store, so that both are trusted.
    static CURLcode addTo(CURL*, void* context, void* self) {
        X509_STORE* store = libcurl().SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
        if (store == nullptr) {
            return CURLE_SSL_CACERT_BADFILE;
        }
        for (const auto& certificate : static_cast<ExtraAuthorities*>(self)->m_certificates) {
            if (X509_STORE_add_cert(store, certificate.get()) != 1) {
                ERR_clear_error();
                return CURLE_SSL_CACERT_BADFILE;
            }
        }
        return CURLE_OK;
    }

private:
    std::vector<X509Pointer> m_certificates;
};

template <typename Value>
void setOption(CURL* easy, CURLoption option, Value value) {
    const CURLcode code = libcurl().curl_easy_setopt(easy, option, value);
    if (code != CURLE_OK) {
        throw setupFailure(curlDetail(code, nullptr));
    }
}

// The connect-to entries of the transport in libcurl's list.
std::unique_ptr<curl_slist, ListCleanup> connectToList(const std::vector<std::string>& entries) {
    std::unique_ptr<curl_slist, ListCleanup> list;
    for (const std::string& entry : entries) {
        curl_slist* extended = libcurl().curl_slist_append(list.get(), entry.c_str());
        if (extended == nullptr) {
            throw std::bad_alloc();
        }
        list.release();
        list.reset(extended);
    }
    return list;
}

// What one transfer may do: HTTPS only with verified peers, no redirect, no proxy, no
// netrc, the transport's timeouts, the body into state. The texts and the list given must
// outlive the transfer.
void configureTransfer(CURL* handle, const TransportConfig& transport, const std::string& source,
                       TransferState& state, char* errorText, const std::string& range,
                       curl_slist* connectTo, ExtraAuthorities* extraAuthorities) {
    setOption(handle, CURLOPT_ERRORBUFFER, errorText);
    setOption(handle, CURLOPT_URL, source.c_str());
    setOption(handle, CURLOPT_HTTPGET, 1L);
    setOption(handle, CURLOPT_PROTOCOLS_STR, "https");
    setOption(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    setOption(handle, CURLOPT_FOLLOWLOCATION, 0L);
    setOption(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    setOption(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(handle, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    // An empty proxy turns off every proxy, including those the environment names: the
    // program takes no transport settings from its environment.
    setOption(handle, CURLOPT_PROXY, "");
    setOption(handle, CURLOPT_NOSIGNAL, 1L);
    setOption(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transport.stallTimeout.count()));
    setOption(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setOption(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(transport.stallTimeout.count()));
    setOption(handle, CURLOPT_TIMEOUT, static_cast<long>(transport.totalTimeout.count()));
    setOption(handle, CURLOPT_BUFFERSIZE, receiveBufferSize);
    setOption(handle, CURLOPT_WRITEFUNCTION, receiveBody);
    setOption(handle, CURLOPT_WRITEDATA, &state);
    if (!range.empty()) {
        setOption(handle, CURLOPT_RANGE, range.c_str());
    }
    if (connectTo != nullptr) {
        setOption(handle, CURLOPT_CONNECT_TO, connectTo);
    }
    if (extraAuthorities != nullptr) {
        // A fresh store for every transfer, so the extra authorities never outlive it.
        setOption(handle, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        setOption(handle, CURLOPT_SSL_CTX_FUNCTION, ExtraAuthorities::addTo);
        setOption(handle, CURLOPT_SSL_CTX_DATA, extraAuthorities);
    }
}

// Runs the configured transfer to its end, waking up at once for a stop; what libcurl
// reported of it, when it reported anything.
std::optional<CURLcode> performTransfer(CURL* handle, std::stop_token stop) {
    std::unique_ptr<CURLM, MultiCleanup> multi(libcurl().curl_multi_init());
    if (!multi) {
        throw setupFailure(libcurl().curl_multi_strerror(CURLM_OUT_OF_MEMORY));
    }
    if (const CURLMcode code = libcurl().curl_multi_add_handle(multi.get(), handle);
        code != CURLM_OK) {
        throw setupFailure(libcurl().curl_multi_strerror(code));
    }
    // Detaches the easy handle before either handle is cleaned up, on every path.
    const ScopeExit detach([&] { libcurl().curl_multi_remove_handle(multi.get(), handle); });
    {
        CURLM* waiting = multi.get();
        std::stop_callback wake(stop, [waiting] { libcurl().curl_multi_wakeup(waiting); });
        for (;;) {
            throwIfStopRequested(stop);
            int running = 0;
            if (const CURLMcode code = libcurl().curl_multi_perform(waiting, &running);
                code != CURLM_OK) {
                throw setupFailure(libcurl().curl_multi_strerror(code));
            }
            if (running == 0) {
                break;
            }
            if (const CURLMcode code =
                    libcurl().curl_multi_poll(waiting, nullptr, 0, pollMilliseconds, nullptr);
                code != CURLM_OK) {
                throw setupFailure(libcurl().curl_multi_strerror(code));
            }
        }
    }
    std::optional<CURLcode> result;
    int queued = 0;
    while (CURLMsg* message = libcurl().curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
            result = message->data.result;
        }
    }
    return result;
}

// Throws what a finished transfer amounts to, unless it left a body of 1 to limit bytes in
// its file.
void judgeTransfer(TransferState& state, std::optional<CURLcode> result, const char* errorText,
                   const std::string& source, std::stop_token stop) {
    CURL* handle = state.easy;
    const std::int64_t limit = state.limit;
    switch (state.refusal) {
    case Refusal::none:
        break;
    case Refusal::failed:
        throw downloadFailed(handle, std::nullopt, limit);
    case Refusal::error:
        std::rethrow_exception(state.error);
    case Refusal::cancelled:
        throw Cancelled();
    }
    throwIfStopRequested(stop);
    if (!result) {
        // libcurl always reports a finished transfer; without a report there is no body.
        throw downloadFailed(handle, state.written, limit);
    }
    if (*result != CURLE_OK) {
        throw transportFailure(*result, errorText, source);
    }
    // A response without a body still has its status judged, and a 200 empties the file.
    if (!state.started && !beginBody(state)) {
        if (state.refusal == Refusal::error) {
            std::rethrow_exception(state.error);
        }
        throw downloadFailed(handle, state.written, limit);
    }
    struct stat info {};
    if (::fstat(state.fd, &info) != 0) {
        throwSystemError(FileOperation::readStatus, *state.path);
    }
    if (info.st_size < 1 || info.st_size > limit) {
        throw downloadFailed(handle, static_cast<std::int64_t>(info.st_size), limit);
    }
}

} // namespace

Downloader::Downloader(TransportConfig transport) : m_transport(std::move(transport)) {}

std::filesystem::path Downloader::fetch(const std::string& source,
                                        const std::filesystem::path& destination,
                                        std::int64_t limit, const DownloadProgress& progress,
                                        std::stop_token stop) {
    if (m_used) {
        throw std::logic_error("A Downloader serves one transfer.");
    }
    m_used = true;
    throwIfStopRequested(stop);
    // Opened and started before anything is written, so that a missing library leaves nothing.
    libcurl();

    const std::filesystem::path folderPath =
        destination.has_parent_path() ? destination.parent_path() : ".";
    // O_PATH: the folder is only the anchor of the creation and the rename below, which works
    // also for a folder that may be written but not read; not an open of the file module.
    FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        throwSystemError(FileOperation::open, folderPath);
    }
    // The private file that receives the body, removed unless it was moved to the
    // destination.
    const std::string temporaryName = ".tesmo-download-" + newUUIDText();
    const std::filesystem::path temporaryPath = folderPath / temporaryName;
    const FileDescriptor temporary =
        createFileAt(folder.get(), temporaryName.c_str(), 0600, temporaryPath);
    ScopeExit removeTemporary([&] { ::unlinkat(folder.get(), temporaryName.c_str(), 0); });
    transfer(source, temporary.get(), temporaryPath, limit, 0, progress, stop);

    // Nothing at the destination is replaced: an existing item fails the move.
    if (::renameat2(folder.get(), temporaryName.c_str(), folder.get(),
                    destination.filename().c_str(), RENAME_NOREPLACE) != 0) {
        const int code = errno;
        throw FileError(FileOperation::move, temporaryPath, destination,
                        std::error_code(code, std::generic_category()));
    }
    removeTemporary.dismiss();
    // The descriptor still names the moved file, so no link put in its place is followed.
    if (::fchmod(temporary.get(), 0600) != 0) {
        throwSystemError(FileOperation::setPermissions, destination);
    }
    return destination;
}

void Downloader::resume(const std::string& source, int file, std::int64_t size,
                        const DownloadProgress& progress, std::stop_token stop) {
    if (m_used) {
        throw std::logic_error("A Downloader serves one transfer.");
    }
    m_used = true;
    throwIfStopRequested(stop);
    libcurl();

    struct stat info {};
    if (::fstat(file, &info) != 0) {
        throwSystemError(FileOperation::readStatus, "partial download");
    }
    // A file that already holds the whole size or more has nothing to continue: start over.
    const std::int64_t there = info.st_size < size ? info.st_size : 0;
    if (there > 0 && progress) {
        // The bytes already there show at once, before any network activity.
        progress(there, size);
    }
    // The file has no name of its own here; errors call it by its role.
    transfer(source, file, "partial download", size, there, progress, stop);
}

void Downloader::transfer(const std::string& source, int file,
                          const std::filesystem::path& filePath, std::int64_t limit,
                          std::int64_t continueAt, const DownloadProgress& progress,
                          std::stop_token stop) {
    std::optional<ExtraAuthorities> extraAuthorities;
    if (!m_transport.extraCAFile.empty()) {
        extraAuthorities.emplace(m_transport.extraCAFile);
    }
    std::unique_ptr<CURL, EasyCleanup> easy(libcurl().curl_easy_init());
    if (!easy) {
        throw setupFailure(curlDetail(CURLE_FAILED_INIT, nullptr));
    }
    TransferState state;
    state.easy = easy.get();
    state.fd = file;
    state.path = &filePath;
    state.limit = limit;
    state.progress = &progress;
    state.stop = &stop;
    state.continueAt = continueAt;

    char errorText[CURL_ERROR_SIZE] = {};
    const std::string range = continueAt > 0 ? std::to_string(continueAt) + "-" : std::string();
    const std::unique_ptr<curl_slist, ListCleanup> connectTo = connectToList(m_transport.connectTo);
    configureTransfer(easy.get(), m_transport, source, state, errorText, range, connectTo.get(),
                      extraAuthorities ? &*extraAuthorities : nullptr);
    const std::optional<CURLcode> result = performTransfer(easy.get(), stop);
    judgeTransfer(state, result, errorText, source, stop);
}

} // namespace tesmo
