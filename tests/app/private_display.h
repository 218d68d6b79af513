#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace tesmo::test {

// A virtual X server of the test's own on a display number it picks itself, so that the
// window under test shows on it and never on the user's screen. Stopped when it goes.
class PrivateDisplay {
public:
    PrivateDisplay() = default;
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;
    ~PrivateDisplay() { stop(); }

    // The server's program, or nothing when it is not installed.
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

    // Starts the server and answers its display name (":N"); empty when it did not start.
    QString start(const QString& program) {
        // The server writes the number it chose to the descriptor -displayfd names, here
        // its standard output, once it accepts connections.
        m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                 QStringLiteral("-screen"), QStringLiteral("0"),
                                 QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
        if (!m_server.waitForReadyRead(10000)) {
            return {};
        }
        return QLatin1Char(':') + QString::fromUtf8(m_server.readLine()).trimmed();
    }

    void stop() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }

private:
    QProcess m_server;
};

} // namespace tesmo::test
