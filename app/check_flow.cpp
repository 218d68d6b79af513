#include "check_flow.h"

#include "failure_log.h"
#include "metered.h"
#include "own_file.h"

#include <QDateTime>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <cstdint>
#include <memory>

namespace tesmo {

namespace {

constexpr char lastCheckKey[] = "lastCheck";

// The settings hold a date or two; anything larger was not written by this program.
constexpr std::int64_t maxSettingsSize = 64 * 1024;

// The user's settings file, when it may be read and written: absent, or a regular file of
// this user (no link) within the bound, with its lock likewise. QSettings would open a FIFO
// there and wait on it forever, so anything else counts as no settings at all; it is logged
// and left alone.
std::unique_ptr<QSettings> userSettings() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/tesmo/tesmo Apps.conf");
    for (const QString& file : {path, path + QStringLiteral(".lock")}) {
        if (inspectOwnFile(file, OwnFileKind::regular, maxSettingsSize) == OwnFile::foreign) {
            logOwnFile(QStringLiteral("%1 is not a settings file of this user; it is not read.")
                           .arg(file));
            return nullptr;
        }
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace

CheckFlow::CheckFlow(CatalogService service, JobSlot& jobs, Window& window, Needs needs)
    : m_service(std::move(service)), m_jobs(jobs), m_window(window), m_needs(std::move(needs)) {}

void CheckFlow::start() {
    if (m_jobs.busy()) {
        return;
    }
    m_window.showChecking(true);
    m_window.setStatus(QStringLiteral("Checking signed releases\u2026"));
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
                fail(QStringLiteral("The update check failed."));
            };
        }
    });
    m_needs.refresh();
}

void CheckFlow::finish(Catalog catalog) {
    m_needs.verified(std::move(catalog));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::milliseconds>(m_needs.clock().time_since_epoch())
            .count(),
        Qt::UTC);
    if (const std::unique_ptr<QSettings> settings = userSettings()) {
        settings->setValue(QLatin1String(lastCheckKey), now);
    }
    m_window.setStatus(QStringLiteral("Checked ") +
                       QLocale().toString(now.toLocalTime(), QLocale::ShortFormat) +
                       QStringLiteral(". Select Update or Install."));
    end();
}

void CheckFlow::fail(const QString& description) {
    m_window.setStatus(description + QStringLiteral(" Cached apps remain available."));
    end();
}

void CheckFlow::end() {
    m_jobs.clear();
    m_window.showChecking(false);
    m_needs.refresh();
    m_needs.ended();
}

std::optional<std::chrono::system_clock::time_point> CheckFlow::lastCheck() const {
    const std::unique_ptr<QSettings> settings = userSettings();
    const QVariant value =
        settings != nullptr ? settings->value(QLatin1String(lastCheckKey)) : QVariant();
    // Anything but a date counts as no check ever made.
    if (value.metaType().id() != QMetaType::QDateTime) {
        return std::nullopt;
    }
    const QDateTime date = value.toDateTime();
    if (!date.isValid()) {
        return std::nullopt;
    }
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

void CheckFlow::runAutomatic() {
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
