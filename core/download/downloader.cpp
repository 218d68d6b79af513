#include "download/downloader.h"

#include "platform/cancelled.h"
#include "platform/launcher_error.h"
#include "platform/system_error.h"
#include "platform/uuid.h"

#include <cerrno>
#include <cstdio>
#include <curl/curl.h>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tesmo {

namespace {

const char* const failedMessage =
    "Download failed or exceeded its limit. Try checking for updates again.";

// At most one progress report in this interval; the first data is always reported.
constexpr std::chrono::milliseconds reportInterval{150};
// The longest wait for network activity before the loop looks at the stop token again;
// a stop also wakes the wait at once.
constexpr int pollMilliseconds = 100;
// The body arrives in pieces of at most this size; memory does not grow with the body.
constexpr long receiveBufferSize = 256 * 1024;

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) {
            throw TransportError(curl_easy_strerror(code));
        }
    });
}

struct EasyCleanup {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiCleanup {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct ListCleanup {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Detaches the easy handle before either handle is cleaned up, on every path.
class Attachment {
public:
    Attachment(CURLM* multi, CURL* easy) : m_multi(multi), m_easy(easy) {}
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;
    ~Attachment() { curl_multi_remove_handle(m_multi, m_easy); }

private:
    CURLM* m_multi;
    CURL* m_easy;
};

// The private file that receives the body in the destination's folder. It is removed
// unless it has been moved to the destination.
class TemporaryFile {
public:
    TemporaryFile(const FileDescriptor& folder, const std::filesystem::path& folderPath)
        : m_folder(folder), m_name(".tesmo-download-" + newUUIDText()),
          m_path(folderPath / m_name) {
        m_file.reset(::openat(m_folder.get(), m_name.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!m_file.valid()) {
            throwSystemError("open", m_path);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!m_moved) {
            ::unlinkat(m_folder.get(), m_name.c_str(), 0);
        }
    }

    int fd() const { return m_file.get(); }
    const std::string& name() const { return m_name; }
    const std::filesystem::path& path() const { return m_path; }
    void markMoved() { m_moved = true; }

private:
    const FileDescriptor& m_folder;
    std::string m_name;
    std::filesystem::path m_path;
    FileDescriptor m_file;
    bool m_moved = false;
};

// Why the write callback stopped the transfer, when it did.
enum class Refusal { none, failed, writeError, progressError, cancelled };

// What the callbacks of one transfer share with fetch().
struct TransferState {
    CURL* easy = nullptr;
    int fd = -1;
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
    int writeErrno = 0;
    std::exception_ptr progressError;
};

bool writeAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t count = ::write(fd, data, length);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += count;
        length -= static_cast<std::size_t>(count);
    }
    return true;
}

// Whether the one Content-Range of the response names exactly the missing bytes of the
// continued body: "bytes N-(size-1)/size".
bool namesTheRest(CURL* easy, std::int64_t offset, std::int64_t size) {
    curl_header* header = nullptr;
    if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK ||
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
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status == 206 && state.continueAt > 0 &&
        namesTheRest(state.easy, state.continueAt, state.limit)) {
        state.start = state.continueAt;
    } else if (status == 200) {
        state.start = 0;
    } else {
        state.refusal = Refusal::failed;
        return false;
    }
    // The file keeps exactly the bytes before start; whatever followed them goes.
    if (::ftruncate(state.fd, state.start) != 0 || ::lseek(state.fd, state.start, SEEK_SET) < 0) {
        state.writeErrno = errno;
        state.refusal = Refusal::writeError;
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
    curl_easy_getinfo(state.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // A 206 announces the length of the missing bytes only.
    const std::int64_t expected = announced < 0 ? -1 : state.start + announced;
    if (expected > state.limit ||
        length > static_cast<std::uint64_t>(state.limit - state.written)) {
        state.refusal = Refusal::failed;
        return CURL_WRITEFUNC_ERROR;
    }
    if (!writeAll(state.fd, data, length)) {
        state.writeErrno = errno;
        state.refusal = Refusal::writeError;
        return CURL_WRITEFUNC_ERROR;
    }
    state.written += static_cast<std::int64_t>(length);

    const auto now = std::chrono::steady_clock::now();
    if (state.lastReport && now - *state.lastReport < reportInterval) {
        return length;
    }
    state.lastReport = now;
    if (*state.progress) {
        // An exception must not unwind through libcurl; it is rethrown after the transfer.
        try {
            (*state.progress)(state.written, expected);
        } catch (...) {
            state.progressError = std::current_exception();
            state.refusal = Refusal::progressError;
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
        FileDescriptor input(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (!input.valid()) {
            throwSystemError("open", file);
        }
        std::string text;
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(input.get(), buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0) {
                throwSystemError("read", file);
            }
            if (count == 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(count));
        }
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(
            BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
        std::unique_ptr<STACK_OF(X509_INFO), InfoCleanup> entries(
            bio ? PEM_X509_INFO_read_bio(bio.get(), nullptr, nullptr, nullptr) : nullptr);
        ERR_clear_error();
        for (int i = 0; entries && i < sk_X509_INFO_num(entries.get()); ++i) {
            X509_INFO* entry = sk_X509_INFO_value(entries.get(), i);
            if (entry->x509 != nullptr) {
                m_certificates.emplace_back(std::exchange(entry->x509, nullptr));
            }
        }
        if (m_certificates.empty()) {
            throw TransportError("No CA certificate in " + file.string());
        }
    }

    // Adds the certificates to the store that libcurl has already filled from the
    // system's CA store, so that both are trusted.
    static CURLcode addTo(CURL*, void* context, void* self) {
        X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(context));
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
    struct InfoCleanup {
        void operator()(STACK_OF(X509_INFO) * entries) const {
            sk_X509_INFO_pop_free(entries, X509_INFO_free);
        }
    };
    struct CertificateCleanup {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    std::vector<std::unique_ptr<X509, CertificateCleanup>> m_certificates;
};

template <typename Value>
void setOption(CURL* easy, CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy, option, value);
    if (code != CURLE_OK) {
        throw TransportError(curl_easy_strerror(code));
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
    initialiseCurl();

    const std::filesystem::path folderPath =
        destination.has_parent_path() ? destination.parent_path() : ".";
    FileDescriptor folder(::open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) {
        throwSystemError("open", folderPath);
    }
    TemporaryFile temporary(folder, folderPath);
    transfer(source, temporary.fd(), temporary.path(), limit, 0, progress, stop);

    // Nothing at the destination is replaced: an existing item fails the move.
    if (::renameat2(folder.get(), temporary.name().c_str(), folder.get(),
                    destination.filename().c_str(), RENAME_NOREPLACE) != 0) {
        const int code = errno;
        throw std::filesystem::filesystem_error("rename", temporary.path(), destination,
                                                std::error_code(code, std::generic_category()));
    }
    temporary.markMoved();
    // The descriptor still names the moved file, so no link put in its place is followed.
    if (::fchmod(temporary.fd(), 0600) != 0) {
        throwSystemError("chmod", destination);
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
    initialiseCurl();

    struct stat info {};
    if (::fstat(file, &info) != 0) {
        throwSystemError("stat");
    }
    // A file that already holds the whole size or more has nothing to continue: start over.
    const std::int64_t there = info.st_size < size ? info.st_size : 0;
    if (there > 0 && progress) {
        // The bytes already there show at once, before any network activity.
        progress(there, size);
    }
    transfer(source, file, {}, size, there, progress, stop);
}

void Downloader::transfer(const std::string& source, int file,
                          const std::filesystem::path& filePath, std::int64_t limit,
                          std::int64_t continueAt, const DownloadProgress& progress,
                          std::stop_token stop) {
    std::optional<ExtraAuthorities> extraAuthorities;
    if (!m_transport.extraCAFile.empty()) {
        extraAuthorities.emplace(m_transport.extraCAFile);
    }

    char errorText[CURL_ERROR_SIZE] = {};
    TransferState state;
    std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
    if (!easy) {
        throw TransportError(curl_easy_strerror(CURLE_FAILED_INIT));
    }
    state.easy = easy.get();
    state.fd = file;
    state.limit = limit;
    state.progress = &progress;
    state.stop = &stop;
    state.continueAt = continueAt;

    std::unique_ptr<curl_slist, ListCleanup> connectTo;
    for (const std::string& entry : m_transport.connectTo) {
        curl_slist* extended = curl_slist_append(connectTo.get(), entry.c_str());
        if (extended == nullptr) {
            throw std::bad_alloc();
        }
        connectTo.release();
        connectTo.reset(extended);
    }

    CURL* handle = easy.get();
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
    setOption(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_transport.stallTimeout.count()));
    setOption(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    setOption(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_transport.stallTimeout.count()));
    setOption(handle, CURLOPT_TIMEOUT, static_cast<long>(m_transport.totalTimeout.count()));
    setOption(handle, CURLOPT_BUFFERSIZE, receiveBufferSize);
    setOption(handle, CURLOPT_WRITEFUNCTION, receiveBody);
    setOption(handle, CURLOPT_WRITEDATA, &state);
    std::string range;
    if (continueAt > 0) {
        range = std::to_string(continueAt) + "-";
        setOption(handle, CURLOPT_RANGE, range.c_str());
    }
    if (connectTo) {
        setOption(handle, CURLOPT_CONNECT_TO, connectTo.get());
    }
    if (extraAuthorities) {
        // A fresh store for every transfer, so the extra authorities never outlive it.
        setOption(handle, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        setOption(handle, CURLOPT_SSL_CTX_FUNCTION, ExtraAuthorities::addTo);
        setOption(handle, CURLOPT_SSL_CTX_DATA, &*extraAuthorities);
    }

    std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
    if (!multi) {
        throw TransportError(curl_multi_strerror(CURLM_OUT_OF_MEMORY));
    }
    if (const CURLMcode code = curl_multi_add_handle(multi.get(), handle); code != CURLM_OK) {
        throw TransportError(curl_multi_strerror(code));
    }
    const Attachment attached(multi.get(), handle);
    {
        CURLM* waiting = multi.get();
        std::stop_callback wake(stop, [waiting] { curl_multi_wakeup(waiting); });
        for (;;) {
            throwIfStopRequested(stop);
            int running = 0;
            if (const CURLMcode code = curl_multi_perform(waiting, &running); code != CURLM_OK) {
                throw TransportError(curl_multi_strerror(code));
            }
            if (running == 0) {
                break;
            }
            if (const CURLMcode code =
                    curl_multi_poll(waiting, nullptr, 0, pollMilliseconds, nullptr);
                code != CURLM_OK) {
                throw TransportError(curl_multi_strerror(code));
            }
        }
    }

    std::optional<CURLcode> result;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
            result = message->data.result;
        }
    }

    switch (state.refusal) {
    case Refusal::none:
        break;
    case Refusal::failed:
        throw LauncherError(failedMessage);
    case Refusal::writeError:
        throw std::filesystem::filesystem_error(
            "write", filePath, std::error_code(state.writeErrno, std::generic_category()));
    case Refusal::progressError:
        std::rethrow_exception(state.progressError);
    case Refusal::cancelled:
        throw Cancelled();
    }
    throwIfStopRequested(stop);
    if (!result) {
        // libcurl always reports a finished transfer; without a report there is no body.
        throw LauncherError(failedMessage);
    }
    if (*result != CURLE_OK) {
        throw TransportError(errorText[0] != '\0' ? errorText : curl_easy_strerror(*result));
    }

    // A response without a body still has its status judged, and a 200 empties the file.
    if (!state.started && !beginBody(state)) {
        if (state.refusal == Refusal::writeError) {
            throw std::filesystem::filesystem_error(
                "write", filePath, std::error_code(state.writeErrno, std::generic_category()));
        }
        throw LauncherError(failedMessage);
    }
    struct stat info {};
    if (::fstat(file, &info) != 0) {
        throwSystemError("stat", filePath);
    }
    if (info.st_size < 1 || info.st_size > limit) {
        throw LauncherError(failedMessage);
    }
}

} // namespace tesmo
