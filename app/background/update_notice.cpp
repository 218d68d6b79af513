/*
 * Turns the difference between two catalogs into at most one desktop notice. UpdateNotice
 * remembers the window's catalog when an automatic check starts, compares it with the one the
 * check ends with, and passes a title and body to its send callback. DesktopNotifier speaks D-Bus
 * without blocking: it counts calls awaiting a reply in m_pending and keeps the ids of notices
 * still open in m_sent. Once both are empty, the ended callback is queued.
 */
#include "background/update_notice.h"

#include "flow/card_state.h"
#include "view/figures.h"
#include "view/utf8_text.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <utility>

namespace tesmo {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
constexpr int replyTimeoutMilliseconds = 5000;

// An offer with the build behind it. Offer carries only the version text, while newOffers needs
// the build to tell two offers apart.
struct Candidate {
    Offer offer;
    std::int64_t build = 0;
};

// What one catalog offers for one app, given the installed copy. An installed build equal to or
// above the release's gives no offer.
std::optional<Candidate> offerOf(const std::optional<Catalog>& catalog, AppID app,
                                 const std::optional<Installed>& installed) {
    const std::optional<Release> release = releaseFor(catalog, app);
    if (!release) {
        return std::nullopt;
    }
    if (!installed) {
        return Candidate{{app, Offer::Kind::install, release->version}, release->build};
    }
    if (installed->build < release->build) {
        return Candidate{{app, Offer::Kind::update, release->version}, release->build};
    }
    return std::nullopt;
}

} // namespace

// Both catalogs are measured against the same, present installed copy, so a difference can come
// only from the catalogs. With build 10 installed, releases 12 then 13 give a new offer, 12 then
// 12 none, and 10 then 12 one. A changed version text with the same build is not new.
std::vector<Offer>
newOffers(const std::optional<Catalog>& before, const Catalog& after,
          const std::vector<std::pair<AppID, std::optional<Installed>>>& installed) {
    std::vector<Offer> offers;
    for (const auto& [app, copy] : installed) {
        const std::optional<Candidate> now = offerOf(after, app, copy);
        const std::optional<Candidate> earlier = offerOf(before, app, copy);
        if (now &&
            !(earlier && earlier->offer.kind == now->offer.kind && earlier->build == now->build)) {
            offers.push_back(now->offer);
        }
    }
    return offers;
}

// Both values go into one arg call, so a "%2" inside an app's title is not taken for a
// placeholder.
QString noticeBody(const std::vector<Offer>& offers) {
    QStringList sentences;
    for (const Offer& offer : offers) {
        //: %1 is the app's name, %2 its version.
        sentences << (offer.kind == Offer::Kind::update
                          ? QCoreApplication::translate("UpdateNotice", "%1 %2 is ready to update.")
                          //: %1 is the app's name, %2 its version.
                          : QCoreApplication::translate("UpdateNotice",
                                                        "%1 %2 is ready to install."))
                         .arg(utf8Text(offer.app.title()), utf8Text(offer.version));
    }
    return sentences.join(QLatin1Char(' '));
}

QString readyTitle(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("UpdateNotice", "An app is ready in tesmo Apps")
                      //: The notice's title for two or more apps; the count picks the plural
                      //: form and is not shown.
                      : QCoreApplication::translate("UpdateNotice", "Apps are ready in tesmo Apps",
                                                    nullptr, pluralCount(count));
}

DesktopNotifier::DesktopNotifier(std::function<void()> activated, QObject* parent)
    : QObject(parent), m_activated(std::move(activated)) {}

