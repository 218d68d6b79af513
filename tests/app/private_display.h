#pragma once

#include "serving_process.h"

#include <QStandardPaths>
#include <QString>

namespace tesmo::test {

// A virtual X server of the test's own on a display number it picks itself, so that the
// window under test shows on it and never on the user's screen. Stopped when it goes.
class PrivateDisplay {
public:
    // The server's program, or nothing when it is not installed.
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    // Starts the server and answers its display name (":N"); empty when it did not start.
    QString start(const QString& program) {
        // The server writes the number it chose to the descriptor -displayfd names, here
        // its standard output, once it accepts connections.
        const QString number = m_server.start(
            program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        return number.isEmpty() ? QString() : QLatin1Char(':') + number;
    }

    void stop() { m_server.stop(); }

private:
    ServingProcess m_server;
};

} // namespace tesmo::test
