/*
 * Asks the power profile service over the system D-Bus which profile is active, without blocking.
 * A power-saver reply gives lowPower; another profile, an error or a missing bus gives normal. The
 * answer arrives through the event loop, and not at all if context is destroyed first.
 */
#include "low_power.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace tesmo {

namespace {

constexpr int replyTimeoutMilliseconds = 1000;

} // namespace

void queryPowerMode(QObject* context, std::function<void(PowerMode)> answer) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Queued although the result is known, so that here too the function returns before answer
        // runs.
        QMetaObject::invokeMethod(
            context, [answer = std::move(answer)] { answer(PowerMode::normal); },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << QStringLiteral("net.hadess.PowerProfiles") << QStringLiteral("ActiveProfile");
    // Starting the service just to ask is not worth it: absent means not in low-power mode.
    message.setAutoStartService(false);
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(message, replyTimeoutMilliseconds), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* finished) {
                         const QDBusPendingReply<QDBusVariant> reply = *finished;
                         // Deferred, because the watcher is still emitting this signal.
                         finished->deleteLater();
                         // An error here includes the timeout and a reply of an unexpected type.
                         const bool saving =
                             !reply.isError() &&
                             reply.value().variant().toString() == QLatin1String("power-saver");
                         answer(saving ? PowerMode::lowPower : PowerMode::normal);
                     });
}

} // namespace tesmo
