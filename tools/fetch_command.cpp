#include "commands.h"

#include "download/downloader.h"
#include "download/partial_download.h"
#include "platform/decimal.h"
#include "platform/file_copy.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "platform/system_error.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <limits>
#include <memory>
#include <pthread.h>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <unistd.h>

namespace tesmo::tool {

namespace {

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::int64_t parseLimit(const std::string& text) {
    const std::optional<std::int64_t> value = parseDecimal(text, PlusSign::refused);
    if (!value || *value < 1) {
        throw UsageError("--limit must be a whole number of bytes from 1 to " +
                         std::to_string(std::numeric_limits<std::int64_t>::max()));
    }
    return *value;
}

// Turns an interrupt or termination into a stop request, so that the transfer ends
// through its own clean-up and leaves no temporary file behind.
class InterruptToStop {
public:
    InterruptToStop() {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        sigaddset(&m_signals, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous);
        m_watcher = std::jthread([this](std::stop_token done) {
            const timespec interval{0, 100'000'000};
            while (!done.stop_requested()) {
                if (sigtimedwait(&m_signals, nullptr, &interval) > 0) {
                    m_stop.request_stop();
                }
            }
        });
    }
    InterruptToStop(const InterruptToStop&) = delete;
    InterruptToStop& operator=(const InterruptToStop&) = delete;
    ~InterruptToStop() {
        m_watcher.request_stop();
        m_watcher.join();
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }

    std::stop_token token() const { return m_stop.get_token(); }

private:
    sigset_t m_signals{};
    sigset_t m_previous{};
    std::stop_source m_stop;
    std::jthread m_watcher;
};

const char* const integrityFailure = "Download integrity check failed. Installed app was kept.";

std::string parseDigest(const std::string& text) {
    if (text.size() != 64 ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        throw UsageError("--sha256 takes 64 hexadecimal digits: " + text);
    }
    return text;
}

// Continues what an earlier fetch of the same body left in the partial folder, checks the
// digest of the whole and copies it to out. A refused request or a wrong digest removes the
// partial file, so the next try starts from zero; a dropped transfer or an interrupt keeps it.
void fetchResuming(const std::string& url, const std::filesystem::path& out, std::int64_t size,
                   const std::string& sha256, const std::filesystem::path& partialFolder,
                   const TransportConfig& transport, std::stop_token stop) {
    std::optional<PartialDownload> partial = PartialDownload::open(partialFolder, sha256, size);
    if (!partial) {
        throw std::runtime_error("Cannot keep a partial download in " + partialFolder.string() +
                                 ": it is not a private folder of this user, or another "
                                 "process is fetching the same file.");
    }
    if (partial->length() < size) {
        try {
            Downloader(transport).resume(url, partial->fd(), size, {}, stop);
        } catch (const LauncherError&) {
            partial->remove();
            throw;
        }
    }
    if (::lseek(partial->fd(), 0, SEEK_SET) < 0) {
        throwSystemError(FileOperation::read, partial->path());
    }
    if (partial->length() != size ||
        sha256Hex(partial->fd(), partial->path()) != lowercase(sha256)) {
        partial->remove();
        throw LauncherError(integrityFailure);
    }
    // Made by the path the maker names: O_EXCL refuses whatever is there, a link included.
    // Not one of the file module's opens, which make files below a folder already open.
    FileDescriptor file(
        ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid()) {
        throwSystemError(FileOperation::open, out);
    }
    try {
        if (::lseek(partial->fd(), 0, SEEK_SET) < 0) {
            throwSystemError(FileOperation::read, partial->path());
        }
        copyFileContents(partial->fd(), file.get(), out);
    } catch (...) {
        ::unlink(out.c_str());
        throw;
    }
    partial->remove();
}

} // namespace

int fetchCommand(Arguments& arguments) {
    const std::filesystem::path out = arguments.requiredOption("--out");
    const std::int64_t limit = parseLimit(arguments.requiredOption("--limit"));
    TransportConfig transport;
    if (auto caFile = arguments.option("--ca-file")) {
        transport.extraCAFile = *caFile;
    }
    while (auto mapping = arguments.option("--connect-to")) {
        transport.connectTo.push_back(*mapping);
    }
    const bool resume = arguments.flag("--resume");
    const auto sha256 = arguments.option("--sha256");
    const auto partialFolder = arguments.option("--partial-folder");
    if (!resume && (sha256 || partialFolder)) {
        throw UsageError("--sha256 and --partial-folder go with --resume");
    }
    if (resume && !sha256) {
        throw UsageError("--resume needs --sha256: the partial file is named by the digest");
    }
    const std::string url = arguments.positional("URL");
    arguments.finish();

    {
        const InterruptToStop interrupts;
        if (resume) {
            // With --resume the limit is the file's exact size, as a release names it.
            fetchResuming(url, out, limit, parseDigest(*sha256),
                          partialFolder ? std::filesystem::path(*partialFolder)
                                        : defaultPartialFolder(),
                          transport, interrupts.token());
        } else {
            Downloader(transport).fetch(url, out, limit, {}, interrupts.token());
        }
    }
    std::cout << "bytes " << fileSize(out) << '\n' << "sha256 " << sha256File(out) << '\n';
    return 0;
}

} // namespace tesmo::tool
