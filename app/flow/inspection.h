#pragma once

#include "catalog/app_id.h"
#include "flow/job.h"
#include "installer/installer.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tesmo {

// What is installed of each app, read on a background thread of the mailbox: the Info.plist
// of each install location is outside input, and the main thread never waits for it without
// a deadline. The window shows what the last reading found; each new one replaces it.
class Inspection {
public:
    using Found = std::vector<std::pair<AppID, std::optional<Installed>>>;

    // updated runs on the main thread each time a reading has ended and its findings apply.
    // The mailbox must close before this object goes: its deliveries reach it.
    Inspection(Mailbox& mailbox, Installer installer, std::function<void()> updated);
    Inspection(const Inspection&) = delete;
    Inspection& operator=(const Inspection&) = delete;

    // Starts reading what is installed now. While a reading runs, one more starts when it
    // ends, so that what changed meanwhile is seen; never more than one runs.
    void start();
    // Waits at most timeout for the readings that run or were asked for, and applies what
    // they found (running updated) without waiting for the event loop. Whether none runs.
    bool wait(std::chrono::milliseconds timeout);
    // Reads what is installed on the calling thread and applies it (running updated), for a
    // caller that would only wait for the reading anyway: it starts no thread.
    void readNow();

    // Whether any reading has ended yet.
    bool known() const { return m_found.has_value(); }
    // What the last reading found of app: nothing when it is not installed, or not known yet.
    std::optional<Installed> installed(AppID app) const;
    // What the last reading found of every app; empty before the first one ended.
    const Found& found() const;

private:
    // One reading: what its thread found, handed over under the lock.
    struct Reading {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<Found> found;
    };
    void finish(const std::shared_ptr<Reading>& reading);
    static Found readAll(const Installer& installer);

    Mailbox& m_mailbox;
    Installer m_installer;
    std::function<void()> m_updated;
    std::shared_ptr<Reading> m_running;
    bool m_again = false;
    std::optional<Found> m_found;
};

} // namespace tesmo
