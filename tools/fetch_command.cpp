#include "commands.h"

#include "download/downloader.h"
#include "platform/decimal.h"
#include "platform/sha256.h"
#include "platform/system_error.h"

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
    const std::string url = arguments.positional("URL");
    arguments.finish();

    {
        const InterruptToStop interrupts;
        Downloader(transport).fetch(url, out, limit, {}, interrupts.token());
    }
    std::cout << "bytes " << std::filesystem::file_size(out) << '\n'
              << "sha256 " << sha256File(out) << '\n';
    return 0;
}

} // namespace tesmo::tool
