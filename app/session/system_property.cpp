/*
 * Sends one asynchronous D-Bus Properties.Get call and hands its result to a callback. The answer
 * arrives through the event loop of context's thread, so that thread must run one.
 */
#include "session/system_property.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tesmo {

namespace {

constexpr int replyTimeoutMilliseconds = 1000;

} // namespace

void readSystemProperty(QObject* context, const QString& service, const QString& path,
                        const QString& interface, const QString& property,
                        std::function<void(std::optional<QVariant>)> answer) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Queued, so that answer runs after this function has returned, as it does for a real
        // reply.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << interface << property;
    // Starting a service just to ask is not worth it: an absent one has no answer.
    message.setAutoStartService(false);
    // context owns the watcher: if it is destroyed before the reply, the watcher goes too and
    // answer is never called.
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(message, replyTimeoutMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
                         // A reply of another type than variant counts as an error too, just like
                         // a timeout.
                         const QDBusPendingReply<QDBusVariant> reply = *finished;
                         finished->deleteLater();
                         if (reply.isError()) {
                             answer(std::nullopt);
                         } else {
                             answer(reply.value().variant());
                         }
                     });
}

} // namespace tesmo
