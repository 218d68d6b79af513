#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tesmo {

// Reads property of interface on the object at path of service on the system bus, without
// starting the service, and answers on context's thread, never within the call: the value,
// or nothing without a system bus, without the service or without an answer in a second.
void readSystemProperty(QObject* context, const QString& service, const QString& path,
                        const QString& interface, const QString& property,
                        std::function<void(std::optional<QVariant>)> answer);

} // namespace tesmo
