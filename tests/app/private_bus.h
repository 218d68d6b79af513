#pragma once

#include "serving_process.h"

#include <QStandardPaths>
#include <QString>

namespace tesmo::test {

// A message bus daemon of the test's own, so that the program under test talks to it and
// never to the machine's buses. Stopped when it goes.
class PrivateBus {
public:
    // The daemon's program, or nothing when it is not installed.
    static QString program() {
        return QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    }

    // Starts the daemon and answers its address; empty when it did not start.
    QString start(const QString& program) {
        return m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                        QStringLiteral("--print-address=1")});
    }

    void stop() { m_daemon.stop(); }

private:
    ServingProcess m_daemon;
};

} // namespace tesmo::test
