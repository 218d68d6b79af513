#include "flow/check_flow.h"

#include "flow/failure_log.h"
#include "session/metered.h"
#include "session/update_preferences.h"
#include "view/figures.h"

#include <QCoreApplication>

namespace tesmo {

CheckFlow::CheckFlow(CatalogService service, JobSlot& jobs, Window& window, Needs needs)
    : m_service(std::move(service)), m_jobs(jobs), m_window(window), m_needs(std::move(needs)) {}

void CheckFlow::start() {
    if (m_jobs.busy()) {
        return;
    }
    m_window.showChecking(true);
    m_window.setStatus(QCoreApplication::translate("CheckFlow", "Checking signed releases\u2026"));
    m_jobs.start([this, service = m_service](std::stop_token stop) -> Job::Delivery {
        // The delivery runs on the main thread, and only while the window's flows exist.
        try {
            Catalog catalog = service.check(stop);
            return [this, catalog = std::move(catalog)]() mutable {
                finish(std::move(catalog));
            };
        } catch (const std::exception& error) {
            return [this, description = describeAndLogFailure(error)] {
                fail(description);
            };
        } catch (...) {
            return [this] {
                fail(QCoreApplication::translate("CheckFlow", "The update check failed."));
            };
        }
    });
    m_needs.refresh();
}

void CheckFlow::finish(Catalog catalog) {
    m_needs.verified(std::move(catalog));
    const std::chrono::system_clock::time_point when = m_needs.clock();
    recordLastCheck(when);
    //: %1 is the date and time of the check; Update and Install are the cards' buttons.
    m_window.setStatus(
        QCoreApplication::translate("CheckFlow", "Checked %1. Select Update or Install.")
            .arg(dateTimeText(when)));
    end();
}

void CheckFlow::fail(const QString& description) {
    //: %1 is the sentence that says why the check failed.
    m_window.setStatus(QCoreApplication::translate("CheckFlow", "%1 Cached apps remain available.")
                           .arg(description));
    end();
}

void CheckFlow::end() {
    m_jobs.clear();
    m_window.showChecking(false);
    m_needs.refresh();
    m_needs.ended();
}

std::optional<std::chrono::system_clock::time_point> CheckFlow::lastCheck() const {
    return readLastCheck();
}

void CheckFlow::runAutomatic() {
    // No power mode and no network makes a check due that is not due on mains power and an
    // unmetered connection: then the system is not asked (most starts, a check having been
    // made within the day), and nothing of its network backend or bus is loaded.
    if (!automaticCheckDue(lastCheck(), m_needs.clock(), PowerMode::normal,
                           NetworkCost::unmetered)) {
        return;
    }
    auto decide = [this](PowerMode power) {
        // A metered connection holds back this check only, never one the user starts.
        askNetworkCost(m_needs.networkCost, this, [this, power](NetworkCost cost) {
            if (automaticCheckDue(lastCheck(), m_needs.clock(), power, cost) && !m_jobs.busy()) {
                m_needs.automaticStarting();
                start();
            }
        });
    };
    // Without a way to learn the power mode, it counts as normal.
    if (m_needs.powerMode) {
        m_needs.powerMode(this, decide);
    } else {
        decide(PowerMode::normal);
    }
}

} // namespace tesmo
