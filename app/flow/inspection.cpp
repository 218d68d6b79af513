#include "flow/inspection.h"

#include <algorithm>
#include <exception>

namespace tesmo {

Inspection::Inspection(Mailbox& mailbox, Installer installer, std::function<void()> updated)
    : m_mailbox(mailbox), m_installer(std::move(installer)), m_updated(std::move(updated)) {}

void Inspection::start() {
    if (m_running) {
        m_again = true;
        return;
    }
    auto reading = std::make_shared<Reading>();
    m_running = reading;
    // The thread holds its own copies: the installer reads the file system afresh and keeps
    // no state. The findings reach this object only through the mailbox, which closes before
    // the window goes, or through wait() on the main thread.
    Job::start(m_mailbox,
               [this, installer = m_installer, reading](std::stop_token) -> Job::Delivery {
                   Found found = readAll(installer);
                   {
                       const std::lock_guard lock(reading->mutex);
                       reading->found = std::move(found);
                   }
                   reading->ended.notify_all();
                   return [this, reading] {
                       finish(reading);
                   };
               });
}

void Inspection::readNow() {
    // A reading that runs is superseded: its findings are dropped when they arrive.
    m_running.reset();
    m_again = false;
    m_found = readAll(m_installer);
    m_updated();
}

Inspection::Found Inspection::readAll(const Installer& installer) {
    Found found;
    for (const AppID app : AppID::allCases) {
        std::optional<Installed> installed;
        try {
            installed = installer.installed(app);
        } catch (const std::exception&) {
            // What cannot be read shows as not installed, as a missing Info.plist does.
        }
        found.emplace_back(app, std::move(installed));
    }
    return found;
}

bool Inspection::wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (m_running) {
        const std::shared_ptr<Reading> reading = m_running;
        {
            std::unique_lock lock(reading->mutex);
            if (!reading->ended.wait_until(lock, deadline,
                                           [&reading] { return reading->found.has_value(); })) {
                return false;
            }
        }
        // Its delivery, still queued, then finds it applied and does nothing.
        finish(reading);
    }
    return true;
}

void Inspection::finish(const std::shared_ptr<Reading>& reading) {
    if (reading != m_running) {
        return;
    }
    {
        const std::lock_guard lock(reading->mutex);
        m_found = std::move(reading->found);
    }
    m_running.reset();
    if (std::exchange(m_again, false)) {
        start();
    }
    m_updated();
}

std::optional<Installed> Inspection::installed(AppID app) const {
    const Found& all = found();
    const auto entry =
        std::find_if(all.begin(), all.end(), [app](const auto& item) { return item.first == app; });
    return entry == all.end() ? std::nullopt : entry->second;
}

const Inspection::Found& Inspection::found() const {
    static const Found nothing;
    return m_found ? *m_found : nothing;
}

} // namespace tesmo
