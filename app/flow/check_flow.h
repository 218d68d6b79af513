#pragma once

#include "catalog/catalog.h"
#include "flow/automatic_check_rule.h"
#include "flow/check_rule.h"
#include "flow/job_slot.h"
#include "service/catalog_service.h"
#include "view/window.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

namespace tesmo {

// The update check: fetches, verifies and stores the latest catalog as the window's job,
// reports the outcome in the status line and remembers the last successful check. At
// launch it checks by itself when the last check is old enough, power allows it and the
// connection is not metered.
class CheckFlow : public QObject {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // Answers later, on the thread of its first argument.
    using PowerModeQuery = std::function<void(QObject*, std::function<void(PowerMode)>)>;
    // Answers the same way whether the connection is metered.
    using NetworkCostQuery = std::function<void(QObject*, std::function<void(NetworkCost)>)>;

    struct Needs {
        Clock clock;
        // Without one the power mode counts as normal.
        PowerModeQuery powerMode;
        // Without one the connection counts as not metered.
        NetworkCostQuery networkCost;
        // Takes the catalog that a check has just verified.
        std::function<void(Catalog)> verified;
        // Recomputes the window from the catalog, what is installed and the job.
        std::function<void()> refresh;
        // An automatic check is about to start; a check the user starts is not announced.
        std::function<void()> automaticStarting;
        // A check, automatic or not, has ended and the window shows its outcome.
        std::function<void()> ended;
    };

    CheckFlow(CatalogService service, JobSlot& jobs, Window& window, Needs needs);

    // Starts a check in the background, unless a job runs. The outcome arrives later in the
    // status line.
    void start();
    // Starts a check when the last successful one is old enough, power allows it, the
    // connection is not metered and no job runs.
    void runAutomatic();

    // The "lastCheck" of the program's settings: the last successful check, if any.
    std::optional<std::chrono::system_clock::time_point> lastCheck() const;

private:
    void finish(Catalog catalog);
    void fail(const QString& description);
    void end();

    CatalogService m_service;
    JobSlot& m_jobs;
    Window& m_window;
    Needs m_needs;
};

} // namespace tesmo
