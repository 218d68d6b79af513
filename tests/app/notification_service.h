#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstddef>
#include <vector>

namespace tesmo::test {

// The notification service of a desktop, as far as the program uses it: it keeps the notices
// sent to it and answers each with its own number.
class Notifications : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit Notifications(QObject* parent) : QDBusAbstractAdaptor(parent) {}

    struct Sent {
        QString summary;
        QString body;
        QStringList actions;
    };
    std::vector<Sent> sent;

    // The number of the notice sent at index.
    static uint idOf(std::size_t index) { return 41 + static_cast<uint>(index); }

    // Serves a new service on bus as the desktop's own, through holder, which owns it;
    // nothing when the bus refuses it.
    static Notifications* serve(QDBusConnection& bus, QObject& holder) {
        auto* service = new Notifications(&holder);
        if (!bus.registerObject(path(), &holder) || !bus.registerService(name())) {
            return nullptr;
        }
        return service;
    }

    // A signal of the service about the notice id, as the desktop sends when its user acts.
    static QDBusMessage signal(const QString& member, uint id) {
        QDBusMessage message = QDBusMessage::createSignal(path(), name(), member);
        message << id;
        return message;
    }

    static QString name() { return QStringLiteral("org.freedesktop.Notifications"); }

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        sent.push_back({summary, body, actions});
        return idOf(sent.size() - 1);
    }

private:
    static QString path() { return QStringLiteral("/org/freedesktop/Notifications"); }
};

} // namespace tesmo::test
