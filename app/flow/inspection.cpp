#include "flow/inspection.h"

#include "failure_log.h"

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
    apply(readAll(m_installer));
    m_updated();
}

Inspection::Found Inspection::readAll(const Installer& installer) {
    Found found;
    for (const AppID app : AppID::allCases) {
        try {
            found.emplace_back(app, installer.installed(app));
        } catch (const std::exception& error) {
            // A copy that is there but cannot be read now (an input/output error, no
            // permission) is not a missing one: it is left out of the findings, and the
            // failure goes to the log as itself.
            describeAndLogFailure(error);
        }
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
        apply(std::move(*reading->found));
    }
    m_running.reset();
    if (std::exchange(m_again, false)) {
        start();
    }
    m_updated();
}

void Inspection::apply(Found found) {
    // An app that the reading left out keeps what the last reading found of it.
    Found applied;
    for (const AppID app : AppID::allCases) {
        const auto has = [app](const auto& item) {
            return item.first == app;
        };
        if (const auto fresh = std::find_if(found.begin(), found.end(), has);
            fresh != found.end()) {
            applied.push_back(std::move(*fresh));
        } else if (m_found) {
            if (const auto last = std::find_if(m_found->begin(), m_found->end(), has);
                last != m_found->end()) {
                applied.push_back(*last);
            }
        }
    }
    m_found = std::move(applied);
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