// Returns before the service has answered; the outcome arrives in the watcher's lambda. Without a
// bus the ended callback still gets its chance, so a caller waiting for it is not left hanging.
void DesktopNotifier::notify(const QString& summary, const QString& body) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        endIfIdle();
        return;
    }
    // The signals are connected before the call goes out, so an early click or close is not
    // missed. If either connection fails, the next notice tries again.
    if (!m_listening) {
        // Only the owner of the service's name is heard.
        m_listening =
            bus.connect(service, objectPath, service, QStringLiteral("ActionInvoked"), this,
                        SLOT(actionInvoked(uint, QString))) &&
            bus.connect(service, objectPath, service, QStringLiteral("NotificationClosed"), this,
                        SLOT(notificationClosed(uint, uint)));
    }
    QDBusMessage message =
        QDBusMessage::createMethodCall(service, objectPath, service, QStringLiteral("Notify"));
    // The argument types must match the Notify signature: 0u (unsigned) asks for a new notice
    // rather than replacing one, and -1 leaves the expiry to the service. Actions come as pairs of
    // key and label; the key "default" is the one actionInvoked looks for.
    message << QStringLiteral("tesmo Apps") << 0u << QString() << summary
            << body
            //: The notice's button.
            << QStringList{QStringLiteral("default"),
                           QCoreApplication::translate("UpdateNotice", "Open tesmo Apps")}
            << QVariantMap() << -1;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(message, replyTimeoutMilliseconds), this);
    // Counted until the reply or timeout, so that closing another notice meanwhile does not end
    // things too early.
    ++m_pending;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // The watcher is still emitting its signal here, so it may not be deleted at once.
                finished->deleteLater();
                --m_pending;
                // Without an answer there is no notice to activate.
                if (!reply.isError()) {
                    m_sent.push_back(reply.value());
                }
                endIfIdle();
            });
}

void DesktopNotifier::notificationClosed(uint id, uint reason) {
    (void)reason;
    forget(id);
}

// An id that is not in m_sent changes nothing. A notice that is activated and then reported closed
// therefore counts once.
void DesktopNotifier::forget(uint id) {
    const auto sent = std::find(m_sent.begin(), m_sent.end(), id);
    if (sent != m_sent.end()) {
        m_sent.erase(sent);
        endIfIdle();
    }
}

// The callback is queued rather than called, so it runs after the present slot has returned and
// may even destroy this object. If the object goes first, Qt drops the queued call.
void DesktopNotifier::endIfIdle() {
    if (m_ended && m_pending == 0 && m_sent.empty()) {
        QMetaObject::invokeMethod(
            this, [this] { m_ended(); }, Qt::QueuedConnection);
    }
}

void DesktopNotifier::actionInvoked(uint id, const QString& action) {
    // Another program's notices are not ours to answer.
    if (action == QLatin1String("default") &&
        std::find(m_sent.begin(), m_sent.end(), id) != m_sent.end() && m_activated) {
        m_activated();
        forget(id);
    }
}

UpdateNotice::UpdateNotice(std::function<void(const QString&, const QString&)> send)
    : m_send(std::move(send)) {}

void UpdateNotice::automaticCheckStarting(const std::optional<Catalog>& before) {
    m_automaticCheck = AutomaticCheck{before};
}

void UpdateNotice::checkEnded(
    const std::optional<Catalog>& catalog,
    const std::vector<std::pair<AppID, std::optional<Installed>>>& installed, bool windowActive) {
    // Taken and cleared on every path, so a later check that the user starts finds no leftover
    // record and stays silent.
    const std::optional<AutomaticCheck> automatic = std::exchange(m_automaticCheck, std::nullopt);
    // Only an automatic check that brought a newer revision than the window had, and one
    // not told of yet, can tell anything new.
    if (!automatic || !catalog || windowActive || m_notifiedRevision == catalog->revision ||
        (automatic->before && automatic->before->revision >= catalog->revision)) {
        return;
    }
    // With no earlier catalog, every offer the new one makes counts as new.
    const std::vector<Offer> offers = newOffers(automatic->before, *catalog, installed);
    if (offers.empty()) {
        return;
    }
    // Noted only when a notice really goes out; a revision skipped because the window was active
    // or nothing was offered is not marked as told.
    m_notifiedRevision = catalog->revision;
    m_send(readyTitle(offers.size()), noticeBody(offers));
}

} // namespace tesmo
