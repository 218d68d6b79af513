#pragma once

#include "catalog/catalog.h"
#include "installer/installer.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tesmo {

// What a card offers once a catalog is known: an install of an app that is not there, or
// an update to a newer build.
struct Offer {
    enum class Kind { install, update };
    AppID app = AppID::dovrelMail;
    Kind kind = Kind::install;
    std::string version;

    friend bool operator==(const Offer&, const Offer&) = default;
};

// The offers that after makes and before did not, for the apps in installed (each with
// what is installed of it now). An offer counts as the same when it names the same app,
// kind and build.
std::vector<Offer>
newOffers(const std::optional<Catalog>& before, const Catalog& after,
          const std::vector<std::pair<AppID, std::optional<Installed>>>& installed);

// The notice's body: one sentence per offer, naming the app and version.
QString noticeBody(const std::vector<Offer>& offers);

// The notice's title when count apps are ready to install or update.
QString readyTitle(std::size_t count);

// Sends one desktop notification through org.freedesktop.Notifications on the session bus
// and calls activated when the user activates it. Connects to the bus only when it first
// sends; when no bus or no service answers, nothing happens.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    explicit DesktopNotifier(std::function<void()> activated, QObject* parent = nullptr);

    void notify(const QString& summary, const QString& body);
    // Called, later and on this object's thread, once no notice sent can be activated any
    // more: each was activated or closed, or no service took it.
    void setEnded(std::function<void()> ended) { m_ended = std::move(ended); }

private slots:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    void forget(uint id);
    void endIfIdle();

    std::function<void()> m_activated;
    std::function<void()> m_ended;
    bool m_listening = false;
    std::vector<uint> m_sent;
    int m_pending = 0;
};

// Tells the user, once per new catalog revision, when an automatic check finds an update
// or an install newly available while the window is not the active window. A check the user
// starts never sends a notice: they are looking at the window.
class UpdateNotice {
public:
    explicit UpdateNotice(std::function<void(const QString& summary, const QString& body)> send);

    // An automatic check starts while before is the window's catalog.
    void automaticCheckStarting(const std::optional<Catalog>& before);
    // The running check ended with catalog (unchanged when it failed).
    void checkEnded(const std::optional<Catalog>& catalog,
                    const std::vector<std::pair<AppID, std::optional<Installed>>>& installed,
                    bool windowActive);

private:
    std::function<void(const QString&, const QString&)> m_send;
    // An automatic check under way and the catalog the window had when it started, if any.
    struct AutomaticCheck {
        std::optional<Catalog> before;
    };
    // Set from the start of an automatic check to its end.
    std::optional<AutomaticCheck> m_automaticCheck;
    std::optional<std::int64_t> m_notifiedRevision;
};

} // namespace tesmo
